/*
 * Checks the cricket management view model against a game record that the tests change by hand.
 * Before each test the fixture is started with one base record; a test then sets fields on m_game
 * or runs a command by name, and reads the result from m_vm, m_league or m_log. One group covers
 * the controls, status texts and left/right panels that follow from the record. Another covers the
 * property names raised when the record, its configuration or the side order changes. The last
 * covers the request path and log entry of each command, and the parameters for which nothing may
 * be sent.
 */
#include "../../support/SportViewModelHarness.h"

#include "client/commands/ICommand.h"
#include "client/model/data/GameConfig.h"
#include "client/resources/Game.h"
#include "client/viewmodels/games/CricketGameManageViewModel.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Kelvane::Api::Enums::CricketGameStatus;
using Kelvane::Api::Enums::GameStatus;
using Kelvane::Client::Commands::ICommand;
using Kelvane::Client::Model::Data::CricketGame;
using Kelvane::Client::Model::GameState::CricketGameControlsState;
using Kelvane::Client::Model::GameState::CricketRuleSet;
using Kelvane::Client::Model::GameState::CricketTeamControlsState;
using Kelvane::Client::ViewModels::Games::CricketGameManageViewModel;
using Kelvane::Client::ViewModels::Games::GameManageContext;
namespace Texts = Kelvane::Client::Resources;

namespace {

// A cricket game waiting for its start, counting outs.
QJsonObject Base()
{
    // Later expectations rest on these values: 4711 returns as gameID in the request paths, the
    // ball points 4 and 1 give the ball score "4:1", and decider type 1 selects the Out rule set.
    // Changing one means changing the tests that read it.
    return QJsonObject{{"ID", 4711},       {"Op1", "Northport"}, {"Op2", "Riverside"}, {"Status", 2},
                       {"StatusGame", 0},  {"ServePlayer", 0},   {"PointsBall1", 4},    {"PointsBall2", 1},
                       {"XChatId", 0},     {"CountXMsg", 0},     {"Ticker", QJsonValue()},
                       {"Config", QJsonObject{{"DeciderType", 1}}}};
}

} // namespace

// QObject has to stay the first base because moc requires it. The fixture is a protected base, so
// its members are reachable from the tests without becoming part of the class's public interface.
class TestCricketViewModel : public QObject, protected SportViewModelFixture<CricketGameManageViewModel, CricketGame>
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds init and cleanup by name and runs them around each test function, and around
    // each row of a data-driven one. A row therefore starts from the base record and not from what
    // the previous row left.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name without the suffix. The
    // pair is matched by name, so both have to be renamed together.
    void states_data();
    void states();
    void sides_data();
    void sides();
    void recordChangesAreForwarded_data();
    void recordChangesAreForwarded();
    void aLateConfigurationSwitchesOutAndWicket();
    void swapTwiceRestoresTheSides();
    void commandsLogAndCallTheService_data();
    void commandsLogAndCallTheService();
    void noBattingSideSendsNothing();

};

void TestCricketViewModel::init()
{
    Start(QStringLiteral("cricket.json"), Base());
}

void TestCricketViewModel::cleanup()
{
    Stop();
}

