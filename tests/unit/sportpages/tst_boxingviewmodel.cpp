/*
 * Checks the boxing page's view model by setting fields on a live game record and reading back
 * flags, control states and status text, and by executing commands and comparing the request paths
 * and log records that follow. Each test builds a fresh harness from the same base record and
 * stops early if it did not start, so rows share no state and can be reordered. The data functions
 * either spell out their rows or expand the notification and command tables into them.
 */
#include "BoxingTables.h"
#include "../../support/SportViewModelHarness.h"

#include "client/helpers/UI.h"
#include "client/model/data/GameConfig.h"
#include "client/resources/Game.h"
#include "client/resources/games/Boxing.h"
#include "client/viewmodels/games/BoxingGameManageViewModel.h"

using Kelvane::Api::Enums::BoxingGameStatus;
using Kelvane::Api::Enums::BoxingWinType;
using Kelvane::Api::Enums::GameStatus;
using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Client::Model::Data::BoxingGame;
using Kelvane::Client::Model::GameState::BoxingGameControlsState;
using Kelvane::Client::ViewModels::Games::BoxingGameManageViewModel;
namespace Texts = Kelvane::Client::Resources;

namespace {

using Harness = SportViewModelHarness<BoxingGameManageViewModel, BoxingGame>;

// A bout in its first round of two, undecided.
QJsonObject Base()
{
    // Later expectations lean on these values: 4711 turns up in the request paths, and Ruiz and
    // Okafor in the win lines and the swap test. A change here has to be carried over to them.
    return QJsonObject{{"ID", 4711}, {"Type", 9},          {"Status", 2},       {"StatusGame", 20},
                       {"Op1", "Ruiz"}, {"Op2", "Okafor"}, {"StatePlayer1", 0}, {"StatePlayer2", 0},
                       {"Period", 1}};
}

// The order matters twice: the rows pick flags by index, and the test collects the flags that are
// on in this order before comparing whole lists. The strings are also property names read at run
// time; a misspelt one yields an invalid QVariant, which reads as false and looks like a flag that
// is off.
const QStringList Flags = {QStringLiteral("IsStartGameAvailable"),      QStringLiteral("IsPauseAvailable"),
                           QStringLiteral("IsTimeoutAvailable"),        QStringLiteral("IsResumeAvailable"),
                           QStringLiteral("IsCompletePeriodAvailable"), QStringLiteral("IsStartPeriodAvailable")};

// Fills the win template with the winner's name first and the kind of win second. Taking the
// template from the resources keeps the rows free of literal wording.
QString Win(const QString &name, const QString &kind)
{
    return Kelvane::Client::Helpers::UI::Format(Texts::Games::Boxing::Win(), name, kind);
}

} // namespace

// The boxing page's view model on a real boxing record against the scripted league.
class TestBoxingViewModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds tests through the private slots. A slot with the suffix _data runs first and
    // fills the table for the slot of the same name, which then runs once per row.
    void stateFlagsAndStatusLine_data();
    void stateFlagsAndStatusLine();
    void nextRoundUpToTheLastOne_data();
    void nextRoundUpToTheLastOne();
    void resumeOnlyWhileStoppedAndNotComplete_data();
    void resumeOnlyWhileStoppedAndNotComplete();
    void recordChangesAreForwarded_data();
    void recordChangesAreForwarded();
    void swapTwiceRestoresTheSides();
    void commandsLogAndSend_data();
    void commandsLogAndSend();
    void sideUnknownSendsNothing();
    void noBoardToOpen();
};

