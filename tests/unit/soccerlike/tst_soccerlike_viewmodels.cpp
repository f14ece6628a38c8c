/*
 * Checks the soccer and futsal view models without QML, each on a record filled from a fixture
 * file and against a scripted league that takes the requests. Fixture joins the league, the
 * record, the faked shell and session and the view model, waits for the requests of opening and
 * clears them, so that a case sees only its own. The data functions name commands and properties
 * as text, and the templated Check functions read a row and run it for either sport. Log records,
 * requests and raised names are compared as whole lists, so anything extra fails as well as
 * anything missing.
 */
#include "../../support/GameManageFakes.h"
#include "../hockey/ActionLogCapture.h"

#include "client/commands/ICommand.h"
#include "client/viewmodels/games/FutsalGameManageViewModel.h"
#include "client/viewmodels/games/SoccerGameManageViewModel.h"
#include "client/resources/Game.h"
#include "client/resources/StringService.h"
#include "client/resources/games/Futsal.h"
#include "client/resources/games/Soccer.h"
#include "platform/ManualDispatcherTimerFactory.h"
#include "platform/ScopedLocalSettingsFile.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Kelvane::Api::Enums::FutsalGameStatus;
using Kelvane::Api::Enums::GameStatus;
using Kelvane::Api::Enums::PeriodType;
using Kelvane::Api::Enums::SoccerGameStatus;
using Kelvane::Client::Commands::ICommand;
using Kelvane::Client::Model::Data::FutsalGame;
using Kelvane::Client::Model::Data::SoccerGame;
using Kelvane::Client::Model::GameState::FutsalGameControlsState;
using Kelvane::Client::Model::GameState::SoccerGameControlsState;
using Kelvane::Client::ViewModels::Games::FutsalGameManageViewModel;
using Kelvane::Client::ViewModels::Games::GameManageContext;
using Kelvane::Client::ViewModels::Games::SoccerGameManageViewModel;

namespace {

// A game in play in its first half, before any answer changes it.
QJsonObject Base()
{
    // Given together with the fixture file both to the league and to the record, so the two start
    // alike. The ID 4711 returns as gameID in every expected path, and IsVARMode false is why the
    // first review toggle sends varstart.
    return QJsonObject{{"ID", 4711},       {"Op1", "Rovers"},  {"Op2", "United"},   {"Status", 2},
                       {"StatusGame", 1},  {"Period", 1},      {"Time", 0},         {"IsVARMode", false},
                       {"IsDangerMode", false}, {"XChatId", 0}, {"CountXMsg", 0},   {"PossessionSide", 0}};
}

// One page's view model on a real record of its sport, against the scripted league.
template <class TViewModel, class TGame>
struct Fixture
{
    // The order of the members counts. The timer factory exists before the view model asks for
    // timers, and the league, the record and the fakes are all destroyed after the view model,
    // which is built last, in the constructor's body, from their addresses.
    Kelvane::Platform::ManualDispatcherTimerFactory Timers;
    ActionLogCapture Log;
    std::unique_ptr<ScriptedLeague> League;
    std::unique_ptr<TGame> Game;
    FakeShell Shell;
    FakeSession Session;
    std::unique_ptr<TViewModel> ViewModel;

    explicit Fixture(const QString &file)
        : League(StartLeague(FixtureData(file, Base())))
        , Game(FixtureRecord<TGame>(file, Base()))
    {
        ViewModel = std::make_unique<TViewModel>(Game.get(), GameManageContext{&Shell, &Session});
        // Opening the view model sends requests of its own. At least two are waited for, then a
        // short pause lets stragglers in, and both the league and the log are cleared; without
        // this a case that expects exactly one path would find these too.
        QTest::qWaitFor([this] { return League->Received().size() >= 2; });
        QTest::qWait(20);
        League->Clear();
        Log.Clear();
    }
    ~Fixture()
    {
        // Open questions are answered with no while the view model is still there to hear it, and
        // then it is told to end.
        Shell.AnswerAllNo();
        ViewModel->Destroy();
        // The handler is static and shared by all commands, so it is emptied here and none set
        // during a case stays for the next.
        ICommand::SetUnhandledErrorHandler({});
    }

