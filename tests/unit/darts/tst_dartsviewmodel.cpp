/*
 * Checks the darts management view model and the scoreboard view model that shows the same game.
 * Most tests set the status, thrower and throw counts on m_game, then read the throw buttons,
 * score pad and dart counts of each half from m_vm, before and after a side swap. Others run
 * commands and compare the request and log entry they cause, or parse score texts without using
 * the record. The last test connects a board to the game through a small session object and
 * announces each change itself, since the board learns of changes through that session.
 */
#include "../../support/SportViewModelHarness.h"

#include "client/commands/ICommand.h"
#include "client/resources/Game.h"
#include "client/viewmodels/games/DartsGameManageViewModel.h"
#include "client/viewmodels/scoreboard/DartsScoreboardViewModel.h"
#include "client/viewmodels/scoreboard/IScoreboardSession.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Kelvane::Api::Enums::DartsGameStatus;
using Kelvane::Api::Enums::GameStatus;
using Kelvane::Client::Commands::ICommand;
using Kelvane::Client::Model::Data::DartsGame;
using Kelvane::Client::Model::GameState::DartsGameControlsState;
using Kelvane::Client::Model::GameState::DartsTeamControlsState;
using Kelvane::Client::ViewModels::Games::DartsGameManageViewModel;
using Kelvane::Client::ViewModels::Games::GameManageContext;
using Kelvane::Client::ViewModels::Scoreboard::DartsScoreboardViewModel;
namespace Texts = Kelvane::Client::Resources;

namespace {

// A darts leg waiting for its first throw.
QJsonObject Base()
{
    // The thrower is 0, neither home (1) nor away (2), and both throw counts are 0, so a test that
    // needs a turn in progress has to set it up. The id 4711 comes back in the request paths and
    // in the scoreboard event.
    return QJsonObject{{"ID", 4711},         {"Op1", "Bullseyes"}, {"Op2", "Flights"}, {"Status", 2},
                       {"StatusGame", 0},    {"ServePlayer", 0},   {"CountThrow1", 0}, {"CountThrow2", 0},
                       {"Score", "1:0|501:501"}, {"XChatId", 0},   {"CountXMsg", 0},   {"Ticker", QJsonValue()}};
}

// Stands between a board and the game: the board asks it for the active game and listens to its
// signals. It forwards nothing by itself, so a test has to emit ActiveGameUpdated after changing
// the game.
class ManagedGameSession : public Kelvane::Client::ViewModels::Scoreboard::IScoreboardSession
{
public:
    // A plain pointer that is not owned here. It stays null until the test sets it, which it does
    // before the board is created.
    DartsGame *Game = nullptr;
    [[nodiscard]] Kelvane::Client::Model::BaseDataModel *ActiveGame() const override { return Game; }
};

} // namespace

class TestDartsViewModel : public QObject, protected SportViewModelFixture<DartsGameManageViewModel, DartsGame>
{
    Q_OBJECT

private Q_SLOTS:
    // Run by Qt Test before each test and each data row, so that throw counts, thrower and side
    // order set by one row do not reach the next.
    void init();
    void cleanup();

    void states_data();
    void states();
    void recordChangesAreForwarded_data();
    void recordChangesAreForwarded();
    void swapTwiceRestoresTheSides();
    void scoreTexts_data();
    void scoreTexts();
    void commandsLogAndCallTheService_data();
    void commandsLogAndCallTheService();
    void commandsOfTheWrongKindSendNothing();
    void scoreboardOpensTheDartsBoard();
    void boardFollowsTheRecordAndItsSwap();

};

void TestDartsViewModel::init()
{
    Start(QStringLiteral("darts.json"), Base());
}

void TestDartsViewModel::cleanup()
{
    Stop();
}

