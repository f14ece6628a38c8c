/*
 * Checks the kabaddi page's view model against a live game record: which controls, flags, raid
 * markers and texts follow from the game's status, raid state and attacker, and which requests and
 * log records its commands cause. Each test starts a fresh harness on the same base record,
 * changes the record or executes a command, and reads the result from the view model, the league,
 * the log or the shell. Left and right on the screen mean home and away until a swap, which
 * several tests use to show that values move with their side. Ending a period early takes a longer
 * path, since a confirmation has to be answered before anything is sent.
 */
#include "KabaddiTables.h"
#include "../../support/SportViewModelHarness.h"

#include "client/resources/Game.h"
#include "client/resources/games/Kabaddi.h"
#include "client/viewmodels/games/KabaddiGameManageViewModel.h"

#include <QLocale>

using Kelvane::Api::Enums::GameStatus;
using Kelvane::Api::Enums::KabaddiGameStatus;
using Kelvane::Api::Enums::KabaddiState;
using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Client::Model::Data::KabaddiGame;
using Kelvane::Client::Model::GameState::KabaddiGameControlsState;
using Kelvane::Client::ViewModels::Games::KabaddiGameManageViewModel;
namespace Texts = Kelvane::Client::Resources;

namespace {

using Harness = SportViewModelHarness<KabaddiGameManageViewModel, KabaddiGame>;

// A kabaddi game one minute into its first period of 20, between raids after a home raid.
QJsonObject Base()
{
    // The tests depend on these values. The player counts differ, 7 against 5, so that a swap
    // shows in them, and 60 seconds played of 20 minutes make an early end of the period, which is
    // what brings up the confirmation.
    return QJsonObject{{"ID", 4711},          {"Type", 6601},       {"Status", 2},         {"StatusGame", 20},
                       {"StatusRulePlay", 3}, {"ServePlayer", 1},   {"CountPlayers1", 7},  {"CountPlayers2", 5},
                       {"Period", 1},         {"Time", 60},
                       {"Config", QJsonObject{{"TimeDirection", 1}, {"PeriodDuration", 20}, {"CountPeriods", 2}}}};
}

// The expected lists must keep this order, because the test collects the flags that are on by
// walking through this list. The data function gives each index a name, so moving an entry here
// means changing the index there.
const QStringList Flags = {QStringLiteral("IsStartGameAvailable"),  QStringLiteral("IsStartPeriodAvailable"),
                           QStringLiteral("IsResumeGameAvailable"), QStringLiteral("IsTimeoutAvailable"),
                           QStringLiteral("IsPauseAvailable"),      QStringLiteral("IsCompletePeriodAvailable"),
                           QStringLiteral("IsRemovePlayerAvailable")};

} // namespace

// The kabaddi page's view model on a real kabaddi record against the scripted league.
class TestKabaddiViewModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statesFlagsAndStatusLine_data();
    void statesFlagsAndStatusLine();
    void attackMarkersAndTimers_data();
    void attackMarkersAndTimers();
    void recordChangesAreForwarded_data();
    void recordChangesAreForwarded();
    void swapTwiceRestoresTheSides();
    void commandsLogAndSend_data();
    void commandsLogAndSend();
    void sideUnknownSendsNothing();
    void earlyPeriodEndIsConfirmed_data();
    void earlyPeriodEndIsConfirmed();
};

