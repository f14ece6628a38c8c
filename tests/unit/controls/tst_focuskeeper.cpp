// Where the keyboard goes on when the control it is on goes away, on a page that keeps it
// (FocusKeeper): to the control shown in its stead, else the next one in order, else the one
// before; for a row of a list built anew, to the row that now stands in its place; after the
// button lock, back to the control itself; ringed when the keyboard had brought it there. Never
// away from a control the operator chose, a dialog or a focus taken off on purpose.
#include "client/composition/QmlTypes.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

// A page in small: a bar, a row of flow buttons that change with the stage, a list of rows
// rebuilt from `teams`, a button below it, and a dialog.
const QByteArray Fixture = R"(
import QtQuick
import QtQuick.Controls
import Kelvane.Client

Item {
    id: root
    width: 800; height: 600
    // 0: before the start; 1: in play; 2: paused.
    property int stage: 0
    property bool finishShown: true
    property bool chatShown: true
    property bool locked: false
    property bool holding: false
    property bool keeping: true
    property var teams: ["t1", "t2", "t3", "t4"]

    FocusKeeper { scope: root; active: root.keeping; holding: root.holding }

    Column {
        spacing: 8
        Row {
            Button { id: backButton; objectName: "back"; text: "back" }
            Button { objectName: "finish"; text: "finish"; visible: root.finishShown }
            Button { objectName: "chat"; text: "chat"; visible: root.chatShown }
        }
        Row {
            Button { objectName: "start"; text: "start"; visible: root.stage === 0; enabled: !root.locked }
            Button { objectName: "pause"; text: "pause"; visible: root.stage === 1; enabled: !root.locked }
            Button { objectName: "timeout"; text: "timeout"; visible: root.stage === 1 }
            Button { objectName: "resume"; text: "resume"; visible: root.stage === 2 }
            // Kept in its place but not offered: as good as gone.
            Button { objectName: "serve"; text: "serve"; opacity: root.stage === 0 ? 1 : 0; enabled: root.stage === 0 }
        }
        ListView {
            width: 300; height: 200
            model: root.teams
            delegate: Button { objectName: "add-" + modelData; text: modelData; width: 300; height: 40 }
        }
        // Rows that hold their button, as the team lists' rows do: the list gives the focus to
        // its current row itself.
        ListView {
            width: 300; height: 200
            model: root.teams
            delegate: Item {
                width: 300; height: 40
                Button { objectName: "plus-" + modelData; text: "+"; width: 60; height: 40 }
            }
        }
        Button { objectName: "create"; text: "create" }
    }
    // Where a click beside the controls leaves the focus.
    Item { objectName: "blank"; width: 10; height: 10 }
    Popup {
        id: dialog
        x: 400; y: 100; width: 200; height: 100
        focus: true
        Button { objectName: "ok"; text: "ok"; focus: true }
    }
}
)";

void CollectItems(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    if (item->objectName() == name)
        found.append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        CollectItems(child, name, found);
}

} // namespace