    // Finds a command by its property name, as a page's QML does, and runs it with the given
    // parameter. A name that is not a command fails the check and returns before the null pointer
    // is used.
    void Execute(const QString &command, const QVariant &parameter = {})
    {
        // The word template is needed because the view model's type depends on the class's own
        // parameter.
        auto *relay = ViewModel->property(command.toLatin1().constData()).template value<ICommand *>();
        QVERIFY2(relay, qPrintable(command));
        relay->Execute(parameter);
    }
    // The requests sent after a moment for all of them to arrive.
    QStringList Sent(qsizetype expected)
    {
        // Waits for the expected number and then 20 ms more, so that a surplus request is seen
        // too. With 0 expected the first wait ends at once, and the pause alone gives an unwanted
        // request its time to arrive. The result holds everything since the last Clear().
        QTest::qWaitFor([this, expected] { return League->Received().size() >= expected; });
        QTest::qWait(20);
        return League->Paths();
    }
    QStringList Raised(const std::function<void()> &change)
    {
        // The spy lives only during the change, so just the names raised synchronously are caught,
        // in their order and with repeats.
        QSignalSpy spy(ViewModel.get(), &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
        change();
        QStringList names;
        for (const QList<QVariant> &arguments : spy)
            names << arguments.at(0).toString();
        return names;
    }
};

using SoccerFixture = Fixture<SoccerGameManageViewModel, SoccerGame>;
using FutsalFixture = Fixture<FutsalGameManageViewModel, FutsalGame>;

// In the requests the home side is nomPlayer=1 and the away side nomPlayer=2, whichever side
// stands on the left.
const QVariant Home = QVariant::fromValue(OpponentSide::Home);
const QVariant Away = QVariant::fromValue(OpponentSide::Away);

// The columns that CheckCommand() fetches. Names and types have to agree in both places, since
// QFETCH looks a column up by its name and checks its type at run time.
void CommandColumns()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QVariant>("parameter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("record");
}

// The columns that CheckRaised() fetches: the record's property that changes, with "Config." in
// front when it belongs to the configuration, and the names the view model then has to raise, in
// their exact order.
void RaiseColumns()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("raised");
}

// The rows both sports share, for the record's names of the sport.
void SharedRaiseRows()
{
    // The two groups that several changes share. Those of the game's course also reach the
    // period's name and the right to set the clock; those of an ending reach the status text
    // instead.
    const QStringList flow = {"LeftPlayerState", "RightPlayerState", "PeriodName", "CanEditTime"};
    const QStringList ended = {"LeftPlayerState", "RightPlayerState", "GameStatusText"};
    // The same three names as in the group for an ending, but with the status text first: the
    // order is part of what is checked.
    QTest::newRow("IsVAR") << "IsVAR" << QStringList{"GameStatusText", "LeftPlayerState", "RightPlayerState"};
    QTest::newRow("IsBreak") << "IsBreak" << QStringList{"GameStatusText"};
    QTest::newRow("IsPaused") << "IsPaused" << QStringList{"GameStatusText"};
    QTest::newRow("Period") << "Period" << QStringList{"PeriodName"};
    QTest::newRow("Status") << "Status" << flow;
    QTest::newRow("GameStatus") << "GameStatus" << flow;
    QTest::newRow("PeriodType") << "PeriodType" << flow;
    // A complete game's clock is not set.
    QTest::newRow("IsComplete") << "IsComplete" << QStringList{"CanEditTime"} + ended;
    QTest::newRow("IsPeriodEnded") << "IsPeriodEnded" << ended;
    // A counter of one side raises the names of both. Which of left and right shows the away side
    // depends on the swap, so both have to be read again.
    QTest::newRow("FoulsAway") << "FoulsAway" << QStringList{"LeftPlayerFouls", "RightPlayerFouls"};
    QTest::newRow("ShotsHome") << "ShotsHome" << QStringList{"LeftPlayerShots", "RightPlayerShots"};
    QTest::newRow("ShotsOnTargetAway") << "ShotsOnTargetAway" << QStringList{"LeftPlayerShotsOnTarget", "RightPlayerShotsOnTarget"};
    QTest::newRow("OutHome") << "OutHome" << QStringList{"LeftPlayerOuts", "RightPlayerOuts"};
    QTest::newRow("YellowCardsAway") << "YellowCardsAway" << QStringList{"LeftPlayerYellowCards", "RightPlayerYellowCards"};
    QTest::newRow("RedCardsHome") << "RedCardsHome" << QStringList{"LeftPlayerRedCards", "RightPlayerRedCards"};
    QTest::newRow("CornerKicksAway") << "CornerKicksAway" << QStringList{"LeftPlayerCornerKicks", "RightPlayerCornerKicks"};
    QTest::newRow("PossessionSide") << "PossessionSide" << QStringList{"IsLeftPlayerOnPossession", "IsRightPlayerOnPossession"};
    QTest::newRow("ScoreHome") << "ScoreHome" << QStringList{"LeftPlayerScore", "RightPlayerScore"};
    // A property that the view model makes nothing from must raise no name at all.
    QTest::newRow("unrelated") << "Ticker" << QStringList{};
}

template <class TFixture>
void CheckRaised(TFixture &f)
{
    QFETCH(QString, change);
    QFETCH(QStringList, raised);
    // The record's signal is raised by its name without a change of value, so only the step from
    // the record's names to the view model's is tested. Within one thread the call runs at once,
    // as Raised() needs. Of "Config.IsOutAllowed", mid(7) drops the seven characters "Config." and
    // leaves "IsOutAllowed".
    const QStringList names = f.Raised([&f, &change] {
        if (change.startsWith(QLatin1String("Config.")))
            QMetaObject::invokeMethod(f.Game->Config(), "PropertyChanged", Q_ARG(QString, change.mid(7)));
        else
            QMetaObject::invokeMethod(f.Game.get(), "PropertyChanged", Q_ARG(QString, change));
    });
    QCOMPARE(names, raised);
}

// Runs one row of a command table: the command has to send exactly one request and to write
// exactly one log record. A second request or a doubled record fails it, as does a missing one.
template <class TFixture>
void CheckCommand(TFixture &f)
{
    QFETCH(QString, command);
    QFETCH(QVariant, parameter);
    QFETCH(QString, path);
    QFETCH(QString, record);
    // At the end of the period's time a break is sent without a question.
    f.Game->setTime(3 * 3600);
    f.Execute(command, parameter);
    QCOMPARE(f.Sent(1), QStringList{path});
    QCOMPARE(f.Log.Actions(), QStringList{record});
}

// The first swap comes from the command and the second from the session. Each has to move all that
// belongs to a side, and the two together have to give back the start.
template <class TFixture>
void CheckSwapTwice(TFixture &f)
{
    // Each value sits on one side only and the two numbers differ, so a value that stays behind or
    // lands on the wrong side shows: home's 2 fouls are read on the left before the swap and on
    // the right after it.
    f.Game->setFoulsHome(QStringLiteral("2"));
    f.Game->setYellowCardsAway(QStringLiteral("3"));
    f.Game->setPossessionSide(OpponentSide::Away);
    const QString homeName = f.ViewModel->LeftPlayerName();
    QCOMPARE(f.ViewModel->LeftPlayerFouls(), QStringLiteral("2"));
    QVERIFY(f.ViewModel->IsRightPlayerOnPossession());
    const QStringList raised = f.Raised([&f] { f.Execute(QStringLiteral("RotateGameCommand")); });
    // Only a choice of names is looked for, and their order is free here, unlike in CheckRaised():
    // a swap has to refresh what belongs to either side.
    for (const char *name : {"LeftPlayerState", "RightPlayerState", "LeftPlayerFouls", "RightPlayerYellowCards",
                             "LeftPlayerPenalties", "RightPlayerBullits", "LeftPlayerRemovedPlayers",
                             "IsLeftPlayerOnPossession", "LeftPlayerOuts", "RightPlayerCornerKicks"})
        QVERIFY2(raised.contains(QLatin1String(name)), name);
    QCOMPARE(f.ViewModel->RightPlayerFouls(), QStringLiteral("2"));
    QCOMPARE(f.ViewModel->LeftPlayerYellowCards(), QStringLiteral("3"));
    QVERIFY(f.ViewModel->IsLeftPlayerOnPossession());
    QCOMPARE(f.ViewModel->RightPlayerName(), homeName);
    // The left goal button now scores for the away side.
    f.League->Answer(ScriptedLeague::Refused(QStringLiteral("No goal"), 5));
    f.Execute(QStringLiteral("GoalCommand"), QVariant::fromValue(f.ViewModel->LeftPlayer()));
    // The parameter is the side now on the left, which is Away, so the path has to end with player
    // 2. It is also the first request since the fixture was cleared, so the swap itself has sent
    // nothing.
    QVERIFY(f.Sent(1).first().endsWith(QLatin1String("nomPlayer=2")));
    // The second way a swap arrives: the session announces it and no command runs on this view
    // model.
    f.Session.RaiseRotateGame();
    QCOMPARE(f.ViewModel->LeftPlayerFouls(), QStringLiteral("2"));
    QCOMPARE(f.ViewModel->LeftPlayerName(), homeName);
    QVERIFY(f.ViewModel->IsRightPlayerOnPossession());
}

} // namespace

