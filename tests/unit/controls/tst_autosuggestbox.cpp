/*
 * Types, clicks and moves the focus in a real window and checks how the suggestion box answers,
 * largely through the trail of signals that the QML around it writes down. Each test gets a fresh
 * view of the same scene on one shared engine. Focusing the box already sends a query, so tests
 * that compare the trail of later steps clear it in between. The suggestions do not change with
 * the query, which leaves the same three entries whatever is typed.
 */
#include "client/composition/QmlTypes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

// The box between an owner that keeps the chosen item as the pages do and a second field to move
// the focus to. `trail` records the box's signals in order; `enterAround` counts the Enter presses
// that reached the items around the box.
const QByteArray Fixture = R"(
import QtQuick
import QtQuick.Controls
import "qrc:/Kelvane/Controls/Common"

Item {
    id: root
    width: 640; height: 480
    property string trail: ""
    property int enterAround: 0
    property var chosenValue: null
    property var options: [
        { Title: "Ice Wolves", Value: { name: "wolves" } },
        { Title: "Polar Bears", Value: { name: "bears" } },
        { Title: "Nothing found", Value: null }
    ]
    Keys.onReturnPressed: enterAround++

    Column {
        spacing: 300
        AutoSuggestBox {
            objectName: "box"
            width: 400
            suggestions: root.options
            chosenText: root.chosenValue ? root.chosenValue.name : ""
            onQueried: query => root.trail += "queried:" + query + ";"
            onCleared: root.trail += "cleared;"
            onChosen: value => {
                root.trail += "chosen:" + (value ? value.name : "null") + ";"
                root.chosenValue = value
            }
        }
        TextField { objectName: "other"; width: 400 }
    }
}
)";

// Items by name along the visual tree: the list's rows and the popup are no one's QObject children.
void CollectItems(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    // Adds to the list without emptying it first, parents before children, so a caller that looks
    // again has to clear it.
    if (item->objectName() == name)
        found.append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        CollectItems(child, name, found);
}

} // namespace

