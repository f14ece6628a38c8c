/*
 * Registers the client's C++ classes and enumerations with Qt's QML type system, under one module
 * name and version 1.0. Shared services go in as ready instances, per-engine helpers as factories
 * the engine calls on first use, view models, converters and triggers as types a page creates
 * itself, and objects handed out by C++ as names that cannot be created. The last step passes
 * control to the sport table, whose rows can register types of their own. A static flag makes the
 * sequence run a single time, and it has to finish before a page using these names is loaded.
 */
#include "client/composition/QmlTypes.h"

#include "client/converters/formatters/ColorAlphaFormatter.h"
#include "client/converters/chat/ChatMessageAlignmentConverter.h"
#include "client/converters/chat/ChatMessageStatusToIconConverter.h"
#include "client/converters/chat/ProgressToBrushConverter.h"
#include "client/converters/BoolToBrushConverter.h"
#include "client/converters/BrushHSVConverter.h"
#include "client/converters/FontAwesome.h"
#include "client/converters/Format.h"
#include "client/converters/FontAwesomeIconStyleConverter.h"
#include "client/converters/games/BadmintonGameStateToBoolConverter.h"
#include "client/converters/games/BasketballControlsStateToVisibilityConverter.h"
#include "client/converters/games/BilliardControlsStateToBoolConverter.h"
#include "client/converters/games/BoxingControlsStateToBoolConverter.h"
#include "client/converters/games/CricketGameStateToBoolConverter.h"
#include "client/converters/games/CricketRuleSetToBoolConverter.h"
#include "client/converters/games/CricketTeamStateToBoolConverter.h"
#include "client/converters/games/DartsGameStateToBoolConverter.h"
#include "client/converters/games/DartsTeamStateToBoolConverter.h"
#include "client/converters/games/FutsalControlsStateToBoolConverter.h"
#include "client/converters/games/HockeyControlsStateToBoolConverter.h"
#include "client/converters/games/IceBasketballControlsStateToVisibilityConverter.h"
#include "client/converters/games/KabbadiControlsStateToBoolConverter.h"
#include "client/converters/games/PenaltySeriesControlsStateToBoolConverter.h"
#include "client/converters/games/RoundsControlsStateToBoolConverter.h"
#include "client/converters/games/SoccerControlsStateToBoolConverter.h"
#include "client/converters/games/TableTennisControlsStateToBoolConverter.h"
#include "client/converters/games/TennisControlsStateToBoolConverter.h"
#include "client/converters/games/VolleyballControlsStateToBoolConverter.h"
#include "client/converters/BoolToVisibilityConverter.h"
#include "client/converters/StringToBrushConverter.h"
#include "client/converters/PenaltyResultToColorConverter.h"
#include "client/converters/TennisFaultToBrushConverter.h"
#include "client/converters/ProgToHumanNumerationConverter.h"
#include "client/converters/SecondsToTimeStringConverter.h"
#include "client/converters/formatters/ColonFormatter.h"
#include "client/converters/formatters/DateTimeToTimeStringFormatter.h"
#include "client/converters/formatters/GameTimeFormatter.h"
#include "client/converters/formatters/IDFormatter.h"
#include "client/converters/formatters/PointFormatter.h"
#include "client/converters/formatters/UppercaseFormatter.h"
#include "client/composition/SportRegistry.h"
#include "client/triggers/AndStateTrigger.h"
#include "client/triggers/MultiAndStateTrigger.h"
#include "client/services/DialogRequest.h"
#include "client/services/DialogService.h"
#include "client/services/FocusKeeper.h"
#include "client/services/FocusReturn.h"
#include "client/services/NavigationFrame.h"
#include "client/services/NavigationService.h"
#include "client/services/NotificationService.h"
#include "client/services/PopupCloseGuard.h"
#include "client/services/TextLookup.h"
#include "client/services/Theme.h"
#include "client/viewmodels/AppSettingsViewModel.h"
#include "client/viewmodels/AuthViewModel.h"
#include "client/viewmodels/chat/ChatViewModel.h"
#include "client/viewmodels/LanguageItem.h"
#include "client/viewmodels/live/AvailableGamesViewModel.h"
#include "client/viewmodels/live/GameCreateViewModel.h"
#include "client/viewmodels/live/GamesListModel.h"
#include "client/viewmodels/schedule/AvailableScheduleGamesViewModel.h"
#include "client/viewmodels/schedule/ScheduleGameDetailsViewModel.h"
#include "client/viewmodels/entities/LeagueListItemData.h"
#include "client/viewmodels/entities/TeamListItemData.h"
#include "client/viewmodels/champs/ChampDetailsViewModel.h"
#include "client/viewmodels/champs/ChampsListViewModel.h"
#include "client/viewmodels/teams/TeamDetailsViewModel.h"
#include "client/viewmodels/teams/TeamsListViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Helpers {

