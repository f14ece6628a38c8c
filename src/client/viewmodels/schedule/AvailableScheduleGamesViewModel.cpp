/*
 * Runs a page of scheduled games: it loads the championships, restores the last chosen one, lists
 * its games and starts creating, editing and deleting. Data arrives in a chain of signals: LoadAll
 * leads to ChampionshipsUpdated, which refills the championship list and restores the choice; a
 * changed choice calls UpdateGames, and GamesListUpdated then refills the games. Both lists hold
 * copies of the model's records, and the selections point to those copies, so a selection is
 * dropped before its list is refilled. m_delete admits one deletion at a time, from the question
 * to the answer.
 */
#include "client/viewmodels/schedule/AvailableScheduleGamesViewModel.h"

#include "client/model/AppModel.h"
#include "client/model/ChampionshipsModel.h"
#include "client/model/ScheduleGameModel.h"
#include "client/resources/PopupDialog.h"
#include "client/services/NavigationFrame.h"
#include "client/composition/App.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationService.h"
#include "client/viewmodels/DeleteConfirmation.h"
#include "client/settings/Games.h"
#include "client/viewmodels/games/ActionLog.h"
#include "client/viewmodels/schedule/ScheduleGameDetailsNavigationInfo.h"
#include "client/viewmodels/schedule/ScheduleRecordCopies.h"

#include <algorithm>

namespace Kelvane::Client::ViewModels::Schedule {

using Helpers::DialogService;
using Helpers::NavigationService;
using Model::Data::Championship;
using Model::Data::ScheduleGame;

namespace {
const QString ViewName = QStringLiteral("ScheduleEditorView");
} // namespace

// Without an application model both pointers are null; the methods test them, so the page then
// simply stays empty.
AvailableScheduleGamesViewModel::AvailableScheduleGamesViewModel(QObject *parent)
    : AvailableScheduleGamesViewModel(App::Model() ? App::Model()->Championships() : nullptr,
                                      App::Model() ? App::Model()->Schedule() : nullptr, parent)
{
}

AvailableScheduleGamesViewModel::AvailableScheduleGamesViewModel(Model::ChampionshipsModel *championships,
                                                                 Model::ScheduleGameModel *schedule, QObject *parent)
    : BaseDataModel(parent)
    , m_championshipsModel(championships)
    , m_scheduleModel(schedule)
    , m_delete([this] { Notify("IsDeleting"); })
{
    // No condition is given to the commands, so EditGame and DeleteGame check the selection
    // themselves.
    m_CreateGameCommand = new Commands::RelayCommand<>([this] { CreateGame(); }, {}, this);
    m_EditGameCommand = new Commands::RelayCommand<>([this] { EditGame(); }, {}, this);
    m_DeleteGameCommand = new Commands::RelayCommand<>([this] { DeleteGame(); }, {}, this);
    m_RefreshGamesListCommand = new Commands::RelayCommand<>([this] { RefreshGamesList(); }, {}, this);
    m_GoLiveGamesCommand = new Commands::RelayCommand<>([this] { GoLiveGames(); }, {}, this);
    m_GoChampionshipsCommand = new Commands::RelayCommand<>([this] { GoChampionships(); }, {}, this);
    m_GoTeamsCommand = new Commands::RelayCommand<>([this] { GoTeams(); }, {}, this);
    m_GoSettingsCommand = new Commands::RelayCommand<>([this] { GoSettings(); }, {}, this);

    KELVANE_LOG_ACTION(ViewName, NavigatedTo, QString(), QString());

    m_games = new GameList(this);
    // Every change of the list re-announces HasGames, so the refill code does not have to.
    m_subscriptions << connect(m_games, &Model::Data::RecordListModel::Changed, this, [this] { Notify("HasGames"); });
    m_championships = new ChampionshipList(this);

    if (m_championshipsModel)
        m_subscriptions << connect(m_championshipsModel, &Model::ChampionshipsModel::ChampionshipsUpdated, this,
                                   &AvailableScheduleGamesViewModel::Championships_ChampionshipsUpdated);
    if (m_scheduleModel) {
        m_subscriptions << connect(m_scheduleModel, &Model::ScheduleGameModel::GamesListUpdated, this,
                                   &AvailableScheduleGamesViewModel::Schedule_GamesListUpdated);
        // Only to know that the delete is over: a refused delete still shows nothing here.
        m_subscriptions << connect(m_scheduleModel, &Model::ScheduleGameModel::GameDeleted, this, [this] { m_delete.End(); });
        // A failure has to end the deletion too, otherwise TryBegin would go on refusing every
        // later one.
        m_subscriptions << connect(m_scheduleModel, &Model::ScheduleGameModel::GameDeleteFailed, this,
                                   [this](const QString &) { m_delete.End(); });
    }
    // Comes last, when the lists exist and the signals are connected, so even an immediate answer
    // is handled.
    if (m_championshipsModel)
        m_championshipsModel->LoadAll();
}

AvailableScheduleGamesViewModel::~AvailableScheduleGamesViewModel()
{
    Destroy();
}

void AvailableScheduleGamesViewModel::setSelectedGame(ScheduleGame *value)
{
    if (m_SelectedGame != value) {
        m_SelectedGame = value;
        Notify("SelectedGame");
    }
    Notify("HasSelectedGame");
}

void AvailableScheduleGamesViewModel::setSelectedChampionship(Championship *value)
{
    // Remembered before the assignment because the last step needs it: choosing the same
    // championship again does not request its games anew.
    const bool changed = m_SelectedChampionship != value;
    if (changed) {
        m_SelectedChampionship = value;
        Notify("SelectedChampionship");
    }
    // Clearing the choice leaves the saved ID alone, so the next load can still restore it.
    if (value)
        Settings::Games::SetLastScheduleChampID(value->ID());
    Notify("HasSelectedChampionship");
    Notify("HasGames");
    if (changed && value && m_scheduleModel)
        m_scheduleModel->UpdateGames(value->ID());
}

void AvailableScheduleGamesViewModel::LoadUserChampFromSettings()
{
    // With 7 saved, this picks the copy whose ID is 7, and the setter then requests the games of
    // championship 7.
    setSelectedChampionship(FindById(m_championships, Settings::Games::LastScheduleChampID()));
}

void AvailableScheduleGamesViewModel::Championships_ChampionshipsUpdated()
{
    // The choice refers to a record about to go: drop it first, so nothing reads it meanwhile.
    if (m_SelectedChampionship) {
        // Also makes the restored choice count as a change, so the setter requests the games again
        // even for the same championship.
        m_SelectedChampionship = nullptr;
        Notify("SelectedChampionship");
    }
    RefillWithCopies(m_championships, m_championshipsModel ? m_championshipsModel->Championships() : nullptr);
    LoadUserChampFromSettings();
}

void AvailableScheduleGamesViewModel::Schedule_GamesListUpdated()
{
    if (!m_scheduleModel)
        return;
    // A local list, so sorting does not reorder the model's own. IDs 9, 3, 5 become 3, 5, 9, and
    // equal IDs keep their order.
    QList<ScheduleGame *> ordered = m_scheduleModel->Games()->Items();
    std::stable_sort(ordered.begin(), ordered.end(), [](const ScheduleGame *a, const ScheduleGame *b) { return a->ID() < b->ID(); });
    // The selection points to a row of the list cleared next, so it has to go first.
    setSelectedGame(nullptr);
    m_games->Clear();
    for (const ScheduleGame *game : std::as_const(ordered))
        m_games->Append(CopyOf(game));
}

void AvailableScheduleGamesViewModel::CreateGame()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("CreateGame"), QString());
    Entities::ScheduleGameDetailsNavigationInfo info;
    info.IsNew = true;
    NavigationService::GoScheduleGameDetailsPage(QVariant::fromValue(info));
}