class TestAutoSuggestBox : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    std::unique_ptr<QQuickView> m_view;

    QQuickItem *Box() const { return m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("box")); }
    QString Trail() const { return m_view->rootObject()->property("trail").toString(); }
    void ClearTrail() { m_view->rootObject()->setProperty("trail", QString()); }
    bool ListOpen() const { return Box()->property("isSuggestionListOpen").toBool(); }

    // Types the text key by key, as the operator would.
    void Type(const QString &text)
    {
        // toLatin1() gives 0 for a character outside Latin-1, so only Latin-1 texts can be typed
        // here.
        for (const QChar c : text)
            QTest::keyClick(m_view.get(), c.toLatin1());
    }

    void FocusBox()
    {
        Box()->forceActiveFocus();
        QTRY_VERIFY(Box()->hasActiveFocus());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        Kelvane::Client::Helpers::QmlTypes::Register();
    }

    void init()
    {
        // Set before the scene is created, so warnings from loading it count as failures too.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QQmlComponent component(&m_engine);
        component.setData(Fixture, QUrl(QStringLiteral("qrc:/Kelvane/tests/SuggestFixture.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        m_view = std::make_unique<QQuickView>(&m_engine, nullptr);
        auto *root = qobject_cast<QQuickItem *>(component.create());
        QVERIFY(root);
        // The component is local to this method, so the view is given the finished root and no
        // component.
        m_view->setContent(component.url(), nullptr, root);
        m_view->resize(640, 480);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void cleanup() { m_view.reset(); }

    // Taking focus opens the list and asks for the suggestions of what the box holds; text set by
    // code asks for nothing.
    void focusOpensTheListForTheCurrentText()
    {
        Box()->setProperty("text", QStringLiteral("Ic"));
        QCOMPARE(Trail(), QString());
        FocusBox();
        QVERIFY(ListOpen());
        QCOMPARE(Trail(), QStringLiteral("queried:Ic;"));
    }

    void typingQueriesAndEmptyingClears()
    {
        FocusBox();
        ClearTrail();
        Type(QStringLiteral("ab"));
        // Each key asks anew with the whole text so far, not just with the new letter.
        QCOMPARE(Trail(), QStringLiteral("queried:a;queried:ab;"));
        ClearTrail();
        QTest::keyClick(m_view.get(), Qt::Key_Backspace);
        QTest::keyClick(m_view.get(), Qt::Key_Backspace);
        // From ab the first Backspace leaves a, the second nothing. The emptied box still sends
        // its query, and cleared comes after it.
        QCOMPARE(Trail(), QStringLiteral("queried:a;queried:;cleared;"));
    }

    void enterChoosesTheHighlightedSuggestion_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("trail");
        QTest::addColumn<QString>("text");
        // The chosen signal carries the entry's Value, while the box takes its Title. Taking over
        // the title sends one more query, after chosen.
        QTest::newRow("first") << 1 << QStringLiteral("chosen:wolves;queried:Ice Wolves;") << QStringLiteral("Ice Wolves");
        QTest::newRow("second") << 2 << QStringLiteral("chosen:bears;queried:Polar Bears;") << QStringLiteral("Polar Bears");
        // The not-found entry holds nothing: the box is emptied and the choice dropped.
        QTest::newRow("not found") << 5 << QStringLiteral("chosen:null;queried:;") << QString();
    }

    void enterChoosesTheHighlightedSuggestion()
    {
        QFETCH(int, downs);
        QFETCH(QString, trail);
        QFETCH(QString, text);
        FocusBox();
        // The typed x differs from each expected text, so the box has to change when an entry is
        // chosen.
        Type(QStringLiteral("x"));
        ClearTrail();
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(m_view.get(), Qt::Key_Down);
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QCOMPARE(Trail(), trail);
        QCOMPARE(Box()->property("text").toString(), text);
        QTRY_VERIFY(!ListOpen());
        // The box keeps this Enter to itself, because an entry is highlighted.
        QCOMPARE(m_view->rootObject()->property("enterAround").toInt(), 0);
        QVERIFY(Box()->hasActiveFocus());
    }

    void clickChoosesAndKeepsTheFocus()
    {
        FocusBox();
        QTRY_VERIFY(ListOpen());
        QList<QQuickItem *> rows;
        // The rows can appear after the list opens, so the search is repeated. Each round clears
        // the list first, or rows found earlier would be counted again and the size could pass 3.
        // The outer brackets keep the commas from splitting the macro's arguments.
        QTRY_VERIFY((rows.clear(), CollectItems(m_view->contentItem(), QStringLiteral("suggestion"), rows), rows.size() == 3));
        QQuickItem *second = nullptr;
        for (QQuickItem *row : std::as_const(rows)) {
            if (row->property("index").toInt() == 1)
                second = row;
        }
        QVERIFY(second);
        ClearTrail();
        const QPointF centre = second->mapToScene(QPointF(second->width() / 2, second->height() / 2));
        QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QTRY_COMPARE(Trail(), QStringLiteral("chosen:bears;queried:Polar Bears;"));
        QCOMPARE(Box()->property("text").toString(), QStringLiteral("Polar Bears"));
        QVERIFY(Box()->hasActiveFocus());
    }

    // Whatever was typed and not chosen gives way to the chosen item's text, or to nothing.
    void leavingShowsTheChosenText()
    {
        FocusBox();
        QTest::keyClick(m_view.get(), Qt::Key_Down);
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        Type(QStringLiteral(" typed over"));
        QCOMPARE(Box()->property("text").toString(), QStringLiteral("Ice Wolves typed over"));
        m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("other"))->forceActiveFocus();
        QTRY_VERIFY(!Box()->hasActiveFocus());
        // It is the name wolves, not the title Ice Wolves: on leaving, the text comes from
        // chosenText, which the owner binds to the name. The difference shows where the text was
        // taken from.
        QCOMPARE(Box()->property("text").toString(), QStringLiteral("wolves"));
        QTRY_VERIFY(!ListOpen());

        // An empty QVariant leaves the owner without a choice, so chosenText turns empty and so
        // does the box when the focus goes.
        m_view->rootObject()->setProperty("chosenValue", QVariant());
        FocusBox();
        Type(QStringLiteral("half"));
        m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("other"))->forceActiveFocus();
        QTRY_COMPARE(Box()->property("text").toString(), QString());
    }

    // With nothing highlighted, Enter belongs to the form around the box (a page may submit on it).
    void enterWithoutHighlightReachesTheItemsAround()
    {
        FocusBox();
        Type(QStringLiteral("Ice"));
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        // The root counts only a key that the box did not accept.
        QCOMPARE(m_view->rootObject()->property("enterAround").toInt(), 1);
        // The typed text begins the first title, yet that alone chooses nothing.
        QVERIFY(!Trail().contains(QStringLiteral("chosen")));
    }
};

QTEST_MAIN(TestAutoSuggestBox)
#include "tst_autosuggestbox.moc"
