// The cricket page run against the league stand-in: the batting side's run, wicket and re-bowl
// buttons and each team's ball button send their side and values, also after a side swap; while
// nobody bowls the run buttons are off; the flow of balls and overs goes through the page; the
// scores, the ball and each team's over, runs and wickets show in framed info blocks.
#include "../../support/StandinPage.h"

#include "client/model/AppModel.h"
#include "client/helpers/UI.h"
#include "client/model/data/CricketGame.h"
#include "client/resources/games/Cricket.h"
#include "client/resources/StringService.h"
#include "client/viewmodels/games/AppModelGameManageSession.h"
#include "client/viewmodels/games/CricketGameManageViewModel.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using namespace Kelvane::Client::ViewModels::Games;
using Kelvane::Api::Enums::CricketGameStatus;
using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Client::Helpers::UI;
using Kelvane::Client::Resources::Games::Cricket;

class TestCricketPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_page.Start()); }
    void cleanupTestCase() { m_page.Stop(); }
    void overIsPlayedThroughThePage_data();
    void overIsPlayedThroughThePage();

private:
    bool Press(const char *button, const QString &request, const char *scope = nullptr);
    // The text of the info block of that name; "hidden" when it is not on screen.
    [[nodiscard]] QString Info(const char *block) const;

    StandinPage m_page;
};

bool TestCricketPage::Press(const char *button, const QString &request, const char *scope)
{
    return m_page.Press(QStringLiteral("cricket/"), button, request, scope);
}

QString TestCricketPage::Info(const char *block) const
{
    QQuickItem *text = m_page.Item("InfoText", block);
    return text && m_page.Shown(block) ? text->property("text").toString() : QStringLiteral("hidden");
}

void TestCricketPage::overIsPlayedThroughThePage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ru") << QStringLiteral("ru");
}

