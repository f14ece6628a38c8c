// The small controls with a rule of their own: the kabaddi lamps that follow the players on the
// court, the host that draws a board's template with its data, and the lines of a dialog message.
#include "../../support/QuickItems.h"

#include "client/composition/QmlTypes.h"

#include <QFontMetricsF>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <memory>

// Puts a control, or a small fixture around one, into a window of its own, changes its properties
// from C++ and reads back what it drew. Each test gets its view from one of the two Show
// overloads, which give null when nothing loads or the window is not exposed, so the view is
// checked before use. The views share one engine but belong to the test function that made them,
// so no scene outlives its data row. initTestCase has to run before the first view, because the
// style and the types must be in place when QML loads.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

// A host drawing one of two templates with the data the fixture holds.
const QByteArray HostFixture = R"(
import QtQuick
import "qrc:/Kelvane/Controls"

Item {
    width: 400; height: 300
    property var board: ({ name: "Ice Wolves" })
    property alias host: host
    property Component first: Text { objectName: "drawn"; property var dataContext; text: dataContext ? dataContext.name : "" }
    property Component second: Text { objectName: "drawn"; property var dataContext; text: dataContext ? "2: " + dataContext.name : "" }
    Scoreboard { id: host; anchors.fill: parent; dataContext: board; scoreboardTemplate: first }
}
)";

} // namespace

class TestSmallControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A style takes effect only when it is set before QML that imports Qt Quick Controls is
        // loaded.
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        Kelvane::Client::Helpers::QmlTypes::Register();
    }
    // Set anew before each data row, as Qt Test drops these patterns when a test function ends. A
    // warning that matches none of the alternatives does not fail the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/|TypeError|Binding loop|QML |Unable"))); }

    void lampsFollowThePlayersOnTheCourt_data();
    void lampsFollowThePlayersOnTheCourt();
    void hostDrawsItsTemplateWithItsData();
    void messageLinesInOrder();
    void captionsBreakBetweenWordsOnly_data();
    void captionsBreakBetweenWordsOnly();

private:
    std::unique_ptr<QQuickView> Show(const QUrl &url, const QVariantMap &properties = {});
    std::unique_ptr<QQuickView> Show(const QByteArray &qml);

    // Outlives each view, since the views are locals of the test functions.
    QQmlEngine m_engine;
};

void TestSmallControls::captionsBreakBetweenWordsOnly_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("width");
    const QString buttons = QStringLiteral("InGame/Buttons/");
    const QString actions = QStringLiteral("InGame/GameAction/");
    // Every button with a caption, each with the longest captions of either language at the
    // narrowest the pages give it (a side's third at the smallest window; a flow button's least).
    struct Row { const char *button; int width; };
    for (const Row &row : {Row{"InGame/Buttons/TextInGameButton", 150}, Row{"InGame/Buttons/DoubleFaultInGameButton", 150},
                           Row{"InGame/Buttons/TextWithCounterInGameButton", 220},
                           Row{"InGame/GameAction/TextGameActionButton", 200},
                           Row{"InGame/GameAction/WarnGameActionButton", 200}}) {
        const QString button = QLatin1String(row.button);
        // The part after the last slash, such as TextInGameButton, names the data row.
        const QByteArray name = button.section(QLatin1Char('/'), -1).toLatin1();
        for (const QString &caption : {QStringLiteral("Possession"), QStringLiteral("Shot on target"),
                                       QStringLiteral("Владение"), QStringLiteral("Просмотр видеоповтора")})
            QTest::newRow(name + ": " + caption.toUtf8()) << button << caption << row.width;
        // A single word has no space to break at, so with 30 px less (150 becomes 120) it has to
        // stay on one line.
        QTest::newRow(name + ": Possession, narrower") << button << QStringLiteral("Possession") << row.width - 30;
    }
}

