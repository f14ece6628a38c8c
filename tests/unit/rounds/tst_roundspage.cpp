// The page of a game in rounds run against the league stand-in: the flow buttons and the maps
// panel by the game's status, what the side buttons send before and after a swap, and a game
// played through the page to its end.
#include "../../support/StandinPage.h"

#include "client/model/AppModel.h"
#include "client/model/data/RoundsGame.h"
#include "client/resources/Game.h"
#include "client/services/TextLookup.h"
#include "client/viewmodels/games/AppModelGameManageSession.h"
#include "client/viewmodels/games/RoundsGameManageViewModel.h"
#include "client/resources/StringService.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using namespace Kelvane::Client::ViewModels::Games;
using Kelvane::Api::Enums::RoundsGameStatus;
namespace Texts = Kelvane::Client::Resources;

class TestRoundsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_page.Start()); }
    void cleanupTestCase() { m_page.Stop(); }
    void aGameIsPlayedThroughThePage_data();
    void aGameIsPlayedThroughThePage();

private:
    bool Press(const char *button, const QString &request);
    [[nodiscard]] QString Text(const char *name) const { return m_page.Item(name)->property("text").toString(); }

    // The map label's text for that map, in the page's language.
    [[nodiscard]] static QString Map(int map)
    {
        using Kelvane::Client::Helpers::TextLookup;
        return TextLookup::Format(TextLookup::Text(QStringLiteral("Rounds"), QStringLiteral("Status_Map")), map);
    }

    StandinPage m_page;
};

bool TestRoundsPage::Press(const char *button, const QString &request)
{
    return m_page.Press(QStringLiteral("rounds/"), button, request);
}

void TestRoundsPage::aGameIsPlayedThroughThePage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ru") << QStringLiteral("ru");
}

void TestRoundsPage::aGameIsPlayedThroughThePage()
{
    QFETCH(QString, language);
    Kelvane::Client::Services::StringService::SetLanguageCode(language);
    QVERIFY(m_page.Reset());
    Kelvane::Platform::ManualDispatcherTimerFactory timers;
    Kelvane::Client::Model::AppModel app;
    AppModelGameManageSession pages(&app);
    GameManageContext::SetCurrent({nullptr, &pages});

    Kelvane::Client::Model::Data::RoundsGame game;
    game.setID(123);
    auto vm = std::make_unique<RoundsGameManageViewModel>(&game);
    QTRY_VERIFY_WITH_TIMEOUT(game.IsActive(), 5000);
    QVERIFY(m_page.Load(QStringLiteral("RoundsGameManageView"), vm.get()));

    // Before the start: only the start button; no maps panel, the set waits; no board items.
    QTRY_VERIFY(m_page.Shown("StartGameActionButton"));
    QVERIFY(!m_page.Shown("ResumeActionButton"));
    QVERIFY(!m_page.Shown("RoundContainer"));
    QVERIFY(!m_page.Item("LeftPointButton")->isEnabled());
    QVERIFY(m_page.OpenMenu());
    QVERIFY(!m_page.Shown("ShowScoreboardMenuItem"));
    QVERIFY(!m_page.Shown("SwapScoreboardSidesMenuItem"));
    QVERIFY(m_page.CloseMenu());

    const QString point = QStringLiteral("rounds/point?gameID=123&nomPlayer=%1");
    const QString timeout = QStringLiteral("rounds/timeout?gameID=123&nomPlayer=%1");
    const QString resume = QStringLiteral("rounds/resume?gameID=123");
    QVERIFY(Press("StartGameActionButton", QStringLiteral("rounds/start?gameID=123")));
    QTRY_VERIFY(m_page.Shown("RoundContainer"));
    QVERIFY(!m_page.Shown("StartGameActionButton"));
    QCOMPARE(Text("RoundBlock"), Map(1));

    QVERIFY(Press("LeftPointButton", point.arg(1)));
    QTRY_COMPARE(Text("RoundBlock"), Map(2));
    // The page's picture is taken from the client's window, by the layout check.
    QVERIFY(Press("LeftTimeoutButton", timeout.arg(1)));
    // A timeout: resume instead of the maps panel, the set waits, the status line says so.
    QTRY_VERIFY(m_page.Shown("ResumeActionButton"));
    QVERIFY(!m_page.Shown("RoundContainer"));
    QVERIFY(!m_page.Item("LeftPointButton")->isEnabled());
    QCOMPARE(Text("GameStatusPopup"), Texts::Game::Popup_Timeout());
    QVERIFY(Press("ResumeActionButton", resume));
    QTRY_VERIFY(m_page.Shown("RoundContainer"));

    // Swapped, the left buttons act for the away side shown there.
    QVERIFY(m_page.ChooseMenuItem("SwapTabletSidesMenuItem"));
    QTRY_COMPARE(vm->LeftPlayer(), Kelvane::Api::Enums::OpponentSide::Away);
    QVERIFY(Press("LeftPointButton", point.arg(2)));
    QVERIFY(Press("LeftTimeoutButton", timeout.arg(2)));
    QVERIFY(Press("ResumeActionButton", resume));
    QVERIFY(Press("RightTimeoutButton", timeout.arg(1)));
    QVERIFY(Press("ResumeActionButton", resume));
    QVERIFY(Press("DrawButton", QStringLiteral("rounds/draw?gameID=123")));
    QVERIFY(Press("RightPointButton", point.arg(1)));
    QTRY_COMPARE(Text("RoundBlock"), Map(5));
    // The fifth map decides the game of three won maps.
    QVERIFY(Press("LeftPointButton", point.arg(2)));
    QTRY_VERIFY_WITH_TIMEOUT(game.IsComplete(), 5000);
    QTRY_COMPARE(Text("GameStatusPopup"), Texts::Game::Popup_MatchComplete());
    QVERIFY(!m_page.Item("LeftPointButton")->isEnabled());

    m_page.Unload();
    vm->Destroy();
    GameManageContext::SetCurrent({});
    Kelvane::Client::Services::StringService::SetLanguageCode(QStringLiteral("en"));
}

QTEST_MAIN(TestRoundsPage)
#include "tst_roundspage.moc"