// The soccer and futsal (handball) view models on real records: every command's log record and
// request, the sides' states by every rule, the names each record change raises, and the swap.
class TestSoccerLikeViewModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void soccerCommands_data()
    {
        CommandColumns();
        const QVariant none;
        // Turns the literals into the types that the columns declare; a plain char pointer would
        // not fit a QString column.
        auto row = [](const char *name, const char *command, const QVariant &parameter, const char *path, const char *record) {
            QTest::newRow(name) << QString::fromLatin1(command) << parameter << QString::fromLatin1(path) << QString::fromLatin1(record);
        };
        // In a log record the last part holds the details of the action: "-" when there are none,
        // the side for an event of a side.
        row("start", "StartGameCommand", none, "soccer/start?gameID=4711", "StartGame click SoccerGame StartGame -");
        row("pause", "PauseCommand", none, "soccer/pause?gameID=4711", "Pause click SoccerGame Pause -");
        row("resume", "ResumeGameCommand", none, "soccer/resume?gameID=4711", "ResumeGame click SoccerGame ResumeGame -");
        row("start period", "StartPeriodCommand", none, "soccer/resumebreak?gameID=4711", "StartPeriod click SoccerGame StartPeriod -");
        row("complete period", "CompletePeriodCommand", none, "soccer/break?gameID=4711", "CompletePeriod click SoccerGame CompletePeriod -");
        row("goal home", "GoalCommand", Home, "soccer/goal?gameID=4711&nomPlayer=1", "Goal click SoccerGame Goal Home");
        row("penalty away", "PenaltyCommand", Away, "soccer/penalty?gameID=4711&nomPlayer=2", "Penalty click SoccerGame Penalty Away");
        // One command both starts and ends a review. The record is not in review here, so the
        // request is varstart, and the log keeps the value from before the toggle, False.
        row("video review", "ToggleVARCommand", none, "soccer/varstart?gameID=4711", "ToggleVAR click SoccerGame ToggleVAR IsVAR:False");
        row("foul away", "FoulCommand", Away, "soccer/foul?gameID=4711&nomPlayer=2", "Foul click SoccerGame Foul Away");
        row("red card home", "RedCardCommand", Home, "soccer/redcard?gameID=4711&nomPlayer=1", "RedCard click SoccerGame RedCard Home");
        row("yellow card away", "YellowCardCommand", Away, "soccer/yellowcard?gameID=4711&nomPlayer=2", "YellowCard click SoccerGame YellowCard Away");
        row("corner home", "CornerKickCommand", Home, "soccer/cornerkick?gameID=4711&nomPlayer=1", "CornerKick click SoccerGame CornerKick Home");
        row("possession away", "PossessionCommand", Away, "soccer/posession?gameID=4711&nomPlayer=2", "Possession click SoccerGame Possession Away");
        row("shot home", "ShotCommand", Home, "soccer/shot?gameID=4711&nomPlayer=1", "Shot click SoccerGame Shot Home");
        row("shot on target away", "ShotOnTargetCommand", Away, "soccer/shotongoal?gameID=4711&nomPlayer=2", "ShotOnTarget click SoccerGame ShotOnTarget Away");
        row("out home", "OutCommand", Home, "soccer/ballout?gameID=4711&nomPlayer=1", "Out click SoccerGame Out Home");
        row("penalty series", "StartBullitsCommand", none, "soccer/periodbullit?gameID=4711", "StartBullits click SoccerGame StartBullits -");
        row("extra time", "StartOvertimeCommand", none, "soccer/periodovertime?gameID=4711", "StartOvertime click SoccerGame StartOvertime -");
        // Both outcomes go by one route and differ in the last argument: result=1 is a goal and
        // result=0 a miss.
        row("series goal away", "GoalBullitCommand", Away, "soccer/goalbullit?gameID=4711&nomPlayer=2&result=1", "GoalBullit click SoccerGame GoalBullit Away");
        row("series miss home", "MissBullitCommand", Home, "soccer/goalbullit?gameID=4711&nomPlayer=1&result=0", "MissBullit click SoccerGame MissBullit Home");
        // Undo and the danger mode go by the games route and not by the sport's own, and they log
        // the game's ID.
        row("undo", "UndoCommand", none, "games/undolastevent?gameID=4711", "Undo click SoccerGame Undo 4711");
        row("danger mode", "ToggleDangerModeCommand", none, "games/danger?gameID=4711", "ToggleDangerMode click SoccerGame ToggleDangerMode 4711 | False");
    }
    void soccerCommands()
    {
        // Qt Test calls this once for each row, so every command gets a new record and league and
        // never meets the state another command left.
        SoccerFixture f(QStringLiteral("soccer.json"));
        CheckCommand(f);
    }

    void futsalCommands_data()
    {
        CommandColumns();
        const QVariant none;
        auto row = [](const char *name, const char *command, const QVariant &parameter, const char *path, const char *record) {
            QTest::newRow(name) << QString::fromLatin1(command) << parameter << QString::fromLatin1(path) << QString::fromLatin1(record);
        };
        row("start", "StartGameCommand", none, "minisoccer/start?gameID=4711", "StartGame click FutsalGame StartGame -");
        row("pause", "PauseCommand", none, "minisoccer/pause?gameID=4711", "Pause click FutsalGame Pause -");
        // Without a parameter the timeout belongs to neither side: the path has no nomPlayer, and
        // the log names the side Unknown.
        row("timeout, no side", "TimeoutCommand", none, "minisoccer/timeout?gameID=4711", "Timeout click FutsalGame Timeout Unknown");
        row("resume", "ResumeGameCommand", none, "minisoccer/resume?gameID=4711", "ResumeGame click FutsalGame ResumeGame -");
        // The log's names for futsal differ from soccer's for the same command: starting a period
        // is ResumeBreak, ending one is Break, and the penalty series and overtime are logged with
        // Begin. The requests still differ only in the sport's prefix.
        row("start period", "StartPeriodCommand", none, "minisoccer/resumebreak?gameID=4711", "ResumeBreak click FutsalGame ResumeBreak -");
        row("complete period", "CompletePeriodCommand", none, "minisoccer/break?gameID=4711", "Break click FutsalGame Break -");
        row("goal home", "GoalCommand", Home, "minisoccer/goal?gameID=4711&nomPlayer=1", "Goal click FutsalGame Goal Home");
        row("penalty away", "PenaltyCommand", Away, "minisoccer/penalty?gameID=4711&nomPlayer=2", "Penalty click FutsalGame Penalty Away");
        row("video review", "ToggleVARCommand", none, "minisoccer/varstart?gameID=4711", "ToggleVAR click FutsalGame ToggleVAR IsVAR:False");
        row("foul away", "FoulCommand", Away, "minisoccer/foul?gameID=4711&nomPlayer=2", "Foul click FutsalGame Foul Away");
        // The length of the removal goes to the service in seconds: two minutes are time=120.
        row("two minutes away", "RemovePlayerCommand", Away, "minisoccer/removeplayer?gameID=4711&nomPlayer=2&time=120", "RemovePlayer click FutsalGame RemovePlayer Away");
        row("red card home", "RedCardCommand", Home, "minisoccer/redcard?gameID=4711&nomPlayer=1", "RedCard click FutsalGame RedCard Home");
        row("yellow card away", "YellowCardCommand", Away, "minisoccer/yellowcard?gameID=4711&nomPlayer=2", "YellowCard click FutsalGame YellowCard Away");
        row("corner home", "CornerKickCommand", Home, "minisoccer/cornerkick?gameID=4711&nomPlayer=1", "CornerKick click FutsalGame CornerKick Home");
        row("possession away", "PossessionCommand", Away, "minisoccer/posession?gameID=4711&nomPlayer=2", "Possession click FutsalGame Possession Away");
        row("shot home", "ShotCommand", Home, "minisoccer/shot?gameID=4711&nomPlayer=1", "Shot click FutsalGame Shot Home");
        row("shot on target away", "ShotOnTargetCommand", Away, "minisoccer/shotongoal?gameID=4711&nomPlayer=2", "ShotOnTarget click FutsalGame ShotOnTarget Away");
        row("out home", "OutCommand", Home, "minisoccer/ballout?gameID=4711&nomPlayer=1", "Out click FutsalGame Out Home");
        row("penalty series", "StartBullitsCommand", none, "minisoccer/periodbullit?gameID=4711", "BeginBullits click FutsalGame BeginBullits -");
        row("overtime", "StartOvertimeCommand", none, "minisoccer/periodovertime?gameID=4711", "BeginOvertime click FutsalGame BeginOvertime -");
        row("series goal away", "GoalBullitCommand", Away, "minisoccer/goalbullit?gameID=4711&nomPlayer=2&result=1", "GoalBullit click FutsalGame GoalBullit Away");
        row("series miss home", "MissBullitCommand", Home, "minisoccer/goalbullit?gameID=4711&nomPlayer=1&result=0", "MissBullit click FutsalGame MissBullit Home");
        // Stopping only the clock has a route and a log name of its own, apart from the ordinary
        // pause.
        row("clock pause", "PauseTimeWithoutBlockCommand", none, "minisoccer/pausetime?gameID=4711", "PauseGameTimeWithoutBlock click FutsalGame PauseGameTimeWithoutBlock -");
    }
    void futsalCommands()
    {
        FutsalFixture f(QStringLiteral("futsal.json"));
        CheckCommand(f);
    }

    void unknownSideSendsNothing()
    {
        FutsalFixture f(QStringLiteral("futsal.json"));
        // No side can come in two forms, as the enum's Unknown or as a plain number 0, and both
        // have to stop the command before it logs or sends. That makes 5 commands times 2 values,
        // 10 runs in all.
        for (const char *command : {"GoalCommand", "FoulCommand", "RemovePlayerCommand", "OutCommand", "GoalBullitCommand"}) {
            f.Execute(QString::fromLatin1(command), QVariant::fromValue(OpponentSide::Unknown));
            f.Execute(QString::fromLatin1(command), QVariant::fromValue(0));
        }
        // An expected count of 0 makes Sent() wait only its short pause, in which a wrongly sent
        // request would arrive.
        QCOMPARE(f.Sent(0), QStringList{});
        QVERIFY(f.Log.Actions().isEmpty());
    }

    void soccerStates_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<PeriodType>("periodType");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("var");
        QTest::addColumn<OpponentSide>("penaltySide");
        QTest::addColumn<SoccerGameControlsState>("left");
        QTest::addColumn<SoccerGameControlsState>("right");
        using S = SoccerGameStatus;
        using C = SoccerGameControlsState;
        // Each row gives every input of the rules, so none is left to the fixture file, and then
        // the states expected with the home side on the left.
        auto row = [](const char *name, S status, PeriodType period, bool complete, bool var, OpponentSide side, C left, C right) {
            QTest::newRow(name) << int(status) << period << complete << var << side << left << right;
        };
        // Completion outweighs the course of play: the game status still says Playing, yet neither
        // side may record.
        row("complete", S::Playing, PeriodType::Common, true, false, OpponentSide::Unknown, C::None, C::None);
        row("waiting", S::WaitForStart, PeriodType::Common, false, false, OpponentSide::Unknown, C::None, C::None);
        row("paused", S::Paused, PeriodType::Common, false, false, OpponentSide::Unknown, C::None, C::None);
        row("break", S::Break, PeriodType::Common, false, false, OpponentSide::Unknown, C::None, C::None);
        row("video review", S::Playing, PeriodType::Common, false, true, OpponentSide::Unknown, C::None, C::None);
        // The series is known by the type of the period and not by the game status, which is
        // Playing here. Both sides take kicks in a series, so both wait for a result.
        row("penalty series", S::Playing, PeriodType::Penalty, false, false, OpponentSide::Unknown, C::WaitingAfterGamePenaltyResult, C::WaitingAfterGamePenaltyResult);
        row("playing", S::Playing, PeriodType::Common, false, false, OpponentSide::Unknown, C::Playing, C::Playing);
        // A penalty in play is one side's: with Away on the right, only the right side waits for
        // the result and the left has nothing to record.
        row("away takes a penalty", S::Penalty, PeriodType::Common, false, false, OpponentSide::Away, C::None, C::WaitingInGamePenaltyResult);
        // While the kicking side is unknown, neither set can take the result, so both stay at
        // None.
        row("penalty without a side", S::Penalty, PeriodType::Common, false, false, OpponentSide::Unknown, C::None, C::None);
    }
    void soccerStates()
    {
        QFETCH(int, status);
        QFETCH(PeriodType, periodType);
        QFETCH(bool, complete);
        QFETCH(bool, var);
        QFETCH(OpponentSide, penaltySide);
        QFETCH(SoccerGameControlsState, left);
        QFETCH(SoccerGameControlsState, right);
        SoccerFixture f(QStringLiteral("soccer.json"));
        f.Game->setGameStatus(SoccerGameStatus(status));
        f.Game->setPeriodType(periodType);
        // Two different properties are set here: GameStatus is the course of play, while Status
        // tells whether the game as a whole is complete.
        f.Game->setStatus(complete ? GameStatus::Complete : GameStatus::Playing);
        f.Game->setIsVAR(var);
        f.Game->setPenaltySide(penaltySide);
        QCOMPARE(f.ViewModel->LeftPlayerState(), left);
        QCOMPARE(f.ViewModel->RightPlayerState(), right);
        // After a swap the sides change places.
        f.Execute(QStringLiteral("RotateGameCommand"));
        // The expected pair is exchanged. Most rows have the same state on both sides and cannot
        // show a swap; the row with Away's penalty can, as None and waiting become waiting and
        // None.
        QCOMPARE(f.ViewModel->LeftPlayerState(), right);
        QCOMPARE(f.ViewModel->RightPlayerState(), left);
    }

    void futsalStates_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<PeriodType>("periodType");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("var");
        QTest::addColumn<bool>("outs");
        QTest::addColumn<bool>("corners");
        QTest::addColumn<OpponentSide>("penaltySide");
        QTest::addColumn<FutsalGameControlsState>("left");
        QTest::addColumn<FutsalGameControlsState>("right");
        using S = FutsalGameStatus;
        using C = FutsalGameControlsState;
        const auto U = OpponentSide::Unknown;
        // Two inputs more than soccer's rows: whether the configuration allows balls out and
        // corner kicks. Both are true except in the three rows about them, so the other rows test
        // the status alone.
        auto row = [](const char *name, S status, PeriodType period, bool complete, bool var, bool outs, bool corners,
                      OpponentSide side, C left, C right) {
            QTest::newRow(name) << int(status) << period << complete << var << outs << corners << side << left << right;
        };
        row("complete", S::Playing, PeriodType::Common, true, false, true, true, U, C::None, C::None);
        row("waiting", S::WaitForStart, PeriodType::Common, false, false, true, true, U, C::None, C::None);
        row("paused", S::Paused, PeriodType::Common, false, false, true, true, U, C::None, C::None);
        // A stopped clock takes both sides' events away too, although the status is not the
        // ordinary pause.
        row("clock stopped", S::PausedWithoutBlock, PeriodType::Common, false, false, true, true, U, C::None, C::None);
        row("break", S::Break, PeriodType::Common, false, false, true, true, U, C::None, C::None);
        row("timeout", S::Timeout, PeriodType::Common, false, false, true, true, U, C::None, C::None);
        row("video review", S::Playing, PeriodType::Common, false, true, true, true, U, C::None, C::None);
        row("penalty series", S::Playing, PeriodType::Penalty, false, false, true, true, U, C::WaitingAfterGamePenaltyResult, C::WaitingAfterGamePenaltyResult);
        // The two switches split play into four states: both allowed is Playing, and outs off,
        // corners off or both off give the three PlayingWithout states in the rows that follow.
        row("playing", S::Playing, PeriodType::Common, false, false, true, true, U, C::Playing, C::Playing);
        row("no balls out", S::Playing, PeriodType::Common, false, false, false, true, U, C::PlayingWithoutOut, C::PlayingWithoutOut);
        row("no corners", S::Playing, PeriodType::Common, false, false, true, false, U, C::PlayingWithoutCornerKick, C::PlayingWithoutCornerKick);
        row("neither", S::Playing, PeriodType::Common, false, false, false, false, U, C::PlayingWithoutOutAndCornerKick, C::PlayingWithoutOutAndCornerKick);
        row("home takes a penalty", S::Penalty, PeriodType::Common, false, false, true, true, OpponentSide::Home, C::WaitingInGamePenaltyResult, C::None);
        // A status without a meaning in play gives None, so nothing can be recorded by default.
        row("unknown status", S::Unknown, PeriodType::Common, false, false, true, true, U, C::None, C::None);
    }
    void futsalStates()
    {
        QFETCH(int, status);
        QFETCH(PeriodType, periodType);
        QFETCH(bool, complete);
        QFETCH(bool, var);
        QFETCH(bool, outs);
        QFETCH(bool, corners);
        QFETCH(OpponentSide, penaltySide);
        QFETCH(FutsalGameControlsState, left);
        QFETCH(FutsalGameControlsState, right);
        FutsalFixture f(QStringLiteral("futsal.json"));
        f.Game->setGameStatus(FutsalGameStatus(status));
        f.Game->setPeriodType(periodType);
        f.Game->setStatus(complete ? GameStatus::Complete : GameStatus::Playing);
        f.Game->setIsVAR(var);
        f.Game->setPenaltySide(penaltySide);
        // These two belong to the record's configuration and not to the record, so they reach the
        // states through an object of their own, as the "Config." rows of futsalRaises_data()
        // check for the signals.
        f.Game->Config()->setIsOutAllowed(outs);
        f.Game->Config()->setIsCornerKickAllowed(corners);
        QCOMPARE(f.ViewModel->LeftPlayerState(), left);
        QCOMPARE(f.ViewModel->RightPlayerState(), right);
    }

    void soccerRaises_data()
    {
        RaiseColumns();
        SharedRaiseRows();
    }
    void soccerRaises()
    {
        SoccerFixture f(QStringLiteral("soccer.json"));
        CheckRaised(f);
    }

    void futsalRaises_data()
    {
        RaiseColumns();
        SharedRaiseRows();
        // The timeout has a row only here, beside those that both sports share.
        QTest::newRow("IsTimeout") << "IsTimeout" << QStringList{"GameStatusText"};
        // The configuration's switches are part of the sides' states.
        // The sets' out and corner-kick buttons follow the configuration in every state.
        QTest::newRow("config IsOutAllowed") << "Config.IsOutAllowed"
                                             << QStringList{"LeftPlayerState", "RightPlayerState", "IsOutAllowed"};
        QTest::newRow("config IsCornerKickAllowed")
            << "Config.IsCornerKickAllowed" << QStringList{"LeftPlayerState", "RightPlayerState", "IsCornerKickAllowed"};
        // As with the counters, one team's colour raises the names of both sides, since either may
        // stand on the left.
        QTest::newRow("config colour") << "Config.TeamColorAway" << QStringList{"LeftPlayerColor", "RightPlayerColor"};
    }
    void futsalRaises()
    {
        FutsalFixture f(QStringLiteral("futsal.json"));
        CheckRaised(f);
    }

    void soccerSwapTwice()
    {
        SoccerFixture f(QStringLiteral("soccer.json"));
        CheckSwapTwice(f);
    }
    void futsalSwapTwice()
    {
        FutsalFixture f(QStringLiteral("futsal.json"));
        CheckSwapTwice(f);
    }

    void statusLinesAndLabels()
    {
        FutsalFixture futsal(QStringLiteral("futsal.json"));
        futsal.Game->setGameStatus(FutsalGameStatus::Timeout);
        // Upper-cased by the Russian locale's rules, in the same way as the expected texts further
        // down.
        QCOMPARE(futsal.ViewModel->GameStatusText(), QLocale(QLocale::Russian).toUpper(Kelvane::Client::Resources::Game::Popup_Timeout()));
        futsal.Game->setGameStatus(FutsalGameStatus::Penalty);
        // While a penalty is taken, its label takes the place of the period's name.
        QCOMPARE(futsal.ViewModel->PeriodName(), Kelvane::Client::Resources::Games::Futsal::Status_Bullit());

        SoccerFixture soccer(QStringLiteral("soccer.json"));
        soccer.Game->setPeriod(2);
        soccer.Game->setGameStatus(SoccerGameStatus::Break);
        // The resource holds {0} where the number of the period goes, so for period 2 the expected
        // text is built with "2" before it is upper-cased.
        const QString breakText = Kelvane::Client::Resources::Games::Soccer::Status_PeriodBreak().replace(QStringLiteral("{0}"), QStringLiteral("2"));
        QCOMPARE(soccer.ViewModel->GameStatusText(), QLocale(QLocale::Russian).toUpper(breakText));
        // Makes sure that the text really was upper-cased: it has to differ from the resource's,
        // unless that is in capitals already.
        QVERIFY(soccer.ViewModel->GameStatusText() != breakText || breakText.toUpper() == breakText);
        // A review started inside a pause is announced as the review, in both sports.
        const QLocale russian(QLocale::Russian);
        soccer.Game->setGameStatus(SoccerGameStatus::Paused);
        QCOMPARE(soccer.ViewModel->GameStatusText(), russian.toUpper(Kelvane::Client::Resources::Game::Popup_MatchPaused()));
        soccer.Game->setIsVAR(true);
        QCOMPARE(soccer.ViewModel->GameStatusText(), russian.toUpper(Kelvane::Client::Resources::Games::Soccer::Popup_VAR()));
        soccer.Game->setIsVAR(false);
        // Both kinds of pause show the same text. In each, the review's flag comes before the
        // status, and clearing the flag brings the pause's text back without the status being set
        // again.
        for (const FutsalGameStatus status : {FutsalGameStatus::Paused, FutsalGameStatus::PausedWithoutBlock}) {
            futsal.Game->setGameStatus(status);
            futsal.Game->setIsVAR(true);
            QCOMPARE(futsal.ViewModel->GameStatusText(), russian.toUpper(Kelvane::Client::Resources::Games::Futsal::Popup_VAR()));
            futsal.Game->setIsVAR(false);
            QCOMPARE(futsal.ViewModel->GameStatusText(), russian.toUpper(Kelvane::Client::Resources::Game::Popup_MatchPaused()));
        }
        // The label does not look at completion.
        soccer.Game->setGameStatus(SoccerGameStatus::Playing);
        soccer.Game->setStatus(GameStatus::Complete);
        // The period is still the 2 set above, so a complete game goes on naming its second half.
        QCOMPARE(soccer.ViewModel->PeriodName(),
                 Kelvane::Client::Resources::Games::Soccer::Status_Time().replace(QStringLiteral("{0}"), QStringLiteral("2")));
    }

    // A language switched while the page is open reaches the texts the view model makes.
    void languageSwitchRereadsTexts()
    {
        using Kelvane::Client::Services::StringService;
        // The language is a setting: switched in a file of this test's own.
        const Kelvane::Platform::ScopedLocalSettingsFile settings;
        // Checked before the language is switched for the first time: the switches below are
        // written to the settings, and they have to go to this test's file.
        QVERIFY(settings.IsValid());
        SoccerFixture f(QStringLiteral("soccer.json"));
        f.Game->setGameStatus(SoccerGameStatus::Break);
        // English is set explicitly, so the case does not depend on the language it finds. The
        // spies are made only afterwards and so do not count this switch.
        StringService::SetLanguageCode(QStringLiteral("en"));
        QCOMPARE(f.ViewModel->PeriodName(), QStringLiteral("Break"));
        QSignalSpy periodName(f.ViewModel.get(), &SoccerGameManageViewModel::PeriodNameChanged);
        QSignalSpy statusText(f.ViewModel.get(), &SoccerGameManageViewModel::GameStatusTextChanged);
        StringService::SetLanguageCode(QStringLiteral("ru"));
        const QString russian = f.ViewModel->PeriodName();
        // English is put back before anything is compared: a failed comparison leaves the function
        // at once, and the language would stay Russian for the cases that follow.
        StringService::SetLanguageCode(QStringLiteral("en"));
        QCOMPARE(russian, QStringLiteral("Перерыв"));
        // The spies saw the switch to Russian and the one back, so at least one signal is asked
        // for and not an exact number.
        QVERIFY(periodName.count() >= 1);
        QVERIFY(statusText.count() >= 1);
    }

    void earlyBreakIsConfirmed()
    {
        SoccerFixture f(QStringLiteral("soccer.json"));
        // One minute into the period it is too early to end it, so the command has to ask first.
        // CheckCommand() sets the clock to 3 * 3600 = 10800 seconds to get past this same
        // question.
        f.Game->setTime(60);
        f.Execute(QStringLiteral("CompletePeriodCommand"));
        QCOMPARE(f.Shell.OpenCount(), 1);
        QVERIFY(f.Shell.Answer(QStringLiteral("PeriodComplete"), true));
        // The list holds everything sent since the fixture was built, so a single break also shows
        // that the command sent nothing by itself before the yes.
        QCOMPARE(f.Sent(1), QStringList{"soccer/break?gameID=4711"});
    }
};

// These cases open no window, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestSoccerLikeViewModels)
#include "tst_soccerlike_viewmodels.moc"
