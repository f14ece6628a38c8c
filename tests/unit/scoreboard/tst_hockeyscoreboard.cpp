/*
 * Tests the hockey board's view model directly, without QML. Before each test a new managed game
 * and session are built; NewBoard() then makes a board with an empty record of its own. The board
 * fills that record in a queued copy, once after it is built and again after ActiveGameUpdated,
 * and m_ops counts these copies. Tests therefore wait for an exact count before they read the
 * getters, or record the PropertyChanged names to see what the board announces and in which order.
 * RotateScoreboard swaps the sides on each open board.
 */
#include "FakeBoardGame.h"

#include "client/commands/ICommand.h"
#include "client/resources/Scoreboard.h"
#include "client/resources/games/Hockey.h"
#include "client/viewmodels/scoreboard/HockeyOpponentInfoBindable.h"
#include "client/viewmodels/scoreboard/HockeyScoreboardViewModel.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

using Kelvane::Api::Enums::GameStatus;
using Kelvane::Api::Enums::HockeyGameStatus;
using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Api::Enums::PeriodType;
using Kelvane::Client::ViewModels::Scoreboard::HockeyScoreboardViewModel;
using Texts = Kelvane::Client::Resources::Scoreboard;

namespace {

// PropertyChanged carries the property's name as its first argument. Order and repeats are kept,
// so comparing with a list checks how often and in which sequence each name was raised, not just
// that it was.
QStringList Names(const QSignalSpy &spy)
{
    QStringList names;
    for (const QList<QVariant> &arguments : spy)
        names << arguments.at(0).toString();
    return names;
}

// Gathers the values that depend on the sides in one list, so that two states can be compared in a
// single step. Positions count: the swap test reads index 10, the left player count, and an entry
// added before it would shift that.
QStringList SideTexts(const HockeyScoreboardViewModel &vm)
{
    return {vm.LeftPlayerName(),
            vm.RightPlayerName(),
            vm.LeftPlayerScore(),
            vm.RightPlayerScore(),
            vm.LeftPlayerColor(),
            vm.RightPlayerColor(),
            vm.LeftPlayerFouls(),
            vm.RightPlayerFouls(),
            vm.LeftPlayerMinRemovedTime(),
            vm.RightPlayerMinRemovedTime(),
            QString::number(vm.LeftPlayersCount()),
            QString::number(vm.RightPlayersCount()),
            QString::number(int(vm.LeftPlayer())),
            QString::number(int(vm.RightPlayer())),
            vm.ScoreHistory(),
            QString::number(vm.LeftPlayerScoreHistory().size())};
}

} // namespace

class TestHockeyScoreboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void followsTheManagedGameThroughOneQueuedCopy();
    void keepsItsValuesWithoutAHockeyGame();
    void sideNames_data();
    void sideNames();
    void copyChangesAreForwarded_data();
    void copyChangesAreForwarded();
    void swapTwiceRestoresAndBoardsSwapIndependently();
    void statusLine_data();
    void statusLine();
    void versusLineFollowsRemovals();
    void fullScreenEnteredAndLeft();
    void closingTheWindowStopsTheBoard();

private:
    std::unique_ptr<HockeyScoreboardViewModel> NewBoard();

    // The game and the session are made anew for each test and owned by this class; the boards and
    // the session only point at them.
    FakeBoardGame *m_active = nullptr;
    FakeBoardSession *m_session = nullptr;
    FakeBoardOps m_ops;
};

void TestHockeyScoreboard::init()
{
    m_active = new FakeBoardGame;
    m_active->setStatus(GameStatus::Playing);
    m_active->setGameStatus(HockeyGameStatus::Playing);
    m_active->setPeriodType(PeriodType::Common);
    m_active->setPeriod(1);
    m_active->setTeamSize(5);
    // Home and away differ in name, score, fouls and colour, so a value shown on the wrong side
    // can't go unnoticed.
    m_active->setOpponentHome(QStringLiteral("Ice Wolves"));
    m_active->setOpponentAway(QStringLiteral("Polar Bears"));
    m_active->setScoreHome(QStringLiteral("2"));
    m_active->setScoreAway(QStringLiteral("1"));
    m_active->setFoulsHome(QStringLiteral("3"));
    m_active->setFoulsAway(QStringLiteral("0"));
    m_active->setMinRemovedPlayerHome(QStringLiteral("01:30"));
    m_active->setScoreHistoryHome(QVariantMap{{QStringLiteral("1"), 2}});
    m_active->Config()->setTeamColorHome(QStringLiteral("#FF0000"));
    m_active->Config()->setTeamColorAway(QStringLiteral("#0000FF"));
    // One removed home player out of a team of 5 leaves 4 on the ice against 5, the numbers that
    // the tests on player counts rely on.
    m_active->RemovedPlayersHome()->setStringList({QStringLiteral("17")});
    m_session = new FakeBoardSession;
    m_session->Active = m_active;
    // Sets the copy counter back to zero; the tests wait for absolute counts such as 1 or 2, which
    // copies from an earlier test would spoil.
    m_ops = {};
}

