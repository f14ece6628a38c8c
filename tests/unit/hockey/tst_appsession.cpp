/*
 * Checks that a rotation asked for on one page travels through the shared application model to its
 * listeners. Two session adapters, one for pages and one for boards, sit on the same AppModel;
 * view models of both kinds are attached to them and their left-hand side is compared after each
 * command. Page and scoreboard rotations must stay separate, and view models created later must
 * pick up the current scoreboard order.
 */
#include "../../support/GameManageFakes.h"

#include "client/model/AppModel.h"
#include "client/model/data/HockeyGame.h"
#include "client/viewmodels/games/AppModelGameManageSession.h"
#include "client/viewmodels/games/HockeyGameManageViewModel.h"
#include "client/viewmodels/scoreboard/AppModelScoreboardSession.h"
#include "client/viewmodels/scoreboard/BoardRecordOps.h"
#include "client/viewmodels/scoreboard/HockeyScoreboardViewModel.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QTest>

using Kelvane::Client::ViewModels::Games::AppModelGameManageSession;
using Kelvane::Client::ViewModels::Games::GameManageContext;
using Kelvane::Client::ViewModels::Games::HockeyGameManageViewModel;
using Kelvane::Client::ViewModels::Scoreboard::AppModelScoreboardSession;
using HockeyBoardRecord = Kelvane::Client::ViewModels::Scoreboard::BoardRecordOps<Kelvane::Client::Model::Data::HockeyGame>;
using Kelvane::Client::ViewModels::Scoreboard::HockeyScoreboardViewModel;

// The page's two rotate commands reach, through the application model, the page and the boards.
class TestAppSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rotationsReachPagesAndBoards();
};

void TestAppSession::rotationsReachPagesAndBoards()
{
    // Declared before the view models, so it is destroyed after them.
    Kelvane::Platform::ManualDispatcherTimerFactory timers;
    Kelvane::Client::Model::AppModel app;
    AppModelGameManageSession pages(&app);
    AppModelScoreboardSession boards(&app);

    const auto league = StartLeague(FixtureData(QStringLiteral("hockey.json")));
    const auto game = FixtureRecord<Kelvane::Client::Model::Data::HockeyGame>(QStringLiteral("hockey.json"));
    FakeShell shell;
    HockeyGameManageViewModel first(game.get(), GameManageContext{&shell, &pages});
    HockeyGameManageViewModel second(game.get(), GameManageContext{&shell, &pages});
    HockeyScoreboardViewModel board(HockeyBoardRecord::NewCopy(), HockeyBoardRecord::Ops(), &boards);
    QVERIFY(boards.ActiveGame() == nullptr); // nothing managed yet: the board keeps its empty record

    first.RotateGameCommand()->Execute({});
    QCOMPARE(first.LeftPlayer(), OpponentSide::Away);
    // Compared without waiting: the second page has turned by the time the first one's command
    // returns.
    QCOMPARE(second.LeftPlayer(), OpponentSide::Away);
    // A turn of the event loop gives a late delivery the chance to arrive, so that the board still
    // showing Home proves the page rotation did not reach it.
    QTest::qWait(1);
    QCOMPARE(board.LeftPlayer(), OpponentSide::Home);

    first.RotateScoreboardCommand()->Execute({});
    // The board may follow only after the event loop has run, hence the retrying comparison.
    QTRY_COMPARE(board.LeftPlayer(), OpponentSide::Away);
    QCOMPARE(first.LeftPlayer(), OpponentSide::Away);
    QVERIFY(first.IsScoreboardSwapped());

    // A board opened now shows the order of the open ones, and a page arriving now marks it so.
    HockeyScoreboardViewModel later(HockeyBoardRecord::NewCopy(), HockeyBoardRecord::Ops(), &boards);
    // No rotation happens after this board is created; the order has to come from its
    // construction.
    QCOMPARE(later.LeftPlayer(), OpponentSide::Away);
    HockeyGameManageViewModel third(game.get(), GameManageContext{&shell, &pages});
    QVERIFY(third.IsScoreboardSwapped());
    third.RotateScoreboardCommand()->Execute({});
    QTRY_COMPARE(later.LeftPlayer(), OpponentSide::Home);
    QCOMPARE(board.LeftPlayer(), OpponentSide::Home);
    // The first page did not issue this command, yet its mark has to clear as well.
    QVERIFY(!first.IsScoreboardSwapped());
    QVERIFY(!third.IsScoreboardSwapped());
    third.Destroy();
    later.Destroy();

    // With no chat set up in the model, the real session has to report zero and no active chat.
    QCOMPARE(first.ChatMessagesCount(), 0);
    QVERIFY(!first.HasActiveChat());
    first.Destroy();
    second.Destroy();
    board.Destroy();
}

// No window is opened here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestAppSession)
#include "tst_appsession.moc"