void TestCricketPage::overIsPlayedThroughThePage()
{
    QFETCH(QString, language);
    Kelvane::Client::Services::StringService::SetLanguageCode(language);
    QVERIFY(m_page.Reset());
    Kelvane::Platform::ManualDispatcherTimerFactory timers;
    Kelvane::Client::Model::AppModel app;
    AppModelGameManageSession pages(&app);
    GameManageContext::SetCurrent({nullptr, &pages});

    // The demo cricket game counts wickets.
    Kelvane::Client::Model::Data::CricketGame game;
    game.setID(118);
    auto vm = std::make_unique<CricketGameManageViewModel>(&game);
    QTRY_VERIFY_WITH_TIMEOUT(game.IsActive(), 5000);
    QVERIFY(m_page.Load(QStringLiteral("CricketGameManageView"), vm.get()));
    QTRY_VERIFY(vm->UseWicket());

    QVERIFY(m_page.OpenMenu());
    QVERIFY(!m_page.Shown("ShowScoreboardMenuItem"));
    QVERIFY(!m_page.Shown("SwapScoreboardSidesMenuItem"));
    QVERIFY(m_page.CloseMenu());

    const QString serve = QStringLiteral("cricket/serve?gameID=118&nomPlayer=%1");
    const QString runs = QStringLiteral("cricket/point?gameID=118&nomPlayer=%1&value=%2");
    const QString ball = QStringLiteral("cricket/completeball?gameID=118");
    QVERIFY(Press("StartGameActionButton", QStringLiteral("cricket/start?gameID=118")));
    // Either team may bowl the first ball.
    QTRY_VERIFY(m_page.Shown("ServeButton", "LeftPlayerTeamControlsSet"));
    QVERIFY(m_page.Shown("ServeButton", "RightPlayerTeamControlsSet"));
    QVERIFY(m_page.Shown("CompleteOverActionButton"));
    QVERIFY(m_page.Shown("CompleteInningActionButton"));

    // Home bowls: the run buttons score for away.
    QVERIFY(Press("ServeButton", serve.arg(1), "LeftPlayerTeamControlsSet"));
    QTRY_VERIFY(m_page.Shown("FourPointButton"));
    QVERIFY(m_page.Shown("WicketButton"));
    QVERIFY(!m_page.Shown("OutButton"));
    QVERIFY(Press("FourPointButton", runs.arg(2).arg(4)));
    QVERIFY(Press("RethrowBallButton", QStringLiteral("cricket/reserve?gameID=118&nomPlayer=2")));
    QVERIFY(Press("ServeButton", serve.arg(1), "LeftPlayerTeamControlsSet"));
    QVERIFY(Press("SixPointButton", runs.arg(2).arg(6)));
    // Away bats: its runs show on its side.
    QTRY_VERIFY(m_page.Shown("RightRunsHistoryBlock"));
    QVERIFY(!m_page.Shown("LeftRunsHistoryBlock"));
    // ... on the right half of the page.
    QVERIFY(m_page.Item("RightRunsHistoryBlock")->mapToScene(QPointF()).x() > m_page.View().width() / 2.0);
    // The figures, each in its frame: the scores in place of the score boxes, the ball, each
    // team's over and wickets (this game counts wickets, not outs), the batting team's runs of the over.
    QTRY_COMPARE(Info("RightPlayerScore"), QStringLiteral("10"));
    QCOMPARE(Info("LeftPlayerScore"), vm->LeftPlayerScore());
    QVERIFY(!m_page.Shown("LeftScoreBlock"));
    QVERIFY(!m_page.Shown("RightScoreBlock"));
    QCOMPARE(Info("BallNumberBlock"), UI::Format(Cricket::Status_Ball(), game.Ball()));
    QCOMPARE(Info("BallScoreBlock"), vm->BallScore());
    QVERIFY(!vm->BallScore().isEmpty());
    QCOMPARE(Info("LeftOverNumberBlock"), UI::Format(Cricket::Status_Over(), vm->LeftPlayerOverNumber()));
    QCOMPARE(Info("RightOverNumberBlock"), UI::Format(Cricket::Status_Over(), vm->RightPlayerOverNumber()));
    QCOMPARE(Info("RightOverScoreBlock"), QString::number(vm->RightPlayerOverPoints()));
    QCOMPARE(Info("LeftOverScoreBlock"), QStringLiteral("hidden"));
    QCOMPARE(Info("LeftBrokenWicketsBlock"), UI::Format(Cricket::Info_Wicket(), 0));
    QCOMPARE(Info("RightBrokenWicketsBlock"), UI::Format(Cricket::Info_Wicket(), 0));
    QCOMPARE(Info("LeftOutBlock"), QStringLiteral("hidden"));
    QCOMPARE(Info("RightOutBlock"), QStringLiteral("hidden"));
    QVERIFY(!m_page.Shown("ScoreHistoryBlock"));
    // The page's picture is taken from the client's window, by the layout check.
    QVERIFY(Press("WicketButton", QStringLiteral("cricket/wicket?gameID=118&nomPlayer=2")));
    QVERIFY(Press("CompleteBallButton", ball));

    // Swapped, home bowls from the right and the runs still go to away.
    QVERIFY(m_page.ChooseMenuItem("SwapTabletSidesMenuItem"));
    QTRY_COMPARE(vm->LeftPlayer(), OpponentSide::Away);
    QVERIFY(!m_page.Shown("ServeButton", "LeftPlayerTeamControlsSet"));
    QVERIFY(Press("ServeButton", serve.arg(1), "RightPlayerTeamControlsSet"));
    QVERIFY(Press("ZeroPointButton", runs.arg(2).arg(0)));
    QVERIFY(Press("NinePointButton", runs.arg(2).arg(9)));
    QVERIFY(Press("CompleteBallButton", ball));
    QTRY_COMPARE(vm->LeftPlayerWicketCount(), 1);
    QTRY_VERIFY(m_page.Shown("LeftRunsHistoryBlock"));
    // Away's figures moved left with it.
    QTRY_COMPARE(Info("LeftBrokenWicketsBlock"), UI::Format(Cricket::Info_Wicket(), 1));
    QCOMPARE(Info("RightBrokenWicketsBlock"), UI::Format(Cricket::Info_Wicket(), 0));
    QCOMPARE(Info("LeftPlayerScore"), vm->LeftPlayerScore());
    QCOMPARE(Info("LeftOverScoreBlock"), QString::number(vm->LeftPlayerOverPoints()));
    QCOMPARE(Info("RightOverScoreBlock"), QStringLiteral("hidden"));

    QVERIFY(Press("CompleteOverActionButton", QStringLiteral("cricket/completeover?gameID=118")));
    QTRY_VERIFY(m_page.Shown("StartOverActionButton"));
    QVERIFY(Press("StartOverActionButton", QStringLiteral("cricket/nextover?gameID=118")));
    QTRY_VERIFY(m_page.Shown("CompleteOverActionButton"));

    // With nobody bowling the run buttons are off and a press would send nothing.
    QVERIFY(Press("ServeButton", serve.arg(1), "RightPlayerTeamControlsSet"));
    QTRY_VERIFY(m_page.Shown("FourPointButton"));
    game.setServePlayer(OpponentSide::Unknown);
    QTRY_VERIFY(!m_page.Item("FourPointButton")->isEnabled());
    QVERIFY(!m_page.Item("WicketButton")->isEnabled());
    QVERIFY(!m_page.Item("RethrowBallButton")->isEnabled());

    // The service answers a completed game with the status of its last ball: no ball and no
    // timeout follow.
    QVERIFY(Press("CompleteBallButton", ball));
    QTRY_VERIFY(m_page.Shown("TimeoutButton", "LeftPlayerTeamControlsSet"));
    game.setStatus(Kelvane::Api::Enums::GameStatus::Complete);
    for (const char *team : {"LeftPlayerTeamControlsSet", "RightPlayerTeamControlsSet"}) {
        QTRY_VERIFY2(!m_page.Shown("ServeButton", team), team);
        QVERIFY2(!m_page.Shown("TimeoutButton", team), team);
    }
    QVERIFY(!m_page.Shown("PlayingButtons"));

    m_page.Unload();
    vm->Destroy();
    GameManageContext::SetCurrent({});
    Kelvane::Client::Services::StringService::SetLanguageCode(QStringLiteral("en"));
}

QTEST_MAIN(TestCricketPage)
#include "tst_cricketpage.moc"
