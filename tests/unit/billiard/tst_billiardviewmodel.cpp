/*
 * Checks a billiard game's view model without opening a window. A game record is built from a JSON
 * object, changed directly or through the view model's commands, and the state, names and texts
 * derived from it are read back. Requests and log entries are gathered by the fixture and compared
 * as whole lists, so an extra one fails the test too. Qt Test runs init and cleanup around each
 * data row as well, so a side swap or a status does not reach the next row.
 */
#include "../../support/SportViewModelHarness.h"

#include "client/commands/ICommand.h"
#include "client/resources/Game.h"
#include "client/viewmodels/games/BilliardGameManageViewModel.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using Kelvane::Api::Enums::BilliardGameStatus;
using Kelvane::Api::Enums::GameStatus;
using Kelvane::Client::Commands::ICommand;
using Kelvane::Client::Model::Data::BilliardGame;
using Kelvane::Client::Model::GameState::BilliardGameControlsState;
using Kelvane::Client::ViewModels::Games::BilliardGameManageViewModel;
using Kelvane::Client::ViewModels::Games::GameManageContext;
namespace Texts = Kelvane::Client::Resources;

namespace {

// A billiard game in play, waiting for the first break of a frame.
QJsonObject Base()
{
    // The ID comes back in the expected request paths and in the scoreboard's log entry, and Op1
    // and Op2 as the home and away names, so a change here has to be made there too.
    return QJsonObject{{"ID", 4711},          {"Op1", "Cue Kings"}, {"Op2", "Red Pockets"}, {"Status", 2},
                       {"StatusGame", 0},     {"ServePlayer", 0},   {"Score", "1:0|8:5|2:3"}, {"XChatId", 0},
                       {"CountXMsg", 0},      {"Ticker", QJsonValue()}};
}

} // namespace

class TestBilliardViewModel : public QObject, protected SportViewModelFixture<BilliardGameManageViewModel, BilliardGame>
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void sideStates_data();
    void sideStates();
    void recordChangesAreForwarded_data();
    void recordChangesAreForwarded();
    void swapTwiceRestoresTheSides();
    void commandsLogAndCallTheService_data();
    void commandsLogAndCallTheService();
    void noSideSendsNothing();
    void scoreboardOnlyLogsItsClick();

};

void TestBilliardViewModel::init()
{
    Start(QStringLiteral("billiard.json"), Base());
}

void TestBilliardViewModel::cleanup()
{
    Stop();
}

void TestBilliardViewModel::sideStates_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<BilliardGameStatus>("status");
    QTest::addColumn<OpponentSide>("server");
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<BilliardGameControlsState>("left");
    QTest::addColumn<BilliardGameControlsState>("right");

    using S = BilliardGameControlsState;
    // The first break is open to both players, so both sides wait for a hit although no server is
    // set. In the later rows at most the server's side has a state other than None.
    QTest::newRow("first break, nobody at the table") << false << BilliardGameStatus::WaitingForFirstServe << OpponentSide::Unknown << false << S::WaitingForHit << S::WaitingForHit;
    QTest::newRow("away to break") << false << BilliardGameStatus::WaitingForServe << OpponentSide::Away << false << S::None << S::WaitingForHit;
    // Same record as in the row above, but with the sides turned: away now stands on the left, so
    // the state moves from the right column to the left.
    QTest::newRow("away to break, swapped") << false << BilliardGameStatus::WaitingForServe << OpponentSide::Away << true << S::WaitingForHit << S::None;
    QTest::newRow("home to break again") << false << BilliardGameStatus::WaitingForServe << OpponentSide::Home << false << S::WaitingForHit << S::None;
    QTest::newRow("home's shot in play") << false << BilliardGameStatus::Playing << OpponentSide::Home << false << S::WaitingForResult << S::None;
    QTest::newRow("home's shot in play, swapped") << false << BilliardGameStatus::Playing << OpponentSide::Home << true << S::None << S::WaitingForResult;
    // Playing alone is not enough: without a server there is no side that could be waiting for a
    // result.
    QTest::newRow("in play without a player") << false << BilliardGameStatus::Playing << OpponentSide::Unknown << false << S::None << S::None;
    QTest::newRow("timeout") << false << BilliardGameStatus::Timeout << OpponentSide::Home << false << S::None << S::None;
    QTest::newRow("unknown status") << false << BilliardGameStatus::Unknown << OpponentSide::Unknown << false << S::None << S::None;
    // Completion outranks the billiards status: the same Playing and Home give WaitingForResult on
    // the left while the game is not complete.
    QTest::newRow("complete while in play") << true << BilliardGameStatus::Playing << OpponentSide::Home << false << S::None << S::None;
    QTest::newRow("complete while a break waits") << true << BilliardGameStatus::WaitingForFirstServe << OpponentSide::Unknown << false << S::None << S::None;
}

void TestBilliardViewModel::sideStates()
{
    QFETCH(bool, complete);
    QFETCH(BilliardGameStatus, status);
    QFETCH(OpponentSide, server);
    QFETCH(bool, swapped);
    QFETCH(BilliardGameControlsState, left);
    QFETCH(BilliardGameControlsState, right);

    // The record carries two statuses: this one says whether the game as a whole goes on,
    // setGameStatus which step of billiards it is at. Both are set for each row because the view
    // model combines them.
    m_game->setStatus(complete ? GameStatus::Complete : GameStatus::Playing);
    m_game->setGameStatus(status);
    m_game->setServePlayer(server);
    if (swapped)
        Execute("RotateGameCommand");
    QCOMPARE(m_vm->LeftPlayerState(), left);
    QCOMPARE(m_vm->RightPlayerState(), right);
    QCOMPARE(m_vm->GameStatusText(), complete ? Texts::Game::Popup_MatchComplete() : QString());
    // QCOMPARE treats a null QString and an empty one as equal, so the check above cannot tell
    // them apart. This one requires a text that may be empty but not null.
    QVERIFY(!m_vm->GameStatusText().isNull());
}