void TestDartsViewModel::states_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<DartsGameStatus>("status");
    QTest::addColumn<OpponentSide>("thrower");
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<DartsTeamControlsState>("leftTeam");
    QTest::addColumn<DartsTeamControlsState>("rightTeam");
    QTest::addColumn<DartsGameControlsState>("pad");
    // These two columns say on which half the dart count shows; it belongs to the thrower and so
    // moves with a swap.
    QTest::addColumn<bool>("leftCount");
    QTest::addColumn<bool>("rightCount");

    using T = DartsTeamControlsState;
    using P = DartsGameControlsState;
    // Before the first throw of a leg either side may begin, so both halves offer the throw. With
    // no thrower known, neither half shows a dart count.
    QTest::newRow("first throw of a leg") << false << DartsGameStatus::WaitingForFirstServe << OpponentSide::Unknown << false << T::Throw << T::Throw << P::WaitingForThrow << false << false;
    // During a turn the throw buttons are gone and the pad takes the points. Away stands on the
    // right, so the count shows there; in the next row the swap moves it to the left.
    QTest::newRow("away throwing") << false << DartsGameStatus::Playing << OpponentSide::Away << false << T::None << T::None << P::Throwing << false << true;
    QTest::newRow("away throwing, swapped") << false << DartsGameStatus::Playing << OpponentSide::Away << true << T::None << T::None << P::Throwing << true << false;
    // Between turns just the side that is due gets a throw button. Its dart count already shows,
    // although the pad is still waiting for the throw.
    QTest::newRow("home's turn next") << false << DartsGameStatus::WaitingForServe << OpponentSide::Home << false << T::Throw << T::None << P::WaitingForThrow << true << false;
    QTest::newRow("home's turn next, swapped") << false << DartsGameStatus::WaitingForServe << OpponentSide::Home << true << T::None << T::Throw << P::WaitingForThrow << false << true;
    // An unknown status leaves nothing to press, neither a throw button nor the pad.
    QTest::newRow("unknown status") << false << DartsGameStatus::Unknown << OpponentSide::Unknown << false << T::None << T::None << P::None << false << false;
    // A complete game keeps the status of its last throw: neither side throws again.
    QTest::newRow("complete") << true << DartsGameStatus::WaitingForServe << OpponentSide::Home << false << T::None << T::None << P::None << false << false;
}

void TestDartsViewModel::states()
{
    QFETCH(bool, complete);
    QFETCH(DartsGameStatus, status);
    QFETCH(OpponentSide, thrower);
    QFETCH(bool, swapped);
    QFETCH(DartsTeamControlsState, leftTeam);
    QFETCH(DartsTeamControlsState, rightTeam);
    QFETCH(DartsGameControlsState, pad);
    QFETCH(bool, leftCount);
    QFETCH(bool, rightCount);

    m_game->setStatus(complete ? GameStatus::Complete : GameStatus::Playing);
    m_game->setGameStatus(status);
    // The thrower is a side of the record, not a half of the screen. Setting it before the swap
    // lets the same record be read in both orders.
    m_game->setServePlayer(thrower);
    if (swapped)
        Execute("RotateGameCommand");
    QCOMPARE(m_vm->LeftTeamControlsState(), leftTeam);
    QCOMPARE(m_vm->RightTeamControlsState(), rightTeam);
    QCOMPARE(m_vm->GameControlsState(), pad);
    QCOMPARE(m_vm->IsLeftPlayerTryCountVisible(), leftCount);
    QCOMPARE(m_vm->IsRightPlayerTryCountVisible(), rightCount);
    // The status text is filled for a complete game alone; while play goes on it stays empty in
    // each of the rows, also when the status is unknown.
    QCOMPARE(m_vm->GameStatusText(), complete ? Texts::Game::Popup_MatchComplete() : QString());
}

