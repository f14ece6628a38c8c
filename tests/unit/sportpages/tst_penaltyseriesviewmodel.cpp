/*
 * Checks the penalty series view model against a futsal record filled from JSON, with no window
 * involved. Each test builds its own Harness from Base(), changes the record through its setters
 * or runs a command, then reads the view model's properties, the requests that reached the league
 * or the action log. The _data functions feed the table-driven tests, and two of them turn shared
 * row tables into test rows. Requests and log entries are compared as whole lists, so an extra one
 * fails a test just as a missing one does.
 */
#include "PenaltySeriesTables.h"
#include "../../support/SportViewModelHarness.h"

#include "client/resources/Game.h"
#include "client/resources/games/Basket.h"
#include "client/resources/games/Futsal.h"
#include "client/resources/games/Hockey.h"
#include "client/viewmodels/games/PenaltySeriesGameManageViewModel.h"

using Kelvane::Api::Enums::FutsalGameStatus;
using Kelvane::Api::Enums::GameStatus;
using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Client::Model::Data::FutsalGame;
using Kelvane::Client::Model::GameState::PenaltySeriesGameControlsState;
using Kelvane::Client::ViewModels::Games::PenaltySeriesGameManageViewModel;
namespace Texts = Kelvane::Client::Resources;

namespace {

using Harness = SportViewModelHarness<PenaltySeriesGameManageViewModel, FutsalGame>;

// A futsal penalty series running, no first shooter chosen yet.
QJsonObject Base(int sport = 1401)
{
    // The ID comes back as 4711 in the expected requests and log entries below, so the two have to
    // change together. Only Type varies between tests, through the sport argument.
    return QJsonObject{{"ID", 4711}, {"Type", sport},       {"Status", 2},          {"StatusGame", 1},
                       {"TeamPenalty", 0}, {"Penalty1", QJsonArray()}, {"Penalty2", QJsonArray()}};
}

// The order matters: the flags that are on are collected in this order and compared as a list, so
// an expected list has to follow it too.
const QStringList Flags = {QStringLiteral("IsStartGameAvailable"), QStringLiteral("IsShootoutAvailable"),
                           QStringLiteral("IsResumeGameAvailable")};

} // namespace

// The penalty series page's view model on a real futsal record against the scripted league.
class TestPenaltySeriesViewModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
    // first, to fill its table. The two names have to stay paired.
    void statesFlagsAndStatusLine_data();
    void statesFlagsAndStatusLine();
    void seriesIsNamedBySport_data();
    void seriesIsNamedBySport();
    void recordChangesAreForwarded_data();
    void recordChangesAreForwarded();
    void swapTwiceRestoresTheSides();
    void commandsLogAndSend_data();
    void commandsLogAndSend();
    void sideUnknownSendsNothing();
    void scoreboardOpensThePenaltyBoard();
    void sharedRecordsNameTheRecord();
};