// A caption is read whole: no word is broken over two lines, none is drawn past the button, none
// is cut; a word wider than the button is drawn smaller.
void TestSmallControls::captionsBreakBetweenWordsOnly()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(int, width);
    QVariantMap bound{{QStringLiteral("text"), caption}};
    // Of the buttons listed, only TextWithCounterInGameButton matches; its count takes room beside
    // the caption.
    if (button.contains(QLatin1String("Counter")))
        bound.insert(QStringLiteral("counter"), QStringLiteral("12"));
    const auto view = Show(QUrl(QStringLiteral("qrc:/Kelvane/Controls/%1.qml").arg(button)), bound);
    QVERIFY(view);
    QQuickItem *root = view->rootObject();
    // The width is set after loading, so the caption has to be laid out again before its lines are
    // counted or measured.
    root->setWidth(width);
    QVERIFY(QuickItems::LaidOut(view.get()));
    // The button's content is its caption, or holds it beside a count.
    QQuickItem *text = root->property("contentItem").value<QQuickItem *>();
    if (text && !text->inherits("QQuickText"))
        text = QuickItems::FindItem(text, QStringLiteral("CaptionText"));
    QVERIFY(text);
    QCOMPARE(text->property("text").toString(), caption);
    const int words = int(caption.split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    const int lines = text->property("lineCount").toInt();
    // One word may take one line, more words at most two: "Possession" on two lines would be a
    // broken word, while "Shot on target" may use two but not three.
    QVERIFY2(lines >= 1 && lines <= std::min(words, 2), qPrintable(QStringLiteral("%1 words on %2 lines").arg(words).arg(lines)));
    QVERIFY(!text->property("truncated").toBool());
    // One pixel is allowed for fractions in the text measurements.
    QVERIFY2(text->property("contentWidth").toReal() <= text->width() + 1,
             qPrintable(QStringLiteral("drawn %1 px wide in %2").arg(text->property("contentWidth").toReal()).arg(text->width())));
    // Drawn smaller where its widest word would not fit at the button's size.
    const QFont font = text->property("font").value<QFont>();
    // Measures at the size the button asks for, which the font property keeps even when the text
    // is fitted to a smaller one.
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString &word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    // fontInfo tells the size really drawn, and Text hands it out as a JavaScript value. A word
    // 160 px wide in a 150 px caption must thus show a pixel size below the font's own; a word
    // that fits sets no condition.
    const int drawnSize = text->property("fontInfo").value<QJSValue>().property(QStringLiteral("pixelSize")).toInt();
    if (widest > text->width())
        QVERIFY2(drawnSize < font.pixelSize(), qPrintable(QStringLiteral("%1 px").arg(drawnSize)));
}

// The initial properties go in before the source, because they are applied while the root object
// is being created.
std::unique_ptr<QQuickView> TestSmallControls::Show(const QUrl &url, const QVariantMap &properties)
{
    auto view = std::make_unique<QQuickView>(&m_engine, nullptr);
    view->setInitialProperties(properties);
    view->setSource(url);
    if (!view->rootObject())
        return nullptr;
    view->show();
    return QTest::qWaitForWindowExposed(view.get()) ? std::move(view) : nullptr;
}

