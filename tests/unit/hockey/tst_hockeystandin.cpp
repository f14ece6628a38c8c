// The hockey page run against the league stand-in on loopback: what each side's goal button sends.
#include "../../integration/standin/StandinTestClient.h"
#include "../../support/QuickItems.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"

#include "api/http/APIHttpClient.h"
#include "client/model/AppModel.h"
#include "client/model/data/HockeyGame.h"
#include "client/composition/QmlTypes.h"
#include "client/viewmodels/games/AppModelGameManageSession.h"
#include "client/viewmodels/games/HockeyGameManageViewModel.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Refers to the plugin's entry symbol, so that the linker keeps a statically linked QML plugin and
// Qt registers it at start. Without the reference nothing else in this program would pull the
// plugin in.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Api::Http::APIHttpClient;
using namespace Kelvane::Client::ViewModels::Games;

class TestHockeyStandin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void leftGoalButtonSendsTheShownSide();

private:
    [[nodiscard]] QStringList GoalRequests() const;
    static bool Click(QQuickView &view, const char *set, const char *name);
    static bool MenuLaidOut(QQuickView &view, const char *name);

    // The server is declared before the client that talks to it, so even without cleanupTestCase
    // the client would be destroyed first.
    std::unique_ptr<Standin::StandinServer> m_server;
    std::unique_ptr<StandinTestClient> m_control;
};

void TestHockeyStandin::initTestCase()
{
    // The plain style: the other styles' menu textures outlive the window at exit in this process.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    Kelvane::Client::Helpers::QmlTypes::Register();
    m_server = std::make_unique<Standin::StandinServer>(Standin::SeedLoader::builtIn());
    QVERIFY(m_server->seedError().isEmpty());
    // A start result of 0 counts as failure. The base URL is read after this line, once the server
    // is running.
    QVERIFY(m_server->start() != 0);
    m_control = std::make_unique<StandinTestClient>(m_server->baseUrl());
    const QString token = m_control->signIn(QStringLiteral("demo"), QStringLiteral("demo"));
    QVERIFY(!token.isEmpty());
    QVERIFY(APIHttpClient::SetServiceUrl(m_server->baseUrl()));
    // The token comes from the control client's sign-in at the same server. The page's requests go
    // through the shared APIHttpClient instance, which needs both the address and this token
    // before a view model is built.
    APIHttpClient::Instance()->SetAuthToken(token);
}

void TestHockeyStandin::cleanupTestCase()
{
    // The client instance is shared by the whole process, so its token is dropped before the
    // server that issued it goes away.
    APIHttpClient::Instance()->SetAuthToken(QString());
    m_control.reset();
    m_server.reset();
}

QStringList TestHockeyStandin::GoalRequests() const
{
    QStringList goals;
    for (const QJsonValue &entry : m_server->journal().toJson()) {
        const QString path = entry.toObject().value(QStringLiteral("path")).toString();
        // The question mark is part of the match: a path such as hockey/goalconfirm? or
        // hockey/goalbullit? does not count as a goal. Whatever stands before hockey/goal? is cut
        // off, and the journal's order is kept.
        if (path.contains(QLatin1String("hockey/goal?")))
            goals << path.mid(path.indexOf(QLatin1String("hockey/goal?")));
    }
    return goals;
}

// The menu's items take their places after the menu has opened: until then they lie on each other.
bool TestHockeyStandin::MenuLaidOut(QQuickView &view, const char *name)
{
    QQuickItem *item = view.rootObject()->findChild<QQuickItem *>(QLatin1String(name));
    if (!item || !item->parentItem())
        return false;
    const QList<QQuickItem *> siblings = item->parentItem()->childItems();
    for (QQuickItem *other : siblings) {
        // qFuzzyCompare is relative and does not work against zero, so both positions are shifted
        // by one: 0 and 0 are compared as 1 and 1. Hidden siblings and those without height take
        // no place and are ignored.
        if (other != item && other->isVisible() && other->height() > 0 && qFuzzyCompare(other->y() + 1, item->y() + 1))
            return false;
    }
    return true;
}