void TestPenaltySeriesViewModel::statesFlagsAndStatusLine_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<FutsalGameStatus>("status");
    QTest::addColumn<OpponentSide>("shooter");
    QTest::addColumn<PenaltySeriesGameControlsState>("home");
    QTest::addColumn<PenaltySeriesGameControlsState>("away");
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QString>("statusText");

    using S = FutsalGameStatus;
    using C = PenaltySeriesGameControlsState;
    // The names follow the positions in Flags, so reordering that list without this line would
    // swap the expectations.
    const QString start = Flags[0], shootout = Flags[1], resume = Flags[2];
    QTest::newRow("waiting for start") << false << S::WaitForStart << OpponentSide::Unknown << C::None << C::None
                                       << QStringList{start} << QString();
    QTest::newRow("no first shooter") << false << S::Playing << OpponentSide::Unknown << C::WaitingFirstTry
                                      << C::WaitingFirstTry << QStringList{shootout} << QString();
    QTest::newRow("home to shoot") << false << S::Playing << OpponentSide::Home << C::WaitingResult << C::None
                                   << QStringList{shootout} << QString();
    QTest::newRow("away to shoot") << false << S::Playing << OpponentSide::Away << C::None << C::WaitingResult
                                   << QStringList{shootout} << QString();
    // A shooter is named here, yet neither side gets controls: the pause outranks the turn.
    // Resuming is offered next to the shootout panel.
    QTest::newRow("paused") << false << S::Paused << OpponentSide::Home << C::None << C::None
                            << QStringList{shootout, resume} << Texts::Game::Popup_MatchPaused();
    QTest::newRow("paused without block") << false << S::PausedWithoutBlock << OpponentSide::Unknown << C::None
                                          << C::None << QStringList{shootout, resume}
                                          << Texts::Game::Popup_MatchPaused();
    QTest::newRow("timeout") << false << S::Timeout << OpponentSide::Away << C::None << C::None
                             << QStringList{shootout, resume} << Texts::Game::Popup_Timeout();
    // A break hides the controls as a pause does, but it offers no resume and leaves the status
    // line empty.
    QTest::newRow("break") << false << S::Break << OpponentSide::Home << C::None << C::None
                           << QStringList{shootout} << QString();
    // Completion outranks the pause: the flags lose the resume that the paused row has, and the
    // text is the completed one instead of the paused one.
    QTest::newRow("complete while paused") << true << S::Paused << OpponentSide::Unknown << C::None << C::None
                                           << QStringList{shootout} << Texts::Game::Popup_MatchComplete();
    // The same status and shooter give Home the result buttons in the "home to shoot" row.
    // Completion alone takes them away.
    QTest::newRow("complete, shooter named") << true << S::Playing << OpponentSide::Home << C::None << C::None
                                             << QStringList{shootout} << Texts::Game::Popup_MatchComplete();
}

void TestPenaltySeriesViewModel::statesFlagsAndStatusLine()
{
    QFETCH(bool, complete);
    QFETCH(FutsalGameStatus, status);
    QFETCH(OpponentSide, shooter);
    QFETCH(PenaltySeriesGameControlsState, home);
    QFETCH(PenaltySeriesGameControlsState, away);
    QFETCH(QStringList, flags);
    QFETCH(QString, statusText);

    Harness h(QStringLiteral("futsal.json"), Base());
    QVERIFY(h.Started);
    // The setters run on the record after the view model has been built on it, so the getters
    // below have to follow the live record and not a state taken at the start.
    h.Game->setGameStatus(status);
    h.Game->setPenaltySide(shooter);
    h.Game->setStatus(complete ? GameStatus::Complete : GameStatus::Playing);
    QCOMPARE(h.Vm->LeftPlayerState(), home);
    QCOMPARE(h.Vm->RightPlayerState(), away);
    QStringList on;
    // The flags are read by property name, the way QML reaches them. A misspelt name would give an
    // invalid variant, which converts to false and looks like a flag that is off.
    for (const QString &flag : Flags)
        if (h.Vm->property(flag.toLatin1().constData()).toBool())
            on << flag;
    QCOMPARE(on, flags);
    QCOMPARE(h.Vm->GameStatusText(), statusText);
}

void TestPenaltySeriesViewModel::seriesIsNamedBySport_data()
{
    QTest::addColumn<int>("sport");
    QTest::addColumn<QString>("name");
    QTest::newRow("hockey shoot-out") << 201 << Texts::Games::Hockey::Period_Bullits();
    QTest::newRow("basketball shoot-out") << 301 << Texts::Games::Basket::Period_Shootout();
    QTest::newRow("futsal penalties") << 1401 << Texts::Games::Futsal::Status_Penalty();
    // A type with no name of its own falls back to the futsal text, so this row expects the same
    // as 1401.
    QTest::newRow("another sport") << 1 << Texts::Games::Futsal::Status_Penalty();
}

void TestPenaltySeriesViewModel::seriesIsNamedBySport()
{
    QFETCH(int, sport);
    QFETCH(QString, name);
    Harness h(QStringLiteral("futsal.json"), Base(sport));
    QVERIFY(h.Started);
    QCOMPARE(h.Vm->PeriodName(), name);
    // Two empty texts would compare equal above, so the expected name itself must hold something.
    QVERIFY(!name.isEmpty());
}