// The root is placed in the view by hand and not through setContent, so rootObject() stays null
// and callers reach it as the first child of the content item. The visual parent makes it show;
// the QObject parent makes the view delete it.
std::unique_ptr<QQuickView> TestSmallControls::Show(const QByteArray &qml)
{
    QQmlComponent component(&m_engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/Kelvane/Fixture.qml")));
    auto *root = qobject_cast<QQuickItem *>(component.create());
    if (!root)
        return nullptr;
    auto view = std::make_unique<QQuickView>(&m_engine, nullptr);
    root->setParentItem(view->contentItem());
    root->setParent(view.get());
    view->resize(400, 300);
    view->show();
    return QTest::qWaitForWindowExposed(view.get()) ? std::move(view) : nullptr;
}

void TestSmallControls::lampsFollowThePlayersOnTheCourt_data()
{
    QTest::addColumn<QString>("panel");
    // Written to the panel one after another; only the lamps after the last one are compared.
    QTest::addColumn<QList<int>>("counts");
    // Whether the panel leaves the lamps alone after the first count.
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("lit");
    for (const char *panel : {"KabaddiPlayersPanel", "InGamePlayersPanel"}) {
        QTest::addRow("%s none", panel) << panel << QList<int>{0} << false << "0000000";
        QTest::addRow("%s four", panel) << panel << QList<int>{4} << false << "1111000";
        QTest::addRow("%s four twice", panel) << panel << QList<int>{4, 4} << false << "1111000";
        QTest::addRow("%s seven", panel) << panel << QList<int>{7} << false << "1111111";
        // Counts outside the seven lamps are clamped: nine lights all seven, and minus three
        // lights none.
        QTest::addRow("%s nine", panel) << panel << QList<int>{9} << false << "1111111";
        QTest::addRow("%s down to two", panel) << panel << QList<int>{6, 2} << false << "1100000";
        QTest::addRow("%s negative", panel) << panel << QList<int>{5, -3} << false << "0000000";
        // Four lights four lamps, then 6 and 1 change nothing, so the lamps stay at 1111000 while
        // the count reads 1.
        QTest::addRow("%s left alone", panel) << panel << QList<int>{4, 6, 1} << true << "1111000";
    }
}

void TestSmallControls::lampsFollowThePlayersOnTheCourt()
{
    QFETCH(QString, panel);
    QFETCH(QList<int>, counts);
    QFETCH(bool, custom);
    QFETCH(QString, lit);
    const auto view = Show(QUrl(QStringLiteral("qrc:/Kelvane/Controls/Games/Kabaddi/%1.qml").arg(panel)));
    QVERIFY(view);
    QQuickItem *root = view->rootObject();
    for (qsizetype i = 0; i < counts.size(); ++i) {
        root->setProperty("playersInGame", counts[i]);
        // Switched on only after the first count, so that the lamps already show a state that
        // later counts could disturb.
        if (i == 0 && custom)
            root->setProperty("useCustomCalculation", true);
    }
    // The count itself is kept, also when the lamps are left alone.
    QCOMPARE(root->property("playersInGame").toInt(), counts.last());
    // Lamp1 gives the leftmost digit, so 1100000 means that the first two are lit.
    QString shown;
    for (int n = 1; n <= 7; ++n) {
        QQuickItem *lamp = QuickItems::FindItem(root, QStringLiteral("Lamp%1").arg(n));
        QVERIFY(lamp);
        shown += lamp->property("isActive").toBool() ? QLatin1Char('1') : QLatin1Char('0');
    }
    QCOMPARE(shown, lit);
}

void TestSmallControls::hostDrawsItsTemplateWithItsData()
{
    const auto view = Show(HostFixture);
    QVERIFY(view);
    QObject *fixture = view->contentItem()->childItems().first();
    auto *host = fixture->property("host").value<QQuickItem *>();
    QVERIFY(host);
    // Looks the item up at each call, since a new template draws a new item and a kept pointer
    // could dangle. A missing item gives its own text, so it can't pass for an item drawn with an
    // empty one.
    const auto drawn = [host] {
        QQuickItem *item = QuickItems::FindItem(host, QStringLiteral("drawn"));
        return item ? item->property("text").toString() : QStringLiteral("nothing drawn");
    };
    QCOMPARE(drawn(), QStringLiteral("Ice Wolves"));
    // Reading the template gives the one that draws.
    QCOMPARE(host->property("scoreboardTemplate").value<QObject *>(), fixture->property("first").value<QObject *>());

    // Changed on the fixture, not on the host, so the new name has to come through the dataContext
    // binding.
    fixture->setProperty("board", QVariantMap{{QStringLiteral("name"), QStringLiteral("Polar Bears")}});
    QCOMPARE(drawn(), QStringLiteral("Polar Bears"));
    // The new template must receive the data already set, without its being given again.
    host->setProperty("scoreboardTemplate", fixture->property("second"));
    QCOMPARE(drawn(), QStringLiteral("2: Polar Bears"));
    // Without data the template's condition is false and its text is empty, yet the item must
    // still be there: "nothing drawn" would fail here.
    host->setProperty("dataContext", QVariant());
    QCOMPARE(drawn(), QString());
}

void TestSmallControls::messageLinesInOrder()
{
    // The second line holds markup that has to appear as typed.
    const QStringList lines{QStringLiteral("The game is already managed."), QStringLiteral("<b>Take it over?</b>")};
    const auto view = Show(QUrl(QStringLiteral("qrc:/Kelvane/Controls/Dialogs/MessageListView.qml")),
                           {{QStringLiteral("model"), lines}, {QStringLiteral("width"), 480}});
    QVERIFY(view);
    auto *list = view->rootObject();
    QTRY_COMPARE(list->property("count").toInt(), 2);
    // Top to bottom, each line as it was given.
    QList<QQuickItem *> rows;
    // A list's content item can hold more than its rows; those with a textFormat property are
    // taken as the lines.
    for (QQuickItem *item : list->property("contentItem").value<QQuickItem *>()->childItems()) {
        if (item->property("textFormat").isValid())
            rows << item;
    }
    // Child items need not come in the order they are seen, so the position decides.
    std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    QStringList shown;
    for (QQuickItem *row : std::as_const(rows)) {
        // A Text returns its source string whatever the format, so comparing the strings alone
        // would not notice bold tags being rendered.
        QCOMPARE(row->property("textFormat").toInt(), int(Qt::PlainText));
        shown << row->property("text").toString();
    }
    QCOMPARE(shown, lines);
}

QTEST_MAIN(TestSmallControls)
#include "tst_smallcontrols.moc"
