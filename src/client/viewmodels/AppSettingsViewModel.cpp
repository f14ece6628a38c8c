/*
 * Backs the settings page with a settings model that it edits in place. The setters change the
 * model and notify the page at once, but the values reach the stored settings only in
 * OnNavigatedFrom. The language is the exception: it is applied as soon as it is chosen, and the
 * option titles are then rebuilt through the language notifier.
 */
#include "client/viewmodels/AppSettingsViewModel.h"

#include "client/model/AppSettingsModel.h"
#include "client/resources/App.h"
#include "client/resources/StringService.h"
#include "client/composition/App.h"
#include "client/services/NavigationService.h"
#include "client/services/TextLookup.h"
#include "client/settings/Debug.h"
#include "client/settings/Games.h"
#include "utils/logging/Log.h"
#include "utils/logging/model/ActionLogMessage.h"

#include <QVariantMap>

namespace Kelvane::Client::ViewModels {

using namespace Kelvane::Utils::Logging;
namespace LogModel = Kelvane::Utils::Logging::Model;

namespace {
// The static is created on first use and shared by all view models built without a model, so they
// see each other's changes.
Model::AppSettingsModel &Fallback()
{
    // Only without a session (a page built in isolation); never stored.
    static Model::AppSettingsModel settings;
    return settings;
}
} // namespace

AppSettingsViewModel::AppSettingsViewModel(QObject *parent)
    : AppSettingsViewModel(App::AppSettings(), parent)
{
}

AppSettingsViewModel::AppSettingsViewModel(Model::AppSettingsModel *settings, QObject *parent)
    : BaseDataModel(parent)
    , m_settings(settings ? settings : &Fallback())
{
    m_GoBackCommand = new Commands::RelayCommand<>([this] { GoBack(); }, {}, this);
    m_SetLanguageCommand = new Commands::RelayCommand<Enums::Language>([this](Enums::Language l) { SetLanguage(l); }, {}, this);
    m_options = Options();
    // The option titles are texts of this page: they change with its language.
    connect(Helpers::TextLookup::Notifier(), &Helpers::TextLookup::LanguageChanged, this, [this] {
        // The list is refilled before the notification, because bindings read it again as soon as
        // they are told.
        m_options = Options();
        Notify("TeamNameDisplayModeOptions");
    });
}

// Titles are looked up at the time of the call, so a list already built keeps its old language.
// Values are cast to int to compare equal with the int property TeamNameDisplayMode.
QVariantList AppSettingsViewModel::Options()
{
    return {
        QVariantMap{{QStringLiteral("Title"), Resources::App::Settings_Personalization_TeamNameDisplayMode_Full()},
                    {QStringLiteral("Value"), static_cast<int>(Enums::TeamNameDisplayMode::Full)}},
        QVariantMap{{QStringLiteral("Title"), Resources::App::Settings_Personalization_TeamNameDisplayMode_Short()},
                    {QStringLiteral("Value"), static_cast<int>(Enums::TeamNameDisplayMode::Short)}},
    };
}

int AppSettingsViewModel::TeamNameDisplayMode() const
{
    return m_settings->TeamNameDisplayMode;
}

void AppSettingsViewModel::setTeamNameDisplayMode(int value)
{
    // Returning on an equal value keeps a two-way binding from notifying itself in circles.
    if (m_settings->TeamNameDisplayMode == value)
        return;
    m_settings->TeamNameDisplayMode = value;
    Notify("TeamNameDisplayMode");
}

bool AppSettingsViewModel::IsMultiActiveGame() const
{
    return m_settings->IsMultiActiveGame;
}

void AppSettingsViewModel::setIsMultiActiveGame(bool value)
{
    if (m_settings->IsMultiActiveGame == value)
        return;
    m_settings->IsMultiActiveGame = value;
    Notify("IsMultiActiveGame");
}

bool AppSettingsViewModel::IsSkipLeaveIncompleteGameConfirm() const
{
    return m_settings->IsSkipLeaveIncompleteGameConfirm;
}

void AppSettingsViewModel::setIsSkipLeaveIncompleteGameConfirm(bool value)
{
    if (m_settings->IsSkipLeaveIncompleteGameConfirm == value)
        return;
    m_settings->IsSkipLeaveIncompleteGameConfirm = value;
    Notify("IsSkipLeaveIncompleteGameConfirm");
}

bool AppSettingsViewModel::IsDebugSectionAvailable() const
{
    return Settings::Debug::IsDebugMode;
}

void AppSettingsViewModel::SetLanguage(Enums::Language language)
{
    // Any language other than English selects "ru".
    Services::StringService::SetLanguageCode(language == Enums::Language::English ? QStringLiteral("en")
                                                                                  : QStringLiteral("ru"));
    Notify("");
}

// The click is logged before the page is left; saving is not done here.
void AppSettingsViewModel::GoBack()
{
    KLOG_INFO(LogHelper::Loggers().APP)
        .Property(LogHelper::Properties().ACTION,
                  LogModel::ActionLogMessage{LogModel::ActionType::Click, QStringLiteral("AppSettingsView"),
                                             QStringLiteral("TopPanel.Back"), {}})
        .Write();
    Helpers::NavigationService::GoBack();
}

// Writes all three values, changed or not. The last two go to the debug settings, not to the game
// settings.
void AppSettingsViewModel::OnNavigatedFrom()
{
    Settings::Games::SetTeamNameDisplayMode(m_settings->TeamNameDisplayMode);
    Settings::Debug::SetIsMultiActiveGame(m_settings->IsMultiActiveGame);
    Settings::Debug::SetIsSkipLeaveIncompleteGameConfirm(m_settings->IsSkipLeaveIncompleteGameConfirm);
}

} // namespace Kelvane::Client::ViewModels