void TestCricketViewModel::states_data()
{
    // The column names and types must match the QFETCH lines in states(); a mismatch shows up when
    // the test runs, not when it is built.
    QTest::addColumn<bool>("complete");
    QTest::addColumn<CricketGameStatus>("status");
    QTest::addColumn<CricketGameControlsState>("controls");
    // start, resume, start over, complete over and innings
    QTest::addColumn<QList<bool>>("flow");
    QTest::addColumn<QString>("line");

    using C = CricketGameControlsState;
    const QString none = QStringLiteral("");
    QTest::newRow("waiting for the start") << false << CricketGameStatus::WaitingForStart << C::None << QList<bool>{true, false, false, false} << Texts::Game::Popup_WaitingForStart();
    // The wait for a ball is the one state here in which an over or innings can be completed, so
    // the last flag is true in this row alone.
    QTest::newRow("waiting for a ball") << false << CricketGameStatus::WaitingForServe << C::Serve << QList<bool>{false, false, false, true} << none;
    QTest::newRow("timeout") << false << CricketGameStatus::Timeout << C::None << QList<bool>{false, true, false, false} << Texts::Game::Popup_Timeout();
    QTest::newRow("over complete") << false << CricketGameStatus::PeriodEnd << C::None << QList<bool>{false, false, true, false} << Texts::Game::Popup_Cricket_OverComplete();
    // The end of an innings gives the same controls, flags and text as a ball in play, whereas the
    // end of an over has its own text and allows the next over to start.
    QTest::newRow("innings complete") << false << CricketGameStatus::SubPeriodEnd << C::Playing << QList<bool>{false, false, false, false} << none;
    QTest::newRow("ball in play") << false << CricketGameStatus::Playing << C::Playing << QList<bool>{false, false, false, false} << none;
    // An unknown status is treated like a ball in play, not like a state without controls.
    QTest::newRow("unknown status") << false << CricketGameStatus::Unknown << C::Playing << QList<bool>{false, false, false, false} << none;
    // The record still says WaitingForServe, which gives Serve controls in the second row.
    // Completion has to win over it: no controls, no flow command and the match-complete text.
    QTest::newRow("complete") << true << CricketGameStatus::WaitingForServe << C::None << QList<bool>{false, false, false, false} << Texts::Game::Popup_MatchComplete();
}

void TestCricketViewModel::states()
{
    QFETCH(bool, complete);
    QFETCH(CricketGameStatus, status);
    QFETCH(CricketGameControlsState, controls);
    QFETCH(QList<bool>, flow);
    QFETCH(QString, line);

    // Two different statuses are set: the general one says whether the match is complete, the
    // cricket one says where play stands. The expected values depend on both.
    m_game->setStatus(complete ? GameStatus::Complete : GameStatus::Playing);
    m_game->setGameStatus(status);
    QCOMPARE(m_vm->ControlsState(), controls);
    // The extra parentheses are needed: the preprocessor would otherwise split the braced list at
    // its commas and pass too many arguments to QCOMPARE.
    QCOMPARE((QList<bool>{m_vm->IsStartGameAvailable(), m_vm->IsResumeAvailable(), m_vm->IsStartOverAvailable(),
                          m_vm->IsCompleteOverAvailable()}),
             flow);
    // The fourth flag stands for two commands. Completing the innings has to be available exactly
    // when completing the over is, so the table needs no column of its own for it.
    QCOMPARE(m_vm->IsCompleteInningAvailable(), m_vm->IsCompleteOverAvailable());
    QCOMPARE(m_vm->GameStatusText(), line);
}

void TestCricketViewModel::sides_data()
{
    QTest::addColumn<CricketGameStatus>("status");
    QTest::addColumn<OpponentSide>("bowler");
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<CricketTeamControlsState>("leftTeam");
    QTest::addColumn<CricketTeamControlsState>("rightTeam");
    // The batting side is derived from the bowler as the other side, so the table gives the bowler
    // as input and the batting side as a result.
    QTest::addColumn<OpponentSide>("batting");
    // left serves, right serves, left earns, right earns
    QTest::addColumn<QList<bool>>("flags");

    using T = CricketTeamControlsState;
    // With home on the left and bowling, the left panel serves and the right one earns the runs,
    // hence the flags true, false, false, true.
    QTest::newRow("home bowls the next ball") << CricketGameStatus::WaitingForServe << OpponentSide::Home << false << T::Serve << T::WaitingForServe << OpponentSide::Away << QList<bool>{true, false, false, true};
    // The swap exchanges the panels' states and flags, but the batting side stays Away, because
    // that value names a side of the record and not a half of the screen.
    QTest::newRow("home bowls, swapped") << CricketGameStatus::WaitingForServe << OpponentSide::Home << true << T::WaitingForServe << T::Serve << OpponentSide::Away << QList<bool>{false, true, true, false};
    // Without a bowler both panels offer the serve, so either side can begin. Nobody is batting
    // then, and neither panel serves or earns.
    QTest::newRow("nobody bowls yet") << CricketGameStatus::WaitingForServe << OpponentSide::Unknown << false << T::Serve << T::Serve << OpponentSide::Unknown << QList<bool>{false, false, false, false};
    // Once the ball is in play neither panel offers a serve, yet the flags still tell who bowls
    // and who bats: away on the right bowls, home on the left earns.
    QTest::newRow("away's ball in play") << CricketGameStatus::Playing << OpponentSide::Away << false << T::None << T::None << OpponentSide::Home << QList<bool>{false, true, true, false};
    QTest::newRow("innings complete") << CricketGameStatus::SubPeriodEnd << OpponentSide::Away << false << T::None << T::None << OpponentSide::Home << QList<bool>{false, true, true, false};
}

