/*
 * Feeds a real hockey record with server answers and checks what two view models make of it. The
 * management page test works on the record itself, follows a second answer through change signals
 * and ends with a time edit sent to the scripted league. The board test works on a copy that is
 * refreshed when the session signals an update. Both build their input with Answer, so home is
 * expected on the left and away on the right throughout.
 */
#include "../../support/GameManageFakes.h"

#include "api/datacontract/response/HockeyGameContract.h"
#include "client/model/data/GameConfig.h"
#include "client/model/data/HockeyGame.h"
#include "client/resources/Scoreboard.h"
#include "client/viewmodels/games/HockeyGameManageViewModel.h"
#include "client/viewmodels/scoreboard/BoardRecordOps.h"
#include "client/viewmodels/scoreboard/HockeyScoreboardViewModel.h"
#include "client/viewmodels/scoreboard/IScoreboardSession.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QSignalSpy>
#include <QTest>

using Kelvane::Client::Model::Data::HockeyGame;
using Kelvane::Client::Model::GameState::HockeyGameControlsState;
using Kelvane::Client::ViewModels::Games::GameManageContext;
using Kelvane::Client::ViewModels::Games::HockeyGameManageViewModel;
using HockeyBoardRecord = Kelvane::Client::ViewModels::Scoreboard::BoardRecordOps<HockeyGame>;
using Kelvane::Client::ViewModels::Scoreboard::HockeyScoreboardViewModel;
namespace Response = Kelvane::Api::DataContract::Response;
namespace Enums = Kelvane::Api::Enums;

namespace {

// Only the score, the status and the number of home removals vary. The rest is fixed, so two
// answers differ in nothing but what a test passes in.
Response::HockeyGameContract Answer(const QString &score, Enums::HockeyGameStatus status, int homeRemovals)
{
    Response::HockeyGameContract contract;
    contract.ID = 4711;
    contract.Status = Enums::GameStatus::Playing;
    contract.OpponentHome = QStringLiteral("Ice Wolves");
    contract.OpponentAway = QStringLiteral("Polar Bears");
    contract.Score = score;
    contract.Period = 2;
    contract.PeriodType = Enums::PeriodType::Common;
    contract.GameStatus = status;
    contract.PossessionSide = Enums::OpponentSide::Away;
    QList<Response::RemovedPlayerContract> removals;
    for (int i = 0; i < homeRemovals; ++i) {
        Response::RemovedPlayerContract removal;
        removal.ID = i + 1;
        removal.Team = Enums::OpponentSide::Home;
        // Each removal gets a different time: two removals would carry 90 and 91.
        removal.Time = 90 + i;
        removals.append(removal);
    }
    contract.RemovedPlayers = removals;
    return contract;
}

// Stands in for the session by handing out whatever Game points at, null until a test sets it. It
// does not own the record, and it does not signal changes by itself.
class ManagedGameSession : public Kelvane::Client::ViewModels::Scoreboard::IScoreboardSession
{
public:
    HockeyGame *Game = nullptr;
    [[nodiscard]] Kelvane::Client::Model::BaseDataModel *ActiveGame() const override { return Game; }
};

} // namespace

// The view models read the application's own hockey record by the names it carries.
class TestRealRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void managementPageReadsTheHockeyRecord();
    void boardFollowsTheHockeyRecord();
};