// The values streamed into a row must follow the order and the exact types of the columns, since
// QFETCH looks a column up by name and checks its type. The one state column serves both sides of
// the screen.
void TestBoxingViewModel::stateFlagsAndStatusLine_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<BoxingGameStatus>("status");
    QTest::addColumn<BoxingWinType>("home");
    QTest::addColumn<BoxingWinType>("away");
    QTest::addColumn<BoxingGameControlsState>("state");
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QString>("statusText");

    using S = BoxingGameStatus;
    using W = BoxingWinType;
    using C = BoxingGameControlsState;
    // Pause, timeout and completing the round. The same three are expected after a win has been
    // entered, because a win alone does not end the bout; the Complete status does.
    const QStringList running = {Flags[1], Flags[2], Flags[4]};
    QTest::newRow("not started") << false << S::Unknown << W::Unknown << W::Unknown << C::None
                                 << QStringList{Flags[0]} << QString();
    QTest::newRow("round running") << false << S::Playing << W::Unknown << W::Unknown << C::Playing << running
                                   << QString();
    QTest::newRow("pause") << false << S::Pause << W::Unknown << W::Unknown << C::None << QStringList{Flags[3]}
                           << Texts::Games::Boxing::Status_Pause();
    QTest::newRow("timeout") << false << S::Timeout << W::Unknown << W::Unknown << C::None << QStringList{Flags[3]}
                             << Texts::Game::Popup_Timeout();
    QTest::newRow("between rounds") << false << S::Break << W::Unknown << W::Unknown << C::None
                                    << QStringList{Flags[5]} << Texts::Games::Boxing::Status_Break();
    // The win takes the controls from both sides, so the state falls from Playing to None while
    // the running flags stay.
    QTest::newRow("home won by knockout, still playing")
        << false << S::Playing << W::KnockOut << W::LoseWithKnockOut << C::None << running
        << Win(QStringLiteral("Ruiz"), Texts::Games::Boxing::Win_Knockout());
    // The other side is left at Unknown here: one side's win is enough to name the winner and to
    // clear both control states.
    QTest::newRow("away won on points") << false << S::Playing << W::Unknown << W::Points << C::None << running
                                        << Win(QStringLiteral("Okafor"), Texts::Games::Boxing::Win_Points());
    QTest::newRow("away won technically") << false << S::Playing << W::Unknown << W::Technical << C::None << running
                                          << Win(QStringLiteral("Okafor"), Texts::Games::Boxing::Win_Technical());
    // The counterpart to the knockout row: a losing value without a win on the other side leaves
    // the controls at Playing and the status line empty.
    QTest::newRow("a loss is no win") << false << S::Playing << W::LoseWithKnockOut << W::Unknown << C::Playing
                                      << running << QString();
    // Completion outranks the rest. Home has won on points and the round is still running, yet the
    // line reports the completed match instead of the win, and no flag is left on.
    QTest::newRow("complete while running") << true << S::Playing << W::Points << W::Unknown << C::None
                                            << QStringList{} << Texts::Game::Popup_MatchComplete();
    // Without completion this state would offer the next round, as the row "between rounds" shows.
    QTest::newRow("complete between rounds") << true << S::Break << W::Unknown << W::Unknown << C::None
                                             << QStringList{} << Texts::Game::Popup_MatchComplete();
}

void TestBoxingViewModel::stateFlagsAndStatusLine()
{
    QFETCH(bool, complete);
    QFETCH(BoxingGameStatus, status);
    QFETCH(BoxingWinType, home);
    QFETCH(BoxingWinType, away);
    QFETCH(BoxingGameControlsState, state);
    QFETCH(QStringList, flags);
    QFETCH(QString, statusText);

    Harness h(QStringLiteral("boxing.json"), Base());
    QVERIFY(h.Started);
    h.Game->setGameStatus(status);
    h.Game->setWinState1(home);
    h.Game->setWinState2(away);
    // Written in both cases, so that a row does not depend on the Status the base record came
    // with.
    h.Game->setStatus(complete ? GameStatus::Complete : GameStatus::Playing);
    QCOMPARE(h.Vm->LeftPlayerState(), state);
    QCOMPARE(h.Vm->RightPlayerState(), state);
    // Gathering the flags that are on and comparing the whole list catches a flag that is on by
    // mistake as well as one that is missing. A paused bout, for example, must give exactly
    // IsResumeAvailable.
    QStringList on;
    for (const QString &flag : Flags)
        if (h.Vm->property(flag.toLatin1().constData()).toBool())
            on << flag;
    QCOMPARE(on, flags);
    QCOMPARE(h.Vm->GameStatusText(), statusText);
}

// The rows sit on both sides of the limit: after round 11 of 12 one more is offered, after round
// 12 none. A count of 0 means that no number of rounds is configured.
void TestBoxingViewModel::nextRoundUpToTheLastOne_data()
{
    QTest::addColumn<int>("round");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<bool>("offered");
    // A configuration without rounds: a bout of twelve.
    QTest::newRow("after the first of twelve") << 1 << 0 << true;
    QTest::newRow("after the eleventh of twelve") << 11 << 0 << true;
    QTest::newRow("after the twelfth") << 12 << 0 << false;
    QTest::newRow("after the eleventh of twelve configured") << 11 << 12 << true;
    QTest::newRow("after the twelfth of twelve configured") << 12 << 12 << false;
    QTest::newRow("after the third of four") << 3 << 4 << true;
    QTest::newRow("after the last of four") << 4 << 4 << false;
    // Round 5 of 4 tells "less than" from "not equal": a test for inequality would still offer a
    // round here.
    QTest::newRow("past the last of four") << 5 << 4 << false;
}