void TestPenaltySeriesViewModel::recordChangesAreForwarded_data()
{
    QTest::addColumn<QString>("recordName");
    QTest::addColumn<QStringList>("raised");
    // Raised holds property names parted by commas: "A,B" becomes a list of two expected
    // notifications. Their order in the row counts, because the test compares the lists unsorted.
    for (const NotificationRow &row : PenaltySeriesNotifications)
        QTest::newRow(row.RecordName) << QString::fromLatin1(row.RecordName)
                                      << QString::fromLatin1(row.Raised).split(QLatin1Char(','));
}

void TestPenaltySeriesViewModel::recordChangesAreForwarded()
{
    QFETCH(QString, recordName);
    QFETCH(QStringList, raised);
    Harness h(QStringLiteral("futsal.json"), Base());
    QVERIFY(h.Started);
    // These are the names handed to Raised() along with the action, and the result is compared
    // with the row's list. A property that should be covered by the table has to stand here as
    // well.
    const QStringList own = {"LeftPlayerState", "RightPlayerState", "LeftPlayerPenalties", "RightPlayerPenalties",
                             "PeriodName", "IsStartGameAvailable", "IsShootoutAvailable", "IsResumeGameAvailable",
                             "GameStatusText"};
    QCOMPARE(h.Raised([&] { h.Raise(recordName); }, own), raised);
}

void TestPenaltySeriesViewModel::swapTwiceRestoresTheSides()
{
    Harness h(QStringLiteral("futsal.json"), Base());
    QVERIFY(h.Started);
    // Away is made the shooter so that the two sides differ. With no shooter both would be in the
    // same state, and a swap that moved nothing would go unnoticed.
    h.Game->setPenaltySide(OpponentSide::Away);
    // The kick lists are compared by address, so the page has to show the record's own objects and
    // merely exchange which side they stand on.
    QObject *home = h.Game->PenaltyHome();
    QObject *away = h.Game->PenaltyAway();
    QCOMPARE(h.Vm->LeftPlayerPenalties(), home);
    QCOMPARE(h.Vm->RightPlayerState(), PenaltySeriesGameControlsState::WaitingResult);

    const QStringList sides = {"LeftPlayerState", "RightPlayerState", "LeftPlayerPenalties", "RightPlayerPenalties"};
    QStringList raised = h.Raised([&] { h.Swap(); }, sides);
    // Only which notifications a swap raises matters here, not their order, so both lists are
    // sorted before they are compared. A duplicate would still fail, since it makes the list
    // longer.
    raised.sort();
    QStringList expected = sides;
    expected.sort();
    QCOMPARE(raised, expected);
    QCOMPARE(h.Vm->LeftPlayer(), OpponentSide::Away);
    QCOMPARE(h.Vm->LeftPlayerPenalties(), away);
    // The shooter is still Away. Its waiting state has moved to the left along with the side,
    // while the right now shows Home, which has no turn.
    QCOMPARE(h.Vm->LeftPlayerState(), PenaltySeriesGameControlsState::WaitingResult);
    QCOMPARE(h.Vm->RightPlayerState(), PenaltySeriesGameControlsState::None);

    h.Swap();
    QCOMPARE(h.Vm->LeftPlayer(), OpponentSide::Home);
    QCOMPARE(h.Vm->LeftPlayerPenalties(), home);
    QCOMPARE(h.Vm->RightPlayerPenalties(), away);
    QCOMPARE(h.Vm->RightPlayerState(), PenaltySeriesGameControlsState::WaitingResult);
}

void TestPenaltySeriesViewModel::commandsLogAndSend_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("request");
    for (const PenaltySeriesCommandRow &row : PenaltySeriesCommands) {
        // Commands that take a side get one row for Home (1) and one for Away (2). The others get
        // a single row with 0, which the test turns into an empty parameter and the log shows as
        // "-".
        for (int side : row.HasSide ? QList<int>{1, 2} : QList<int>{0}) {
            const QString name = side == 0 ? QStringLiteral("-") : side == 1 ? QStringLiteral("Home") : QStringLiteral("Away");
            // Both %1 markers in the record take the target. A target of FirstShoot with side 2
            // gives "FirstShoot click FutsalPenaltyService FirstShoot Away", while the request
            // gets 4711 for %1 and 2 for %2.
            QTest::addRow("%s %d", row.Command, side)
                << QString::fromLatin1(row.Command) << side
                << QStringLiteral("%1 click FutsalPenaltyService %1 %2").arg(QLatin1String(row.Target), name)
                << QString::fromLatin1(row.Request).replace(QLatin1String("%1"), QStringLiteral("4711")).replace(QLatin1String("%2"), QString::number(side));
        }
    }
}

