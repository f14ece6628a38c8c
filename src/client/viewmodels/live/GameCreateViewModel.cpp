/*
 * Runs the form that creates a game: it shows the rows a sport uses, fills them with defaults and
 * then with the last saved values, and turns them into a request. A change of sport drives most of
 * this: setSport calls UpdateSportConditions, which resets rows and choices, and then
 * LoadSavedValues, which writes over them, so that order must hold. A table describes the simple
 * parts of each sport; the switches in UpdateSportConditions, LoadSavedValues and BuildConfig hold
 * the rest and have to agree with it. CreateGame checks the form, saves it and sends it, and the
 * game model's signals end the pending state.
 */
#include "client/viewmodels/live/GameCreateViewModel.h"

#include "client/entities/SportCatalogue.h"
#include "client/helpers/IColorExtensions.h"
#include "client/helpers/UI.h"
#include "client/helpers/Utils.h"
#include "client/model/AppModel.h"
#include "client/model/SessionContext.h"
#include "client/model/data/GameConfig.h"
#include "client/resources/App.h"
#include "client/resources/Error.h"
#include "client/composition/App.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationService.h"
#include "client/settings/Games.h"
#include "client/settings/Scoreboard.h"
#include "utils/logging/Log.h"
#include "utils/logging/model/ActionLogMessage.h"

#include <QQmlEngine>
#include <QVariantMap>