// Between rounds the next one is offered up to the bout's last round; after it, nothing but the
// completion of the bout is left.
void TestBoxingViewModel::nextRoundUpToTheLastOne()
{
    QFETCH(int, round);
    QFETCH(int, rounds);
    QFETCH(bool, offered);
    Harness h(QStringLiteral("boxing.json"), Base());
    QVERIFY(h.Started);
    // QVERIFY leaves the test on failure, so the pointer is not dereferenced below when it is
    // null.
    QVERIFY(h.Game->Config());
    h.Game->Config()->setPeriodsCount(rounds);
    h.Game->setPeriod(round);
    // The next round is offered in the break between rounds; with the status left at Playing the
    // flag would be off for any round number.
    h.Game->setGameStatus(BoxingGameStatus::Break);
    QCOMPARE(h.Vm->IsStartPeriodAvailable(), offered);
    // A bout of one round configured: the configuration raises the offer, now gone.
    QCOMPARE(h.Raised([&] { h.Game->Config()->setPeriodsCount(1); }, {QStringLiteral("IsStartPeriodAvailable")}),
             (QStringList{QStringLiteral("IsStartPeriodAvailable")}));
    // With one round configured, no round in the table lies below the limit. The signal just
    // checked is expected even where the offer was already off, as after round 12 of 12: it
    // follows the change of configuration, not a change of the flag's value.
    QVERIFY(!h.Vm->IsStartPeriodAvailable());
}

// Both stopped states are paired with an open and a completed bout, which shows that completion
// withdraws the offer in either of them.
void TestBoxingViewModel::resumeOnlyWhileStoppedAndNotComplete_data()
{
    QTest::addColumn<BoxingGameStatus>("status");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("resume");
    using S = BoxingGameStatus;
    QTest::newRow("paused") << S::Pause << false << true;
    QTest::newRow("timeout") << S::Timeout << false << true;
    QTest::newRow("paused, complete") << S::Pause << true << false;
    QTest::newRow("timeout, complete") << S::Timeout << true << false;
    QTest::newRow("running") << S::Playing << false << false;
    QTest::newRow("between rounds") << S::Break << false << false;
    QTest::newRow("not started") << S::Unknown << false << false;
}

void TestBoxingViewModel::resumeOnlyWhileStoppedAndNotComplete()
{
    QFETCH(BoxingGameStatus, status);
    QFETCH(bool, complete);
    QFETCH(bool, resume);
    Harness h(QStringLiteral("boxing.json"), Base());
    QVERIFY(h.Started);
    h.Game->setGameStatus(status);
    h.Game->setStatus(complete ? GameStatus::Complete : GameStatus::Playing);
    QCOMPARE(h.Vm->IsResumeAvailable(), resume);
}

// The table keeps the expected names in one comma-separated string. Splitting an empty string
// gives a list with one empty entry, not an empty list.
void TestBoxingViewModel::recordChangesAreForwarded_data()
{
    QTest::addColumn<QString>("recordName");
    QTest::addColumn<QStringList>("raised");
    for (const NotificationRow &row : BoxingNotifications)
        QTest::newRow(row.RecordName) << QString::fromLatin1(row.RecordName)
                                      << QString::fromLatin1(row.Raised).split(QLatin1Char(','));
}

void TestBoxingViewModel::recordChangesAreForwarded()
{
    QFETCH(QString, recordName);
    QFETCH(QStringList, raised);
    Harness h(QStringLiteral("boxing.json"), Base());
    QVERIFY(h.Started);
    // The names to watch for: the six flags plus both control states and the status line. The
    // comparison with the row is sensitive to order.
    QStringList own = Flags;
    own << QStringLiteral("LeftPlayerState") << QStringLiteral("RightPlayerState") << QStringLiteral("GameStatusText");
    QCOMPARE(h.Raised([&] { h.Raise(recordName); }, own), raised);
}