void TestCricketViewModel::sides()
{
    QFETCH(CricketGameStatus, status);
    QFETCH(OpponentSide, bowler);
    QFETCH(bool, swapped);
    QFETCH(CricketTeamControlsState, leftTeam);
    QFETCH(CricketTeamControlsState, rightTeam);
    QFETCH(OpponentSide, batting);
    QFETCH(QList<bool>, flags);

    m_game->setGameStatus(status);
    m_game->setServePlayer(bowler);
    // The swap runs through the view model's own command after the record is set. The record keeps
    // its home and away values; the panels change places.
    if (swapped)
        Execute("RotateGameCommand");
    QCOMPARE(m_vm->LeftTeamControlsState(), leftTeam);
    QCOMPARE(m_vm->RightTeamControlsState(), rightTeam);
    QCOMPARE(m_vm->EarningPointPlayer(), batting);
    QCOMPARE((QList<bool>{m_vm->IsLeftPlayerServe(), m_vm->IsRightPlayerServe(), m_vm->IsLeftPlayerEarningPoints(),
                          m_vm->IsRightPlayerEarningPoint()}),
             flags);
    // Both sides of the record have runs: the batting side's list shows.
    QCOMPARE(m_vm->IsLeftRunsScoreVisible(), flags.at(2));
    QCOMPARE(m_vm->IsRightRunsScoreVisible(), flags.at(3));
}

void TestCricketViewModel::recordChangesAreForwarded_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QStringList>("raised");

    // The order of the names matters, as the test compares whole lists. This one is used alone for
    // a cricket status change and, after two serve names, for completion.
    const QStringList flow = {"ControlsState", "GameStatusText", "IsStartGameAvailable", "IsStartOverAvailable",
                              "IsResumeAvailable", "IsCompleteInningAvailable", "IsCompleteOverAvailable",
                              "LeftTeamControlsState", "RightTeamControlsState"};
    QTest::newRow("cricket status") << "GameStatus" << flow;
    // A finished match has no bowling side.
    QTest::newRow("completion") << "IsComplete" << QStringList{"IsLeftPlayerServe", "IsRightPlayerServe"} + flow;
    // A new bowler also means a new batting side. The serve flags, the earning flags, the team
    // controls and the visibility of both runs lists therefore all have to be raised.
    QTest::newRow("bowler") << "ServePlayer"
                            << QStringList{"IsLeftPlayerServe", "IsRightPlayerServe", "IsLeftPlayerEarningPoints",
                                           "IsRightPlayerEarningPoint", "EarningPointPlayer", "LeftTeamControlsState",
                                           "RightTeamControlsState", "IsRightRunsScoreVisible", "IsLeftRunsScoreVisible"};
    // Only away's outs change, yet both halves are raised: whether away stands on the left or the
    // right depends on the swap. The wicket and over rows follow the same pattern.
    QTest::newRow("outs") << "OutAway" << QStringList{"LeftPlayerOutCount", "RightPlayerOutCount"};
    QTest::newRow("wickets") << "WicketHome" << QStringList{"LeftPlayerWicketCount", "RightPlayerWicketCount"};
    QTest::newRow("overs") << "OverIndexAway" << QStringList{"LeftPlayerOverNumber", "RightPlayerOverNumber"};
    QTest::newRow("runs lists") << "RunResultsHome" << QStringList{"IsRightRunsScoreVisible", "IsLeftRunsScoreVisible"};
    // Runs of the current over also raise the visibility of both runs lists, in addition to the
    // over points themselves.
    QTest::newRow("over runs") << "OverPointsHome"
                               << QStringList{"LeftPlayerOverPoints", "RightPlayerOverPoints", "IsRightRunsScoreVisible",
                                              "IsLeftRunsScoreVisible"};
    QTest::newRow("ball runs") << "BallPointsAway" << QStringList{"BallScore"};
}