void TestPenaltySeriesViewModel::commandsLogAndSend()
{
    QFETCH(QString, command);
    QFETCH(int, side);
    QFETCH(QString, record);
    QFETCH(QString, request);
    Harness h(QStringLiteral("futsal.json"), Base());
    QVERIFY(h.Started);
    // Side 0 stands for a command without a side and is passed as an invalid QVariant, not as
    // OpponentSide::Unknown.
    QVERIFY(h.Execute(command.toLatin1().constData(),
                      side ? QVariant::fromValue(static_cast<OpponentSide>(side)) : QVariant()));
    QVERIFY(h.SentCount(1));
    QCOMPARE(h.League->Paths(), QStringList{request});
    QCOMPARE(h.Log->Actions(), QStringList{record});
}

void TestPenaltySeriesViewModel::sideUnknownSendsNothing()
{
    Harness h(QStringLiteral("futsal.json"), Base());
    QVERIFY(h.Started);
    // Each command is run with an unknown side and with no parameter at all. Execute() still has
    // to report success in all six runs; what must be absent is the request and the log entry.
    for (const char *command : {"FirstShootCommand", "GoalPenaltyCommand", "MissPenaltyCommand"}) {
        QVERIFY(h.Execute(command, QVariant::fromValue(OpponentSide::Unknown)));
        QVERIFY(h.Execute(command, QVariant()));
    }
    QVERIFY(h.SentCount(0));
    QVERIFY(h.Log->Actions().isEmpty());
}

void TestPenaltySeriesViewModel::scoreboardOpensThePenaltyBoard()
{
    Harness h(QStringLiteral("futsal.json"), Base());
    QVERIFY(h.Started);
    QVERIFY(h.Execute("ShowScoreboardCommand"));
    QCOMPARE(h.Log->Actions(), QStringList{QStringLiteral("ShowScoreboard click FutsalGame ShowScoreboard 4711")});
    QCOMPARE(h.Shell.Events, QStringList{QStringLiteral("Scoreboard:PenaltyScoreboardView 4711")});
}

// The records every page shares name the page's record, FutsalGame; only the series' own buttons
// name its service.
void TestPenaltySeriesViewModel::sharedRecordsNameTheRecord()
{
    Harness h(QStringLiteral("futsal.json"), Base());
    QVERIFY(h.Started);
    QVERIFY(h.Execute("UndoCommand"));
    // The swap's record ends in "-" where the undo's ends in the game's ID.
    h.Swap();
    QVERIFY(h.Execute("FirstShootCommand", QVariant::fromValue(OpponentSide::Away)));
    {
        // A second page on the same game: its arrival.
        PenaltySeriesGameManageViewModel again(h.Game.get(), {&h.Shell, &h.Session});
        // The second view model borrows the harness's game and session, so it is destroyed here
        // while both are still alive.
        again.Destroy();
    }
    // The entries must come in the order of the steps above. No arrival is expected for the
    // harness's own page, only the one of the second page, and that one is logged under the base
    // class's name.
    QCOMPARE(h.Log->Actions(), (QStringList{QStringLiteral("Undo click FutsalGame Undo 4711"),
                                            QStringLiteral("SwapSides click FutsalGame SwapSides -"),
                                            QStringLiteral("FirstShoot click FutsalPenaltyService FirstShoot Away"),
                                            QStringLiteral("BaseGameManageViewModel navigated_to FutsalGame - 4711")}));
}

// The guiless main creates a QCoreApplication, which is enough because no test here opens a window
// or loads QML.
QTEST_GUILESS_MAIN(TestPenaltySeriesViewModel)
#include "tst_penaltyseriesviewmodel.moc"
