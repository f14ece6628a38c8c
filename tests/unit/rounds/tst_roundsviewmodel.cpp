/*
 * Checks the view model of a game in rounds without a page, against a league and an action log
 * supplied by the fixture. The slots work in data pairs: a table gives the state or command, and
 * the slot of the same name applies it and compares the outcome. One pair sets the game's two
 * statuses and reads the flags and status line, one follows property names from the game to the
 * view model, and one runs commands and compares the request path and log record. The last slot
 * swaps the sides twice and checks names and requests together.
 */
#include "../../support/SportViewModelHarness.h"

#include "client/commands/ICommand.h"
#include "client/resources/Game.h"
#include "client/viewmodels/games/RoundsGameManageViewModel.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Kelvane::Api::Enums::GameStatus;
using Kelvane::Api::Enums::RoundsGameStatus;
using Kelvane::Client::Commands::ICommand;
using Kelvane::Client::Model::Data::RoundsGame;
using Kelvane::Client::Model::GameState::RoundsGameControlsState;
using Kelvane::Client::ViewModels::Games::GameManageContext;
using Kelvane::Client::ViewModels::Games::RoundsGameManageViewModel;
namespace Texts = Kelvane::Client::Resources;

namespace {

// A game in rounds before its start.
QJsonObject Base()
{
    // The ID 4711 returns in the expected request paths, and Op1 is the name the swap test expects
    // on the left. Ticker is a JSON null, not a missing key.
    return QJsonObject{{"ID", 4711},      {"Op1", "Night Owls"}, {"Op2", "Storm Riders"}, {"Status", 2},
                       {"StatusGame", 0}, {"Period", 1},         {"Score", "0:0|1"},         {"XChatId", 0},
                       {"CountXMsg", 0},  {"Ticker", QJsonValue()}};
}

} // namespace

// QObject has to stay the first base, as moc requires it. The fixture is a protected base, so the
// slots use its members directly while they stay out of the class's public interface.
class TestRoundsViewModel : public QObject, protected SportViewModelFixture<RoundsGameManageViewModel, RoundsGame>
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init before each data row, not once per slot, so a swap or status left by one
    // row does not reach the next.
    void init();
    void cleanup();

    void flagsStateAndStatusLine_data();
    void flagsStateAndStatusLine();
    void recordChangesAreForwarded_data();
    void recordChangesAreForwarded();
    void commandsLogAndCallTheService_data();
    void commandsLogAndCallTheService();
    void swapTwiceRestoresTheSidesOfTheButtons();

};

void TestRoundsViewModel::init()
{
    Start(QStringLiteral("rounds.json"), Base());
}

// Runs after a failed row too, because a failing QCOMPARE just returns from the slot.
void TestRoundsViewModel::cleanup()
{
    Stop();
}

void TestRoundsViewModel::flagsStateAndStatusLine_data()
{
    // The first two columns are the input, the other five the expected result. Names and types
    // must match the QFETCH lines, which look the columns up by name at run time.
    QTest::addColumn<bool>("complete");
    QTest::addColumn<RoundsGameStatus>("status");
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("resume");
    QTest::addColumn<bool>("maps");
    QTest::addColumn<RoundsGameControlsState>("controls");
    QTest::addColumn<QString>("line");

    using S = RoundsGameControlsState;
    const QString none = QStringLiteral("");
    QTest::newRow("waiting for the start") << false << RoundsGameStatus::WaitForStart << true << false << false << S::None << none;
    QTest::newRow("playing") << false << RoundsGameStatus::Playing << false << false << true << S::Playing << none;
    // A running timeout is the one row that offers resume, and it hides the maps panel. The same
    // status in a complete game gives the reverse: no resume, maps shown, and the completion text
    // in place of the timeout text.
    QTest::newRow("timeout") << false << RoundsGameStatus::Timeout << false << true << false << S::None << Texts::Game::Popup_Timeout();
    // An unknown rounds status expects the same values as Playing, so a status the client cannot
    // map still leaves the controls usable.
    QTest::newRow("unknown status plays") << false << RoundsGameStatus::Unknown << false << false << true << S::Playing << none;
    QTest::newRow("complete in play") << true << RoundsGameStatus::Playing << false << false << true << S::None << Texts::Game::Popup_MatchComplete();
    QTest::newRow("complete in a timeout") << true << RoundsGameStatus::Timeout << false << false << true << S::None << Texts::Game::Popup_MatchComplete();
    // The start button does not look at the completion.
    QTest::newRow("complete before the start") << true << RoundsGameStatus::WaitForStart << true << false << false << S::None << Texts::Game::Popup_MatchComplete();
}

void TestRoundsViewModel::flagsStateAndStatusLine()
{
    QFETCH(bool, complete);
    QFETCH(RoundsGameStatus, status);
    QFETCH(bool, start);
    QFETCH(bool, resume);
    QFETCH(bool, maps);
    QFETCH(RoundsGameControlsState, controls);
    QFETCH(QString, line);

    // Two separate statuses: Status carries the completion, GameStatus the phase within the
    // rounds. Both are set before the first read, since the flags depend on the pair.
    m_game->setStatus(complete ? GameStatus::Complete : GameStatus::Playing);
    m_game->setGameStatus(status);
    QCOMPARE(m_vm->IsStartGameAvailable(), start);
    QCOMPARE(m_vm->IsResumeGameAvailable(), resume);
    QCOMPARE(m_vm->IsMapsPanelAvailable(), maps);
    QCOMPARE(m_vm->GameControlsState(), controls);
    QCOMPARE(m_vm->GameStatusText(), line);
}

