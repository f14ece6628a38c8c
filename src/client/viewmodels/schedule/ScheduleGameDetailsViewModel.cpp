/*
 * Runs the form that creates or edits one scheduled game. Start subscribes to the two models and
 * asks them for data; their signals then refill the form's own lists with copies and put the
 * choices back by ID. Choosing a championship requests its teams and leagues, so for an edited
 * game the order is game and championships, then championship, then teams and leagues. A submit
 * checks the form, builds a fresh record and locks the form until the model reports success, which
 * leads back to the list, or failure, which unlocks it. GameId above 0 means an existing game, and
 * much of the code branches on that.
 */
#include "client/viewmodels/schedule/ScheduleGameDetailsViewModel.h"

#include "client/helpers/UI.h"
#include "client/helpers/Utils.h"
#include "client/model/AppModel.h"
#include "client/model/ChampionshipsModel.h"
#include "client/model/ScheduleGameModel.h"
#include "client/resources/App.h"
#include "client/resources/Error.h"
#include "client/services/NavigationFrame.h"
#include "client/composition/App.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationService.h"
#include "client/settings/Games.h"
#include "client/viewmodels/games/ActionLog.h"
#include "client/viewmodels/schedule/ScheduleGameDetailsNavigationInfo.h"
#include "client/viewmodels/schedule/ScheduleRecordCopies.h"

#include <QVariantMap>