// Each row sets four record fields and states what both sides, the flags and the status line must
// show. The columns home and away are compared with the left and right controls, which holds
// because the sides are not swapped here.
void TestKabaddiViewModel::statesFlagsAndStatusLine_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<KabaddiGameStatus>("status");
    QTest::addColumn<KabaddiState>("state");
    QTest::addColumn<OpponentSide>("attacker");
    QTest::addColumn<KabaddiGameControlsState>("home");
    QTest::addColumn<KabaddiGameControlsState>("away");
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QString>("statusText");

    using S = KabaddiGameStatus;
    using K = KabaddiState;
    using C = KabaddiGameControlsState;
    const OpponentSide none = OpponentSide::Unknown, home = OpponentSide::Home, away = OpponentSide::Away;
    // A player leaves or comes back between the start and the end of the game only.
    const QString start = Flags[0], startPeriod = Flags[1], resume = Flags[2], timeout = Flags[3], pause = Flags[4],
                  complete = Flags[5], removal = Flags[6];
    QTest::newRow("waiting for start") << false << S::WaitingForStart << K::WaitingForFirstAttack << none << C::None
                                       << C::None << QStringList{start} << Texts::Game::Popup_WaitingForStart();
    // With no attacker chosen both sides show WaitingAttack, as either of them may raid first.
    QTest::newRow("before the first raid") << false << S::Playing << K::WaitingForFirstAttack << none
                                           << C::WaitingAttack << C::WaitingAttack << QStringList{complete, removal} << QString();
    // Choosing home keeps WaitingAttack on that side and clears the other. The flags stay as they
    // were, because the raid has not begun.
    QTest::newRow("first raid side chosen") << false << S::Playing << K::WaitingForFirstAttack << home
                                            << C::WaitingAttack << C::None << QStringList{complete, removal} << QString();
    // During a raid, timeout, pause and the end of the period are all withheld; taking a player
    // off remains possible.
    QTest::newRow("home raiding") << false << S::Playing << K::Attack << home << C::InAttack << C::None
                                  << QStringList{removal} << QString();
    // The side that has just raided shows WaitingOpponentAttackResults and its opponent
    // WaitingAttackResults. The next row mirrors this for an away raid.
    QTest::newRow("after a home raid") << false << S::Playing << K::WaitingForAttack << home
                                       << C::WaitingOpponentAttackResults << C::WaitingAttackResults
                                       << QStringList{timeout, pause, complete, removal} << QString();
    QTest::newRow("after an away raid") << false << S::Playing << K::WaitingForAttack << away
                                        << C::WaitingAttackResults << C::WaitingOpponentAttackResults
                                        << QStringList{timeout, pause, complete, removal} << QString();
    // Stopping a raid clears the controls on both sides. The period may be ended again, but
    // timeout and pause do not come back until the state is WaitingForAttack.
    QTest::newRow("raid stopped") << false << S::Playing << K::StopAttack << home << C::None << C::None
                                  << QStringList{complete, removal} << QString();
    QTest::newRow("pause") << false << S::Pause << K::WaitingForAttack << home << C::None << C::None
                           << QStringList{resume, removal} << Texts::Game::Popup_MatchPaused();
    // Both kinds of pause must look the same on the page: same flags, same text, no controls.
    QTest::newRow("pause without block") << false << S::PauseWithoutBlock << K::WaitingForAttack << home << C::None
                                         << C::None << QStringList{resume, removal} << Texts::Game::Popup_MatchPaused();
    QTest::newRow("timeout") << false << S::Timeout << K::WaitingForAttack << away << C::None << C::None
                             << QStringList{resume, removal} << Texts::Game::Popup_Timeout();
    // The status line shows the resource text in capitals. Converting it with the C locale keeps
    // the expected value independent of the machine's language settings.
    QTest::newRow("period break") << false << S::Break << K::WaitingForAttack << home << C::None << C::None
                                  << QStringList{startPeriod, removal}
                                  << QLocale::c().toUpper(Texts::Games::Kabaddi::Status_PeriodBreak());
    // The end of the period's time does not close the period by itself: controls and flags are the
    // same as after a home raid in running play, and completing the period is still a step of its
    // own.
    QTest::newRow("period time up") << false << S::PeriodEnd << K::WaitingForAttack << home
                                    << C::WaitingOpponentAttackResults << C::WaitingAttackResults
                                    << QStringList{timeout, pause, complete, removal} << QString();
    // The status is still Pause, which would otherwise offer resuming and removing a player.
    // Completion turns off both and replaces the pause text.
    QTest::newRow("complete") << true << S::Pause << K::WaitingForAttack << home << C::None << C::None
                              << QStringList{} << Texts::Game::Popup_MatchComplete();
}

