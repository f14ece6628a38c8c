#pragma once

#include "client/commands/RelayCommand.h"
#include "client/enums/Enums.h"
#include "client/model/BaseDataModel.h"

#include <QVariantList>

namespace Kelvane::Client::Model {
class AppSettingsModel;
}

namespace Kelvane::Client::ViewModels {

// The settings page over the session's settings model: team-name display, interface language and
// the debug switches. Values change in memory at once and are stored when the page is left.
class AppSettingsViewModel : public Model::BaseDataModel
{
    Q_OBJECT
    Q_PROPERTY(int TeamNameDisplayMode READ TeamNameDisplayMode WRITE setTeamNameDisplayMode NOTIFY TeamNameDisplayModeChanged)
    Q_PROPERTY(bool IsMultiActiveGame READ IsMultiActiveGame WRITE setIsMultiActiveGame NOTIFY IsMultiActiveGameChanged)
    Q_PROPERTY(bool IsSkipLeaveIncompleteGameConfirm READ IsSkipLeaveIncompleteGameConfirm WRITE
                   setIsSkipLeaveIncompleteGameConfirm NOTIFY IsSkipLeaveIncompleteGameConfirmChanged)
    Q_PROPERTY(bool IsDebugSectionAvailable READ IsDebugSectionAvailable CONSTANT)
    // Each option: {"Title": text, "Value": mode}.
    Q_PROPERTY(QVariantList TeamNameDisplayModeOptions READ TeamNameDisplayModeOptions NOTIFY TeamNameDisplayModeOptionsChanged)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *GoBackCommand READ GoBackCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *SetLanguageCommand READ SetLanguageCommand CONSTANT)

public:
    // The session's settings model.
    explicit AppSettingsViewModel(QObject *parent = nullptr);
    explicit AppSettingsViewModel(Model::AppSettingsModel *settings, QObject *parent = nullptr);

    [[nodiscard]] int TeamNameDisplayMode() const;
    void setTeamNameDisplayMode(int value);
    [[nodiscard]] bool IsMultiActiveGame() const;
    void setIsMultiActiveGame(bool value);
    [[nodiscard]] bool IsSkipLeaveIncompleteGameConfirm() const;
    void setIsSkipLeaveIncompleteGameConfirm(bool value);
    [[nodiscard]] bool IsDebugSectionAvailable() const;
    [[nodiscard]] QVariantList TeamNameDisplayModeOptions() const { return m_options; }
    [[nodiscard]] Commands::ICommand *GoBackCommand() const { return m_GoBackCommand; }
    [[nodiscard]] Commands::ICommand *SetLanguageCommand() const { return m_SetLanguageCommand; }

    void SetLanguage(Enums::Language language);
    void GoBack();
    // The page is left: the values go to the local settings.
    Q_INVOKABLE void OnNavigatedFrom();
    // QML passes the language as its number.
    Q_INVOKABLE void SetLanguageByNumber(int language) { SetLanguage(static_cast<Enums::Language>(language)); }

Q_SIGNALS:
    void TeamNameDisplayModeChanged();
    void IsMultiActiveGameChanged();
    void IsSkipLeaveIncompleteGameConfirmChanged();
    void TeamNameDisplayModeOptionsChanged();

private:
    // The display-mode options, titled in the current language.
    [[nodiscard]] static QVariantList Options();

    Model::AppSettingsModel *m_settings = nullptr;
    QVariantList m_options;
    Commands::RelayCommand<> *m_GoBackCommand = nullptr;
    Commands::RelayCommand<Enums::Language> *m_SetLanguageCommand = nullptr;
};

} // namespace Kelvane::Client::ViewModels