namespace Kelvane::Client::ViewModels::Schedule {

using Helpers::DialogService;
using Helpers::NavigationService;
using Model::ChampionshipsModel;
using Model::ScheduleGameModel;
using Model::Data::League;
using Model::Data::ScheduleGame;
using Model::Data::Team;
using ChampionshipRecord = Model::Data::Championship;

namespace {
const QString ViewName = QStringLiteral("ScheduleGameDetailsView");

// Turns a time of day into the unit of StartTime; milliseconds are dropped. For 14:30:15 it gives
// 50400 + 1800 + 15 = 52215.
int SecondsOfDay(const QTime &time)
{
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}
} // namespace

// Passes -1 so that the constructor does not start the form. Without an application model both
// models are null, and the later code tests for that before each use.
ScheduleGameDetailsViewModel::ScheduleGameDetailsViewModel(QObject *parent)
    : ScheduleGameDetailsViewModel(-1, App::Model() ? App::Model()->Championships() : nullptr,
                                   App::Model() ? App::Model()->Schedule() : nullptr, parent)
{
}

// An ID of 0 starts an empty form and one above 0 loads that game. IsNew and IsEdit stay false
// until the caller sets them, and Submit goes by IsNew.
ScheduleGameDetailsViewModel::ScheduleGameDetailsViewModel(int gameId, QObject *parent)
    : ScheduleGameDetailsViewModel(gameId, App::Model() ? App::Model()->Championships() : nullptr,
                                   App::Model() ? App::Model()->Schedule() : nullptr, parent)
{
}

// Commands and lists are made before Start, because Start already searches the championship list
// and may set off model signals that refill the lists. A start from here uses the default clock,
// as SetClock can be called only afterwards.
ScheduleGameDetailsViewModel::ScheduleGameDetailsViewModel(int gameId, ChampionshipsModel *championships,
                                                           ScheduleGameModel *schedule, QObject *parent)
    : BaseDataModel(parent)
    , m_championshipsModel(championships)
    , m_scheduleModel(schedule)
{
    m_SubmitCommand = new Commands::RelayCommand<>([this] { Submit(); }, {}, this);
    m_CancelCommand = new Commands::RelayCommand<>([this] { Cancel(); }, {}, this);
    m_GoGamesListCommand = new Commands::RelayCommand<>([this] { GoGamesList(); }, {}, this);
    m_GoSettingsCommand = new Commands::RelayCommand<>([this] { GoSettings(); }, {}, this);
    m_champs = new ChampionshipList(this);
    m_leagues = new LeagueList(this);
    m_opponents = new TeamList(this);
    // -1: built by markup, which starts it once NavigationParameter is set.
    if (gameId >= 0)
        Start(gameId);
}

ScheduleGameDetailsViewModel::~ScheduleGameDetailsViewModel()
{
    // Cuts the connections while the fields are still alive, so no model signal can reach a
    // half-destroyed form. In a destructor the call runs this class's own Destroy.
    Destroy();
}

void ScheduleGameDetailsViewModel::componentComplete()
{
    // A form built with a game number has started already; a second start would subscribe twice
    // and reset the fields.
    if (m_started)
        return;
    // A parameter that is missing or of another type yields a default record: no game and both
    // modes off, so the form starts with ID 0.
    const auto info = m_navigationParameter.value<Entities::ScheduleGameDetailsNavigationInfo>();
    Start(info.Game ? info.Game->ID() : 0);
    // The mode setters come after Start because they look at the GameId it stores: setIsNew uses
    // it to leave an edited game's championship alone, setIsEdit to know which game to request.
    SetGame(info.Game);
    setIsNew(info.IsNew);
    setIsEdit(info.IsEdit);
}

void ScheduleGameDetailsViewModel::Start(int gameId)
{
    m_started = true;
    // Both limits are written straight to their fields, so their notifications have to be sent by
    // hand.
    m_minStartYear = m_now();
    m_maxStartYear = m_minStartYear.addYears(1);
    Notify("MinStartYear");
    Notify("MaxStartYear");
    setGameId(gameId);
    // A start is sent only when it lies ahead: the form starts an hour on, to the minute, so that
    // the operator has time to fill it in.
    const QDateTime ahead = m_minStartYear.toLocalTime().addSecs(3600);
    // Date and time both come from the shifted moment, so a late evening rolls into the next day.
    // Opened at 14:25:40, the form shows 15:25, which is 55500 seconds; opened at 23:30, it shows
    // tomorrow and 1800 seconds.
    setStartDate(ahead.date().startOfDay());
    setStartTime(ahead.time().hour() * 3600 + ahead.time().minute() * 60);

    KELVANE_LOG_ACTION(QStringLiteral("ScheduleGameDetailsViewModel"), NavigatedTo, QString(), QString());

    // Subscribing comes before the load requests below, so an answer that arrives during the
    // request itself is not missed.
    if (m_championshipsModel) {
        m_subscriptions << connect(m_championshipsModel, &ChampionshipsModel::ChampionshipsUpdated, this,
                                   &ScheduleGameDetailsViewModel::Championships_ChampionshipsUpdated);
        m_subscriptions << connect(m_championshipsModel, &ChampionshipsModel::TeamsUpdated, this,
                                   &ScheduleGameDetailsViewModel::Championships_TeamsUpdated);
        m_subscriptions << connect(m_championshipsModel, &ChampionshipsModel::LeaguesLoaded, this,
                                   &ScheduleGameDetailsViewModel::Championships_LeaguesLoaded);
        m_subscriptions << connect(m_championshipsModel, &ChampionshipsModel::LeaguesLoadFailed, this,
                                   &ScheduleGameDetailsViewModel::ShowFailure);
    }
    if (m_scheduleModel) {
        m_subscriptions << connect(m_scheduleModel, &ScheduleGameModel::GameRecevied, this,
                                   &ScheduleGameDetailsViewModel::Schedule_GameRecevied);
        m_subscriptions << connect(m_scheduleModel, &ScheduleGameModel::GameRequestFailed, this,
                                   &ScheduleGameDetailsViewModel::ShowFailure);
        m_subscriptions << connect(m_scheduleModel, &ScheduleGameModel::GameCreated, this,
                                   &ScheduleGameDetailsViewModel::Schedule_Submitted);
        // The lock is lifted before the message is shown, so the operator can correct the form and
        // submit again.
        m_subscriptions << connect(m_scheduleModel, &ScheduleGameModel::GameCreateFailed, this, [this](const QString &text) {
            SetSubmitting(false);
            ShowFailure(text);
        });
        m_subscriptions << connect(m_scheduleModel, &ScheduleGameModel::GameUpdated, this,
                                   &ScheduleGameDetailsViewModel::Schedule_Submitted);
        m_subscriptions << connect(m_scheduleModel, &ScheduleGameModel::GameUpdateFailed, this, [this](const QString &text) {
            SetSubmitting(false);
            ShowFailure(text);
        });
    }
    if (m_championshipsModel)
        m_championshipsModel->LoadAll();
    if (gameId > 0) {
        if (m_scheduleModel)
            m_scheduleModel->LoadGame(gameId);
    } else {
        // The championship list may still be empty at this point; the choice is tried again when
        // the championships arrive.
        LoadUserChampFromSettings();
    }
}

// Modes and titles -------------------------------------------------------------------------------

void ScheduleGameDetailsViewModel::setIsNew(bool value)
{
    // The remembered championship is looked up when the flag is switched on; switching it off
    // leaves the current choice as it is.
    if (Set(m_IsNew, value, "IsNew") && value)
        LoadUserChampFromSettings();
    // These three are computed from the mode flags and have no setter of their own, so each mode
    // change has to announce them.
    Notify("PageTitle");
    Notify("SubmitTitle");
    Notify("IsEditMode");
}

void ScheduleGameDetailsViewModel::setIsEdit(bool value)
{
    // Needs GameId to be set beforehand; with an ID of 0 there is nothing to request.
    if (Set(m_IsEdit, value, "IsEdit") && value && m_scheduleModel && m_GameId > 0)
        m_scheduleModel->LoadGame(m_GameId);
    Notify("PageTitle");
    Notify("SubmitTitle");
    Notify("IsEditMode");
}

void ScheduleGameDetailsViewModel::setGameId(int value)
{
    // Changes the number and title but loads nothing. From here on LoadedGame ignores an active
    // game with another number.
    Set(m_GameId, value, "GameId");
    Notify("PageTitle");
}

void ScheduleGameDetailsViewModel::SetGame(const ScheduleGame *game)
{
    // The old copy is deleted before the new one is made, so the argument must not be the record
    // that Game() returns. The new copy belongs to this form.
    delete m_game;
    m_game = game ? CopyOf(game) : nullptr;
    if (m_game)
        m_game->setParent(this);
}

QString ScheduleGameDetailsViewModel::PageTitle() const
{
    // IsNew wins if both modes are set, in the title as in Submit.
    if (m_IsNew)
        return Resources::App::ScheduleGameDetails_New_Title();
    return Helpers::UI::Format(Resources::App::ScheduleGameDetails_Edit_Title(), m_GameId);
}

QString ScheduleGameDetailsViewModel::SubmitTitle() const
{
    return m_IsNew ? Resources::App::CommonButton_Create() : Resources::App::CommonButton_Save();
}

// Choices ----------------------------------------------------------------------------------------

void ScheduleGameDetailsViewModel::setChampionship(ChampionshipRecord *value)
{
    // The value should be a record from the form's own list. A refill replaces those records, so
    // the same championship then counts as a new choice and its teams and leagues are requested
    // again.
    if (m_Championship != value) {
        m_Championship = value;
        Notify("Championship");
        if (value && m_championshipsModel) {
            m_championshipsModel->LoadTeams(value->ID());
            m_championshipsModel->LoadLeagues(value->ID());
        }
    }
    Notify("IsChampionshipSelected");
}

void ScheduleGameDetailsViewModel::setSelectedLeague(League *value)
{
    if (m_SelectedLeague == value)
        return;
    m_SelectedLeague = value;
    Notify("SelectedLeague");
}

void ScheduleGameDetailsViewModel::setOpponentHome(Team *value)
{
    if (m_OpponentHome == value)
        return;
    m_OpponentHome = value;
    Notify("OpponentHome");
    // The search text follows the choice: the team's name, or empty for none. This setter also
    // announces the home suggestions.
    setPlayer1SearchQuery(value ? value->DisplayName() : QStringLiteral(""));
    // The away list leaves the home team out.
    Notify("Player2FoundResults");
}

void ScheduleGameDetailsViewModel::setOpponentAway(Team *value)
{
    if (m_OpponentAway == value)
        return;
    m_OpponentAway = value;
    Notify("OpponentAway");
    setPlayer2SearchQuery(value ? value->DisplayName() : QStringLiteral(""));
    // The home list leaves the away team out, so it changes with this choice.
    Notify("Player1FoundResults");
}

void ScheduleGameDetailsViewModel::setPlayer1SearchQuery(const QString &value)
{
    // Typing changes the text and the suggestions but not the team already chosen; that takes a
    // call to setOpponentHome.
    Set(m_Player1SearchQuery, value, "Player1SearchQuery");
    Notify("Player1FoundResults");
}

void ScheduleGameDetailsViewModel::setPlayer2SearchQuery(const QString &value)
{
    Set(m_Player2SearchQuery, value, "Player2SearchQuery");
    Notify("Player2FoundResults");
}

QVariantList ScheduleGameDetailsViewModel::FoundResults(const QString &query, const Team *other) const
{
    // Holds the team picked for the other side, so that it is not offered for this one. The cast
    // is there because the list's element type is a non-const pointer.
    QList<Team *> leaveOut;
    if (other)
        leaveOut << const_cast<Team *>(other);
    const auto options = Helpers::Utils::FindSuggestedItems<Team *>(
        m_opponents->Items(), query, [](Team *const &team) { return team->SearchSource(); },
        [](Team *const &team) { return team->DisplayName(); }, QString(), leaveOut);
    QVariantList rows;
    for (const auto &option : options) {
        // The team is stored as a plain QObject pointer, a type that markup can read from a
        // variant without knowing Team.
        rows.append(QVariantMap{{QStringLiteral("Title"), option.Title()},
                                {QStringLiteral("Value"), QVariant::fromValue(static_cast<QObject *>(option.Value()))}});
    }
    return rows;
}

QVariantList ScheduleGameDetailsViewModel::Player1FoundResults() const
{
    // The exclusion runs crosswise: suggestions for the home side leave out the away team, and the
    // other way round below.
    return FoundResults(m_Player1SearchQuery, m_OpponentAway);
}

QVariantList ScheduleGameDetailsViewModel::Player2FoundResults() const
{
    return FoundResults(m_Player2SearchQuery, m_OpponentHome);
}

void ScheduleGameDetailsViewModel::setStartDate(const QDateTime &value)
{
    // The error was about the previous start, so a changed date or time removes it.
    if (Set(m_StartDate, value, "StartDate"))
        Set(m_StartError, QStringLiteral(""), "StartError");
}

void ScheduleGameDetailsViewModel::setStartTime(int value)
{
    if (Set(m_StartTime, value, "StartTime"))
        Set(m_StartError, QStringLiteral(""), "StartError");
}

QDateTime ScheduleGameDetailsViewModel::StartAt() const
{
    // The date is read after conversion to local time, since the UTC date can differ: 22:00 UTC on
    // 1 May is already 2 May at UTC+2. Without a valid date, today's is used.
    const QDate date = m_StartDate.isValid() ? m_StartDate.toLocalTime().date() : m_now().toLocalTime().date();
    // StartTime should lie between 0 and 86399, as addSecs wraps at midnight without moving the
    // date. 55500 gives 15:25:00, while 86400 would give 00:00 of the same day.
    return QDateTime(date, QTime(0, 0).addSecs(m_StartTime));
}

void ScheduleGameDetailsViewModel::LoadUserChampFromSettings()
{
    // An edited game keeps its own championship.
    if (m_GameId > 0)
        return;
    setChampionship(FindById(m_champs, Settings::Games::LastScheduleChampID()));
}

// Model events -----------------------------------------------------------------------------------

const ScheduleGame *ScheduleGameDetailsViewModel::LoadedGame() const
{
    // The active game is shared through the model and may be another one: on the page of game 12,
    // an active game 9 gives null. A new form, with ID 0, gets null too.
    const ScheduleGame *game = m_scheduleModel ? m_scheduleModel->ActiveGame() : nullptr;
    return game && m_GameId > 0 && game->ID() == m_GameId ? game : nullptr;
}

void ScheduleGameDetailsViewModel::SelectChampionshipOf(const ScheduleGame *game)
{
    // Before the championships have come there is nothing to choose from; their arrival chooses.
    if (!game || m_champs->IsEmpty())
        return;
    // Works for either order of arrival, because both the game's handler and the championships'
    // handler come through here.
    setChampionship(FindById(m_champs, game->ChampionshipID()));
}

void ScheduleGameDetailsViewModel::Championships_ChampionshipsUpdated()
{
    // The lists hold copies; a choice must point into the new ones, never at a copy being let go.
    m_Championship = nullptr;
    RefillWithCopies(m_champs, m_championshipsModel ? m_championshipsModel->Championships() : nullptr);
    if (m_GameId > 0)
        SelectChampionshipOf(LoadedGame());
    else
        LoadUserChampFromSettings();
    // A championship that was found has been announced by its setter. If none was, the field was
    // emptied above without notice, so that is announced here.
    if (!m_Championship) {
        Notify("Championship");
        Notify("IsChampionshipSelected");
    }
}

void ScheduleGameDetailsViewModel::Championships_TeamsUpdated()
{
    // The IDs are read before the refill, because the old team records may not outlive it; the
    // choices are found again by ID among the new copies.
    const int homeId = m_OpponentHome ? m_OpponentHome->ID() : 0;
    const int awayId = m_OpponentAway ? m_OpponentAway->ID() : 0;
    m_OpponentHome = nullptr;
    m_OpponentAway = nullptr;
    RefillWithCopies(m_opponents, m_championshipsModel ? m_championshipsModel->Teams() : nullptr);
    Notify("Player1FoundResults");
    Notify("Player2FoundResults");
    // An edited game's own teams, once its championship's teams are here; otherwise the chosen teams
    // stay chosen while they belong to the championship.
    const ScheduleGame *loaded = LoadedGame();
    // The loaded game's teams apply just while its own championship is chosen. If the game belongs
    // to championship 3 and the operator has switched to 5, the teams picked in the form are
    // looked up instead.
    if (loaded && m_Championship && m_Championship->ID() == loaded->ChampionshipID()) {
        setOpponentHome(FindById(m_opponents, loaded->OpponentHomeID()));
        setOpponentAway(FindById(m_opponents, loaded->OpponentAwayID()));
    } else {
        setOpponentHome(homeId ? FindById(m_opponents, homeId) : nullptr);
        setOpponentAway(awayId ? FindById(m_opponents, awayId) : nullptr);
    }
    // The fields were emptied directly, and a setter given null then returns early, so a lost
    // choice would go unannounced without these two.
    Notify("OpponentHome");
    Notify("OpponentAway");
}

void ScheduleGameDetailsViewModel::Championships_LeaguesLoaded()
{
    const int chosenId = m_SelectedLeague ? m_SelectedLeague->ID() : 0;
    m_SelectedLeague = nullptr;
    RefillWithCopies(m_leagues, m_championshipsModel ? m_championshipsModel->Leagues() : nullptr);
    const ScheduleGame *source = LoadedGame();
    // The leagues can arrive before the service's game does; the copy handed over by the schedule
    // page then supplies the league.
    if (!source && m_GameId > 0)
        source = m_game;
    // A league counts if its ID is above 0 and the game's own championship is chosen. With league
    // 7 in championship 3, choosing 3 looks up league 7, and choosing 5 falls back to the league
    // picked before.
    if (source && source->LeagueID() > 0 && m_Championship && m_Championship->ID() == source->ChampionshipID())
        m_SelectedLeague = FindById(m_leagues, source->LeagueID());
    else if (chosenId > 0)
        m_SelectedLeague = FindById(m_leagues, chosenId);
    Notify("SelectedLeague");
}

void ScheduleGameDetailsViewModel::Schedule_GameRecevied()
{
    const ScheduleGame *game = LoadedGame();
    if (!game)
        return;
    // Choosing the championship requests its teams and leagues, and their handlers then fill in
    // the opponents and the league.
    SelectChampionshipOf(game);
    // Converted to local time first, as both start fields hold wall time: a start at 19:45 gives
    // that day's midnight and 71100 seconds.
    const QDateTime start = game->StartAt().toLocalTime();
    setStartDate(start.date().startOfDay());
    setStartTime(SecondsOfDay(start.time()));
}

void ScheduleGameDetailsViewModel::Schedule_Submitted()
{
    // The model's signals also report games submitted elsewhere; without this test such a report
    // would close the form under the operator.
    if (!m_isSubmitting)
        return;
    SetSubmitting(false);
    GoGamesList();
}

void ScheduleGameDetailsViewModel::ShowFailure(const QString &text)
{
    // Leaves the submit lock alone, so a failed load of leagues or of the game does not reopen a
    // form whose submit is still pending.
    DialogService::ShowErrorDialogAsync(text);
}

// Commands ---------------------------------------------------------------------------------------

void ScheduleGameDetailsViewModel::SetSubmitting(bool value)
{
    Set(m_isSubmitting, value, "IsSubmitting");
}

ScheduleGameDetailsViewModel::Refusal ScheduleGameDetailsViewModel::BuildGame(ScheduleGame &game) const
{
    // Every check comes before the first write to the record. The league is optional and so is not
    // checked.
    if (!m_Championship || !m_OpponentHome || !m_OpponentAway)
        return Refusal::FieldsEmpty;
    const QDateTime start = StartAt();
    // A start equal to the current moment is refused too: at 18:00:00 sharp, 18:00 fails and 18:01
    // passes.
    if (start <= m_now())
        return Refusal::StartNotAhead;
    game.setChampionshipID(m_Championship->ID());
    game.setOpponentHomeID(m_OpponentHome->ID());
    game.setOpponentAwayID(m_OpponentAway->ID());
    game.setStartAt(start);
    // With no league chosen the record keeps its default league value.
    if (m_SelectedLeague)
        game.setLeagueID(m_SelectedLeague->ID());
    return Refusal::None;
}

bool ScheduleGameDetailsViewModel::Accepted(Refusal refusal)
{
    // The form keeps every choice: the operator mends the one named and sends again.
    if (refusal == Refusal::FieldsEmpty)
        DialogService::ShowErrorDialogAsync(Resources::Error::SomeFieldsEmpty());
    if (refusal == Refusal::StartNotAhead) {
        // The text is stored as well as shown, so the start fields stay marked after the dialog is
        // closed.
        Set(m_StartError, Resources::App::ScheduleGameDetails_StartPassed(), "StartError");
        DialogService::ShowErrorDialogAsync(m_StartError);
    }
    return refusal == Refusal::None;
}

void ScheduleGameDetailsViewModel::Submit()
{
    // The first press is on its way; a second would create the game twice.
    if (m_isSubmitting)
        return;
    // The lock is tested here and not in the two methods below, so submits should come through
    // this one.
    if (m_IsNew)
        CreateGame();
    else
        SaveGame();
}

void ScheduleGameDetailsViewModel::CreateGame()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("CreateGame"), QString());
    ScheduleGame game;
    // The form is checked before the model, so the operator hears of a mistake even when there is
    // no model to send to.
    if (!Accepted(BuildGame(game)) || !m_scheduleModel)
        return;
    // Locked before the call, so that an answer arriving during it finds the lock set and can lift
    // it. The record lives on the stack and is gone when this method returns.
    SetSubmitting(true);
    m_scheduleModel->CreateGame(&game);
}

