// The billiard page run against the league stand-in: what each player's buttons send, also after
// a side swap, and a game played through the page to its end.
#include "../../support/StandinPage.h"

#include "client/model/AppModel.h"
#include "client/model/data/BilliardGame.h"
#include "client/resources/Game.h"
#include "client/viewmodels/games/AppModelGameManageSession.h"
#include "client/viewmodels/games/BilliardGameManageViewModel.h"
#include "client/resources/StringService.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using namespace Kelvane::Client::ViewModels::Games;

class TestBilliardPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_page.Start()); }
    void cleanupTestCase() { m_page.Stop(); }
    void buttonsSendTheirSideAndAGameIsPlayedToItsEnd_data();
    void buttonsSendTheirSideAndAGameIsPlayedToItsEnd();

private:
    // Presses the button and waits for the request it sends.
    bool Press(const char *set, const char *button, const QString &request);

    StandinPage m_page;
};

bool TestBilliardPage::Press(const char *set, const char *button, const QString &request)
{
    return m_page.Press(QStringLiteral("billiard/"), button, request, set);
}

void TestBilliardPage::buttonsSendTheirSideAndAGameIsPlayedToItsEnd_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ru") << QStringLiteral("ru");
}

void TestBilliardPage::buttonsSendTheirSideAndAGameIsPlayedToItsEnd()
{
    QFETCH(QString, language);
    Kelvane::Client::Services::StringService::SetLanguageCode(language);
    QVERIFY(m_page.Reset());
    Kelvane::Platform::ManualDispatcherTimerFactory timers;
    Kelvane::Client::Model::AppModel app;
    AppModelGameManageSession pages(&app);
    GameManageContext::SetCurrent({nullptr, &pages});

    Kelvane::Client::Model::Data::BilliardGame game;
    game.setID(114);
    auto vm = std::make_unique<BilliardGameManageViewModel>(&game);
    QTRY_VERIFY_WITH_TIMEOUT(game.IsActive(), 5000);
    QVERIFY(m_page.Load(QStringLiteral("BilliardGameManageView"), vm.get()));

    // Before the first break both players may break; no board, so no board items.
    QTRY_VERIFY(m_page.Shown("HitButton", "LeftPlayerControls"));
    QTRY_VERIFY(m_page.Shown("HitButton", "RightPlayerControls"));
    QVERIFY(m_page.OpenMenu());
    QVERIFY(!m_page.Shown("ShowScoreboardMenuItem"));
    QVERIFY(!m_page.Shown("SwapScoreboardSidesMenuItem"));
    QVERIFY(m_page.CloseMenu());

    const QString serve = QStringLiteral("billiard/serve?gameID=114&nomPlayer=%1");
    const QString point = QStringLiteral("billiard/point?gameID=114&nomPlayer=%1");
    const QString miss = QStringLiteral("billiard/miss?gameID=114&nomPlayer=%1");
    QVERIFY(Press("LeftPlayerControls", "HitButton", serve.arg(1)));
    QVERIFY(Press("LeftPlayerControls", "PointButton", point.arg(1)));
    QVERIFY(Press("LeftPlayerControls", "HitButton", serve.arg(1)));
    QVERIFY(Press("LeftPlayerControls", "MissButton", miss.arg(1)));
    // The turn has passed to the away player on the right.
    QTRY_VERIFY(m_page.Shown("HitButton", "RightPlayerControls"));
    QVERIFY(!m_page.Shown("HitButton", "LeftPlayerControls"));

    // Swapped, the away player's buttons are on the left and send the away side.
    QVERIFY(m_page.ChooseMenuItem("SwapTabletSidesMenuItem"));
    QTRY_COMPARE(vm->LeftPlayer(), Kelvane::Api::Enums::OpponentSide::Away);
    QVERIFY(Press("LeftPlayerControls", "HitButton", serve.arg(2)));
    // The page's picture is taken from the client's window, by the layout check.
    QVERIFY(Press("LeftPlayerControls", "PointButton", point.arg(2)));
    QVERIFY(Press("LeftPlayerControls", "HitButton", serve.arg(2)));
    QVERIFY(Press("LeftPlayerControls", "MissButton", miss.arg(2)));

    // The home player, now on the right, breaks and scores until the game is won.
    for (int shot = 0; shot < 40 && !game.IsComplete(); ++shot) {
        QVERIFY(Press("RightPlayerControls", "HitButton", serve.arg(1)));
        QVERIFY(Press("RightPlayerControls", "PointButton", point.arg(1)));
        // The answer tells whether the game goes on.
        QTRY_VERIFY(game.IsComplete() || m_page.Shown("HitButton", "RightPlayerControls"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(game.IsComplete(), 5000);
    QTRY_COMPARE(m_page.Item("GameStatusPopup")->property("text").toString(), Kelvane::Client::Resources::Game::Popup_MatchComplete());
    QVERIFY(m_page.Shown("GameStatusPopup"));
    for (const char *set : {"LeftPlayerControls", "RightPlayerControls"})
        for (const char *button : {"HitButton", "PointButton", "MissButton"})
            QVERIFY2(!m_page.Shown(button, set), button);

    m_page.Unload();
    vm->Destroy();
    GameManageContext::SetCurrent({});
    Kelvane::Client::Services::StringService::SetLanguageCode(QStringLiteral("en"));
}

QTEST_MAIN(TestBilliardPage)
#include "tst_billiardpage.moc"