void TestRealRecord::managementPageReadsTheHockeyRecord()
{
    Kelvane::Platform::ManualDispatcherTimerFactory timers;
    HockeyGame game;
    const auto answer = Answer(QStringLiteral("3:1"), Enums::HockeyGameStatus::Playing, 1);
    game.Update(&answer);
    // Fouls and configuration are not part of what Answer fills in, so they are set on the record
    // directly.
    game.setFoulsHome(QStringLiteral("2"));
    game.setFoulsAway(QStringLiteral("4"));
    game.Config()->setTeamColorHome(QStringLiteral("#FF0000"));
    // Reverse direction and the 20 minute period decide the time that the edit at the end sends.
    game.Config()->setTimeDirection(Enums::TimeDirection::Reverse);
    game.Config()->setPeriodDuration(20);

    // The take-over is refused: the record stays as this test wrote it.
    const auto league = StartLeague({});
    league->SetDefault(ScriptedLeague::Refused(QStringLiteral("Another operator manages this game"), 5));
    FakeShell shell;
    FakeSession session;
    HockeyGameManageViewModel vm(&game, GameManageContext{&shell, &session});
    // The refusal is shown and the page goes back to the list.
    QTRY_COMPARE(shell.Events.size(), 2);
    // Drops the traffic of the refused take-over, so the path comparison at the end sees just the
    // time change.
    league->Clear();

    QCOMPARE(vm.LeftPlayerName(), QStringLiteral("Ice Wolves"));
    // The score text "3:1" is split at the colon, 3 for home on the left and 1 for away on the
    // right.
    QCOMPARE(vm.LeftPlayerScore(), QStringLiteral("3"));
    QCOMPARE(vm.RightPlayerScore(), QStringLiteral("1"));
    QCOMPARE(vm.LeftPlayerFouls(), QStringLiteral("2"));
    QCOMPARE(vm.LeftPlayerColor(), QStringLiteral("#FF0000"));
    QCOMPARE(vm.LeftPlayerState(), HockeyGameControlsState::Playing);
    QVERIFY(vm.IsRightPlayerOnPossession());
    // Compares pointers: the page must pass on the record's own collection, not a copy of it.
    QCOMPARE(vm.LeftPlayerRemovedPlayers(), game.property("RemovedPlayersHome").value<QObject *>());
    QCOMPARE(vm.RightPlayerBullits(), game.property("BullitsAway").value<QObject *>());
    QCOMPARE(vm.LeftTeam(), static_cast<QObject *>(game.TeamHome()));
    QVERIFY(vm.IsPauseAvailable());
    QVERIFY(!vm.PeriodName().isEmpty());

    // A new answer reaches the page under its own names.
    QSignalSpy spy(&vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    // Against the first answer only the away score, 1 to 2, and the status change, so the names
    // checked below come from those two.
    const auto paused = Answer(QStringLiteral("3:2"), Enums::HockeyGameStatus::Paused, 1);
    game.Update(&paused);
    QStringList names;
    for (const QList<QVariant> &arguments : spy)
        names << arguments.at(0).toString();
    // The first signal argument is the property name. On failure the message lists the names that
    // did arrive.
    QVERIFY2(names.contains(QStringLiteral("RightPlayerScore")), qPrintable(names.join(QLatin1Char(','))));
    QVERIFY(names.contains(QStringLiteral("LeftPlayerState")));
    QVERIFY(names.contains(QStringLiteral("IsResumeGameAvailable")));
    QCOMPARE(vm.RightPlayerScore(), QStringLiteral("2"));
    QVERIFY(vm.IsResumeGameAvailable());

    // The clock counts down from 20 minutes: 2 minutes left is 18 played.
    vm.setIsEditMode(true);
    QVERIFY(vm.CanEditTime());
    vm.ShowTimeEditorCommand()->Execute({});
    QVERIFY(shell.Answer(QStringLiteral("Time"), true, 120));
    // The editor's 120 seconds are time left, while the request carries time played: 20 * 60 - 120
    // = 1080. The game ID is the one set in Answer.
    QTRY_COMPARE(league->Paths(), QStringList{QStringLiteral("hockey/changetime?gameID=4711&time=1080")});
    vm.Destroy();
}

void TestRealRecord::boardFollowsTheHockeyRecord()
{
    HockeyGame game;
    const auto answer = Answer(QStringLiteral("3:1"), Enums::HockeyGameStatus::Timeout, 1);
    game.Update(&answer);
    ManagedGameSession session;
    session.Game = &game;
    // The board gets a record of its own to fill, which is why the first check waits and why
    // Game() must differ from the session's record.
    HockeyScoreboardViewModel board(HockeyBoardRecord::NewCopy(), HockeyBoardRecord::Ops(), &session);
    QTRY_COMPARE(board.LeftPlayerScore(), QStringLiteral("3"));
    QVERIFY(board.Game() != &game);
    QCOMPARE(board.RightPlayerName(), QStringLiteral("Polar Bears"));
    // The single home removal takes one player off the left side, while the right side stays at
    // full strength.
    QCOMPARE(board.LeftPlayersCount(), game.TeamSize() - 1);
    QCOMPARE(board.RightPlayersCount(), game.TeamSize());
    QVERIFY(board.IsVersusAvailable());
    QCOMPARE(board.LeftPlayerMinRemovedTime(), game.MinRemovedPlayerHome());
    // Without this check the comparison above would also pass with two empty texts.
    QVERIFY(!board.LeftPlayerMinRemovedTime().isEmpty());
    QCOMPARE(board.GameStatusText(), Kelvane::Client::Resources::Scoreboard::Timeout());

    // The removal is over in the next answer: the versus line goes.
    const auto next = Answer(QStringLiteral("3:2"), Enums::HockeyGameStatus::Playing, 0);
    game.Update(&next);
    // Updating the record is not enough here. The board shows its own copy, and the stub session
    // leaves the signal to the test.
    Q_EMIT session.ActiveGameUpdated();
    // Waits for the new score first, so that the versus check below reads the board after the
    // update and not before it.
    QTRY_COMPARE(board.RightPlayerScore(), QStringLiteral("2"));
    QVERIFY(!board.IsVersusAvailable());
    board.Destroy();
}

QTEST_GUILESS_MAIN(TestRealRecord)
#include "tst_realrecord.moc"