void ScheduleGameDetailsViewModel::SaveGame()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("SaveGame"), QString());
    ScheduleGame game;
    if (!Accepted(BuildGame(game)) || !m_scheduleModel)
        return;
    // The record starts out blank, so an update carries this ID and what BuildGame filled in, with
    // defaults elsewhere.
    game.setID(m_GameId);
    SetSubmitting(true);
    m_scheduleModel->UpdateGame(&game);
}

void ScheduleGameDetailsViewModel::Cancel()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("Cancel"), QString());
    // Leaves without asking and drops what was entered; a submit already sent is not withdrawn.
    NavigationService::GoScheduleGamesListPage();
}

void ScheduleGameDetailsViewModel::GoGamesList()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("TopPanel.Back"), QString());
    // Also the way out after a confirmed submit, called from Schedule_Submitted.
    NavigationService::GoScheduleGamesListPage();
}

void ScheduleGameDetailsViewModel::GoSettings()
{
    KELVANE_LOG_ACTION(ViewName, Click, QStringLiteral("TopPanel.Settings"), QString());
    NavigationService::GoSettingsPage();
}

void ScheduleGameDetailsViewModel::Destroy()
{
    // Disconnects just this form's own connections and leaves the shared models running. The list
    // is emptied afterwards, so a second call, such as the destructor's after one from markup, has
    // nothing left to do.
    for (const auto &subscription : std::as_const(m_subscriptions))
        disconnect(subscription);
    m_subscriptions.clear();
}

} // namespace Kelvane::Client::ViewModels::Schedule