class TestFocusKeeper : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    std::unique_ptr<QQuickView> m_view;

    QQuickItem *Item(const QString &name) const
    {
        QList<QQuickItem *> found;
        CollectItems(m_view->contentItem(), name, found);
        return found.value(0);
    }

    // The named control the keyboard is on, with its ring; "" when it is on no control.
    QString Focused() const
    {
        QQuickItem *item = m_view->activeFocusItem();
        if (!item || !item->inherits("QQuickAbstractButton") || !item->isVisible())
            return {};
        return item->property("visualFocus").toBool() ? item->objectName() : item->objectName() + QStringLiteral(" (no ring)");
    }

    // Runs the page's changes, one statement each; "away" takes the focus off the controls as a
    // click beside them does.
    void Run(const QStringList &changes)
    {
        for (const QString &change : changes) {
            if (change == QLatin1String("away")) {
                Item(QStringLiteral("blank"))->forceActiveFocus(Qt::MouseFocusReason);
                continue;
            }
            QQmlExpression expression(qmlContext(m_view->rootObject()), m_view->rootObject(), change);
            expression.evaluate();
            QVERIFY2(!expression.hasError(), qPrintable(expression.error().toString()));
        }
    }

    // Whether the keyboard comes to stand on `expected` ("" : on no control) and stays there.
    bool ComesTo(const QString &expected)
    {
        if (!QTest::qWaitFor([&] { return Focused() == expected; }, 1000))
            return false;
        QTest::qWait(50);
        return Focused() == expected;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        Kelvane::Client::Helpers::QmlTypes::Register();
    }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QQmlComponent component(&m_engine);
        component.setData(Fixture, QUrl(QStringLiteral("qrc:/Kelvane/tests/FocusKeeperFixture.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        m_view = std::make_unique<QQuickView>(&m_engine, nullptr);
        auto *root = qobject_cast<QQuickItem *>(component.create());
        QVERIFY(root);
        m_view->setContent(component.url(), nullptr, root);
        m_view->resize(800, 600);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void cleanup() { m_view.reset(); }

    void focusGoesOn_data()
    {
        // The page's state first, the control the keyboard is on, the change that takes it away and
        // where the keyboard stands then; a second change and where it stands after that.
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("then");
        QTest::addColumn<QString>("last");
        const QStringList none;
        QTest::newRow("the control shown in its stead") << none << "start" << QStringList{"stage = 1"} << "pause" << none << "pause";
        QTest::newRow("the other half of a toggle") << QStringList{"stage = 1"} << "pause" << QStringList{"stage = 2"} << "resume"
                                                    << QStringList{"stage = 1"} << "pause";
        QTest::newRow("the next one in order") << none << "finish" << QStringList{"finishShown = false"} << "chat" << none << "chat";
        QTest::newRow("the last one before it") << none << "chat" << QStringList{"chatShown = false"} << "finish" << none << "finish";
        QTest::newRow("kept in place but not offered") << none << "serve" << QStringList{"stage = 1"} << "pause" << none << "pause";
        QTest::newRow("a row of a list built anew") << none << "add-t2" << QStringList{"teams = ['t1', 't3', 't4']"} << "add-t3"
                                                    << none << "add-t3";
        QTest::newRow("a button in a row of a list built anew") << none << "plus-t2" << QStringList{"teams = ['t1', 't3', 't4']"}
                                                                << "plus-t3" << none << "plus-t3";
        QTest::newRow("the last row of a list built anew") << none << "add-t4" << QStringList{"teams = ['t1', 't2', 't3']"}
                                                           << "add-t3" << none << "add-t3";
        QTest::newRow("the last row of all") << QStringList{"teams = ['t1']"} << "add-t1" << QStringList{"teams = []"} << "create"
                                             << none << "create";
        QTest::newRow("disabled without a lock") << none << "start" << QStringList{"locked = true"} << "serve" << none << "serve";
        QTest::newRow("under the lock, back to itself") << none << "start" << QStringList{"holding = true", "locked = true"} << ""
                                                        << QStringList{"locked = false", "holding = false"} << "start";
        QTest::newRow("gone under the lock") << QStringList{"stage = 1"} << "pause" << QStringList{"holding = true", "locked = true", "stage = 2"}
                                             << "" << QStringList{"locked = false", "holding = false"} << "resume";
        QTest::newRow("taken off on purpose") << none << "start" << QStringList{"away", "stage = 1"} << "" << none << "";
        QTest::newRow("moved on before it went") << none << "start"
                                                 << QStringList{"backButton.forceActiveFocus(Qt.TabFocusReason)", "stage = 1"} << "back"
                                                 << none << "back";
        QTest::newRow("a dialog keeps the keyboard") << none << "start" << QStringList{"dialog.open()", "stage = 1"} << "ok (no ring)"
                                                     << QStringList{"dialog.close()"} << "pause";
        QTest::newRow("its dialog closed, then it goes") << none << "start" << QStringList{"dialog.open()", "dialog.close()"}
                                                         << "" << QStringList{"stage = 1"} << "pause";
        QTest::newRow("clicked: the next row, as a click leaves it") << none << "click:add-t2" << QStringList{"teams = ['t1', 't3']"}
                                                                    << "add-t3 (no ring)" << none << "add-t3 (no ring)";
        QTest::newRow("not kept") << QStringList{"keeping = false"} << "start" << QStringList{"stage = 1"} << "" << none << "";
    }

    void focusGoesOn()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, focused);
        QFETCH(QStringList, change);
        QFETCH(QString, after);
        QFETCH(QStringList, then);
        QFETCH(QString, last);
        Run(before);
        // "click:" the control was given the focus by a click.
        const bool clicked = focused.startsWith(QLatin1String("click:"));
        const QString name = clicked ? focused.mid(6) : focused;
        QQuickItem *control = Item(name);
        QVERIFY(control);
        control->forceActiveFocus(clicked ? Qt::MouseFocusReason : Qt::TabFocusReason);
        QTRY_COMPARE(Focused(), clicked ? name + QStringLiteral(" (no ring)") : name);
        Run(change);
        if (change.contains(QStringLiteral("dialog.open()")) && !change.contains(QStringLiteral("dialog.close()")))
            QTRY_VERIFY(m_view->activeFocusItem() && m_view->activeFocusItem()->objectName() == QLatin1String("ok"));
        QVERIFY2(ComesTo(after), qPrintable(QStringLiteral("on \"%1\", not \"%2\"").arg(Focused(), after)));
        Run(then);
        QVERIFY2(ComesTo(last), qPrintable(QStringLiteral("then on \"%1\", not \"%2\"").arg(Focused(), last)));
    }
};

QTEST_MAIN(TestFocusKeeper)
#include "tst_focuskeeper.moc"