void TestBoxingViewModel::swapTwiceRestoresTheSides()
{
    Harness h(QStringLiteral("boxing.json"), Base());
    QVERIFY(h.Started);
    QCOMPARE(h.Vm->LeftPlayerName(), QStringLiteral("Ruiz"));
    const QStringList states = {"LeftPlayerState", "RightPlayerState"};
    // Checks the number of signals and leaves their order open. Both states read Playing before
    // and after the swap, so the signals are expected although the values stay the same.
    QCOMPARE(h.Raised([&] { h.Swap(); }, states).size(), 2);
    QCOMPARE(h.Vm->LeftPlayer(), OpponentSide::Away);
    QCOMPARE(h.Vm->LeftPlayerName(), QStringLiteral("Okafor"));
    QCOMPARE(h.Vm->LeftPlayerState(), BoxingGameControlsState::Playing);
    h.Swap();
    QCOMPARE(h.Vm->LeftPlayer(), OpponentSide::Home);
    QCOMPARE(h.Vm->RightPlayerName(), QStringLiteral("Okafor"));
}

// Turns each table entry into one row, or into two when the command takes a side. Side 0 stands
// for "no side"; 1 and 2 are later cast to OpponentSide.
void TestBoxingViewModel::commandsLogAndSend_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("request");
    for (const BoxingCommandRow &row : BoxingCommands) {
        for (int side : row.HasSide ? QList<int>{1, 2} : QList<int>{0}) {
            // Side 0 also ends up as "Away" here, so the Parameter of a command without a side
            // must not contain %2.
            const QString name = side == 1 ? QStringLiteral("Home") : QStringLiteral("Away");
            QString param = QString::fromLatin1(row.Parameter).replace(QLatin1String("%2"), name);
            // The two-argument arg() replaces in a single pass, so Target fills both places marked
            // %1 and a percent sign inside the parameter is not expanded again. In the request %1
            // becomes the game's ID and %3 the side's number. The side in the row's label keeps
            // the two rows of one command apart.
            QTest::addRow("%s %d", row.Command, side)
                << QString::fromLatin1(row.Command) << side
                << QStringLiteral("%1 click BoxingGame %1 %2").arg(QLatin1String(row.Target),
                                                                   param.isEmpty() ? QStringLiteral("-") : param)
                << QString::fromLatin1(row.Request).replace(QLatin1String("%1"), QStringLiteral("4711"))
                       .replace(QLatin1String("%3"), QString::number(side));
        }
    }
}

void TestBoxingViewModel::commandsLogAndSend()
{
    QFETCH(QString, command);
    QFETCH(int, side);
    QFETCH(QString, record);
    QFETCH(QString, request);
    Harness h(QStringLiteral("boxing.json"), Base());
    QVERIFY(h.Started);
    QVERIFY(h.Execute(command.toLatin1().constData(),
                      side ? QVariant::fromValue(static_cast<OpponentSide>(side)) : QVariant()));
    QVERIFY(h.SentCount(1));
    // Comparing with a list of one entry also fails on a second request; the log is held to a
    // single record in the same way.
    QCOMPARE(h.League->Paths(), QStringList{request});
    QCOMPARE(h.Log->Actions(), QStringList{record});
}

// The commands are listed by hand, so a new command that takes a side has to be added here as
// well.
void TestBoxingViewModel::sideUnknownSendsNothing()
{
    Harness h(QStringLiteral("boxing.json"), Base());
    QVERIFY(h.Started);
    for (const char *command : {"OnePointCommand", "TwoPointCommand", "FivePointCommand", "KnockOutCommand"}) {
        // Execute still has to report success: the command runs and then does nothing. An explicit
        // Unknown and an empty argument must end the same way.
        QVERIFY(h.Execute(command, QVariant::fromValue(OpponentSide::Unknown)));
        QVERIFY(h.Execute(command, QVariant()));
    }
    QVERIFY(h.SentCount(0));
    QVERIFY(h.Log->Actions().isEmpty());
}

// The command can be executed, but the shell must record no event.
void TestBoxingViewModel::noBoardToOpen()
{
    Harness h(QStringLiteral("boxing.json"), Base());
    QVERIFY(h.Started);
    QVERIFY(h.Execute("ShowScoreboardCommand"));
    QVERIFY(h.Shell.Events.isEmpty());
}

// Runs the tests on a QCoreApplication, without a display. The .moc include below is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestBoxingViewModel)
#include "tst_boxingviewmodel.moc"