void TestRoundsViewModel::recordChangesAreForwarded_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QStringList>("raised");

    QTest::newRow("waiting for the start") << "IsWaitingForStart" << QStringList{"GameControlsState"};
    QTest::newRow("rounds status") << "GameStatus"
                                   << QStringList{"GameStatusText", "IsResumeGameAvailable", "IsStartGameAvailable",
                                                  "IsMapsPanelAvailable", "GameControlsState"};
    QTest::newRow("completion") << "IsComplete" << QStringList{"GameStatusText", "GameControlsState"};
    // The empty list is an expectation too: a new map must raise nothing on the view model.
    QTest::newRow("a new map") << "Period" << QStringList{};
}

void TestRoundsViewModel::recordChangesAreForwarded()
{
    QFETCH(QString, property);
    QFETCH(QStringList, raised);

    // The spy is attached after init has started the fixture, so notifications from loading are
    // not in its list.
    QSignalSpy spy(m_vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    Raise(property);
    // List equality covers order and number, so a name raised twice or in another order than the
    // table's fails the row.
    QCOMPARE(Names(spy), raised);
}

void TestRoundsViewModel::commandsLogAndCallTheService_data()
{
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("path");
    // The last word of a record is the side the action was for, or a dash when the command has
    // none. It must agree with the path: Home goes with nomPlayer=1, Away with nomPlayer=2.
    QTest::addColumn<QString>("record");

    QTest::newRow("start") << false << "StartGameCommand" << "rounds/start?gameID=4711" << "StartGame click RoundsGame StartGame -";
    QTest::newRow("resume") << false << "ResumeGameCommand" << "rounds/resume?gameID=4711" << "Resume click RoundsGame Resume -";
    QTest::newRow("draw") << false << "DrawCommand" << "rounds/draw?gameID=4711" << "Draw click RoundsGame Draw -";
    QTest::newRow("left point") << false << "LeftPlayerPointCommand" << "rounds/point?gameID=4711&nomPlayer=1" << "Point click RoundsGame Point Home";
    QTest::newRow("right point") << false << "RightPlayerPointCommand" << "rounds/point?gameID=4711&nomPlayer=2" << "Point click RoundsGame Point Away";
    QTest::newRow("left timeout") << false << "LeftPlayerTimeoutCommand" << "rounds/timeout?gameID=4711&nomPlayer=1" << "Timeout click RoundsGame Timeout Home";
    QTest::newRow("right timeout") << false << "RightPlayerTimeoutCommand" << "rounds/timeout?gameID=4711&nomPlayer=2" << "Timeout click RoundsGame Timeout Away";
    // Swapped, the left buttons act for the away side shown there.
    QTest::newRow("left point, swapped") << true << "LeftPlayerPointCommand" << "rounds/point?gameID=4711&nomPlayer=2" << "Point click RoundsGame Point Away";
    QTest::newRow("right point, swapped") << true << "RightPlayerPointCommand" << "rounds/point?gameID=4711&nomPlayer=1" << "Point click RoundsGame Point Home";
    QTest::newRow("left timeout, swapped") << true << "LeftPlayerTimeoutCommand" << "rounds/timeout?gameID=4711&nomPlayer=2" << "Timeout click RoundsGame Timeout Away";
    QTest::newRow("right timeout, swapped") << true << "RightPlayerTimeoutCommand" << "rounds/timeout?gameID=4711&nomPlayer=1" << "Timeout click RoundsGame Timeout Home";
}

void TestRoundsViewModel::commandsLogAndCallTheService()
{
    QFETCH(bool, swapped);
    QFETCH(QString, command);
    QFETCH(QString, path);
    QFETCH(QString, record);

    if (swapped)
        Execute("RotateGameCommand");
    // Drops whatever the swap logged, so the record compared below is the command's own. The
    // league's requests are not cleared, so a swap that sent one would fail the count of one.
    m_log->Clear();
    // The temporary byte array lives until the end of this statement, so the pointer is valid for
    // the call and no longer.
    Execute(command.toLatin1().constData());
    QVERIFY(SentCount(1));
    QCOMPARE(m_league->Paths(), QStringList{path});
    QCOMPARE(m_log->Actions(), QStringList{record});
}

void TestRoundsViewModel::swapTwiceRestoresTheSidesOfTheButtons()
{
    Execute("RotateGameCommand");
    Execute("RotateGameCommand");
    // Names and buttons are both checked, since a swap could restore one and leave the other
    // turned.
    QCOMPARE(m_vm->LeftPlayerName(), QStringLiteral("Night Owls"));
    Execute("LeftPlayerPointCommand");
    Execute("RightPlayerTimeoutCommand");
    QVERIFY(SentCount(2));
    // One left and one right button with different actions: left must again give player 1 and
    // right player 2, in the order pressed.
    QCOMPARE(m_league->Paths(), (QStringList{"rounds/point?gameID=4711&nomPlayer=1", "rounds/timeout?gameID=4711&nomPlayer=2"}));
}

// Creates a QCoreApplication without a GUI, so nothing in this test may need a window. The moc
// include after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRoundsViewModel)
#include "tst_roundsviewmodel.moc"