namespace {

// Depth first over childItems, the root included; the first match wins, so a name used on both
// sides has to be searched from the right subtree.
QQuickItem *VisualItem(QQuickItem *root, QLatin1String name)
{
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = VisualItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

bool TestHockeyStandin::Click(QQuickView &view, const char *set, const char *name)
{
    // Along the visual tree: the flow buttons are a repeater's items, nobody's children.
    QQuickItem *scope = set ? VisualItem(view.rootObject(), QLatin1String(set)) : view.rootObject();
    QQuickItem *item = scope ? VisualItem(scope, QLatin1String(name)) : nullptr;
    // A menu's items live in the window's overlay.
    if (!item && scope)
        item = scope->findChild<QQuickItem *>(QLatin1String(name));
    // A hidden or disabled item makes the click fail here, instead of a mouse event that goes
    // nowhere and a timeout later.
    if (!item || !item->isVisible() || !item->isEnabled())
        return false;
    return QuickItems::ClickInside(view, item);
}

void TestHockeyStandin::leftGoalButtonSendsTheShownSide()
{
    Kelvane::Platform::ManualDispatcherTimerFactory timers;
    Kelvane::Client::Model::AppModel app;
    AppModelGameManageSession pages(&app);
    // Set before the view model is built, which is given no context of its own here. It points at
    // a local object, hence the reset on the last line of the test.
    GameManageContext::SetCurrent({nullptr, &pages});

    Kelvane::Client::Model::Data::HockeyGame game;
    game.setID(102);
    // Declared after the record and before the engine and view: destruction runs backwards, so the
    // page goes first, then the view model, then the record it works on.
    std::unique_ptr<HockeyGameManageViewModel> vm(new HockeyGameManageViewModel(&game));
    QTRY_VERIFY_WITH_TIMEOUT(game.IsActive(), 5000);

    QQmlEngine engine;
    QQuickView view(&engine, nullptr);
    view.setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(vm.get())}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 800);
    view.setSource(QUrl(QStringLiteral("qrc:/Kelvane/Views/Games/HockeyGameManageView.qml")));
    QVERIFY(view.rootObject());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QVERIFY(Click(view, nullptr, "StartGameActionButton"));
    QTRY_VERIFY_WITH_TIMEOUT(vm->IsPauseAvailable(), 5000);
    // The score is compared with its earlier value, not with a fixed number, so the test does not
    // depend on the score the seed starts with.
    const QString before = vm->LeftPlayerScore();
    QVERIFY(Click(view, "LeftPlayerGameControls", "GoalButton"));
    QTRY_COMPARE_WITH_TIMEOUT(GoalRequests().size(), 1, 5000);
    QCOMPARE(GoalRequests().at(0), QStringLiteral("hockey/goal?gameID=102&nomPlayer=1"));
    QTRY_VERIFY_WITH_TIMEOUT(vm->LeftPlayerScore() != before, 5000);

    QVERIFY(Click(view, nullptr, "ActionsButton"));
    QObject *menu = view.rootObject()->findChild<QObject *>(QStringLiteral("ActionsMenu"));
    QTRY_VERIFY(menu->property("opened").toBool());
    QTRY_VERIFY(MenuLaidOut(view, "SwapTabletSidesMenuItem"));
    QVERIFY(Click(view, nullptr, "SwapTabletSidesMenuItem"));
    QTRY_COMPARE(vm->LeftPlayer(), Kelvane::Api::Enums::OpponentSide::Away);
    // The menu must be gone before the next click, which could otherwise land on the popup instead
    // of the goal button.
    QTRY_VERIFY(!menu->property("visible").toBool());
    QVERIFY(Click(view, "LeftPlayerGameControls", "GoalButton"));
    QTRY_COMPARE_WITH_TIMEOUT(GoalRequests().size(), 2, 5000);
    // Same button, other side: before the swap it sent nomPlayer=1, now the left side is Away and
    // it sends 2.
    QCOMPARE(GoalRequests().at(1), QStringLiteral("hockey/goal?gameID=102&nomPlayer=2"));

    vm->Destroy();
    GameManageContext::SetCurrent({});
}

QTEST_MAIN(TestHockeyStandin)
#include "tst_hockeystandin.moc"