// Runs once the test function has returned, so its local boards are already gone. The session goes
// before the game it points at.
void TestHockeyScoreboard::cleanup()
{
    delete m_session;
    delete m_active;
}

// The new FakeBoardGame is the board's own record, empty until the first copy. All boards of a
// test count their copies in the same m_ops, so two boards reach 2 after their first copies.
std::unique_ptr<HockeyScoreboardViewModel> TestHockeyScoreboard::NewBoard()
{
    return std::make_unique<HockeyScoreboardViewModel>(new FakeBoardGame, m_ops.Ops(), m_session);
}

void TestHockeyScoreboard::followsTheManagedGameThroughOneQueuedCopy()
{
    auto board = NewBoard();
    QVERIFY(qobject_cast<Kelvane::Client::ViewModels::Scoreboard::HockeyOpponentInfoBindable *>(board->OpponentHome()));
    // Built with the empty record's values; the first copy is queued.
    QCOMPARE(board->LeftPlayerScore(), QString());
    // Nothing has been copied yet because the event loop hasn't run since the board was built.
    QCOMPARE(m_ops.Updates, 0);
    QTRY_COMPARE(m_ops.Updates, 1);
    QCOMPARE(board->LeftPlayerScore(), QStringLiteral("2"));
    QCOMPARE(board->RightPlayerName(), QStringLiteral("Polar Bears"));

    // A burst of updates of the managed game is copied once, after the burst.
    QSignalSpy spy(board.get(), &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    m_active->setScoreAway(QStringLiteral("2"));
    Q_EMIT m_session->ActiveGameUpdated();
    m_active->setScoreAway(QStringLiteral("3"));
    Q_EMIT m_session->ActiveGameUpdated();
    Q_EMIT m_session->ActiveGameUpdated();
    // Still the old score, although three signals have been emitted: the copy waits for the event
    // loop. It then runs once and finds only the last value, so "3" is shown and the "2" in
    // between never appears.
    QCOMPARE(board->RightPlayerScore(), QStringLiteral("1"));
    QTRY_COMPARE(m_ops.Updates, 2);
    QCOMPARE(board->RightPlayerScore(), QStringLiteral("3"));
    // Only the away score changed, yet both sides' scores are announced, each once for the whole
    // burst.
    QCOMPARE(Names(spy), (QStringList{"LeftPlayerScore", "RightPlayerScore"}));
    // The board must hold a copy and not the managed game itself, or changes would show through
    // before the signal.
    QVERIFY(board->Game() != m_active);
}

void TestHockeyScoreboard::keepsItsValuesWithoutAHockeyGame()
{
    auto board = NewBoard();
    QTRY_COMPARE(m_ops.Updates, 1);
    FakeTeam otherSport; // any record of another type
    m_session->Active = &otherSport;
    // Neither a record of another type nor an empty session may lead to a copy: the count stays at
    // 1 and the board keeps the last score it had.
    Q_EMIT m_session->ActiveGameUpdated();
    m_session->Active = nullptr;
    QTest::qWait(1);
    Q_EMIT m_session->ActiveGameUpdated();
    QTest::qWait(1);
    QCOMPARE(board->LeftPlayerScore(), QStringLiteral("2"));
    QCOMPARE(m_ops.Updates, 1);
    m_session->Active = m_active;
}

void TestHockeyScoreboard::sideNames_data()
{
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<QString>("left");

    QTest::newRow("team short name") << "WLV" << "WLV";
    // An empty short name and a null one count the same: both fall back to the free-text opponent
    // name.
    QTest::newRow("empty short name: free-text name") << "" << "Ice Wolves";
    QTest::newRow("no short name: free-text name") << QString() << "Ice Wolves";
}

void TestHockeyScoreboard::sideNames()
{
    QFETCH(QString, shortName);
    QFETCH(QString, left);

    // Set before the board is built, so the short name arrives with the first copy.
    m_active->TeamHome()->setShortName(shortName);
    auto board = NewBoard();
    QTRY_COMPARE(m_ops.Updates, 1);
    QCOMPARE(board->LeftPlayerName(), left);

    QSignalSpy spy(board.get(), &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    m_active->TeamAway()->setShortName(QStringLiteral("PB"));
    Q_EMIT m_session->ActiveGameUpdated();
    QTRY_COMPARE(board->RightPlayerName(), QStringLiteral("PB"));
    // Only the away team's name changed, but the names of both sides are announced.
    QCOMPARE(Names(spy), (QStringList{"LeftPlayerName", "RightPlayerName"}));
}

void TestHockeyScoreboard::copyChangesAreForwarded_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("raised");

    // Left column: a property of the board's own record; right column: what the board raises for
    // it. A change on one team raises the left and the right name together, as the team may be on
    // either side depending on the swap.
    QTest::newRow("OpponentAway") << "OpponentAway" << QStringList{"LeftPlayerName", "RightPlayerName"};
    QTest::newRow("ScoreHome") << "ScoreHome" << QStringList{"LeftPlayerScore", "RightPlayerScore"};
    QTest::newRow("ScoreHistoryAway") << "ScoreHistoryAway" << QStringList{"ScoreHistory"};
    QTest::newRow("FoulsHome") << "FoulsHome" << QStringList{"LeftPlayerFouls", "RightPlayerFouls"};
    // These six all feed the one status line, so each of them raises the same single name.
    for (const char *name : {"IsComplete", "IsOvertime", "IsTimeout", "IsBullits", "IsPaused", "Period"})
        QTest::newRow(name) << name << QStringList{"GameStatusText"};
    QTest::newRow("Time") << "Time" << QStringList{"IsVersusAvailable"};
    QTest::newRow("MinRemovedPlayerAway") << "MinRemovedPlayerAway"
                                          << QStringList{"LeftPlayerMinRemovedTime", "RightPlayerMinRemovedTime"};
    QTest::newRow("PlayersCountHome") << "PlayersCountHome"
                                      << QStringList{"IsVersusAvailable", "LeftPlayersCount", "RightPlayersCount"};
    // The "Config." prefix is read by the test and sends the change through the nested
    // configuration object instead of the record.
    QTest::newRow("config colour") << "Config.TeamColorAway" << QStringList{"LeftPlayerColor", "RightPlayerColor"};
    // An empty list means that the board must stay silent: a name it doesn't use isn't passed on.
    QTest::newRow("unrelated") << "TeamSize" << QStringList{};
}

void TestHockeyScoreboard::copyChangesAreForwarded()
{
    QFETCH(QString, change);
    QFETCH(QStringList, raised);

    auto board = NewBoard();
    // The cast holds because NewBoard() passes a FakeBoardGame as the board's record.
    auto *copy = static_cast<FakeBoardGame *>(board->Game());
    QSignalSpy spy(board.get(), &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    // The signal is raised by hand with a bare name and no value changes, so the outcome depends
    // on the name alone. mid(7) drops the seven characters of "Config.", leaving "TeamColorAway".
    if (change.startsWith(QLatin1String("Config.")))
        QMetaObject::invokeMethod(copy->Config(), "PropertyChanged", Q_ARG(QString, change.mid(7)));
    else
        QMetaObject::invokeMethod(copy, "PropertyChanged", Q_ARG(QString, change));
    // Compared at once, since forwarding happens inside the signal. The board's first copy is
    // still queued at this point and adds no names of its own.
    QCOMPARE(Names(spy), raised);
}

void TestHockeyScoreboard::swapTwiceRestoresAndBoardsSwapIndependently()
{
    auto first = NewBoard();
    auto second = NewBoard();
    // Both boards copy into records of their own but share the counter, hence 2.
    QTRY_COMPARE(m_ops.Updates, 2);
    const QStringList before = SideTexts(*first);
    // Index 10 is the left player count: a home team of 5 with one removed gives 4.
    QCOMPARE(before.at(10), QStringLiteral("4"));

    QSignalSpy spy(first.get(), &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    Q_EMIT m_session->RotateScoreboard();
    QTRY_COMPARE(first->LeftPlayer(), OpponentSide::Away);
    QCOMPARE(second->LeftPlayer(), OpponentSide::Away);
    // Sixteen names in a fixed order, each raised once for the swap. GameStatusText isn't among
    // them, as the status doesn't depend on which side a team is on.
    QCOMPARE(Names(spy), (QStringList{"LeftPlayer", "LeftPlayerName", "LeftPlayerColor", "LeftPlayerScore",
                                      "RightPlayer", "RightPlayerName", "RightPlayerColor", "RightPlayerScore",
                                      "ScoreHistory", "LeftPlayerMinRemovedTime", "RightPlayerMinRemovedTime",
                                      "LeftPlayerFouls", "RightPlayerFouls", "LeftPlayersCount",
                                      "RightPlayersCount", "IsVersusAvailable"}));
    QCOMPARE(first->LeftPlayerName(), QStringLiteral("Polar Bears"));
    QCOMPARE(first->LeftPlayerFouls(), QStringLiteral("0"));
    // The removal moves with its team: home is now on the right with 01:30 and 4 players, and away
    // is on the left with all 5.
    QCOMPARE(first->RightPlayerMinRemovedTime(), QStringLiteral("01:30"));
    QCOMPARE(first->LeftPlayersCount(), 5);
    QCOMPARE(first->RightPlayersCount(), 4);
    QCOMPARE(first->LeftPlayerColor(), QStringLiteral("#0000FF"));
    QCOMPARE(first->ScoreHistory(), QStringLiteral("0 then 1"));

    // A board opened later starts unswapped; the next rotation flips each board's own flag.
    auto third = NewBoard();
    Q_EMIT m_session->RotateScoreboard();
    QTRY_COMPARE(third->LeftPlayer(), OpponentSide::Away);
    // After two rotations the whole list must match the one taken at the start, so no single value
    // is left behind on the wrong side.
    QCOMPARE(SideTexts(*first), before);
    QCOMPARE(SideTexts(*second), before);
}

void TestHockeyScoreboard::statusLine_data()
{
    QTest::addColumn<GameStatus>("status");
    QTest::addColumn<HockeyGameStatus>("hockeyStatus");
    QTest::addColumn<PeriodType>("periodType");
    QTest::addColumn<QString>("text");

    // The counted name is the board's own text with "{0}" replaced by 3, the period that the test
    // gives each row.
    const QString third = Texts::Info_HockeyPeriod().replace(QStringLiteral("{0}"), QStringLiteral("3"));
    // The first rows set several states at once to fix which one wins: complete comes before a
    // timeout, a timeout before the shoot-out, and a pause before overtime.
    QTest::newRow("complete beats a timeout") << GameStatus::Complete << HockeyGameStatus::Timeout << PeriodType::Penalty
                                              << Texts::MatchComplete();
    QTest::newRow("timeout beats the shoot-out") << GameStatus::Playing << HockeyGameStatus::Timeout
                                                 << PeriodType::Penalty << Texts::Timeout();
    QTest::newRow("paused in overtime") << GameStatus::Pause << HockeyGameStatus::Paused << PeriodType::Overtime
                                        << Texts::MatchPaused();
    // The general status is still Playing here, so the pause has to be recognised from the hockey
    // status alone.
    QTest::newRow("paused without block") << GameStatus::Playing << HockeyGameStatus::PausedWithoutBlock
                                          << PeriodType::Common << Texts::MatchPaused();
    // Named as the management page names it.
    QTest::newRow("shoot-out") << GameStatus::Playing << HockeyGameStatus::Playing << PeriodType::Penalty
                               << Kelvane::Client::Resources::Games::Hockey::Period_Bullits();
    QTest::newRow("overtime") << GameStatus::Playing << HockeyGameStatus::Playing << PeriodType::Overtime
                              << Texts::Overtime();
    // A break has no text of its own; with an ordinary period type the counted period stays on the
    // board.
    QTest::newRow("third period") << GameStatus::Playing << HockeyGameStatus::Break << PeriodType::Common << third;
}

void TestHockeyScoreboard::statusLine()
{
    QFETCH(GameStatus, status);
    QFETCH(HockeyGameStatus, hockeyStatus);
    QFETCH(PeriodType, periodType);
    QFETCH(QString, text);

    // An empty expected text could match a board that shows nothing, so it is ruled out first.
    QVERIFY(!text.isEmpty());
    m_active->setStatus(status);
    m_active->setGameStatus(hockeyStatus);
    m_active->setPeriodType(periodType);
    // All four values are set before the board is built and reach it in the first copy. Period 3
    // is set for every row, but only the last one shows it.
    m_active->setPeriod(3);
    auto board = NewBoard();
    QTRY_COMPARE(m_ops.Updates, 1);
    QCOMPARE(board->GameStatusText(), text);
}

void TestHockeyScoreboard::versusLineFollowsRemovals()
{
    // Takes away the removal that init() sets, so the test starts from equal numbers, 5 against 5,
    // where the versus line must be hidden.
    m_active->RemovedPlayersHome()->setStringList({});
    auto board = NewBoard();
    QTRY_COMPARE(m_ops.Updates, 1);
    QVERIFY(!board->IsVersusAvailable());

    QSignalSpy spy(board.get(), &HockeyScoreboardViewModel::IsVersusAvailableChanged);
    m_active->RemovedPlayersHome()->setStringList({QStringLiteral("17")});
    Q_EMIT m_session->ActiveGameUpdated();
    QTRY_VERIFY(board->IsVersusAvailable());
    // Several properties of the record lead to this signal, but one removal may announce the
    // change only once.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(board->LeftPlayersCount(), 4);
    QCOMPARE(board->RightPlayersCount(), 5);

    // The removal ends by the clock: the record drops it.
    m_active->RemovedPlayersHome()->setStringList({});
    Q_EMIT m_session->ActiveGameUpdated();
    QTRY_VERIFY(!board->IsVersusAvailable());
}

void TestHockeyScoreboard::fullScreenEnteredAndLeft()
{
    auto board = NewBoard();
    QWindow window;
    window.resize(640, 480);
    window.show();
    // The board acts on the window it is given here, so this has to come before any full-screen
    // command.
    board->SetWindow(&window);
    QVERIFY(board->IsFullscreenAvailable());

    QSignalSpy spy(board.get(), &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    board->GoFullscreenCommand()->Execute({});
    // The window system may apply the new state later than the call, so each change is waited for.
    QTRY_VERIFY(board->IsFullscreen());
    QVERIFY(!board->IsFullscreenAvailable());
    // Entering full screen also withdraws the offer to enter it, so both names are raised, in this
    // order.
    QCOMPARE(Names(spy), (QStringList{"IsFullscreen", "IsFullscreenAvailable"}));

    board->LeaveFullscreen(); // Esc
    QTRY_VERIFY(!board->IsFullscreen());
    QVERIFY(board->IsFullscreenAvailable());
    board->ToggleFullscreen(); // F11
    QTRY_VERIFY(board->IsFullscreen());
    // The same call has to work both ways: it entered full screen before and leaves it now.
    board->ToggleFullscreen();
    QTRY_VERIFY(!board->IsFullscreen());
}

void TestHockeyScoreboard::closingTheWindowStopsTheBoard()
{
    auto board = NewBoard();
    QTRY_COMPARE(m_ops.Updates, 1);
    {
        // The inner block destroys the window while the board lives on, so the signals below reach
        // a board whose window is gone.
        QWindow window;
        window.show();
        board->SetWindow(&window);
        window.close();
        // The board is stopped within close() itself, with no need to wait for the event loop.
        QVERIFY(board->IsDestroyed());
    }
    m_active->setScoreHome(QStringLiteral("9"));
    Q_EMIT m_session->ActiveGameUpdated();
    Q_EMIT m_session->RotateScoreboard();
    // Gives anything the two signals may have queued the chance to run. The count, the score and
    // the side must then still be those from before closing: 1, "2" and Home.
    QTest::qWait(1);
    QCOMPARE(m_ops.Updates, 1);
    QCOMPARE(board->LeftPlayerScore(), QStringLiteral("2"));
    QCOMPARE(board->LeftPlayer(), OpponentSide::Home);
}

// Two of the tests show a real QWindow, so a GUI application is needed even though no QML is
// loaded.
QTEST_MAIN(TestHockeyScoreboard)
#include "tst_hockeyscoreboard.moc"