void TestKabaddiViewModel::statesFlagsAndStatusLine()
{
    QFETCH(bool, complete);
    QFETCH(KabaddiGameStatus, status);
    QFETCH(KabaddiState, state);
    QFETCH(OpponentSide, attacker);
    QFETCH(KabaddiGameControlsState, home);
    QFETCH(KabaddiGameControlsState, away);
    QFETCH(QStringList, flags);
    QFETCH(QString, statusText);

    Harness h(QStringLiteral("kabaddi.json"), Base());
    QVERIFY(h.Started);
    // Status, raid state and attacker are all written in each row, so nothing from the base
    // record's raid leaks into the expectation.
    h.Game->setGameStatus(status);
    h.Game->setState(state);
    h.Game->setAttackPlayer(attacker);
    h.Game->setStatus(complete ? GameStatus::Complete : GameStatus::Playing);
    QCOMPARE(h.Vm->LeftPlayerControlsState(), home);
    QCOMPARE(h.Vm->RightPlayerControlsState(), away);
    // Collected in the order of Flags and compared as a whole, so a flag that is on without being
    // expected fails the row too.
    QStringList on;
    for (const QString &flag : Flags)
        if (h.Vm->property(flag.toLatin1().constData()).toBool())
            on << flag;
    QCOMPARE(on, flags);
    QCOMPARE(h.Vm->GameStatusText(), statusText);
    // The period's label: the period in play, and once the game is over, that it is complete.
    QCOMPARE(h.Vm->PeriodName(), complete ? Texts::Game::GameStatus_Complete()
                                          : Texts::Games::Kabaddi::Status_Period().replace(QStringLiteral("{0}"), QStringLiteral("1")));
}

// Separates two rules that look alike: the marker follows the attacker, while the timer also needs
// a raid in progress. Between raids the away side therefore keeps its marker but shows no timer.
void TestKabaddiViewModel::attackMarkersAndTimers_data()
{
    QTest::addColumn<KabaddiState>("state");
    QTest::addColumn<OpponentSide>("attacker");
    QTest::addColumn<bool>("leftMarker");
    QTest::addColumn<bool>("rightMarker");
    QTest::addColumn<bool>("leftTimer");
    QTest::addColumn<bool>("rightTimer");
    QTest::newRow("home raiding") << KabaddiState::Attack << OpponentSide::Home << true << false << true << false;
    QTest::newRow("away raiding") << KabaddiState::Attack << OpponentSide::Away << false << true << false << true;
    QTest::newRow("between raids") << KabaddiState::WaitingForAttack << OpponentSide::Away << false << true << false
                                   << false;
    QTest::newRow("no raider") << KabaddiState::WaitingForFirstAttack << OpponentSide::Unknown << false << false
                               << false << false;
}

void TestKabaddiViewModel::attackMarkersAndTimers()
{
    QFETCH(KabaddiState, state);
    QFETCH(OpponentSide, attacker);
    QFETCH(bool, leftMarker);
    QFETCH(bool, rightMarker);
    QFETCH(bool, leftTimer);
    QFETCH(bool, rightTimer);
    Harness h(QStringLiteral("kabaddi.json"), Base());
    QVERIFY(h.Started);
    // The game status is left as the base record sets it; only the raid state and the attacker
    // vary here.
    h.Game->setState(state);
    h.Game->setAttackPlayer(attacker);
    QCOMPARE(h.Vm->IsLeftPlayerInAttack(), leftMarker);
    QCOMPARE(h.Vm->IsRightPlayerInAttack(), rightMarker);
    QCOMPARE(h.Vm->IsLeftPlayerAttackTimerVisible(), leftTimer);
    QCOMPARE(h.Vm->IsRightPlayerAttackTimerVisible(), rightTimer);
    // On the other screen sides after a swap.
    h.Swap();
    // After the swap the left side shows what was expected on the right and the other way round.
    // One marker and one timer are checked crosswise: with home raiding, the left marker goes off
    // and the right timer comes on.
    QCOMPARE(h.Vm->IsLeftPlayerInAttack(), rightMarker);
    QCOMPARE(h.Vm->IsRightPlayerAttackTimerVisible(), leftTimer);
}