namespace {
// The import name a page has to write to see these types. A change here moves all registrations of
// this function at once; the callbacks of the sport table take no argument and name their module
// themselves.
constexpr const char *Uri = "Kelvane.Client";
} // namespace

// Works by side effects on Qt's process-wide type registry, so there is nothing to return. The
// compiler does not check the name strings against the class names: a misspelt one shows only when
// a page using the name fails to load.
void QmlTypes::Register()
{
    // Set before the work starts, so a second call, even one made from inside a row's callback,
    // returns without registering a name twice. It is a plain bool, so calls belong on one thread.
    static bool done = false;
    if (done)
        return;
    done = true;

    // Instance() runs here, so these services exist before an engine asks for them. Qt does not
    // take ownership of an object registered this way: it must outlive the engine, live on the
    // engine's thread and serve one engine only.
    qmlRegisterSingletonInstance(Uri, 1, 0, "DialogService", DialogService::Instance());
    qmlRegisterSingletonInstance(Uri, 1, 0, "NavigationService", NavigationService::Instance());
    qmlRegisterSingletonInstance(Uri, 1, 0, "NotificationService", NotificationService::Instance());
    // Here only a function is handed over. The engine calls it when a page first uses Texts, and a
    // second engine would make a call of its own.
    qmlRegisterSingletonType<TextLookup>(Uri, 1, 0, "Texts", &TextLookup::create);
    qmlRegisterSingletonType<Theme>(Uri, 1, 0, "Theme", [](QQmlEngine *engine, QJSEngine *) -> QObject * {
        return new Theme(engine);
    });
    // Uncreatable: pages can name the type, for example for a typed property, and read objects of
    // it that come from C++, while declaring one in QML fails with the text given here.
    qmlRegisterUncreatableType<DialogRequest>(Uri, 1, 0, "DialogRequest",
                                              QStringLiteral("Dialogs are opened through DialogService"));
    qmlRegisterUncreatableType<NavigationFrame>(Uri, 1, 0, "NavigationFrame",
                                                QStringLiteral("The root frame belongs to the application"));
    // With qmlRegisterType each declaration in a page builds its own object through the class's
    // default constructor, so these classes must stay constructible without arguments.
    qmlRegisterType<PopupCloseGuard>(Uri, 1, 0, "PopupCloseGuard");
    qmlRegisterType<FocusKeeper>(Uri, 1, 0, "FocusKeeper");
    qmlRegisterType<Converters::Formatters::ColorAlphaFormatter>(Uri, 1, 0, "ColorAlphaFormatter");
    qmlRegisterType<FocusReturn>(Uri, 1, 0, "FocusReturn");
    // Not a registration but a static call with an effect of its own. Behind the flag it runs once
    // per process, ahead of the pages that create FocusReturn objects.
    FocusReturn::FollowKeyboardFocus();
    // Each converter a page declares holds its own settings: two BoolToBrushConverter objects on
    // one page can carry different ActiveBrush colours without affecting each other, which a
    // singleton could not give.
    qmlRegisterType<Converters::BoolToBrushConverter>(Uri, 1, 0, "BoolToBrushConverter");
    qmlRegisterType<Converters::BoolToVisibilityConverter>(Uri, 1, 0, "BoolToVisibilityConverter");
    qmlRegisterType<Converters::StringToBrushConverter>(Uri, 1, 0, "StringToBrushConverter");
    qmlRegisterType<Converters::PenaltyResultToColorConverter>(Uri, 1, 0, "PenaltyResultToColorConverter");
    qmlRegisterType<Converters::TennisFaultToBrushConverter>(Uri, 1, 0, "TennisFaultToBrushConverter");
    qmlRegisterType<Converters::ProgToHumanNumerationConverter>(Uri, 1, 0, "ProgToHumanNumerationConverter");
    qmlRegisterType<Converters::SecondsToTimeStringConverter>(Uri, 1, 0, "SecondsToTimeStringConverter");
    // The C++ namespaces do not reach QML. Names from all of them land side by side in one module,
    // so a formatter and a converter must not share a name.
    qmlRegisterType<Converters::Formatters::ColonFormatter>(Uri, 1, 0, "ColonFormatter");
    qmlRegisterType<Converters::Formatters::DateTimeToTimeStringFormatter>(Uri, 1, 0, "DateTimeToTimeStringFormatter");
    qmlRegisterType<Converters::Formatters::GameTimeFormatter>(Uri, 1, 0, "GameTimeFormatter");
    qmlRegisterType<Converters::Formatters::IDFormatter>(Uri, 1, 0, "IDFormatter");
    qmlRegisterType<Converters::Formatters::PointFormatter>(Uri, 1, 0, "PointFormatter");
    qmlRegisterType<Converters::Formatters::UppercaseFormatter>(Uri, 1, 0, "UppercaseFormatter");
    qmlRegisterType<Converters::BrushHSVConverter>(Uri, 1, 0, "BrushHSVConverter");
    // Registers a namespace, not a class: its meta-object carries the enumerations declared with
    // Q_ENUM_NS. Pages reach the values through the name chosen here, and all enumerations in the
    // meta-object of the Converters namespace answer to that same prefix.
    qmlRegisterUncreatableMetaObject(Converters::staticMetaObject, Uri, 1, 0, "ButtonBrushMode",
                                     QStringLiteral("A parameter of BrushHSVConverter"));
    qmlRegisterUncreatableMetaObject(Controls::Common::staticMetaObject, Uri, 1, 0, "FontAwesomeIconStyle",
                                     QStringLiteral("The styles of FAIcon"));
    qmlRegisterSingletonType<Converters::FontAwesome>(Uri, 1, 0, "FontAwesome", [](QQmlEngine *engine, QJSEngine *) -> QObject * {
        return new Converters::FontAwesome(engine);
    });
    qmlRegisterSingletonType<Converters::Format>(Uri, 1, 0, "Format", [](QQmlEngine *engine, QJSEngine *) -> QObject * {
        return new Converters::Format(engine);
    });
    qmlRegisterType<Converters::FontAwesomeIconStyleConverter>(Uri, 1, 0, "FontAwesomeIconStyleConverter");
    // The converters for single sports are registered here and not through the sport table, so QML
    // knows them even when a sport has no row or its row sets no callback.
    qmlRegisterType<Converters::Games::BadmintonGameStateToBoolConverter>(Uri, 1, 0, "BadmintonGameStateToBoolConverter");
    qmlRegisterType<Converters::Games::BasketballControlsStateToVisibilityConverter>(Uri, 1, 0, "BasketballControlsStateToVisibilityConverter");
    qmlRegisterType<Converters::Games::BilliardControlsStateToBoolConverter>(Uri, 1, 0, "BilliardControlsStateToBoolConverter");
    qmlRegisterType<Converters::Games::BoxingControlsStateToBoolConverter>(Uri, 1, 0, "BoxingControlsStateToBoolConverter");
    qmlRegisterType<Converters::Games::CricketGameStateToBoolConverter>(Uri, 1, 0, "CricketGameStateToBoolConverter");
    qmlRegisterType<Converters::Games::CricketRuleSetToBoolConverter>(Uri, 1, 0, "CricketRuleSetToBoolConverter");
    qmlRegisterType<Converters::Games::CricketTeamStateToBoolConverter>(Uri, 1, 0, "CricketTeamStateToBoolConverter");
    qmlRegisterType<Converters::Games::DartsGameStateToBoolConverter>(Uri, 1, 0, "DartsGameStateToBoolConverter");
    qmlRegisterType<Converters::Games::DartsTeamStateToBoolConverter>(Uri, 1, 0, "DartsTeamStateToBoolConverter");
    qmlRegisterType<Converters::Games::FutsalControlsStateToBoolConverter>(Uri, 1, 0, "FutsalControlsStateToBoolConverter");
    qmlRegisterType<Converters::Games::HockeyControlsStateToBoolConverter>(Uri, 1, 0, "HockeyControlsStateToBoolConverter");
    qmlRegisterType<Converters::Games::IceBasketballControlsStateToVisibilityConverter>(Uri, 1, 0, "IceBasketballControlsStateToVisibilityConverter");
    qmlRegisterType<Converters::Games::KabbadiControlsStateToBoolConverter>(Uri, 1, 0, "KabbadiControlsStateToBoolConverter");
    qmlRegisterType<Converters::Games::PenaltySeriesControlsStateToBoolConverter>(Uri, 1, 0, "PenaltySeriesControlsStateToBoolConverter");
    qmlRegisterType<Converters::Games::RoundsControlsStateToBoolConverter>(Uri, 1, 0, "RoundsControlsStateToBoolConverter");
    qmlRegisterType<Converters::Games::SoccerControlsStateToBoolConverter>(Uri, 1, 0, "SoccerControlsStateToBoolConverter");
    qmlRegisterType<Converters::Games::TableTennisControlsStateToBoolConverter>(Uri, 1, 0, "TableTennisControlsStateToBoolConverter");
    qmlRegisterType<Converters::Games::TennisControlsStateToBoolConverter>(Uri, 1, 0, "TennisControlsStateToBoolConverter");
    qmlRegisterType<Converters::Games::VolleyballControlsStateToBoolConverter>(Uri, 1, 0, "VolleyballControlsStateToBoolConverter");
    // A view model declared in a page lives and dies with that declaration, so state that must
    // outlast the page belongs elsewhere, such as in App's process-wide models.
    qmlRegisterType<ViewModels::AuthViewModel>(Uri, 1, 0, "AuthViewModel");
    qmlRegisterType<ViewModels::AppSettingsViewModel>(Uri, 1, 0, "AppSettingsViewModel");
    qmlRegisterType<ViewModels::Live::AvailableGamesViewModel>(Uri, 1, 0, "AvailableGamesViewModel");
    qmlRegisterType<ViewModels::Live::GameCreateViewModel>(Uri, 1, 0, "GameCreateViewModel");
    qmlRegisterUncreatableType<Entities::LanguageItem>(Uri, 1, 0, "LanguageItem", QStringLiteral("Offered by the sign-in page"));
    qmlRegisterUncreatableType<ViewModels::Live::GamesListModel>(Uri, 1, 0, "GamesListModel",
                                                                 QStringLiteral("Rows of the live games page"));
    // Registered as the base type: pages can refer to a command by this one name, whatever
    // concrete class a view model returns.
    qmlRegisterUncreatableType<Commands::ICommand>(Uri, 1, 0, "ICommand", QStringLiteral("Commands come from view models"));
    qmlRegisterType<Converters::Chat::ProgressToBrushConverter>(Uri, 1, 0, "ProgressToBrushConverter");
    qmlRegisterType<Converters::Chat::ChatMessageStatusToIconConverter>(Uri, 1, 0, "ChatMessageStatusToIconConverter");
    qmlRegisterType<Converters::Chat::ChatMessageAlignmentConverter>(Uri, 1, 0, "ChatMessageAlignmentConverter");
    qmlRegisterType<ViewModels::Chat::ChatViewModel>(Uri, 1, 0, "ChatViewModel");
    qmlRegisterType<ViewModels::Schedule::AvailableScheduleGamesViewModel>(Uri, 1, 0, "AvailableScheduleGamesViewModel");
    qmlRegisterType<ViewModels::Schedule::ScheduleGameDetailsViewModel>(Uri, 1, 0, "ScheduleGameDetailsViewModel");
    qmlRegisterType<Triggers::AndStateTrigger>(Uri, 1, 0, "AndStateTrigger");
    qmlRegisterType<Triggers::MultiAndStateTrigger>(Uri, 1, 0, "MultiAndStateTrigger");
    qmlRegisterType<ViewModels::Champs::ChampsListViewModel>(Uri, 1, 0, "ChampsListViewModel");
    qmlRegisterType<ViewModels::Champs::ChampDetailsViewModel>(Uri, 1, 0, "ChampDetailsViewModel");
    qmlRegisterType<ViewModels::Teams::TeamsListViewModel>(Uri, 1, 0, "TeamsListViewModel");
    qmlRegisterType<ViewModels::Teams::TeamDetailsViewModel>(Uri, 1, 0, "TeamDetailsViewModel");
    qmlRegisterUncreatableType<Entities::TeamListItemData>(Uri, 1, 0, "TeamListItemData", QStringLiteral("Rows come from view models"));
    qmlRegisterUncreatableType<Entities::LeagueListItemData>(Uri, 1, 0, "LeagueListItemData", QStringLiteral("Rows come from view models"));
    // The prefix for the enumerations of the Enums namespace, so a page can compare with a named
    // value instead of a bare number. The numbers come from the C++ declarations, with no second
    // copy to keep in step.
    qmlRegisterUncreatableMetaObject(Enums::staticMetaObject, Uri, 1, 0, "ClientEnums", QStringLiteral("Enumerations only"));
    // The table is filled during static initialisation, so a call made after that sees every
    // accepted row. A row that SportRegistry::Add refused for a clash is absent, and its callback
    // does not run.
    for (const Composition::SportRow &row : Composition::SportRegistry::Rows()) {
        // Calling an empty std::function throws std::bad_function_call, so a row without types of
        // its own is skipped.
        if (row.RegisterQmlTypes)
            row.RegisterQmlTypes();
    }
}

} // namespace Kelvane::Client::Helpers
