#include "Fakes.h"

#include "client/services/QmlTypes.h"
#include "client/viewmodels/games/HockeyGameManageViewModel.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::ViewModels::Games::GameManageContext;
using Kelvane::Client::ViewModels::Games::HockeyGameManageViewModel;

// The hockey page against its view model, offscreen: what a press of each side's buttons sends.
class TestHockeyPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Kelvane::Client::Helpers::QmlTypes::Register(); }
    void leftGoalFollowsTheSwap();
    void buttonsFollowTheRecord();

private:
    static QQuickItem *Find(QQuickView &view, const char *set, const char *name);
    static bool Click(QQuickView &view, QQuickItem *item);
};

QQuickItem *TestHockeyPage::Find(QQuickView &view, const char *set, const char *name)
{
    QQuickItem *root = view.rootObject();
    QQuickItem *scope = set ? root->findChild<QQuickItem *>(QLatin1String(set)) : root;
    return scope ? scope->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
}

bool TestHockeyPage::Click(QQuickView &view, QQuickItem *item)
{
    if (!item || !item->isVisible() || !item->isEnabled())
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

void TestHockeyPage::leftGoalFollowsTheSwap()
{
    Kelvane::Platform::ManualDispatcherTimerFactory timers;
    FakeHockeyGame game;
    FakeHockeyService service(&game);
    FakeShell shell;
    FakeSession session;
    HockeyGameManageViewModel vm(&service, GameManageContext{&shell, &session});

    QQmlEngine engine;
    QQuickView view(&engine, nullptr);
    view.setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(&vm)}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 800);
    view.setSource(QUrl(QStringLiteral("qrc:/Kelvane/Views/Games/HockeyGameManageView.qml")));
    QVERIFY2(view.rootObject(), qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    service.Calls.clear();

    QVERIFY(Click(view, Find(view, "LeftControlsSet", "GoalButton")));
    QTRY_COMPARE(service.Calls, QStringList{"Goal:Home"});
    QVERIFY(Click(view, Find(view, "RightControlsSet", "FoulButton")));
    QTRY_COMPARE(service.Calls.last(), QStringLiteral("Foul:Away"));

    QVERIFY(Click(view, Find(view, nullptr, "RotateGameButton")));
    QTRY_COMPARE(vm.LeftPlayer(), OpponentSide::Away);
    QVERIFY(Click(view, Find(view, "LeftControlsSet", "GoalButton")));
    QTRY_COMPARE(service.Calls.last(), QStringLiteral("Goal:Away"));
    auto *leftName = Find(view, nullptr, "LeftNameBlock");
    QCOMPARE(leftName->property("text").toString(), QStringLiteral("Polar Bears"));
    vm.Destroy();
}

void TestHockeyPage::buttonsFollowTheRecord()
{
    Kelvane::Platform::ManualDispatcherTimerFactory timers;
    FakeHockeyGame game;
    FakeHockeyService service(&game);
    FakeShell shell;
    FakeSession session;
    HockeyGameManageViewModel vm(&service, GameManageContext{&shell, &session});
    QQmlEngine engine;
    QQuickView view(&engine, nullptr);
    view.setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(&vm)}});
    view.resize(1280, 800);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("qrc:/Kelvane/Views/Games/HockeyGameManageView.qml")));
    QVERIFY(view.rootObject());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QVERIFY(Find(view, nullptr, "PauseGameButton")->isVisible());
    QVERIFY(!Find(view, nullptr, "ResumeGameButton")->isVisible());
    // The shoot-out: the panels offer only its goal and miss.
    game.setPeriodType(Kelvane::Api::Enums::PeriodType::Penalty);
    game.Raise(QStringLiteral("IsBullits"));
    QTRY_VERIFY(Find(view, "LeftControlsSet", "GoalBullitButton")->isVisible());
    QVERIFY(!Find(view, "LeftControlsSet", "GoalButton")->isVisible());
    QVERIFY(!Find(view, nullptr, "PauseGameButton")->isVisible());
    service.Calls.clear();
    QVERIFY(Click(view, Find(view, "RightControlsSet", "MissBullitButton")));
    QTRY_COMPARE(service.Calls, QStringList{"MissBullit:Away"});

    // The lock after an undo disables every panel's buttons.
    QVERIFY(Click(view, Find(view, nullptr, "UndoButton")));
    QTRY_VERIFY(!Find(view, "LeftControlsSet", "GoalBullitButton")->isEnabled());
    QVERIFY(timers.Last()->Fire());
    QTRY_VERIFY(Find(view, "LeftControlsSet", "GoalBullitButton")->isEnabled());
    vm.Destroy();
}

QTEST_MAIN(TestHockeyPage)
#include "tst_hockeypage.moc"