namespace Kelvane::Client::ViewModels::Live {

using namespace Kelvane::Utils::Logging;
namespace LogModel = Kelvane::Utils::Logging::Model;
using Api::Enums::Sport;
using Enums::GameType;
using Enums::ScoreboardType;
using Helpers::DialogService;
using Helpers::NavigationService;
using LogModel::ActionLogMessage;
using LogModel::ActionType;
using Model::Data::GameConfig;
namespace Texts = Resources;

namespace {

const QString ViewName = QStringLiteral("GameCreateView");
// Kept as a plain int because TeamTitle compares it with the number that SessionContext gives.
constexpr int ShortDisplayMode = static_cast<int>(Enums::TeamNameDisplayMode::Short);

// The source location is a default argument so that it is taken at the call: an entry from
// CreateGame points to CreateGame and not to this function.
void LogAction(LogLevel level, ActionLogMessage action, std::source_location where = std::source_location::current())
{
    LogEventBuilder(LogHelper::Loggers().APP, level, where).Property(LogHelper::Properties().ACTION, std::move(action)).Write();
}

// Gives 0 for no sport, so callers can switch on the number without a null check of their own.
int SportId(const Entities::SportItem *sport)
{
    return sport ? sport->IdValue() : 0;
}

// Both cricket sports use the same form. The fault limit's title and the check for empty choices
// in CreateGame go through this test, so that the two do not drift apart.
bool IsCricket(int sport)
{
    return sport == int(Sport::Cricket) || sport == int(Sport::CyberCricket);
}

using G = GameCreateViewModel;
using FormRow = void (G::*)(bool);
using FormText = void (G::*)(const QString &);

// Every row that a sport may show, hidden in this order before the sport's own are shown.
const QList<FormRow> &AllFormRows()
{
    // A new row has to be added here as well as to the table of sports. A row missing from this
    // list would stay visible after a change from a sport that shows it to one that does not.
    static const QList<FormRow> rows = {
        &G::setIsPeriodDurationVisible,
        &G::setIsSetsCountVisible,
        &G::setIsReverseTimerVisible,
        &G::setIsGenderFieldVisible,
        &G::setIsHockeyPeriodDurationVisible,
        &G::setIsWarmUpDurationVisible,
        &G::setIsShootoutDurationVisible,
        &G::setIsGameIndexVisible,
        &G::setIsPlayerRemovalDurationVisible,
        &G::setIsOvertimeDurationVisible,
        &G::setIsDeciderTypeVisible,
        &G::setIsRuleSetVisible,
        &G::setIsPointsInSetVisible,
        &G::setIsDartsDeciderTypeVisible,
        &G::setIsDartsLegsCountVisible,
        &G::setIsScoreboardTypeSelectorVisible,
        &G::setIsPeriodsCountVisible,
        &G::setIsFaultLimitVisible,
        &G::setIsAttackDurationVisible,
        &G::setIsTennisTieBreakSetTypeVisible,
        &G::setIsPauseAfterGoalVisible,
        &G::setIsOutAllowedVisible,
        &G::setIsCornerKickAllowedVisible,
        &G::setIsBasketballRemovedPlayersLimitVisible,
    };
    return rows;
}

// A list of texts to choose from and the one chosen at first, counted from 1.
struct TextChoice
{
    QStringList Values;
    // Must lie between 1 and the number of texts, since it is used as an index after 1 is taken
    // off: with "3", "5", "7" a value of 3 chooses "7".
    int Chosen = 1;
};

// The board looks offered, the saved look's setting, and the one chosen when the saved look is
// not offered, counted from 1.
struct LookChoice
{
    QList<ScoreboardType> Kinds;
    // Reads the look from the settings, and Save writes it back. Both are called without a null
    // check once a sport has a LookChoice, so an entry must give the two together. Sports may
    // share a pair, as the two basketball entries do.
    ScoreboardType (*Saved)() = nullptr;
    void (*Save)(ScoreboardType) = nullptr;
    // With the three volleyball looks a value of 3 means Colorful, the third of them.
    int Fallback = 1;
};

// One sport's form: the rows it shows, in the order they are shown, its plain defaults, and the
// choices it offers. The lists of rules, which differ by sport, are filled by UpdateSportConditions.
struct SportForm
{
    // The sports that use this form unchanged. The search stops at the first match, so a sport
    // listed in two entries would get the earlier one.
    QList<Sport> Sports;
    QList<FormRow> Shown;
    // A setter and the text it receives. These are applied on a change of sport, before the saved
    // values, so a saved value wins over them.
    QList<std::pair<FormText, const char *>> Defaults;
    // When this is absent, the list and the choice of the previous sport stay in their fields,
    // hidden together with their row.
    std::optional<TextChoice> Sets;
    std::optional<TextChoice> PointsInSet;
    std::optional<LookChoice> Look;
};

// The table below copies these lists when it is first asked for, so they have to be initialised
// before that first call.
const QList<ScoreboardType> BasketLooks{ScoreboardType::Scaled, ScoreboardType::FullHD};
const QList<ScoreboardType> TennisLooks{ScoreboardType::Colorful, ScoreboardType::TennisPro};
const QList<ScoreboardType> VolleyLooks{ScoreboardType::Scaled, ScoreboardType::FullHD, ScoreboardType::Colorful};

// The form's rows by sport; a sport that is not listed shows none.
const QList<SportForm> &SportForms()
{
    // Parts left out of an entry keep their defaults. An entry that shows the sets row, the points
    // row or the board selector also needs its Sets, PointsInSet or Look; without it the row would
    // appear with whatever the previous sport left there. As an example, table tennis offers 3, 5
    // and 7 sets and starts at the third, so the form opens with "7".
    static const QList<SportForm> forms = {
        {.Sports = {Sport::Futsal},
         .Shown = {&G::setIsPeriodDurationVisible, &G::setIsReverseTimerVisible, &G::setIsWarmUpDurationVisible,
                   &G::setIsPlayerRemovalDurationVisible, &G::setIsOvertimeDurationVisible, &G::setIsRuleSetVisible,
                   &G::setIsCornerKickAllowedVisible, &G::setIsOutAllowedVisible, &G::setIsPauseAfterGoalVisible},
         .Defaults = {{&G::setOvertimeDuration, "5"}}},
        {.Sports = {Sport::Handball},
         .Shown = {&G::setIsPeriodDurationVisible, &G::setIsReverseTimerVisible, &G::setIsWarmUpDurationVisible,
                   &G::setIsPlayerRemovalDurationVisible, &G::setIsOvertimeDurationVisible},
         .Defaults = {{&G::setOvertimeDuration, "5"}}},
        {.Sports = {Sport::Soccer},
         .Shown = {&G::setIsPeriodDurationVisible, &G::setIsOvertimeDurationVisible, &G::setIsReverseTimerVisible}},
        {.Sports = {Sport::HockeyBullits, Sport::FutsalPenalty},
         .Shown = {&G::setIsShootoutDurationVisible, &G::setIsGameIndexVisible},
         .Defaults = {{&G::setShootoutDuration, "5"}}},
        {.Sports = {Sport::BasketballShootout},
         .Shown = {&G::setIsShootoutDurationVisible, &G::setIsGameIndexVisible},
         .Defaults = {{&G::setShootoutDuration, "10"}}},
        {.Sports = {Sport::Hockey},
         .Shown = {&G::setIsHockeyPeriodDurationVisible, &G::setIsReverseTimerVisible,
                   &G::setIsPlayerRemovalDurationVisible}},
        {.Sports = {Sport::Basketball},
         .Shown = {&G::setIsReverseTimerVisible, &G::setIsBasketballRemovedPlayersLimitVisible,
                   &G::setIsPeriodDurationVisible, &G::setIsOvertimeDurationVisible, &G::setIsRuleSetVisible,
                   &G::setIsScoreboardTypeSelectorVisible},
         .Defaults = {{&G::setBasketballRemovedPlayersLimit, "0"}, {&G::setPeriodDuration, "10"},
                      {&G::setOvertimeDuration, "5"}},
         .Look = LookChoice{BasketLooks, &Settings::Scoreboard::Basketball, &Settings::Scoreboard::SetBasketball, 1}},
        {.Sports = {Sport::IceBasketball},
         .Shown = {&G::setIsReverseTimerVisible, &G::setIsPeriodDurationVisible, &G::setIsOvertimeDurationVisible,
                   &G::setIsScoreboardTypeSelectorVisible},
         .Defaults = {{&G::setBasketballRemovedPlayersLimit, "0"}, {&G::setPeriodDuration, "10"},
                      {&G::setOvertimeDuration, "5"}},
         .Look = LookChoice{BasketLooks, &Settings::Scoreboard::Basketball, &Settings::Scoreboard::SetBasketball, 1}},
        {.Sports = {Sport::Tennis},
         .Shown = {&G::setIsSetsCountVisible, &G::setIsWarmUpDurationVisible, &G::setIsDeciderTypeVisible,
                   &G::setIsScoreboardTypeSelectorVisible},
         .Sets = TextChoice{{"3", "5"}, 1},
         .Look = LookChoice{TennisLooks, &Settings::Scoreboard::Tennis, &Settings::Scoreboard::SetTennis, 1}},
        {.Sports = {Sport::TennisTieBreak},
         .Shown = {&G::setIsSetsCountVisible, &G::setIsTennisTieBreakSetTypeVisible,
                   &G::setIsScoreboardTypeSelectorVisible},
         .Sets = TextChoice{{"1", "3", "5"}, 1},
         .Look = LookChoice{TennisLooks, &Settings::Scoreboard::Tennis, &Settings::Scoreboard::SetTennis, 1}},
        {.Sports = {Sport::TableTennis},
         .Shown = {&G::setIsSetsCountVisible},
         .Sets = TextChoice{{"3", "5", "7"}, 3}},
        {.Sports = {Sport::Volleyball},
         .Shown = {&G::setIsGenderFieldVisible, &G::setIsSetsCountVisible, &G::setIsPointsInSetVisible,
                   &G::setIsScoreboardTypeSelectorVisible},
         .Sets = TextChoice{{"3", "5", "7", "9"}, 2},
         .PointsInSet = TextChoice{{"15", "25"}, 2},
         .Look = LookChoice{VolleyLooks, &Settings::Scoreboard::Volleyball, &Settings::Scoreboard::SetVolleyball, 1}},
        {.Sports = {Sport::BeachVolleyball},
         .Shown = {&G::setIsSetsCountVisible, &G::setIsScoreboardTypeSelectorVisible},
         .Sets = TextChoice{{"3"}, 1},
         .Look = LookChoice{VolleyLooks, &Settings::Scoreboard::BeachVolleyball,
                            &Settings::Scoreboard::SetBeachVolleyball, 3}},
        {.Sports = {Sport::Teqball},
         .Shown = {&G::setIsSetsCountVisible},
         .Sets = TextChoice{{"3"}, 1}},
        {.Sports = {Sport::Billiard},
         .Shown = {&G::setIsSetsCountVisible},
         .Sets = TextChoice{{"9"}, 1}},
        {.Sports = {Sport::Badminton},
         .Shown = {&G::setIsSetsCountVisible, &G::setIsPointsInSetVisible},
         .Sets = TextChoice{{"3", "5"}, 1},
         .PointsInSet = TextChoice{{"11", "21"}, 2}},
        {.Sports = {Sport::TeqVoly},
         .Shown = {&G::setIsSetsCountVisible, &G::setIsScoreboardTypeSelectorVisible},
         .Sets = TextChoice{{"3", "5"}, 1},
         .Look = LookChoice{VolleyLooks, &Settings::Scoreboard::Teqvoly, &Settings::Scoreboard::SetTeqvoly, 3}},
        {.Sports = {Sport::Darts},
         .Shown = {&G::setIsDartsDeciderTypeVisible, &G::setIsDartsLegsCountVisible, &G::setIsSetsCountVisible},
         .Sets = TextChoice{{"1", "3", "5"}, 1}},
        {.Sports = {Sport::Rounds},
         .Shown = {&G::setIsSetsCountVisible},
         .Sets = TextChoice{{"1", "3", "5", "7", "9"}, 2}},
        {.Sports = {Sport::Cricket, Sport::CyberCricket},
         .Shown = {&G::setIsPeriodsCountVisible, &G::setIsDeciderTypeVisible, &G::setIsFaultLimitVisible}},
        {.Sports = {Sport::Kabaddi},
         .Shown = {&G::setIsPeriodDurationVisible, &G::setIsAttackDurationVisible},
         .Defaults = {{&G::setPeriodDuration, "20"}, {&G::setAttackDuration, "20"}}},
    };
    return forms;
}

// Null means that the sport has no form: UpdateSportConditions then leaves the rows hidden, and
// setSelectedScoreboardTypeItem saves no look. The pointer leads into the static table and stays
// valid as long as the program runs.
const SportForm *SportFormOf(int sport)
{
    for (const SportForm &form : SportForms()) {
        if (form.Sports.contains(Sport(sport)))
            return &form;
    }
    return nullptr;
}

// The count to play of a count to win, as the lists show it: 3 is "5".
QString Odd(int toWin)
{
    // The reverse of half in BuildConfig: 4 to win is shown as "7", and "7" is read back as 4. The
    // count has to be at least 1.
    return QString::number(2 * toWin - 1);
}

int OptionInt(const std::optional<Entities::NamedOption<int>> &option, int fallback)
{
    return option ? option->Value() : fallback;
}

} // namespace

// Without an application model the three arguments are null, which the main constructor accepts.
GameCreateViewModel::GameCreateViewModel(QObject *parent)
    : GameCreateViewModel(App::Model() ? App::Model()->Games() : nullptr,
                          App::Model() ? App::Model()->Championships() : nullptr,
                          App::Model() ? App::Model()->Schedule() : nullptr, parent)
{
}

// A model that is null has its subscriptions skipped and its lists read as null. The order below
// matters: the sports and the option lists are filled before a choice is made from them, and
// LoadSettings comes last, because it replaces the first choices with the saved ones and rebuilds
// the form.
GameCreateViewModel::GameCreateViewModel(Model::GameModel *games, Model::ChampionshipsModel *championships,
                                         Model::ScheduleGameModel *schedule, QObject *parent)
    : BaseDataModel(parent)
    , m_games(games)
    , m_championships(championships)
    , m_schedule(schedule)
{
    if (m_games) {
        // Both answers of the model must clear the pending flag, since CreateGame ignores a press
        // while it is set. On success the page is left for the games list.
        m_subscriptions << connect(m_games, &Model::GameModel::GameCreated, this, [this] {
            m_creationPending = false;
            Notify("IsCreationPending");
            NavigationService::GoGamesListPage();
        });
        // After a failure the page stays open with the fields as they were, so the user can change
        // them and press again.
        m_subscriptions << connect(m_games, &Model::GameModel::GameCreationFailed, this, [this](const QString &text) {
            m_creationPending = false;
            Notify("IsCreationPending");
            DialogService::ShowErrorDialogAsync(text);
        });
    }
    if (m_championships) {
        m_subscriptions << connect(m_championships, &Model::ChampionshipsModel::ChampionshipsUpdated, this,
                                   [this] { Notify("AvailableChampionships"); });
        // The suggestions are computed from the teams on reading, so new teams make the shown ones
        // out of date. Other game types do not search teams, and the work is spared for them.
        m_subscriptions << connect(m_championships, &Model::ChampionshipsModel::TeamsUpdated, this, [this] {
            Notify("AvailableTeams");
            if (IsChampionshipGame())
                RaiseFoundResults();
        });
        m_subscriptions << connect(m_championships, &Model::ChampionshipsModel::LeaguesLoaded, this,
                                   [this] { Notify("AvailableLeagues"); });
        m_subscriptions << connect(m_championships, &Model::ChampionshipsModel::LeaguesLoadFailed, this,
                                   [](const QString &text) { DialogService::ShowErrorDialogAsync(text); });
    }
    if (m_schedule) {
        m_subscriptions << connect(m_schedule, &Model::ScheduleGameModel::GamesListUpdated, this,
                                   [this] { Notify("AvailableGames"); });
    }
    // The pickers read these records through the lists' items; a record that the page reads
    // through a call (a picker's value of a row) would otherwise pass to the script engine, whose
    // collector deletes it under the list that owns it.
    for (Model::Data::RecordListModel *list : {static_cast<Model::Data::RecordListModel *>(AvailableChampionships()),
                                               static_cast<Model::Data::RecordListModel *>(AvailableTeams()),
                                               static_cast<Model::Data::RecordListModel *>(AvailableLeagues()),
                                               static_cast<Model::Data::RecordListModel *>(AvailableGames())}) {
        if (!list)
            continue;
        // The raw list pointer in the lambda is used in the call just below and from the list's
        // own signals, so it is not called through once the list is gone. A row may give no
        // record, hence the test.
        const auto keep = [list](int first, int last) {
            for (int row = first; row <= last; ++row) {
                if (QObject *record = list->Get(row))
                    QQmlEngine::setObjectOwnership(record, QQmlEngine::CppOwnership);
            }
        };
        // Rows that were loaded before this page was opened send no rowsInserted signal, so they
        // are handled here. An empty list gives the range 0 to -1, and the loop does not run.
        keep(0, list->Count() - 1);
        m_subscriptions << connect(list, &QAbstractItemModel::rowsInserted, this,
                                   [keep](const QModelIndex &, int first, int last) { keep(first, last); });
        // A row can receive another record without being inserted again, so changed rows are gone
        // through as well.
        m_subscriptions << connect(list, &QAbstractItemModel::dataChanged, this,
                                   [keep](const QModelIndex &from, const QModelIndex &to) { keep(from.row(), to.row()); });
    }

    m_CreateGameCommand = new Commands::RelayCommand<>([this] { CreateGame(); }, {}, this);
    m_CancelCommand = new Commands::RelayCommand<>([this] { Cancel(); }, {}, this);
    m_GoGamesListCommand = new Commands::RelayCommand<>([this] { GoGamesList(); }, {}, this);
    // The number is the side: 1 for the home colour, 2 for the away colour. EditColor also puts it
    // into the dialog's title.
    m_EditOpponent1Color = new Commands::RelayCommand<>([this] { EditColor(1); }, {}, this);
    m_EditOpponent2Color = new Commands::RelayCommand<>([this] { EditColor(2); }, {}, this);
    m_GoSettingsCommand = new Commands::RelayCommand<>([this] { GoSettings(); }, {}, this);

    LogAction(LogLevel::Info, ActionLogMessage{ActionType::NavigatedTo, ViewName, {}, {}});

    m_AvailableSport = Entities::SportItem::All();
    m_subscriptions << connect(Entities::SportCatalogue::Instance(), &Entities::SportCatalogue::Renamed, this, [this] {
        m_AvailableSport = Entities::SportItem::All();
        Notify("AvailableSport");
    });
    // The values are the numbers of GameType, which lets LoadSettings find the saved type in this
    // list.
    FillOptions(m_AvailableGameTypes,
                {IntOption(int(GameType::Manual), Texts::App::CreateGame_GameType_Manual()),
                 IntOption(int(GameType::Schedule), Texts::App::CreateGame_GameType_Schedule()),
                 IntOption(int(GameType::Championship), Texts::App::CreateGame_GameType_Championship())},
                "AvailableGameTypes");
    // The first entry is the manual type, which needs no championships, so this call starts no
    // loading. The saved type is put in later by LoadSettings.
    setSelectedGameType(m_AvailableGameTypes.first());
    FillOptions(m_AvailableGenders,
                {IntOption(0, Texts::App::CreateGame_Sex_Male()), IntOption(1, Texts::App::CreateGame_Sex_Female())},
                "AvailableGenders");
    setTeamGender(m_AvailableGenders.first());
    // Hockey picks its period from numbers instead of typed text, so BuildConfig passes the choice
    // on without parsing it.
    m_HockeyPeriodDurationOptionsArr = {5, 7, 10, 15, 20};

    // Reset: the free texts empty and no sport yet.
    setChampionshipName(QStringLiteral(""));
    setPlayer1Name(QStringLiteral(""));
    setPlayer2Name(QStringLiteral(""));
    LoadSettings();
}

GameCreateViewModel::~GameCreateViewModel()
{
    Destroy();
}

void GameCreateViewModel::Destroy()
{
    // The watches that SetRecord places on chosen records are not in this list. Qt drops them when
    // this object, their receiver, is destroyed.
    for (const auto &subscription : std::as_const(m_subscriptions))
        disconnect(subscription);
    m_subscriptions.clear();
}

// ---- lists and records -------------------------------------------------------------------------

QList<QObject *> GameCreateViewModel::AvailableSportObjects() const
{
    QList<QObject *> items;
    for (Entities::SportItem *sport : m_AvailableSport)
        items << sport;
    return items;
}

// This getter and the three after it return the model's own list, not a copy, or null when the
// model is absent. Callers have to test for null, as the constructor and the team searches do.
Model::ChampionshipsModel::ChampionshipList *GameCreateViewModel::AvailableChampionships() const
{
    return m_championships ? m_championships->Championships() : nullptr;
}

Model::ChampionshipsModel::TeamList *GameCreateViewModel::AvailableTeams() const
{
    return m_championships ? m_championships->Teams() : nullptr;
}

Model::ChampionshipsModel::LeagueList *GameCreateViewModel::AvailableLeagues() const
{
    return m_championships ? m_championships->Leagues() : nullptr;
}

Model::ScheduleGameModel::GameList *GameCreateViewModel::AvailableGames() const
{
    return m_schedule ? m_schedule->Games() : nullptr;
}

// The records come from the session's lists, which delete them on a reload: a choice whose record
// is gone reads as no choice, and says so.
template <class T>
bool GameCreateViewModel::SetRecord(QPointer<T> &field, QMetaObject::Connection &watch, T *value, const char *name)
{
    // A field whose record was deleted already reads as null, so clearing it then counts as no
    // change and returns false. Callers use the result to skip what follows from a new choice,
    // such as filling in a name.
    if (field.data() == value)
        return false;
    // The old watch must go first. Otherwise the later deletion of the former record would
    // announce a change in a field that by then holds another one.
    disconnect(watch);
    field = value;
    if (value) {
        // The connection is queued, so the page reads the field again from the event loop and not
        // in the middle of the record's destruction. The lambda keeps name as a bare pointer, so
        // callers have to pass a string literal.
        watch = connect(value, &QObject::destroyed, this, [this, name] { Notify(name); }, Qt::QueuedConnection);
    }
    Notify(name);
    return true;
}

// No choice becomes an invalid QVariant, which QML sees as undefined. The overload of FindOption
// that takes a QVariant turns it back into no choice.
QVariant GameCreateViewModel::OptionValue(const std::optional<IntOption> &option)
{
    return option ? QVariant(option->Value()) : QVariant();
}

// Values that are not offered give no option, and callers pass that straight to a setter. So a
// saved value missing from the present list clears the choice: cricket periods of 14 are not in
// its list and leave PeriodsCount empty.
std::optional<GameCreateViewModel::IntOption> GameCreateViewModel::FindOption(const QList<IntOption> &options, int value)
{
    for (const IntOption &option : options) {
        if (option.Value() == value)
            return option;
    }
    return std::nullopt;
}

std::optional<GameCreateViewModel::IntOption> GameCreateViewModel::FindOption(const QList<IntOption> &options,
                                                                              const QVariant &value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    // The conversion gives 0 for a value it cannot read, while 0 is also a real option, such as
    // the default rule set. These tests keep the two apart.
    if (!value.isValid() || value.isNull() || !ok)
        return std::nullopt;
    return FindOption(options, number);
}

// The picker receives plain maps, so the keys Title and Value are a contract with the page and
// cannot be renamed here alone.
QVariantList GameCreateViewModel::OptionItems(const QList<IntOption> &options)
{
    QVariantList items;
    for (const IntOption &option : options)
        items << QVariantMap{{QStringLiteral("Title"), option.Title()}, {QStringLiteral("Value"), option.Value()}};
    return items;
}

QVariantList GameCreateViewModel::TeamItems(const QList<TeamOption> &options)
{
    QVariantList items;
    for (const TeamOption &option : options) {
        // The team is passed as a QObject pointer so that QML receives an object it can hand back.
        // An option without a team carries an invalid value.
        items << QVariantMap{{QStringLiteral("Title"), option.Title()},
                             {QStringLiteral("Value"), option.Value() ? QVariant::fromValue<QObject *>(option.Value()) : QVariant()}};
    }
    return items;
}

// Replaces the offered options but leaves the chosen one alone, so callers choose after filling.
// In that order the page already has the new list when it hears of the new choice.
void GameCreateViewModel::FillOptions(QList<IntOption> &list, QList<IntOption> options, const char *name)
{
    list = std::move(options);
    Notify(name);
}

void GameCreateViewModel::FillTexts(QStringList &list, QStringList texts, const char *name)
{
    list = std::move(texts);
    Notify(name);
}

void GameCreateViewModel::NotifyGroup(const char *group)
{
    if (group)
        Notify(group);
}

// ---- simple option setters ---------------------------------------------------------------------

void GameCreateViewModel::setTeamGender(const std::optional<IntOption> &value)
{
    Set(m_TeamGender, value, "TeamGender");
}

void GameCreateViewModel::setTennisTieBreakSetTypeItem(const std::optional<IntOption> &value)
{
    Set(m_TennisTieBreakSetTypeItem, value, "TennisTieBreakSetTypeItem");
}

void GameCreateViewModel::setDartsDeciderTypeItem(const std::optional<IntOption> &value)
{
    Set(m_DartsDeciderTypeItem, value, "DartsDeciderTypeItem");
}

void GameCreateViewModel::setPeriodsCount(const std::optional<IntOption> &value)
{
    Set(m_PeriodsCount, value, "PeriodsCount");
}

void GameCreateViewModel::setFaultLimit(const std::optional<IntOption> &value)
{
    Set(m_FaultLimit, value, "FaultLimit");
}

// ---- game type, championship, scheduled game, teams --------------------------------------------

void GameCreateViewModel::setSelectedGameType(const std::optional<IntOption> &value)
{
    // When Set returns false nothing else runs, so repeating the current type neither sends the
    // dependent notices nor starts a load.
    if (!Set(m_SelectedGameType, value, "SelectedGameType"))
        return;
    Notify("IsScheduledGame");
    Notify("IsManualGame");
    Notify("IsChampionshipGame");
    const bool fromChampionship = IsScheduledGame() || IsChampionshipGame();
    // The championships are requested once in the life of the page, when a type first needs them;
    // a manual game does without. The flag is set before the call, so switching between types
    // during the load does not start another.
    if (fromChampionship && !m_championshipsRequested && m_championships) {
        m_championshipsRequested = true;
        m_championships->LoadAll();
    }
}

bool GameCreateViewModel::IsManualGame() const
{
    return m_SelectedGameType && m_SelectedGameType->Value() == int(GameType::Manual);
}

bool GameCreateViewModel::IsScheduledGame() const
{
    return m_SelectedGameType && m_SelectedGameType->Value() == int(GameType::Schedule);
}

bool GameCreateViewModel::IsChampionshipGame() const
{
    return m_SelectedGameType && m_SelectedGameType->Value() == int(GameType::Championship);
}

void GameCreateViewModel::setSelectedChampionship(Model::Data::Championship *value)
{
    // A new championship brings its name and its sport with it, and the sport rebuilds the form
    // through setSport. Clearing the championship leaves an empty name and the Unknown sport.
    if (SetRecord(m_SelectedChampionship, m_championshipWatch, value, "SelectedChampionship")) {
        setChampionshipName(value && !value->Name().isNull() ? value->Name() : QStringLiteral(""));
        setSport(value && value->Sport() ? value->Sport() : Entities::SportItem::Unknown());
        if (value) {
            // The game type at this moment decides what is loaded: the scheduled games of the
            // championship, or its teams and leagues. With the manual type nothing is loaded.
            if (IsScheduledGame() && m_schedule) {
                m_schedule->UpdateGames(value->ID());
            } else if (IsChampionshipGame() && m_championships) {
                m_championships->LoadTeams(value->ID());
                m_championships->LoadLeagues(value->ID());
            }
        }
    }
    // Sent even when the record did not change, unlike the steps above.
    Notify("IsChampionshipSelected");
}

void GameCreateViewModel::setLeague(Model::Data::League *value)
{
    SetRecord(m_League, m_leagueWatch, value, "League");
}

void GameCreateViewModel::setSelectedGame(Model::Data::ScheduleGame *value)
{
    // The names of both teams are copied into the text fields. CreateGame identifies a scheduled
    // game by its ID and does not send these names with it. A missing team, or one without a
    // display name, leaves its field empty.
    if (!SetRecord(m_SelectedGame, m_gameWatch, value, "SelectedGame"))
        return;
    const auto name = [](const Model::Data::Team *team) {
        return team && !team->DisplayName().isNull() ? team->DisplayName() : QStringLiteral("");
    };
    setPlayer1Name(value ? name(value->OpponentHome()) : QStringLiteral(""));
    setPlayer2Name(value ? name(value->OpponentAway()) : QStringLiteral(""));
}

// Both the suggestions and the name written on a choice come from here, so a team reads the same
// in the two places. In the short mode the short name is used, otherwise the full one.
QString GameCreateViewModel::TeamTitle(const Model::Data::Team *team) const
{
    if (!team)
        return QStringLiteral("");
    const QString title = Model::SessionContext::TeamNameDisplayMode() == ShortDisplayMode ? team->ShortName() : team->Name();
    return title.isNull() ? QStringLiteral("") : title;
}

void GameCreateViewModel::setPlayer1Team(Model::Data::Team *value)
{
    // The name follows the team when the record changes; a repeated choice of the same team leaves
    // the text in the name field as it is.
    if (SetRecord(m_Player1Team, m_player1Watch, value, "Player1Team"))
        setPlayer1Name(TeamTitle(value));
}

void GameCreateViewModel::setPlayer2Team(Model::Data::Team *value)
{
    if (SetRecord(m_Player2Team, m_player2Watch, value, "Player2Team"))
        setPlayer2Name(TeamTitle(value));
}

void GameCreateViewModel::setPlayer1SearchQuery(const QString &value)
{
    Set(m_Player1SearchQuery, value, "Player1SearchQuery");
    // The suggestions are computed when they are read, so the page has to be told that a new query
    // makes them different.
    if (IsChampionshipGame())
        Notify("Player1FoundResults");
}

void GameCreateViewModel::setPlayer2SearchQuery(const QString &value)
{
    Set(m_Player2SearchQuery, value, "Player2SearchQuery");
    if (IsChampionshipGame())
        Notify("Player2FoundResults");
}

void GameCreateViewModel::RaiseFoundResults()
{
    Notify("Player1FoundResults");
    Notify("Player2FoundResults");
}

// Searches the loaded teams by their search source and titles the results through TeamTitle. The
// last argument carries the team chosen for the other side, or an empty list when there is none or
// its record was deleted. Player2FoundResults is the mirror of this and passes player 1's team, so
// a change to one belongs in both.
QList<GameCreateViewModel::TeamOption> GameCreateViewModel::Player1FoundResults() const
{
    const QList<Model::Data::Team *> teams = AvailableTeams() ? AvailableTeams()->Items() : QList<Model::Data::Team *>();
    return Helpers::Utils::FindSuggestedItems<Model::Data::Team *>(
        teams, m_Player1SearchQuery, [](Model::Data::Team *const &team) { return team->SearchSource(); },
        [this](Model::Data::Team *const &team) { return TeamTitle(team); }, QString(),
        m_Player2Team ? QList<Model::Data::Team *>{m_Player2Team.data()} : QList<Model::Data::Team *>());
}

QList<GameCreateViewModel::TeamOption> GameCreateViewModel::Player2FoundResults() const
{
    const QList<Model::Data::Team *> teams = AvailableTeams() ? AvailableTeams()->Items() : QList<Model::Data::Team *>();
    return Helpers::Utils::FindSuggestedItems<Model::Data::Team *>(
        teams, m_Player2SearchQuery, [](Model::Data::Team *const &team) { return team->SearchSource(); },
        [this](Model::Data::Team *const &team) { return TeamTitle(team); }, QString(),
        m_Player1Team ? QList<Model::Data::Team *>{m_Player1Team.data()} : QList<Model::Data::Team *>());
}

// ---- colours -----------------------------------------------------------------------------------

QString GameCreateViewModel::SafeColor(const QString &text, const QString &fallback, const char *what)
{
    // An alpha above 0 settles that the text was a colour. An alpha of 0 can mean a failed reading
    // or a colour that really is transparent, so the second test asks Qt: "#00ffffff" is accepted
    // by it, while a word that names no colour is refused.
    const QColor color = Helpers::Utils::StringToColor(text);
    // StringToColor reads anything that is not a colour as transparent.
    const bool valid = color.alpha() > 0 || QColor::fromString(text.trimmed()).isValid();
    if (!valid) {
        LogEventBuilder(LogHelper::Loggers().APP, LogLevel::Warn, std::source_location::current())
            .Message(QStringLiteral("The %1 colour '%2' is not a colour; %3 is used instead")
                         .arg(QLatin1String(what), text, fallback))
            .Write();
        return fallback;
    }
    // An accepted colour is written out in one hexadecimal form, whatever form it was typed in.
    // The fallback above is returned as it was given.
    return Common::IColorExtensions::ToHexString(color, false);
}

QCoro::Task<> GameCreateViewModel::EditColor(int side)
{
    // The page may be closed while the dialog is open. This pointer then reads null after the
    // wait, and the method ends before it touches a member.
    QPointer<GameCreateViewModel> self(this);
    const QString current = side == 1 ? m_OpponentHomeColor : m_OpponentAwayColor;
    const auto [confirmed, color] = co_await DialogService::ShowColorEditorDialogAsync(
        Helpers::UI::Format(Texts::App::CreateGame_OpponentColor(), side), current);
    if (!self || !confirmed)
        co_return;
    // The colour from before the dialog is the fallback, so an answer that cannot be read as a
    // colour puts back what was there instead of the default.
    if (side == 1)
        setOpponentHomeColor(SafeColor(color, current, "chosen home"));
    else
        setOpponentAwayColor(SafeColor(color, current, "chosen away"));
}

// ---- derived values ----------------------------------------------------------------------------

bool GameCreateViewModel::HasRules() const
{
    // True as soon as one of these rows is visible. The fields are read directly, so a new rule
    // row has to be added here if it alone should make the answer true.
    return m_IsPeriodDurationVisible || m_IsHockeyPeriodDurationVisible || m_IsReverseTimerVisible || m_IsSetsCountVisible
           || m_IsShootoutDurationVisible || m_IsWarmUpDurationVisible || m_IsPlayerRemovalDurationVisible
           || m_IsOvertimeDurationVisible || m_IsDeciderTypeVisible || m_IsPointsInSetVisible || m_IsDartsDeciderTypeVisible
           || m_IsDartsLegsCountVisible || m_IsPeriodsCountVisible || m_IsFaultLimitVisible || m_IsAttackDurationVisible
           || m_IsOutAllowedVisible || m_IsCornerKickAllowedVisible || m_IsPauseAfterGoalVisible || m_IsRuleSetVisible
           || m_IsTennisTieBreakSetTypeVisible;
}

// These rows are not among those that HasRules tests, so the two answers are independent.
// Billiard, which shows just its sets, gives true there and false here.
bool GameCreateViewModel::HasOtherConfigs() const
{
    return m_IsGameIndexVisible || m_IsGenderFieldVisible || m_IsScoreboardTypeSelectorVisible;
}

// BuildConfig uses the same text as the name of the field it refuses, so the message calls the
// field what the form calls it for that sport.
QString GameCreateViewModel::PeriodDurationTitle() const
{
    switch (SportId(m_Sport)) {
    case int(Sport::Soccer):
    case int(Sport::Handball):
    case int(Sport::Futsal):
        return Texts::App::CreateGame_Futsal_Duration();
    case int(Sport::Kabaddi):
        return Texts::App::CreateGame_Kabaddi_PeriodDuration();
    default:
        return Texts::App::CreateGame_PeriodDuration();
    }
}

// Serves the three shootout sports, which share one field. Futsal penalties take the default
// branch. The text also names the field when BuildConfig refuses it.
QString GameCreateViewModel::PenaltySeriesDurationTitle() const
{
    switch (SportId(m_Sport)) {
    case int(Sport::HockeyBullits):
        return Texts::App::CreateGame_Hockey_BullitsDuration();
    case int(Sport::BasketballShootout):
        return Texts::App::CreateGame_Basketball_FreeThrowDuration();
    default:
        return Texts::App::CreateGame_Futsal_PenaltyDuration();
    }
}

bool GameCreateViewModel::CanChangePeriodDuration() const
{
    const int sport = SportId(m_Sport);
    // Futsal needs rule set 0 for the length to be free, so having no rule set locks it.
    // Basketball works the other way round: rule sets 2 and 4 lock the length, and having none
    // leaves it free.
    if (sport == int(Sport::Futsal))
        return m_SelectedRuleSet && m_SelectedRuleSet->Value() == 0;
    if (sport == int(Sport::Basketball))
        return !(m_SelectedRuleSet && (m_SelectedRuleSet->Value() == 2 || m_SelectedRuleSet->Value() == 4));
    return true;
}

// The value is the cricket decider type: 2 is the wicket type, and other values get the title for
// outs. The numbers have to match the options made in UpdateSportConditions.
QString GameCreateViewModel::GetCricketFaultLimitTitle(int value)
{
    return value == 2 ? Texts::App::CreateGame_Cricket_FaultLimit_Wicket_Title()
                      : Texts::App::CreateGame_Cricket_FaultLimit_Out_Title();
}

// ---- the sport and its options -----------------------------------------------------------------

void GameCreateViewModel::setSport(Entities::SportItem *value)
{
    if (!Set(m_Sport, value, "Sport"))
        return;
    // The sport is remembered as soon as it is chosen, so the next form opens with it even when no
    // game is created from this one.
    Settings::Games::SetLastSport(value ? value->Id() : Sport::Unknown);
    Notify("CanChangePeriodDuration");
    Notify("PeriodDurationTitle");
    Notify("PenaltySeriesDurationTitle");
    // Defaults first, saved values second. For basketball the first step sets a period of "10";
    // with 12 saved, the second makes it "12". In the other order the defaults would wipe out what
    // was saved.
    UpdateSportConditions();
    LoadSavedValues();
}

void GameCreateViewModel::setSelectedRuleSet(const std::optional<IntOption> &value)
{
    if (!Set(m_SelectedRuleSet, value, "SelectedRuleSet") || !value)
        return;
    Notify("CanChangePeriodDuration");
    // Rule sets 2 and 4 are the two 2x20 ones, so the period is set to 20. CanChangePeriodDuration
    // gives false for the same two, and the lists of numbers in both places must agree.
    if (SportId(m_Sport) == int(Sport::Basketball) && (value->Value() == 2 || value->Value() == 4))
        setPeriodDuration(QStringLiteral("20"));
}

void GameCreateViewModel::setDeciderTypeItem(const std::optional<IntOption> &value)
{
    if (!Set(m_DeciderTypeItem, value, "DeciderTypeItem") || !value)
        return;
    // Tennis uses the same field for its deciding set and has no fault limit, so the title is
    // touched for cricket alone.
    if (IsCricket(SportId(m_Sport)))
        setFaultLimitTitle(GetCricketFaultLimitTitle(value->Value()));
}

void GameCreateViewModel::setSelectedScoreboardTypeItem(const std::optional<IntOption> &value)
{
    // The result of Set is ignored on purpose of saving: even an unchanged choice is written to
    // the settings below, which SaveSettings relies on. The look is stored for the present sport,
    // so m_Sport has to be up to date before this is called.
    Set(m_SelectedScoreboardTypeItem, value, "SelectedScoreboardTypeItem");
    if (!value || !m_Sport)
        return;
    if (const SportForm *form = SportFormOf(SportId(m_Sport)); form && form->Look)
        form->Look->Save(static_cast<ScoreboardType>(value->Value()));
}

void GameCreateViewModel::UpdateSportConditions()
{
    // The rows are hidden before the sport is looked at, so no sport, or one without a form, ends
    // with none of them visible.
    for (const FormRow hide : AllFormRows())
        (this->*hide)(false);
    if (!m_Sport)
        return;
    const SportForm *form = SportFormOf(m_Sport->IdValue());
    if (!form)
        return;
    for (const FormRow show : form->Shown)
        (this->*show)(true);

    // Fills a list, tells the page, and then chooses an entry counted from 1. For the warm-up, the
    // values 0, 3, 5, 7 with 1 choose "0". The list is moved into place first, so the choice is
    // read from the new one.
    const auto texts = [this](QStringList &list, QStringList values, const char *name, QString &field, int chosen,
                              const char *fieldName) {
        FillTexts(list, std::move(values), name);
        Set(field, list.at(chosen - 1), fieldName);
    };
    // Rows whose choices are the same for every sport that shows them.
    if (form->Shown.contains(&GameCreateViewModel::setIsWarmUpDurationVisible))
        texts(m_WarmUpDurationOptionsArr, {"0", "3", "5", "7"}, "WarmUpDurationOptionsArr", m_WarmUpDuration, 1, "WarmUpDuration");
    // The second entry, "2", is chosen. It is the same value that BuildConfig takes when the field
    // is left blank.
    if (form->Shown.contains(&GameCreateViewModel::setIsPlayerRemovalDurationVisible))
        texts(m_PlayerRemovalDurationOptions, {"1", "2", "3", "4", "5"}, "PlayerRemovalDurationOptions", m_PlayerRemovalDuration, 2,
              "PlayerRemovalDuration");
    for (const auto &[set, value] : form->Defaults)
        (this->*set)(QString::fromLatin1(value));
    // Volleyball, for example, offers 3, 5, 7 and 9 with the second chosen, so the form shows "5",
    // which BuildConfig turns into 3 sets to win.
    if (form->Sets)
        texts(m_SetsCountArr, form->Sets->Values, "SetsCountArr", m_SetsCount, form->Sets->Chosen, "SetsCount");
    if (form->PointsInSet)
        texts(m_PointsInSetOptions, form->PointsInSet->Values, "PointsInSetOptions", m_PointsInSet, form->PointsInSet->Chosen,
              "PointsInSet");

    // The sport's own lists of rules.
    switch (m_Sport->IdValue()) {
    case int(Sport::Futsal):
        // The single rule set has the value 0, which is the one that CanChangePeriodDuration asks
        // for in futsal.
        FillOptions(m_RuleSetOptions, {IntOption(0, Texts::App::CreateGame_Futsal_RuleSet_Default())}, "RuleSetOptions");
        setSelectedRuleSet(m_RuleSetOptions.first());
        break;
    case int(Sport::Basketball):
        // The numbers go into the configuration as they are and come back from a saved one, so
        // they must not be renumbered. Choosing the first entry keeps the period of "10" set by
        // the defaults above.
        FillOptions(m_RuleSetOptions,
                    {IntOption(0, Texts::App::CreateGame_Basketball_RuleSet_Default()),
                     IntOption(1, Texts::App::CreateGame_Basketball_RuleSet_GrossNetTime()),
                     IntOption(2, Texts::App::CreateGame_Basketball_RuleSet_NetTime_2x20()),
                     IntOption(3, Texts::App::CreateGame_Basketball_RuleSet_GrossNetTimeSpace()),
                     IntOption(4, Texts::App::CreateGame_Basketball_RuleSet_GrossNetTime_2x20())},
                    "RuleSetOptions");
        setSelectedRuleSet(m_RuleSetOptions.first());
        break;
    case int(Sport::Tennis):
        // Tennis and cricket share this list with the same numbers but other titles, so it has to
        // be refilled on a change between them.
        FillOptions(m_DeciderTypesOptions,
                    {IntOption(1, Texts::App::CreateGame_Tennis_RuleSet_FullSet()),
                     IntOption(2, Texts::App::CreateGame_Tennis_RuleSet_TieBreak())},
                    "DeciderTypesOptions");
        setDeciderTypeItem(m_DeciderTypesOptions.first());
        break;
    case int(Sport::TennisTieBreak):
        FillOptions(m_TennisTieBreakSetTypeOptions,
                    {IntOption(2, Texts::App::CreateGame_TennisTieBreak_RuleSet_LeadBy2()),
                     IntOption(3, Texts::App::CreateGame_TennisTieBreak_RuleSet_FirstTo10())},
                    "TennisTieBreakSetTypeOptions");
        // Unlike the other lists, this one keeps a choice that is already there, so the type
        // picked earlier on this page survives a change to another sport and back, unless the
        // saved values replace it.
        if (!m_TennisTieBreakSetTypeItem)
            setTennisTieBreakSetTypeItem(m_TennisTieBreakSetTypeOptions.first());
        break;
    case int(Sport::Darts):
        FillOptions(m_DartsDeciderTypeOptions,
                    {IntOption(1, Texts::App::CreateGame_Darts_RuleSet_Double()),
                     IntOption(2, Texts::App::CreateGame_Darts_RuleSet_NoRestrict())},
                    "DartsDeciderTypeOptions");
        setDartsDeciderTypeItem(m_DartsDeciderTypeOptions.first());
        // The third entry, "7", is chosen, which is 4 legs to win.
        texts(m_DartsLegsOptions, {"3", "5", "7", "9"}, "DartsLegsOptions", m_DartsLegsCount, 3, "DartsLegsCount");
        break;
    case int(Sport::Cricket):
    case int(Sport::CyberCricket): {
        QList<IntOption> periods;
        // The title shows two innings while the value holds one of them: 12 is listed as "2x12"
        // and goes into the configuration as 12.
        for (int overs : {6, 8, 10, 12, 15, 16, 20, 50})
            periods << IntOption(overs, QStringLiteral("2x%1").arg(overs));
        FillOptions(m_PeriodsCountOptions, periods, "PeriodsCountOptions");
        // The default is looked up by value rather than by position, so entries can be added to
        // the list without moving it. It has to remain one of the values above.
        setPeriodsCount(FindOption(m_PeriodsCountOptions, 12));
        FillOptions(m_DeciderTypesOptions,
                    {IntOption(1, Texts::App::CreateGame_Cricket_RuleSet_Out()),
                     IntOption(2, Texts::App::CreateGame_Cricket_RuleSet_Wicket())},
                    "DeciderTypesOptions");
        setDeciderTypeItem(m_DeciderTypesOptions.first());
        // The two ends of the list, 0 and 9999, have titles of their own; the limits between them
        // show their number.
        QList<IntOption> limits{IntOption(0, Texts::App::CreateGame_Cricket_FaultLimit_Default())};
        for (int limit : {5, 7, 10, 15, 20})
            limits << IntOption(limit, QString::number(limit));
        limits << IntOption(9999, Texts::App::CreateGame_Cricket_FaultLimit_NoLimit());
        FillOptions(m_FaultLimitOptions, limits, "FaultLimitOptions");
        setFaultLimit(m_FaultLimitOptions.first());
        // Set again here because setDeciderTypeItem returns early when the choice did not change,
        // and the title would then not be written.
        if (m_DeciderTypeItem)
            setFaultLimitTitle(GetCricketFaultLimitTitle(m_DeciderTypeItem->Value()));
        break;
    }
    default:
        break;
    }

    if (form->Look) {
        QList<IntOption> options;
        for (ScoreboardType kind : form->Look->Kinds) {
            QString title;
            switch (kind) {
            case ScoreboardType::Scaled: title = Texts::App::ScoreboardType_Scaled(); break;
            case ScoreboardType::FullHD: title = Texts::App::ScoreboardType_Fullscreen(); break;
            case ScoreboardType::Colorful: title = Texts::App::ScoreboardType_Colorful(); break;
            case ScoreboardType::TennisPro: title = Texts::App::ScoreboardType_TennisPro(); break;
            }
            options << IntOption(int(kind), title);
        }
        FillOptions(m_ScoreboardTypeOptions, options, "ScoreboardTypeOptions");
        const auto match = FindOption(m_ScoreboardTypeOptions, int(form->Look->Saved()));
        // A saved look that is not offered gives way to the fallback: beach volleyball with
        // TennisPro saved gets its third look, Colorful. The setter saves whatever is chosen here,
        // so the fallback also replaces the old value in the settings.
        setSelectedScoreboardTypeItem(match ? match : std::optional<IntOption>(m_ScoreboardTypeOptions.at(form->Look->Fallback - 1)));
    }
}

// ---- saved values ------------------------------------------------------------------------------

void GameCreateViewModel::LoadSettings()
{
    Entities::SportItem *last = nullptr;
    const Api::Enums::Sport lastSport = Settings::Games::LastSport();
    for (Entities::SportItem *sport : std::as_const(m_AvailableSport)) {
        if (sport->Id() == lastSport)
            last = sport;
    }
    // A last sport that is no longer in the catalogue gives way to the first one, and an empty
    // catalogue gives no sport.
    setSport(last ? last : (m_AvailableSport.isEmpty() ? nullptr : m_AvailableSport.first()));
    // A saved type that is not in the list leaves no type chosen; CreateGame then treats the form
    // as a manual game. If the saved type needs championships, their loading starts here.
    setSelectedGameType(FindOption(m_AvailableGameTypes, int(Settings::Games::GameType())));
    // setSport has run these two steps already if the sport changed. They are repeated because it
    // returns early when it did not, and in the same order for the same reason as there.
    UpdateSportConditions();
    LoadSavedValues();
}

void GameCreateViewModel::LoadSavedValues()
{
    // One configuration is saved for all sports, so it may come from a game of another sport. That
    // is why the code below asks of many values whether they were set at all.
    const auto saved = Settings::Games::SavedUserGameConfig();
    const int sport = SportId(m_Sport);
    if (!saved) {
        // Without a saved configuration the other sports keep what UpdateSportConditions gave
        // them. Futsal gets its starting values here, among them the period and the switches for
        // outs and corner kicks, which its table entry does not set.
        if (sport == int(Sport::Futsal)) {
            setPeriodDuration(QStringLiteral("15"));
            setWarmUpDuration(QStringLiteral("0"));
            setIsReverseTimer(false);
            setPlayerRemovalDuration(QStringLiteral("2"));
            setOvertimeDuration(QStringLiteral("5"));
            setIsPauseAfterGoal(false);
            setIsOutAllowed(true);
            setIsCornerKickAllowed(true);
            setSelectedRuleSet(FindOption(m_RuleSetOptions, 0));
        }
        return;
    }
    // The object is built from a pointer into saved, which stays alive to the end of this method.
    GameConfig config(&*saved);
    // The colours do not depend on the sport, so they are restored before the switch. A saved text
    // that is not a colour is logged and replaced by the default.
    setOpponentHomeColor(SafeColor(config.TeamColorHome(), DefaultHomeColor, "saved home"));
    setOpponentAwayColor(SafeColor(config.TeamColorAway(), DefaultAwayColor, "saved away"));

    // Plain digits, as the form reads them back (no group separators of the fixed culture).
    const auto number = [](int value) { return QString::number(value); };
    const auto reverse = [&] { setIsReverseTimer(config.TimeDirection() == Api::Enums::TimeDirection::Reverse); };
    // A length or a count of 0 was not set by the sport of the last game (its configuration holds
    // 0 there): the form keeps its default rather than offer "-1" sets or 0-minute removals.
    const auto length = [&](int value, void (GameCreateViewModel::*setter)(const QString &)) {
        if (value > 0)
            (this->*setter)(number(value));
    };
    const auto sets = [&] {
        if (config.WinSet() > 0)
            setSetsCount(Odd(config.WinSet()));
    };
    // The warm-up is kept as a span in seconds and shown in whole minutes, with the remainder
    // dropped: 180 seconds give "3", and 200 seconds also give "3".
    const auto minutes = [&](std::chrono::seconds span) {
        return number(int(std::chrono::duration_cast<std::chrono::minutes>(span).count()));
    };
    // Shared by handball and futsal. The warm-up is set without the test for 0, because 0 is a
    // real choice there: no warm-up.
    const auto handball = [&] {
        length(config.PeriodDuration(), &GameCreateViewModel::setPeriodDuration);
        setWarmUpDuration(minutes(config.WarmUpDuration()));
        reverse();
        length(config.PlayerRemovalDuration(), &GameCreateViewModel::setPlayerRemovalDuration);
        length(config.OvertimeDuration(), &GameCreateViewModel::setOvertimeDuration);
    };
    const auto badminton = [&] {
        sets();
        // Volleyball and badminton keep their points in a set in the ShootoutDuration field of the
        // configuration. BuildConfig writes them there, so the two places must change together.
        length(config.ShootoutDuration(), &GameCreateViewModel::setPointsInSet);
    };

    switch (sport) {
    case int(Sport::Soccer):
        length(config.PeriodDuration(), &GameCreateViewModel::setPeriodDuration);
        length(config.OvertimeDuration(), &GameCreateViewModel::setOvertimeDuration);
        reverse();
        break;
    case int(Sport::Hockey):
        // The hockey setter takes a number and not a text, so length does not fit it; the same
        // rule about 0 is applied by hand.
        if (config.PeriodDuration() > 0)
            setHockeyPeriodDuration(config.PeriodDuration());
        reverse();
        length(config.PlayerRemovalDuration(), &GameCreateViewModel::setPlayerRemovalDuration);
        break;
    case int(Sport::Basketball):
        length(config.PeriodDuration(), &GameCreateViewModel::setPeriodDuration);
        reverse();
        length(config.OvertimeDuration(), &GameCreateViewModel::setOvertimeDuration);
        setBasketballRemovedPlayersLimit(number(config.MaxRemovedPlayers()));
        // The rule set comes after the period, because the 2x20 ones overwrite it: with a saved
        // period of 12 and rule set 2 the field first becomes "12" and then "20".
        setSelectedRuleSet(FindOption(m_RuleSetOptions, config.RuleSet()));
        break;
    case int(Sport::IceBasketball):
        length(config.PeriodDuration(), &GameCreateViewModel::setPeriodDuration);
        reverse();
        length(config.OvertimeDuration(), &GameCreateViewModel::setOvertimeDuration);
        break;
    case int(Sport::Tennis):
        sets();
        setWarmUpDuration(minutes(config.WarmUpDuration()));
        setDeciderTypeItem(FindOption(m_DeciderTypesOptions, config.DeciderType()));
        break;
    case int(Sport::TennisTieBreak):
        sets();
        // With 0 saved, the choice made by UpdateSportConditions stays. A value that is set but
        // not offered, such as 1, clears the choice, and BuildConfig then sends 2.
        if (config.DeciderType() >= 1)
            setTennisTieBreakSetTypeItem(FindOption(m_TennisTieBreakSetTypeOptions, config.DeciderType()));
        break;
    case int(Sport::Volleyball):
        // The configuration holds a word and the form a number: "female" is option 1, and any
        // other text is read as option 0.
        setTeamGender(FindOption(m_AvailableGenders, config.Gender() == QLatin1String("female") ? 1 : 0));
        badminton();
        break;
    case int(Sport::Badminton):
        badminton();
        break;
    case int(Sport::Handball):
        handball();
        break;
    case int(Sport::Futsal):
        handball();
        setIsPauseAfterGoal(config.IsPauseAfterGoal());
        setIsOutAllowed(config.IsOutAllowed());
        setIsCornerKickAllowed(config.IsCornerKickAllowed());
        setSelectedRuleSet(FindOption(m_RuleSetOptions, config.RuleSet()));
        break;
    case int(Sport::TableTennis):
    case int(Sport::TeqVoly):
    case int(Sport::Rounds):
        sets();
        break;
    case int(Sport::Darts):
        sets();
        // The legs are saved as a count to win and shown as a count to play: 4 becomes "7". With 0
        // the default stays.
        if (config.RoundsToWin() > 0)
            setDartsLegsCount(Odd(config.RoundsToWin()));
        setDartsDeciderTypeItem(FindOption(m_DartsDeciderTypeOptions, config.DeciderType()));
        break;
    case int(Sport::Cricket):
    case int(Sport::CyberCricket):
        // A count that cricket does not offer, such as the 0 left by another sport, clears the
        // choice. CreateGame then refuses the form until the user picks one.
        setPeriodsCount(FindOption(m_PeriodsCountOptions, config.PeriodsCount()));
        setDeciderTypeItem(FindOption(m_DeciderTypesOptions, config.DeciderType()));
        setFaultLimit(FindOption(m_FaultLimitOptions, config.FaultLimit()));
        if (m_DeciderTypeItem)
            setFaultLimitTitle(GetCricketFaultLimitTitle(m_DeciderTypeItem->Value()));
        break;
    case int(Sport::HockeyBullits):
    case int(Sport::BasketballShootout):
    case int(Sport::FutsalPenalty):
        length(config.ShootoutDuration(), &GameCreateViewModel::setShootoutDuration);
        // An index of 0 is a valid value here, so it is restored without the test that length
        // makes.
        setGameIndex(number(config.GameIndex()));
        break;
    case int(Sport::Kabaddi):
        length(int(config.AttackDuration().count()), &GameCreateViewModel::setAttackDuration);
        length(config.PeriodDuration(), &GameCreateViewModel::setPeriodDuration);
        break;
    // Beach volleyball, teqball and billiard end here: their lists have a single entry, so there
    // is nothing to restore.
    default:
        break;
    }
}

// CreateGame calls this after its checks, so a refused form does not replace the last good
// configuration.
void GameCreateViewModel::SaveSettings(const GameConfig *config)
{
    if (m_SelectedGameType)
        Settings::Games::SetGameType(static_cast<GameType>(m_SelectedGameType->Value()));
    // 0 stands for no championship, which is what a manual game without a chosen one stores.
    Settings::Games::SetLastLiveGameChampID(m_SelectedChampionship ? m_SelectedChampionship->ID() : 0);
    // Giving the field its own value looks idle, but the setter writes the look to the settings
    // even when nothing changed.
    setSelectedScoreboardTypeItem(m_SelectedScoreboardTypeItem);
    if (config)
        Settings::Games::SetSavedUserGameConfig(config->ToContract());
}

// ---- creation ----------------------------------------------------------------------------------

void GameCreateViewModel::BuildConfig(GameConfig &config, ImpossibleField *impossible) const
{
    // A blank field takes its default; any other text must be a whole number of 0 or more, or the
    // field is the one the form refuses (the first such field, with what it holds).
    const auto n = [impossible](const QString &text, int fallback, const QString &field) {
        // With a fallback of 15, blank text gives 15 and " 12 " gives 12. Both "-3" and "abc" also
        // give 15, but they are reported as impossible.
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty())
            return fallback;
        bool ok = false;
        const int value = trimmed.toInt(&ok);
        if (ok && value >= 0)
            return value;
        // Once Field is filled, later failures do not overwrite it, so the user is told of the
        // first one. The fallback is still returned and the rest is built as usual; it is the
        // caller that must look at the report and refuse.
        if (impossible && impossible->Field.isEmpty())
            *impossible = {field, text};
        return fallback;
    };
    // The sets (or legs) to win of an odd count to play: "5" is 3.
    const auto half = [&n](const QString &text, int fallback, const QString &field) {
        // The -1 marks a blank or refused text, since n gives no negative number otherwise. The
        // fallback is already a count to win and is returned without halving: with a fallback of
        // 2, "7" gives 4 and a blank gives 2.
        const int value = n(text, -1, field);
        return value < 0 ? fallback : (value + 1) / 2;
    };
    // These titles are passed to n as field names, so a refused field is named in the message as
    // on the form.
    const QString periodLength = PeriodDurationTitle();
    const QString overtime = Texts::App::CreateGame_OvertimeDuration();
    const QString removal = Texts::App::CreateGame_PlayerRemoveDuration();
    const QString warmUp = Texts::App::CreateGame_WarmUpDuration();
    const QString sets = Texts::App::CreateGame_Tennis_SetsCount();
    const QString points = Texts::App::CreateGame_Volleyball_PointsInSet();

