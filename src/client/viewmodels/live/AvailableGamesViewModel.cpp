/*
 * Fills a list of live games from the game model, turns the page's commands into model calls or
 * navigation, and shows the model's answers as dialogs. A pick enters through ManageGame and comes
 * back as one of three signals: success opens the game's page, failure shows the text, and an
 * active game brings up a warning. The list is not edited in place: a GamesListUpdated signal
 * clears it and builds it again. The connections are kept together in m_subscriptions, and Destroy
 * cuts them, so after it the model's signals no longer reach this page.
 */
#include "client/viewmodels/live/AvailableGamesViewModel.h"

#include "client/model/data/Game.h"
#include "client/resources/Error.h"
#include "client/composition/App.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationService.h"
#include "platform/UnhandledErrors.h"
#include "utils/logging/Log.h"
#include "utils/logging/model/ActionLogMessage.h"

#include <QStringList>

#include <algorithm>

namespace Kelvane::Client::ViewModels::Live {

using namespace Kelvane::Utils::Logging;
namespace LogModel = Kelvane::Utils::Logging::Model;
using Helpers::DialogService;
using Helpers::NavigationService;
using LogModel::ActionLogMessage;
using LogModel::ActionType;

namespace {
const QString ViewName = QStringLiteral("AvailableGamesView");

// The default argument is evaluated where the function is called, so the entry carries the
// caller's place in the source and not this helper's.
void LogAction(LogLevel level, ActionLogMessage action, std::source_location where = std::source_location::current())
{
    LogEventBuilder(LogHelper::Loggers().APP, level, where).Property(LogHelper::Properties().ACTION, std::move(action)).Write();
}
} // namespace

AvailableGamesViewModel::AvailableGamesViewModel(QObject *parent)
    : AvailableGamesViewModel(App::Games(), parent)
{
}

AvailableGamesViewModel::AvailableGamesViewModel(Model::GameModel *games, QObject *parent)
    : BaseDataModel(parent)
    , m_model(games)
{
    m_ManageGameCommand = new Commands::RelayCommand<Model::Data::Game *>([this](Model::Data::Game *game) { ManageGame(game); }, {}, this);
    m_CreateGameCommand = new Commands::RelayCommand<>([this] { CreateGame(); }, {}, this);
    m_GoSheduleViewCommand = new Commands::RelayCommand<>([this] { GoShedule(); }, {}, this);
    m_RefreshGamesListCommand = new Commands::RelayCommand<>([this] { RefreshList(); }, {}, this);
    m_GoChampsCommand = new Commands::RelayCommand<>([this] { GoChamps(); }, {}, this);
    m_GoTeamsCommand = new Commands::RelayCommand<>([this] { GoTeams(); }, {}, this);
    m_GoSettingsCommand = new Commands::RelayCommand<>([this] { GoSettings(); }, {}, this);

    LogAction(LogLevel::Info, ActionLogMessage{ActionType::NavigatedTo, ViewName, {}, {}});

    // The list is made before the test for a model, because HasGames reads its row count without a
    // null check.
    m_games = new GamesListModel(this);
    m_subscriptions << connect(m_games, &GamesListModel::CollectionChanged, this,
                               &AvailableGamesViewModel::Games_CollectionChanged);
    // Without a model the page is an empty list: navigation still works, while ManageGame and
    // RefreshList do nothing.
    if (!m_model)
        return;
    m_subscriptions << connect(m_model, &Model::GameModel::ManageFailed, this, &AvailableGamesViewModel::Games_ManageFailed);
    m_subscriptions << connect(m_model, &Model::GameModel::ManageSuccess, this, &AvailableGamesViewModel::Games_ManageSuccess);
    m_subscriptions << connect(m_model, &Model::GameModel::HasActive, this, &AvailableGamesViewModel::Games_HasActive);
    m_subscriptions << connect(m_model, &Model::GameModel::GamesListUpdated, this,
                               &AvailableGamesViewModel::Games_GamesListUpdated);
    m_subscriptions << connect(m_model, &Model::GameModel::Error, this, &AvailableGamesViewModel::Games_Error);
    m_subscriptions << connect(m_model, &Model::GameModel::TakeOverPendingChanged, this, [this] { Notify("IsTakingOver"); });
    // The request follows the connections, so an answer given during the call is not missed. The
    // commands must exist by then too, since the rows are built with m_ManageGameCommand.
    m_model->UpdateGames();
}

AvailableGamesViewModel::~AvailableGamesViewModel()
{
    // In a destructor the virtual call resolves to this class's Destroy. If the page has already
    // called it, m_subscriptions is empty and nothing more happens.
    Destroy();
}

// The page hands over a raw pointer, while the model takes a GamePtr, so the rows are searched for
// the one that holds the same object. The match is by address, not by number; a pointer found in
// no row is logged but starts nothing.
void AvailableGamesViewModel::ManageGame(Model::Data::Game *game)
{
    if (!game || !m_model)
        return;
    LogAction(LogLevel::Info,
              ActionLogMessage{ActionType::GameSelected, {}, QString::number(game->ID()),
                               QStringLiteral("IsActive:%1").arg(game->IsActive() ? QStringLiteral("True") : QStringLiteral("False"))});
    for (const Entities::GamesListItemData &row : m_games->Items()) {
        if (row.Game.get() == game) {
            m_model->ManageGame(row.Game, false);
            return;
        }
    }
}

void AvailableGamesViewModel::CreateGame()
{
    LogAction(LogLevel::Info, ActionLogMessage{ActionType::Click, ViewName, QStringLiteral("CreateGame"), {}});
    NavigationService::GoGameCreatePage();
}

void AvailableGamesViewModel::GoShedule()
{
    LogAction(LogLevel::Info, ActionLogMessage{ActionType::Click, ViewName, QStringLiteral("GoShedule"), {}});
    NavigationService::GoScheduleGamesListPage();
}

void AvailableGamesViewModel::GoSettings()
{
    LogAction(LogLevel::Info, ActionLogMessage{ActionType::Click, ViewName, QStringLiteral("TopPanel.Settings"), {}});
    NavigationService::GoSettingsPage();
}

void AvailableGamesViewModel::GoChamps()
{
    NavigationService::GoChampsListPage();
}

void AvailableGamesViewModel::GoTeams()
{
    NavigationService::GoTeamsListPage();
}

// The present rows stay until GamesListUpdated arrives; a failed refresh leaves them untouched.
void AvailableGamesViewModel::RefreshList()
{
    if (m_model)
        m_model->UpdateGames();
}

// The list of connections also marks a live page: it is empty after the first call, so a second
// call does not close a warning that was opened since.
void AvailableGamesViewModel::Destroy()
{
    // The list's warning goes with the list.
    if (!m_subscriptions.isEmpty())
        DialogService::CloseActiveGameWarning();
    for (const auto &subscription : std::as_const(m_subscriptions))
        disconnect(subscription);
    m_subscriptions.clear();
}

void AvailableGamesViewModel::Games_ManageFailed(const QString &text)
{
    DialogService::ShowErrorDialogAsync(text);
}

void AvailableGamesViewModel::Games_ManageSuccess(const Model::GameModel::GamePtr &game)
{
    if (!game)
        return;
    // A game without a sport gives 0. Whatever the number, a false answer from GoGamePage leads to
    // the error dialog below.
    const int sport = game->Sport() ? game->Sport()->IdValue() : 0;
    // The list gives way to the game's page: a warning the list showed meanwhile does not stay over it.
    DialogService::CloseActiveGameWarning();
    // A sport whose page this program does not have yet: say so rather than stay silent.
    if (!NavigationService::GoGamePage(sport, QVariant::fromValue(static_cast<QObject *>(game.get()))))
        DialogService::ShowErrorDialogAsync(Resources::Error::GameUnavailable());
}

void AvailableGamesViewModel::Games_HasActive(const Model::GameModel::GamePtr &game)
{
    // The number is turned into text before the coroutine starts, so the game itself need not live
    // while the dialog is open.
    Platform::FireAndForget(WarnNotActive(game ? QString::number(game->ID()) : QString()));
}

// The entry is written once the dialog has been answered. No member is used after the wait, so
// this may finish when the page is already gone.
QCoro::Task<> AvailableGamesViewModel::WarnNotActive(QString gameId)
{
    co_await DialogService::ShowActiveGameWarningDialogAsync();
    LogAction(LogLevel::Info, ActionLogMessage{ActionType::SelectNonActiveGameCancelled, {}, gameId, {}});
}

void AvailableGamesViewModel::Games_GamesListUpdated()
{
    if (!m_model)
        return;
    m_games->Clear();
    QList<Model::GameModel::GamePtr> ordered = m_model->Games();
    // The sort works on a copy and leaves the model's order alone: games 7, 3 and 5 become rows 3,
    // 5 and 7. Equal numbers keep the order the model gave them. The comparison reads both
    // pointers, so the model's list must hold no null entries.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Model::GameModel::GamePtr &a, const Model::GameModel::GamePtr &b) { return a->ID() < b->ID(); });
    QStringList ids;
    for (const Model::GameModel::GamePtr &game : std::as_const(ordered)) {
        m_games->Append({game, m_ManageGameCommand});
        ids << QString::number(game->ID());
    }
    LogAction(LogLevel::Debug, ActionLogMessage{ActionType::GamesUpdated, {}, {}, ids.isEmpty() ? QStringLiteral("") : ids.join(QLatin1Char(','))});
}

void AvailableGamesViewModel::Games_Error(const QString &text)
{
    // The rows stay as they were; an empty list would read as "no live games".
    DialogService::ShowErrorDialogAsync(text);
}

void AvailableGamesViewModel::Games_CollectionChanged()
{
    // HasGames is computed from the row count, so the page has to be told to read it again when
    // the rows change.
    Notify("HasGames");
}

} // namespace Kelvane::Client::ViewModels::Live