void TestDartsViewModel::recordChangesAreForwarded_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QStringList>("raised");

    // A change of either side's count raises both halves, since the swap decides which half shows
    // that side. The two rows at the end of the table share this list.
    const QStringList counts = {"LeftPlayerThrowCount", "RightPlayerThrowCount"};
    // Completion touches the pad, both throw buttons, the text and both dart counts, because a
    // finished game hides or replaces each of them.
    QTest::newRow("completion") << "IsComplete"
                                << QStringList{"GameControlsState", "LeftTeamControlsState", "RightTeamControlsState",
                                               "GameStatusText", "IsLeftPlayerTryCountVisible", "IsRightPlayerTryCountVisible"};
    // The order of names is part of the expectation. A new thrower raises the dart counts first
    // and the throw buttons after them, and it leaves the pad alone.
    QTest::newRow("thrower") << "ServePlayer"
                             << QStringList{"IsLeftPlayerTryCountVisible", "IsRightPlayerTryCountVisible",
                                            "LeftTeamControlsState", "RightTeamControlsState"};
    // The status decides the pad and the throw buttons. The visibility of the dart counts is
    // raised with the thrower and with completion, not here.
    QTest::newRow("darts status") << "GameStatus"
                                  << QStringList{"GameControlsState", "LeftTeamControlsState", "RightTeamControlsState"};
    QTest::newRow("home throws") << "ThrowCountHome" << counts;
    QTest::newRow("away throws") << "ThrowCountAway" << counts;
}