    // The colours are checked again on the way out, so a text that is not a colour is sent as the
    // default.
    config.setTeamColorHome(SafeColor(m_OpponentHomeColor, DefaultHomeColor, "home"));
    config.setTeamColorAway(SafeColor(m_OpponentAwayColor, DefaultAwayColor, "away"));
    Api::DataContract::Request::FeatureListRequest features;
    features.TableTennisManualSets = true;
    config.setFeatures(features);

    const auto direction = [&] {
        config.setTimeDirection(m_IsReverseTimer ? Api::Enums::TimeDirection::Reverse : Api::Enums::TimeDirection::Straight);
    };
    const auto handball = [&] {
        config.setPeriodDuration(n(m_PeriodDuration, 15, periodLength));
        direction();
        config.setPlayerRemovalDuration(n(m_PlayerRemovalDuration, 2, removal));
        config.setWarmUpDuration(std::chrono::minutes(n(m_WarmUpDuration, 0, warmUp)));
        config.setOvertimeDuration(n(m_OvertimeDuration, 5, overtime));
    };

    // A sport reads the fields it uses and no others. A bad text left in a hidden row therefore
    // does not stop the game: a wrong attack time from kabaddi is not looked at for soccer. A
    // field added to a sport's form needs a line here, or the typed value is not sent.
    switch (SportId(m_Sport)) {
    case int(Sport::Soccer):
        config.setPeriodDuration(n(m_PeriodDuration, 45, periodLength));
        config.setOvertimeDuration(n(m_OvertimeDuration, 15, overtime));
        direction();
        break;
    case int(Sport::Hockey):
        config.setPeriodDuration(m_HockeyPeriodDuration);
        direction();
        config.setPlayerRemovalDuration(n(m_PlayerRemovalDuration, 2, removal));
        // Hockey shows no row for the overtime, so its length is fixed here.
        config.setOvertimeDuration(5);
        break;
    case int(Sport::Basketball):
        config.setPeriodDuration(n(m_PeriodDuration, 10, periodLength));
        direction();
        config.setOvertimeDuration(n(m_OvertimeDuration, 5, overtime));
        config.setMaxRemovedPlayers(n(m_BasketballRemovedPlayersLimit, 0, Texts::App::CreateGame_Basketball_MaxRemovedPlayers()));
        config.setRuleSet(OptionInt(m_SelectedRuleSet, 0));
        break;
    case int(Sport::IceBasketball):
        config.setPeriodDuration(n(m_PeriodDuration, 10, periodLength));
        direction();
        config.setOvertimeDuration(n(m_OvertimeDuration, 5, overtime));
        break;
    case int(Sport::Tennis):
        // The fallback of 2 agrees with the form's first choice: "3" to play is (3 + 1) / 2 = 2 to
        // win.
        config.setWinSet(half(m_SetsCount, 2, sets));
        config.setWarmUpDuration(std::chrono::minutes(n(m_WarmUpDuration, 0, warmUp)));
        config.setDeciderType(OptionInt(m_DeciderTypeItem, 0));
        break;
    case int(Sport::TennisTieBreak):
        config.setWinSet(half(m_SetsCount, 1, sets));
        config.setDeciderType(OptionInt(m_TennisTieBreakSetTypeItem, 2));
        break;
    case int(Sport::Volleyball):
        config.setGender(m_TeamGender && m_TeamGender->Value() == 1 ? QStringLiteral("female") : QStringLiteral("male"));
        config.setWinSet(half(m_SetsCount, 3, sets));
        config.setShootoutDuration(n(m_PointsInSet, 25, points));
        break;
    case int(Sport::Handball):
        handball();
        break;
    case int(Sport::Futsal):
        handball();
        config.setIsCornerKickAllowed(m_IsCornerKickAllowed);
        config.setIsOutAllowed(m_IsOutAllowed);
        config.setIsPauseAfterGoal(m_IsPauseAfterGoal);
        config.setRuleSet(OptionInt(m_SelectedRuleSet, 0));
        break;
    case int(Sport::TableTennis):
        config.setWinSet(half(m_SetsCount, 3, sets));
        break;
    case int(Sport::TeqVoly):
    case int(Sport::Rounds):
        config.setWinSet(half(m_SetsCount, 2, sets));
        break;
    case int(Sport::Billiard):
        // The form offers 9 as the one choice, which is 5 to win. A further choice in the table
        // would have no effect until this line reads the field.
        config.setWinSet(5);
        break;
    case int(Sport::BeachVolleyball):
    case int(Sport::Teqball):
    case int(Sport::TouchTennis):
        // Beach volleyball and teqball offer 3 sets as their one choice, which is 2 to win. Touch
        // tennis has no entry in the table of forms and gets the same value without showing a row.
        config.setWinSet(2);
        break;
    case int(Sport::Badminton):
        // Of the two offered counts, "3" gives 2 to win and "5" gives 3. A blank is read as 0 and
        // so also gives 3.
        config.setWinSet(n(m_SetsCount, 0, sets) == 3 ? 2 : 3);
        config.setShootoutDuration(n(m_PointsInSet, 21, points));
        break;
    case int(Sport::Darts):
        config.setWinSet(half(m_SetsCount, 1, sets));
        config.setRoundsToWin(half(m_DartsLegsCount, 7, Texts::App::CreateGame_Darts_LegsCount()));
        config.setDeciderType(OptionInt(m_DartsDeciderTypeItem, 0));
        break;
    case int(Sport::Cricket):
    case int(Sport::CyberCricket):
        // The 0 taken for a missing period count or fault limit does not reach the service,
        // because CreateGame tests both choices before it sends.
        config.setPeriodsCount(OptionInt(m_PeriodsCount, 0));
        config.setDeciderType(OptionInt(m_DeciderTypeItem, 0));
        config.setFaultLimit(OptionInt(m_FaultLimit, 0));
        break;
    case int(Sport::HockeyBullits):
    case int(Sport::FutsalPenalty):
        // The fallbacks here and in the next case, 5 and 10, are the same as the defaults the
        // table puts into the field.
        config.setShootoutDuration(n(m_ShootoutDuration, 5, PenaltySeriesDurationTitle()));
        config.setGameIndex(n(m_GameIndex, 0, Texts::App::CreateGame_GameIndex()));
        break;
    case int(Sport::BasketballShootout):
        config.setShootoutDuration(n(m_ShootoutDuration, 10, PenaltySeriesDurationTitle()));
        config.setGameIndex(n(m_GameIndex, 0, Texts::App::CreateGame_GameIndex()));
        break;
    case int(Sport::Kabaddi):
        // The attack is measured in seconds, while the period below it is a plain number.
        config.setAttackDuration(std::chrono::seconds(n(m_AttackDuration, 20, Texts::App::CreateGame_AttackDuration())));
        config.setPeriodDuration(n(m_PeriodDuration, 20, periodLength));
        break;
    default:
        break;
    }
}