void AvailableScheduleGamesViewModel::EditGame()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("EditGame"), QString());
    if (!m_SelectedGame)
        return;
    Entities::ScheduleGameDetailsNavigationInfo info;
    info.Game = m_SelectedGame;
    info.IsEdit = true;
    NavigationService::GoScheduleGameDetailsPage(QVariant::fromValue(info));
}

// The selection is tested before TryBegin; in the other order, a click without a selection would
// begin a deletion that nothing ends.
void AvailableScheduleGamesViewModel::DeleteGame()
{
    // A second delete while the first is on its way would only be refused by the service.
    if (!m_SelectedGame || !m_delete.TryBegin())
        return;
    // The ID and names are read before the question is asked, because a refill can drop the
    // selection while the dialog is open. The callbacks capture the number, not the record.
    const ScheduleGame *game = m_SelectedGame;
    const int id = game->ID();
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("DeleteGame"), QString::number(id));
    // Gives a text such as "Cup. Reds - Blues" for the question.
    const QString names = game->ChampionshipName() + QStringLiteral(". ") + game->OpponentHomeName()
        + QStringLiteral(" - ") + game->OpponentAwayName();
    // Each outcome has to reach End: a sent request through the model's two answer signals, a
    // missing model and the last callback directly.
    AskThenDelete(this, ViewName, QStringLiteral("DeleteGameAsync"), Resources::PopupDialog::Type_ScheduledGame(), id,
                  names, [this, id] {
                      if (m_scheduleModel)
                          m_scheduleModel->DeleteGame(id);
                      else
                          m_delete.End();
                  },
                  [this] { m_delete.End(); });
}

// Reloads the championships rather than the games; the games follow once the choice is restored.
void AvailableScheduleGamesViewModel::RefreshGamesList()
{
    if (m_championshipsModel)
        m_championshipsModel->LoadAll();
}

void AvailableScheduleGamesViewModel::GoLiveGames()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("GoLiveGames"), QString());
    NavigationService::GoGamesListPage();
}

void AvailableScheduleGamesViewModel::GoChampionships()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("GoChampionships"), QString());
    NavigationService::GoChampsListPage();
}

void AvailableScheduleGamesViewModel::GoTeams()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("GoTeams"), QString());
    NavigationService::GoTeamsListPage();
}

void AvailableScheduleGamesViewModel::GoSettings()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("TopPanel.Settings"), QString());
    NavigationService::GoSettingsPage();
}

void AvailableScheduleGamesViewModel::Destroy()
{
    // After this, answers from the models no longer reach the page. A second call, such as the
    // destructor's after an earlier one, finds an empty list and does nothing.
    for (const auto &subscription : std::as_const(m_subscriptions))
        disconnect(subscription);
    m_subscriptions.clear();
}

} // namespace Kelvane::Client::ViewModels::Schedule