void TestBilliardViewModel::recordChangesAreForwarded_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QStringList>("raised");

    const QStringList states = {"LeftPlayerState", "RightPlayerState"};
    // The order counts, since whole lists are compared: the text is raised first, then left, then
    // right. Completion is the only one of these rows that changes the text as well.
    QTest::newRow("completion") << "IsComplete" << QStringList{"GameStatusText", "LeftPlayerState", "RightPlayerState"};
    QTest::newRow("billiards status") << "GameStatus" << states;
    QTest::newRow("serving side") << "ServePlayer" << states;
    QTest::newRow("game status") << "Status" << states;
    QTest::newRow("something else") << "Ticker" << QStringList{};
}

void TestBilliardViewModel::recordChangesAreForwarded()
{
    QFETCH(QString, property);
    QFETCH(QStringList, raised);

    // The spy sits on the view model, not on the record, so it holds just the names passed on. A
    // name raised twice would make the lists differ.
    QSignalSpy spy(m_vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    Raise(property);
    QCOMPARE(Names(spy), raised);
}

void TestBilliardViewModel::swapTwiceRestoresTheSides()
{
    m_game->setGameStatus(BilliardGameStatus::Playing);
    m_game->setServePlayer(OpponentSide::Away);
    QCOMPARE(m_vm->LeftPlayerName(), QStringLiteral("Cue Kings"));

    QSignalSpy spy(m_vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    Execute("RotateGameCommand");
    QVERIFY(Names(spy).contains(QStringLiteral("LeftPlayerState")));
    QVERIFY(Names(spy).contains(QStringLiteral("RightPlayerState")));
    QCOMPARE(m_vm->LeftPlayer(), OpponentSide::Away);
    QCOMPARE(m_vm->LeftPlayerName(), QStringLiteral("Red Pockets"));
    QCOMPARE(m_vm->LeftPlayerState(), BilliardGameControlsState::WaitingForResult);
    QCOMPARE(m_vm->RightPlayerState(), BilliardGameControlsState::None);

    // A second swap must undo the first: away still has the shot, so WaitingForResult goes back to
    // the right.
    Execute("RotateGameCommand");
    QCOMPARE(m_vm->LeftPlayer(), OpponentSide::Home);
    QCOMPARE(m_vm->LeftPlayerName(), QStringLiteral("Cue Kings"));
    QCOMPARE(m_vm->LeftPlayerState(), BilliardGameControlsState::None);
    QCOMPARE(m_vm->RightPlayerState(), BilliardGameControlsState::WaitingForResult);
}

void TestBilliardViewModel::commandsLogAndCallTheService_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<OpponentSide>("side");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("record");

    // The side travels twice: as nomPlayer in the request, 1 for home and 2 for away, and by its
    // name at the end of the log entry.
    QTest::newRow("break home") << "ServeCommand" << OpponentSide::Home << "billiard/serve?gameID=4711&nomPlayer=1"
                                << "Serve click BilliardGame Serve Home";
    QTest::newRow("point away") << "PointCommand" << OpponentSide::Away << "billiard/point?gameID=4711&nomPlayer=2"
                                << "Point click BilliardGame Point Away";
    QTest::newRow("miss home") << "MissCommand" << OpponentSide::Home << "billiard/miss?gameID=4711&nomPlayer=1"
                               << "Miss click BilliardGame Miss Home";
}

void TestBilliardViewModel::commandsLogAndCallTheService()
{
    QFETCH(QString, command);
    QFETCH(OpponentSide, side);
    QFETCH(QString, path);
    QFETCH(QString, record);

    m_log->Clear();
    Execute(command.toLatin1().constData(), QVariant::fromValue(side));
    QVERIFY(SentCount(1));
    QCOMPARE(m_league->Paths(), QStringList{path});
    QCOMPARE(m_log->Actions(), QStringList{record});
}

void TestBilliardViewModel::noSideSendsNothing()
{
    m_log->Clear();
    // Each command gets three parameters that name no player: the Unknown side, a text and nothing
    // at all. None of them may turn into a request.
    for (const char *command : {"ServeCommand", "PointCommand", "MissCommand"}) {
        Execute(command, QVariant::fromValue(OpponentSide::Unknown));
        Execute(command, QVariant(QStringLiteral("1"))); // a text is not a side
        Execute(command);
    }
    QVERIFY(SentCount(0));
    // The click entry has to be missing as well, so a command without a side leaves no trace in
    // the log either.
    QVERIFY(m_log->Actions().isEmpty());
}

void TestBilliardViewModel::scoreboardOnlyLogsItsClick()
{
    m_log->Clear();
    Execute("ShowScoreboardCommand");
    // The entry ends with the game's ID from Base(), where the player commands write a side.
    QCOMPARE(m_log->Actions(), QStringList{QStringLiteral("ShowScoreboard click BilliardGame ShowScoreboard 4711")});
    QVERIFY(m_shell->Events.isEmpty());
    QVERIFY(SentCount(0));
}

QTEST_GUILESS_MAIN(TestBilliardViewModel)
#include "tst_billiardviewmodel.moc"