void TestDartsViewModel::recordChangesAreForwarded()
{
    QFETCH(QString, property);
    QFETCH(QStringList, raised);

    QSignalSpy spy(m_vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    Raise(property);
    // Whole lists are compared, so an additional or repeated notification fails as surely as a
    // missing one.
    QCOMPARE(Names(spy), raised);
}

void TestDartsViewModel::swapTwiceRestoresTheSides()
{
    m_game->setGameStatus(DartsGameStatus::Playing);
    m_game->setServePlayer(OpponentSide::Home);
    // Different counts make the swap visible: 2 and 0 on the left and right become 0 and 2, then
    // return.
    m_game->setThrowCountHome(2);
    m_game->setThrowCountAway(0);

    QSignalSpy spy(m_vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    Execute("RotateGameCommand");
    // Here the names need only be among those raised, in any order, as a swap may raise others
    // too. QVERIFY2 prints the name that was missing.
    for (const char *name : {"IsLeftPlayerTryCountVisible", "IsRightPlayerTryCountVisible", "LeftPlayerThrowCount",
                             "RightPlayerThrowCount", "LeftTeamControlsState", "RightTeamControlsState"})
        QVERIFY2(Names(spy).contains(QLatin1String(name)), name);
    QCOMPARE(m_vm->LeftPlayerThrowCount(), 0);
    QCOMPARE(m_vm->RightPlayerThrowCount(), 2);
    // Home is still the thrower, but it now stands on the right, so the dart count has to leave
    // the left half and show on the right.
    QVERIFY(!m_vm->IsLeftPlayerTryCountVisible());
    QVERIFY(m_vm->IsRightPlayerTryCountVisible());

    Execute("RotateGameCommand");
    QCOMPARE(m_vm->LeftPlayerThrowCount(), 2);
    QCOMPARE(m_vm->RightPlayerThrowCount(), 0);
    QVERIFY(m_vm->IsLeftPlayerTryCountVisible());
    // The name is checked as well, to show that the second swap restores who stands on the left
    // and not just the numbers.
    QCOMPARE(m_vm->LeftPlayerName(), QStringLiteral("Bullseyes"));
}

void TestDartsViewModel::scoreTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("multiplier");

    // The points are those of the field before multiplying: "D20" gives 20 and 2, a throw worth
    // 40, and "T19" gives 19 and 3, worth 57.
    QTest::newRow("double") << "D20" << 20 << 2;
    QTest::newRow("treble") << "T19" << 19 << 3;
    QTest::newRow("single") << "25" << 25 << 1;
    // The inner bull is the double of 25, so it is written D25 and not 50; the plain 25 above is
    // the outer ring.
    QTest::newRow("bull's eye") << "D25" << 25 << 2;
    // The letters are case-sensitive. A small d is neither read as a multiplier nor dropped, so
    // the text is no number and gives 0 points.
    QTest::newRow("lower-case letter") << "d20" << 0 << 1;
    // Where no number can be read the result is 0 with multiplier 1, even after a valid letter.
    // The T does not leave a 3 behind.
    QTest::newRow("letter alone") << "T" << 0 << 1;
    QTest::newRow("empty") << "" << 0 << 1;
    QTest::newRow("spaces around") << " 7 " << 7 << 1;
    // Only the first letter gives the multiplier; every D and T is dropped before reading.
    QTest::newRow("both letters") << "DT5" << 5 << 2;
    QTest::newRow("not a number") << "x5" << 0 << 1;
}

void TestDartsViewModel::scoreTexts()
{
    QFETCH(QString, text);
    QFETCH(int, points);
    QFETCH(int, multiplier);
    // ParseScore is called on the class, so the result depends on the text alone and not on the
    // game set up before the test.
    QCOMPARE(DartsGameManageViewModel::ParseScore(text), std::make_pair(points, multiplier));
}

void TestDartsViewModel::commandsLogAndCallTheService_data()
{
    // The thrower is an input because PointCommand and MissCommand do not name a side; the view
    // model takes it from the record.
    QTest::addColumn<OpponentSide>("thrower");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QVariant>("parameter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("record");

    // ThrowCommand names its side in the argument, so it works with no thrower set. The request
    // and the log call it a serve.
    QTest::newRow("throw away") << OpponentSide::Unknown << "ThrowCommand" << QVariant::fromValue(OpponentSide::Away)
                                << "darts/serve?gameID=4711&nomPlayer=2" << "Serve click DartsGame Serve Away";
    // A dart scores for the side at the board, whichever panel it came from.
    QTest::newRow("treble 20 of home") << OpponentSide::Home << "PointCommand" << QVariant(QStringLiteral("T20"))
                                       << "darts/point?gameID=4711&nomPlayer=1&points=20&multiplier=3"
                                       << "Point click DartsGame Point Home:T20";
    // A plain number is sent with multiplier 1, while the log keeps the text as it was given:
    // "Away:5" here, "Home:T20" in the row above.
    QTest::newRow("single 5 of away") << OpponentSide::Away << "PointCommand" << QVariant(QStringLiteral("5"))
                                      << "darts/point?gameID=4711&nomPlayer=2&points=5&multiplier=1"
                                      << "Point click DartsGame Point Away:5";
    // A miss is sent as a dart worth nothing, with 0 points and multiplier 1, so it uses the same
    // request as a score. Its log record has a name of its own and carries just the side.
    QTest::newRow("miss of away") << OpponentSide::Away << "MissCommand" << QVariant()
                                  << "darts/point?gameID=4711&nomPlayer=2&points=0&multiplier=1"
                                  << "Miss click DartsGame Miss Away";
}

void TestDartsViewModel::commandsLogAndCallTheService()
{
    QFETCH(OpponentSide, thrower);
    QFETCH(QString, command);
    QFETCH(QVariant, parameter);
    QFETCH(QString, path);
    QFETCH(QString, record);

    m_game->setGameStatus(DartsGameStatus::Playing);
    // The thrower has to be set before the command runs, as the side in the request is read from
    // the record at that point.
    m_game->setServePlayer(thrower);
    m_log->Clear();
    Execute(command.toLatin1().constData(), parameter);
    QVERIFY(SentCount(1));
    QCOMPARE(m_league->Paths(), QStringList{path});
    QCOMPARE(m_log->Actions(), QStringList{record});
}

void TestDartsViewModel::commandsOfTheWrongKindSendNothing()
{
    // With home at the board a point would have a side to go to. If nothing is sent below, it is
    // because of the argument and not for lack of a thrower.
    m_game->setServePlayer(OpponentSide::Home);
    m_log->Clear();
    Execute("ThrowCommand", QVariant::fromValue(OpponentSide::Unknown));
    // The text "1" is refused although 1 is home's number in the requests: the argument has to be
    // a side value.
    Execute("ThrowCommand", QVariant(QStringLiteral("1")));
    Execute("PointCommand", QVariant::fromValue(20)); // a number is not a score text
    QVERIFY(SentCount(0));
    QVERIFY(m_log->Actions().isEmpty());
}

void TestDartsViewModel::scoreboardOpensTheDartsBoard()
{
    m_log->Clear();
    Execute("ShowScoreboardCommand");
    // The event names the board view for this sport and ends with the game's id. The exact list
    // also shows that nothing else was opened.
    QCOMPARE(m_shell->Events, QStringList{QStringLiteral("Scoreboard:DartsScoreboardView 4711")});
}

void TestDartsViewModel::boardFollowsTheRecordAndItsSwap()
{
    // Declared before the board so that it is destroyed after it; the board is created with a
    // pointer to this session.
    ManagedGameSession session;
    session.Game = m_game;
    std::unique_ptr<Kelvane::Client::ViewModels::Scoreboard::BaseScoreboardViewModel> base(
        DartsScoreboardViewModel::Create(&session));
    // Create is held here through the general board type, and the throw counts belong to the darts
    // board. The cast gives null for another kind of board, and the check below stops the test
    // before it is used.
    auto *board = qobject_cast<DartsScoreboardViewModel *>(base.get());
    QVERIFY(board);

    m_game->setServePlayer(OpponentSide::Home);
    m_game->setThrowCountHome(1);
    m_game->setThrowCountAway(3);
    // Signals are public in Qt, so the test can emit this one for the session. The three changes
    // above are announced together.
    Q_EMIT session.ActiveGameUpdated();
    // This check keeps trying while events are processed, because the board need not have the new
    // values at once. The plain checks after it rely on the board having caught up.
    QTRY_COMPARE(board->LeftPlayerThrowCount(), 1);
    QVERIFY(board->IsLeftPlayerServe());
    QVERIFY(!board->IsRightPlayerServe());
    // A count of n means the first n darts are gone. Home has thrown 1, so the first is used and
    // the second and third remain; away has thrown 3, so none of its darts is left.
    QCOMPARE((QList<bool>{board->IsLeftPlayerFirstThrowAvailable(), board->IsLeftPlayerSecondThrowAvailable(),
                          board->IsLeftPlayerThirdThrowAvailable()}),
             (QList<bool>{false, true, true}));
    QCOMPARE((QList<bool>{board->IsRightPlayerFirstThrowAvailable(), board->IsRightPlayerSecondThrowAvailable(),
                          board->IsRightPlayerThirdThrowAvailable()}),
             (QList<bool>{false, false, false}));

    // A change of one side's count raises the darts of both sides.
    QSignalSpy spy(board, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    // Away goes from 3 darts thrown back to 2, so its third dart has to become available again.
    m_game->setThrowCountAway(2);
    Q_EMIT session.ActiveGameUpdated();
    QTRY_COMPARE(board->RightPlayerThrowCount(), 2);
    QVERIFY(Names(spy).contains(QStringLiteral("IsLeftPlayerFirstThrowAvailable")));
    QVERIFY(board->IsRightPlayerThirdThrowAvailable());

    // The name is kept before the swap, to be compared with the left half afterwards.
    const QString away = board->RightPlayerName();
    // The board has its own swap, asked for through the session and not through the management
    // view model's command.
    Q_EMIT session.RotateScoreboard();
    QTRY_VERIFY(!board->IsLeftPlayerServe());
    QVERIFY(board->IsRightPlayerServe());
    // Away's 2 darts are now on the left and home's 1 on the right, while the record itself is
    // unchanged.
    QCOMPARE(board->LeftPlayerThrowCount(), 2);
    QCOMPARE(board->RightPlayerThrowCount(), 1);
    QCOMPARE(board->LeftPlayerName(), away);
    // Destroy is called while the session and the game still exist; the unique_ptr frees the board
    // afterwards.
    board->Destroy();
}

QTEST_GUILESS_MAIN(TestDartsViewModel)
#include "tst_dartsviewmodel.moc"