void TestCricketViewModel::recordChangesAreForwarded()
{
    QFETCH(QString, property);
    QFETCH(QStringList, raised);

    // A spy records from its construction on, so it has to exist before the change is raised.
    QSignalSpy spy(m_vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    Raise(property);
    // The comparison is exact: a missing, additional, repeated or reordered name fails the row. A
    // new dependent property in the view model needs its name added to the table at the right
    // place.
    QCOMPARE(Names(spy), raised);
}

void TestCricketViewModel::aLateConfigurationSwitchesOutAndWicket()
{
    QCOMPARE(m_vm->RuleSet(), CricketRuleSet::Out);
    QVERIFY(!m_vm->UseWicket());
    QSignalSpy spy(m_vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    // The configuration object is changed in place while the game stays the same, so the view
    // model has to follow the configuration's own changes as well as the game's.
    m_game->Config()->setDeciderType(2);
    // The names are compared before the type is set back, because the spy keeps collecting and the
    // second switch would add to the list.
    QCOMPARE(Names(spy), (QStringList{"UseWicket", "RuleSet"}));
    QCOMPARE(m_vm->RuleSet(), CricketRuleSet::Wicket);
    QVERIFY(m_vm->UseWicket());
    m_game->Config()->setDeciderType(1);
    QCOMPARE(m_vm->RuleSet(), CricketRuleSet::Out);
}

void TestCricketViewModel::swapTwiceRestoresTheSides()
{
    m_game->setGameStatus(CricketGameStatus::Playing);
    m_game->setServePlayer(OpponentSide::Home);
    // The two counts differ so that the swap can be seen: the left half shows 3 before it, 5 after
    // it and 3 again after the second swap.
    m_game->setWicketHome(3);
    m_game->setWicketAway(5);
    QCOMPARE(m_vm->BallScore(), QStringLiteral("4:1"));

    QSignalSpy spy(m_vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    Execute("RotateGameCommand");
    // The swap has to raise a change with an empty property name. Other names may come with it,
    // hence contains and not an exact list.
    QVERIFY(Names(spy).contains(QString()));
    QCOMPARE(m_vm->BallScore(), QStringLiteral("1:4"));
    QCOMPARE(m_vm->LeftPlayerWicketCount(), 5);
    // Home bowls throughout. After the swap it stands on the right, so the right half serves and
    // the left one, now away, earns.
    QVERIFY(m_vm->IsRightPlayerServe());
    QVERIFY(m_vm->IsLeftPlayerEarningPoints());

    Execute("RotateGameCommand");
    QCOMPARE(m_vm->BallScore(), QStringLiteral("4:1"));
    QCOMPARE(m_vm->LeftPlayerWicketCount(), 3);
    QVERIFY(m_vm->IsLeftPlayerServe());
    QVERIFY(m_vm->IsRightPlayerEarningPoint());
}

void TestCricketViewModel::commandsLogAndCallTheService_data()
{
    // The command is given by name. The path and the log record are written out in full, so a
    // changed parameter name, letter case or order in a request is noticed.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QVariant>("parameter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("record");

    const QVariant none;
    const QVariant home = QVariant::fromValue(OpponentSide::Home);
    const QVariant away = QVariant::fromValue(OpponentSide::Away);
    // The last word of a log record is the command's argument, with a dash where there is none.
    QTest::newRow("start") << "StartGameCommand" << none << "cricket/start?gameID=4711" << "StartGame click CricketGame StartGame -";
    QTest::newRow("ball by home") << "ServeCommand" << home << "cricket/serve?gameID=4711&nomPlayer=1" << "Serve click CricketGame Serve Home";
    QTest::newRow("re-bowl for away") << "RethrowCommand" << away << "cricket/reserve?gameID=4711&nomPlayer=2" << "Rethrow click CricketGame Rethrow Away";
    // The position in the array is the number of runs, so the words have to stay in counting
    // order.
    const char *runs[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
    // Odd runs go to home and even ones to away, which covers both sides without doubling the
    // rows. For i = 3 the row runs ThreePointCommand for home and expects nomPlayer=1&value=3 in
    // the path and "Home:3" in the log; for i = 4 it is away, with nomPlayer=2&value=4.
    for (int i = 0; i < 10; ++i)
        QTest::addRow("%d runs", i) << QStringLiteral("%1PointCommand").arg(QLatin1String(runs[i])) << (i % 2 ? home : away)
                                    << QStringLiteral("cricket/point?gameID=4711&nomPlayer=%1&value=%2").arg(i % 2 ? 1 : 2).arg(i)
                                    << QStringLiteral("Point click CricketGame Point %1:%2").arg(i % 2 ? "Home" : "Away").arg(i);
    QTest::newRow("end ball") << "CompleteBallCommand" << none << "cricket/completeball?gameID=4711" << "CompleteBall click CricketGame CompleteBall -";
    QTest::newRow("end over") << "CompleteOverCommand" << none << "cricket/completeover?gameID=4711" << "CompleteOver click CricketGame CompleteOver -";
    QTest::newRow("end innings") << "CompleteInningCommand" << none << "cricket/completeInning?gameID=4711" << "CompleteInning click CricketGame CompleteInning -";
    QTest::newRow("next over") << "StartOverCommand" << none << "cricket/nextover?gameID=4711" << "StartOver click CricketGame StartOver -";
    QTest::newRow("timeout of away") << "TimeoutCommand" << away << "cricket/timeout?gameID=4711&nomPlayer=2" << "Timeout click CricketGame Timeout Away";
    QTest::newRow("resume") << "ResumeCommand" << none << "cricket/resume?gameID=4711" << "Resume click CricketGame Resume -";
    QTest::newRow("wicket of home") << "WicketCommand" << home << "cricket/wicket?gameID=4711&nomPlayer=1" << "Wicket click CricketGame Wicket Home";
    QTest::newRow("out of away") << "OutCommand" << away << "cricket/out?gameID=4711&nomPlayer=2" << "Out click CricketGame Out Away";
}

void TestCricketViewModel::commandsLogAndCallTheService()
{
    QFETCH(QString, command);
    QFETCH(QVariant, parameter);
    QFETCH(QString, path);
    QFETCH(QString, record);

    // The log is emptied first because the final comparison expects exactly one record, the one
    // made by this command.
    m_log->Clear();
    Execute(command.toLatin1().constData(), parameter);
    QVERIFY(SentCount(1));
    // The list has a single entry, so a command that sent a further request would fail here even
    // if the expected one were among them.
    QCOMPARE(m_league->Paths(), QStringList{path});
    QCOMPARE(m_log->Actions(), QStringList{record});
}

void TestCricketViewModel::noBattingSideSendsNothing()
{
    m_log->Clear();
    // The commands here need a side. Zero, six and nine stand for the ten point commands.
    for (const char *command : {"ZeroPointCommand", "SixPointCommand", "NinePointCommand", "WicketCommand", "OutCommand",
                                "RethrowCommand", "ServeCommand", "TimeoutCommand"}) {
        // Two kinds of wrong argument are tried: a proper side value that names nobody, and a text
        // of the wrong type. The text "1" has to be refused although home is number 1 in the
        // requests.
        Execute(command, QVariant::fromValue(OpponentSide::Unknown));
        Execute(command, QVariant(QStringLiteral("1")));
    }
    QVERIFY(SentCount(0));
    QVERIFY(m_log->Actions().isEmpty());
}

// The tests need an event loop but no window, so a core application is enough. The generated moc
// file is included below because the Q_OBJECT class lives in this source file, and it has to
// follow the class definition.
QTEST_GUILESS_MAIN(TestCricketViewModel)
#include "tst_cricketviewmodel.moc"