void GameCreateViewModel::CreateGame()
{
    // A second press while the first request is under way would create a second game.
    if (m_creationPending)
        return;

    GameConfig config;
    ImpossibleField impossible;
    // The configuration is built before the checks because building it is what finds an impossible
    // field. A missing choice is still reported first, and the impossible field comes up on the
    // next press.
    BuildConfig(config, &impossible);
    LogAction(LogLevel::Info, ActionLogMessage{ActionType::Click, ViewName, QStringLiteral("CreateGame"), {}});

    Api::DataContract::Request::GameRequest request;
    request.Config = config.ToContract();

    // A missing record appears as -1 in the log entry, which tells the reader of the log which of
    // the choices was empty.
    const auto id = [](const auto *record) { return record ? record->ID() : -1; };
    QString missing;
    if (IsScheduledGame()) {
        // The game's ID is enough here: neither the teams nor the championship are sent with it. A
        // record deleted by a reload reads as null and counts as missing.
        if (!m_SelectedGame)
            missing = QStringLiteral("SelectedGame:'%1'").arg(id(SelectedGame()));
        else
            request.ScheduleGameID = m_SelectedGame->ID();
    } else if (IsChampionshipGame()) {
        // The championship and both teams are required, while the league is optional and is left
        // out of the request when none is chosen.
        if (!m_SelectedChampionship || !m_Player1Team || !m_Player2Team) {
            missing = QStringLiteral("SelectedChamp:'%1'|P1:%2|P2:%3")
                          .arg(id(SelectedChampionship()))
                          .arg(id(Player1Team()))
                          .arg(id(Player2Team()));
        } else {
            request.ChampionshipID = m_SelectedChampionship->ID();
            request.OpponentHomeID = m_Player1Team->ID();
            request.OpponentAwayID = m_Player2Team->ID();
            request.Sport = m_SelectedChampionship->Sport() ? m_SelectedChampionship->Sport()->Id() : Sport::Unknown;
            if (m_League)
                request.LeagueID = m_League->ID();
        }
    } else {
        // This branch also takes a form without a game type. The names typed by the user are sent
        // as text, since there are no records to refer to.
        if (m_ChampionshipName.isEmpty() || m_Player1Name.isEmpty() || m_Player2Name.isEmpty()) {
            // Joined with plus signs, because chained arg calls would also replace a marker such
            // as "%2" inside a name the user typed.
            missing = QStringLiteral("Champ:'") + m_ChampionshipName + QStringLiteral("'|P1:'") + m_Player1Name
                      + QStringLiteral("'|P2:'") + m_Player2Name + QStringLiteral("'");
        } else {
            request.ChampionshipName = m_ChampionshipName;
            request.Opponent1 = m_Player1Name;
            request.Opponent2 = m_Player2Name;
            request.Sport = m_Sport ? m_Sport->Id() : Sport::Unknown;
        }
    }
    // A cricket game has no default for its periods or its fault limit: after another sport's
    // saved values they may be empty, and the service would get 0.
    if (missing.isEmpty() && IsCricket(SportId(m_Sport)) && (!m_PeriodsCount || !m_FaultLimit)) {
        missing = QStringLiteral("PeriodsCount:'%1'|FaultLimit:'%2'")
                      .arg(OptionInt(m_PeriodsCount, -1))
                      .arg(OptionInt(m_FaultLimit, -1));
    }
    if (!missing.isEmpty()) {
        // The user gets a general message, and the log entry says which fields were empty.
        DialogService::ShowErrorDialogAsync(Texts::Error::SomeFieldsEmpty());
        LogAction(LogLevel::Warn, ActionLogMessage{ActionType::EmptyFieldsOnCreate, ViewName, missing, {}});
        return;
    }
    // A length, count or duration no game can have is not sent as a default in its place.
    if (!impossible.Field.isEmpty()) {
        DialogService::ShowErrorDialogAsync(Helpers::UI::Format(Texts::Error::ImpossibleValueOnCreate(), impossible.Field));
        // Logged under the same action as empty fields; the text in the entry, with the field's
        // name and what it held, tells the two cases apart.
        LogAction(LogLevel::Warn, ActionLogMessage{ActionType::EmptyFieldsOnCreate, ViewName,
                                                   QStringLiteral("%1:'%2'").arg(impossible.Field, impossible.Text), {}});
        return;
    }

    // Saved before the request goes out, so the form comes back with these values even when the
    // service refuses the game.
    SaveSettings(&config);
    if (!m_games)
        return;
    // Set before the call, so that an answer given during it can clear the flag; set afterwards,
    // it would stay on and block the button.
    m_creationPending = true;
    Notify("IsCreationPending");
    m_games->CreateGame(request);
}

// Leads to the same page as Cancel; the two differ in the click that is logged.
void GameCreateViewModel::GoGamesList()
{
    LogAction(LogLevel::Info, ActionLogMessage{ActionType::Click, ViewName, QStringLiteral("TopPanel.Back"), {}});
    NavigationService::GoGamesListPage();
}

void GameCreateViewModel::GoSettings()
{
    LogAction(LogLevel::Info, ActionLogMessage{ActionType::Click, ViewName, QStringLiteral("TopPanel.Settings"), {}});
    NavigationService::GoSettingsPage();
}

// The typed values are dropped, since SaveSettings runs in CreateGame alone. The sport and the
// board's look are remembered all the same, because their setters save at once.
void GameCreateViewModel::Cancel()
{
    LogAction(LogLevel::Info, ActionLogMessage{ActionType::Click, ViewName, QStringLiteral("Cancel"), {}});
    NavigationService::GoGamesListPage();
}

} // namespace Kelvane::Client::ViewModels::Live