// Expands the notification table into rows: the record's property name serves as the label and as
// input, and the comma-separated names become the list of expected signals.
void TestKabaddiViewModel::recordChangesAreForwarded_data()
{
    QTest::addColumn<QString>("recordName");
    QTest::addColumn<QStringList>("raised");
    for (const NotificationRow &row : KabaddiNotifications)
        QTest::newRow(row.RecordName) << QString::fromLatin1(row.RecordName)
                                      << QString::fromLatin1(row.Raised).split(QLatin1Char(','));
}

void TestKabaddiViewModel::recordChangesAreForwarded()
{
    QFETCH(QString, recordName);
    QFETCH(QStringList, raised);
    Harness h(QStringLiteral("kabaddi.json"), Base());
    QVERIFY(h.Started);
    // Sixteen names are watched: the seven flags and the nine properties added below. A property
    // that newly depends on the record has to be added here before a table row can expect it.
    QStringList own = Flags;
    own << "LeftPlayerControlsState" << "RightPlayerControlsState" << "LeftPlayersInGameCount"
        << "RightPlayersInGameCount" << "IsLeftPlayerInAttack" << "IsRightPlayerInAttack"
        << "IsLeftPlayerAttackTimerVisible" << "IsRightPlayerAttackTimerVisible" << "GameStatusText";
    // Raises a change of the named record property without setting a new value, so what is tested
    // is the forwarding and not the calculation behind it. The order of the names counts.
    QCOMPARE(h.Raised([&] { h.Raise(recordName); }, own), raised);
}

void TestKabaddiViewModel::swapTwiceRestoresTheSides()
{
    Harness h(QStringLiteral("kabaddi.json"), Base());
    QVERIFY(h.Started);
    QCOMPARE(h.Vm->LeftPlayersInGameCount(), 7);
    QCOMPARE(h.Vm->RightPlayersInGameCount(), 5);
    // The base record stands after a home raid, so home, on the left, shows the state of the side
    // that has just attacked.
    QCOMPARE(h.Vm->LeftPlayerControlsState(), KabaddiGameControlsState::WaitingOpponentAttackResults);

    // These properties depend on which side is on the left, so a swap has to announce each one
    // even if its value happens to stay the same, as with the two timers, which are off on both
    // sides between raids.
    const QStringList sides = {"LeftPlayerControlsState", "RightPlayerControlsState", "LeftPlayersInGameCount",
                               "RightPlayersInGameCount", "IsLeftPlayerInAttack", "IsRightPlayerInAttack",
                               "IsLeftPlayerAttackTimerVisible", "IsRightPlayerAttackTimerVisible"};
    QStringList raised = h.Raised([&] { h.Swap(); }, sides);
    // Both lists are sorted because the order of the signals does not matter here. Sorting keeps
    // duplicates, so a repeated name would still make the lists differ.
    raised.sort();
    QStringList expected = sides;
    expected.sort();
    QCOMPARE(raised, expected);
    QCOMPARE(h.Vm->LeftPlayersInGameCount(), 5);
    QCOMPARE(h.Vm->LeftPlayerControlsState(), KabaddiGameControlsState::WaitingAttackResults);
    QCOMPARE(h.Vm->RightPlayerControlsState(), KabaddiGameControlsState::WaitingOpponentAttackResults);
    // The marker has moved to the right together with the home side, which remains the attacker.
    QVERIFY(h.Vm->IsRightPlayerInAttack());

    // The second swap must bring back the first arrangement: 7 players, the home side and its
    // marker on the left.
    h.Swap();
    QCOMPARE(h.Vm->LeftPlayer(), OpponentSide::Home);
    QCOMPARE(h.Vm->LeftPlayersInGameCount(), 7);
    QCOMPARE(h.Vm->RightPlayerControlsState(), KabaddiGameControlsState::WaitingAttackResults);
    QVERIFY(h.Vm->IsLeftPlayerInAttack());
}

// Commands with a side give two rows, the others a single row with side 0, which the log record
// shows as a dash.
void TestKabaddiViewModel::commandsLogAndSend_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("request");
    for (const KabaddiCommandRow &row : KabaddiCommands) {
        for (int side : row.HasSide ? QList<int>{1, 2} : QList<int>{0}) {
            const QString name = side == 0 ? QStringLiteral("-") : side == 1 ? QStringLiteral("Home") : QStringLiteral("Away");
            // The record is put together from Member, Target and side in a single pass of arg().
            // In the request %1 is the game's ID and %2 the side's number, so for side 2 a %2
            // turns into 2.
            QTest::addRow("%s %d", row.Command, side)
                << QString::fromLatin1(row.Command) << side
                << QStringLiteral("%1 click KabaddiGame %2 %3").arg(QLatin1String(row.Member), QLatin1String(row.Target), name)
                << QString::fromLatin1(row.Request).replace(QLatin1String("%1"), QStringLiteral("4711")).replace(QLatin1String("%2"), QString::number(side));
        }
    }
}

void TestKabaddiViewModel::commandsLogAndSend()
{
    QFETCH(QString, command);
    QFETCH(int, side);
    QFETCH(QString, record);
    QFETCH(QString, request);
    Harness h(QStringLiteral("kabaddi.json"), Base());
    QVERIFY(h.Started);
    // Side 0 is passed as an empty QVariant, the form a command without a side receives; 1 and 2
    // travel as OpponentSide values.
    QVERIFY(h.Execute(command.toLatin1().constData(),
                      side ? QVariant::fromValue(static_cast<OpponentSide>(side)) : QVariant()));
    QVERIFY(h.SentCount(1));
    QCOMPARE(h.League->Paths(), QStringList{request});
    QCOMPARE(h.Log->Actions(), QStringList{record});
}

// Takes its commands from the table, so a new entry marked HasSide is covered without a change
// here.
void TestKabaddiViewModel::sideUnknownSendsNothing()
{
    Harness h(QStringLiteral("kabaddi.json"), Base());
    QVERIFY(h.Started);
    for (const KabaddiCommandRow &row : KabaddiCommands) {
        // For a command without a side the empty argument is the normal call, which would send its
        // request and spoil the count of zero below.
        if (!row.HasSide)
            continue;
        QVERIFY(h.Execute(row.Command, QVariant::fromValue(OpponentSide::Unknown)));
        QVERIFY(h.Execute(row.Command, QVariant()));
    }
    // Checked once after the loop, so a single request or log record from any of the calls fails
    // the test.
    QVERIFY(h.SentCount(0));
    QVERIFY(h.Log->Actions().isEmpty());
}

// Declining sends nothing but still leaves its own log record, so the two rows differ in both the
// calls and the last line of the log.
void TestKabaddiViewModel::earlyPeriodEndIsConfirmed_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("answerRecord");
    QTest::newRow("yes") << true << QStringList{"kabaddi/break?gameID=4711"}
                         << "OnPeriodBreakBeforeTimeEnds period_break_confirmed KabaddiGame - -";
    QTest::newRow("no") << false << QStringList{}
                        << "OnPeriodBreakBeforeTimeEnds period_break_cancelled KabaddiGame - -";
}

void TestKabaddiViewModel::earlyPeriodEndIsConfirmed()
{
    QFETCH(bool, yes);
    QFETCH(QStringList, calls);
    QFETCH(QString, answerRecord);
    Harness h(QStringLiteral("kabaddi.json"), Base());
    QVERIFY(h.Started);
    // One minute of twenty played: the service holds the break back and asks.
    QVERIFY(h.Execute("CompletePeriodCommand"));
    // One dialog is open and no request has gone out: the break waits for the answer.
    QCOMPARE(h.Shell.OpenCount(), 1);
    QVERIFY(h.SentCount(0));
    QVERIFY(h.Shell.Answer(QStringLiteral("PeriodComplete"), yes));
    // One request after yes, none after no. Taking the count from the row lets both answers share
    // the same steps.
    QVERIFY(h.SentCount(calls.size()));
    QCOMPARE(h.League->Paths(), calls);
    // The log must show the order of events: the click, the question about the early end, then the
    // answer.
    QCOMPARE(h.Log->Actions(),
             (QStringList{QStringLiteral("CompletePeriod click KabaddiGame CompletePeriod -"),
                          QStringLiteral("OnPeriodBreakBeforeTimeEnds period_break_before_time KabaddiGame - -"),
                          answerRecord}));
}

QTEST_GUILESS_MAIN(TestKabaddiViewModel)
#include "tst_kabaddiviewmodel.moc"
