// The four tennis board pages and the TennisPro controls offscreen, over real tennis records: what
// each page shows of the game, a swap and an answer redrawn, the tie-break looks, and the rows of
// set cells in their edge cases. Any QML warning fails the test.
#include "TennisBoardFixture.h"
#include "../../support/QuickItems.h"

#include "client/composition/QmlTypes.h"
#include "client/resources/Sport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Loads scoreboard pages and controls from QML resources and compares the items on screen with the
// score text that went in. The page tests build a Board, pass its view model through Show into a
// real window, then find items by object name and read them, so renaming an item in the QML breaks
// the lookups here. The control tests go through Create, which makes a bare control without a
// window or view model. Both paths share one engine, built after the types are registered.
// Following a swap or a new answer, the first comparison retries until the page has settled and
// the later ones read once.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using namespace TennisBoards;

namespace {

// Both prefixes end in a slash, and the loaders append ".qml", so callers pass a bare relative
// name such as "Tennis/TeamColorsScoreboardFullView".
const QString Pages = QStringLiteral("qrc:/Kelvane/Views/Scoreboard/");
const QString Controls = QStringLiteral("qrc:/Kelvane/Controls/Scoreboards/TennisPro/");

using QuickItems::FindItem;

// The set cells of a half (or of a row), left to right, as "<template>:<number>".
QStringList Cells(QQuickItem *from)
{
    // A null item gives the same empty list as a row without cells, so emptiness by itself does
    // not show that the row was found.
    QStringList cells;
    if (!from)
        return cells;
    QList<QQuickItem *> found;
    // A std::function because the lambda calls itself. The walk stops at a cell and does not look
    // inside it, so nothing nested in a cell is counted.
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName().endsWith(QLatin1String("SetCell")))
                found << child;
            else
                walk(child);
        }
    };
    walk(from);
    // Child order need not be screen order, least of all in a mirrored half, so the cells are
    // ordered by their left edge in scene coordinates.
    std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
    });
    // The suffix is cut off the object name to leave the template: a "TieBreakSetCell" holding 10
    // becomes "TieBreak:10". The const view keeps the loop from detaching the list.
    for (QQuickItem *cell : std::as_const(found))
        cells << cell->objectName().chopped(int(qstrlen("SetCell"))) + QLatin1Char(':')
                     + cell->property("value").toString();
    return cells;
}

// A missing item yields a text such as "<missing GameScoreBlock>" instead of a crash, so a failed
// comparison names the block at fault. An item that lacks the property gives an empty string.
QString TextIn(QQuickItem *scope, const char *name, const char *property = "text")
{
    QQuickItem *item = FindItem(scope, QLatin1String(name));
    return item ? item->property(property).toString() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// isVisible() is the effective state, so an item under a hidden parent counts as hidden. A missing
// item is also false, which means a negated check passes for an absent item too.
bool VisibleIn(QQuickItem *scope, const char *name)
{
    QQuickItem *item = FindItem(scope, QLatin1String(name));
    return item && item->isVisible();
}

// What a TennisPro half shows, in one line for comparing.
QString Half(QQuickItem *details)
{
    // Callers may pass a lookup result unchecked: a null half turns into a readable text in the
    // failed comparison.
    if (!details)
        return QStringLiteral("<no half>");
    // For a serving home side with 30 in the game, one set won and sets of 6 and 3, this gives
    // "ROV 30 1 serve=yes [Tennis:6 Tennis:3]". The sets won are read from "value", the other
    // texts from "text".
    return QStringLiteral("%1 %2 %3 serve=%4 [%5]")
        .arg(TextIn(details, "TeamNameBlock"), TextIn(details, "GameScoreBlock"),
             TextIn(details, "MatchScoreBlock", "value"), VisibleIn(details, "ServeIcon") ? "yes" : "no",
             Cells(details).join(QLatin1Char(' ')));
}

} // namespace

// Qt Test pairs each slot ending in _data with the slot of the same name without the suffix, and
// runs that one once per row. The names must therefore change together.
class TestTennisBoardPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void tennisProPagesShowTheGame_data();
    void tennisProPagesShowTheGame();
    void teamColourPagesShowTheGame_data();
    void teamColourPagesShowTheGame();
    void halvesWithoutSets();
    void narrowHalfKeepsItsCellsInside();
    void cellTemplateFollowsTheTieBreak_data();
    void cellTemplateFollowsTheTieBreak();
    void cellSizeStates_data();
    void cellSizeStates();
    void cellsLieSideBySide_data();
    void cellsLieSideBySide();

private:
    // The view holds a plain pointer to the view model, which must outlive it. The tests declare
    // the Board before the view, so the view is destroyed first.
    std::unique_ptr<QQuickView> Show(const QString &page, BaseScoreboardViewModel *vm);
    std::unique_ptr<QObject> Create(const QString &control, const QVariantMap &properties = {});

    // Shared by all tests. Views and controls made on it are locals of the test functions, so they
    // are gone before the engine is.
    std::unique_ptr<QQmlEngine> m_engine;
};

void TestTennisBoardPages::initTestCase()
{
    // The style has to be chosen before any QML that imports Qt Quick Controls is loaded; a later
    // call has no effect. Likewise, the types are registered before a page that names them is
    // compiled.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    Kelvane::Client::Helpers::QmlTypes::Register();
    TennisScoreboardViewModel::RegisterQmlTypes();
    m_engine = std::make_unique<QQmlEngine>();
}

void TestTennisBoardPages::init()
{
    // The patterns hold for the current test function only, which is why they are set in init(),
    // run before each test and data row, and not once in initTestCase(). The "qrc:/" part catches
    // warnings that quote the address of a QML resource.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/|TypeError|Binding loop|QML |[Pp]olish(\\(\\))? loop|outside target window")));
}

std::unique_ptr<QQuickView> TestTennisBoardPages::Show(const QString &page, BaseScoreboardViewModel *vm)
{
    // The view borrows the engine and does not own it, so closing a view leaves the engine usable
    // for the next test.
    auto view = std::make_unique<QQuickView>(m_engine.get(), nullptr);
    // Initial properties are applied while the root object is created, so they must be set before
    // setSource(). The bindings then see the view model from their first evaluation.
    view->setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(vm)}});
    // The root item follows the window size, which cellsLieSideBySide relies on when it resizes
    // the view.
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(1920, 1080);
    view->setSource(QUrl(Pages + page + QStringLiteral(".qml")));
    // QVERIFY returns without a value and cannot be used in a function that returns one, so
    // failures here end the whole run through qFatal.
    if (!view->rootObject())
        qFatal("No page at %s", qPrintable(page));
    view->show();
    // Items are polished and laid out as part of a window's rendering, so the positions read by
    // the tests need an exposed window.
    if (!QTest::qWaitForWindowExposed(view.get()))
        qFatal("The view was not shown");
    return view;
}

std::unique_ptr<QObject> TestTennisBoardPages::Create(const QString &control, const QVariantMap &properties)
{
    // The component may go out of scope once the object exists. The object has no parent, so the
    // returned pointer is its sole owner.
    QQmlComponent component(m_engine.get(), QUrl(Controls + control + QStringLiteral(".qml")));
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    // Creation returns null when the QML fails to load or compile, and errorString() then says
    // where.
    if (!object)
        qFatal("%s", qPrintable(component.errorString()));
    return object;
}

void TestTennisBoardPages::tennisProPagesShowTheGame_data()
{
    QTest::addColumn<QString>("page");
    // The template name expected in front of every number, as Cells() reports it.
    QTest::addColumn<QString>("cell");
    QTest::newRow("tennis") << "Tennis/TennisProScoreboardFullView" << "Tennis";
    QTest::newRow("tie-break tennis") << "TennisTieBreak/TennisProScoreboardFullView" << "TieBreak";
}

void TestTennisBoardPages::tennisProPagesShowTheGame()
{
    QFETCH(QString, page);
    QFETCH(QString, cell);
    // Home won the first set 6:4, away the second 6:3; the third stands 2:1, the game 30:15.
    Board board(Play(QStringLiteral("1:1|6:4;3:6|30:15"), 1));
    auto view = Show(page, board.vm.get());
    QQuickItem *root = view->rootObject();
    QVERIFY(FindItem(root, QStringLiteral("LayoutRoot")));
    QVERIFY(VisibleIn(root, "FullscreenButton"));
    QQuickItem *left = FindItem(root, QStringLiteral("TeamHomeDetails"));
    QQuickItem *right = FindItem(root, QStringLiteral("TeamAwayDetails"));
    // Builds the expected row in the form Cells() gives, so cells({6, 3}) becomes "Tennis:6
    // Tennis:3" or "TieBreak:6 TieBreak:3" depending on the data row.
    const auto cells = [&cell](std::initializer_list<int> numbers) {
        QStringList list;
        for (int number : numbers)
            list << cell + QLatin1Char(':') + QString::number(number);
        return list.join(QLatin1Char(' '));
    };
    // Each side takes its own number from every pair: "6:4;3:6" is 6 and 3 for home, 4 and 6 for
    // away. Once the left half matches, the page has settled and the right one is compared without
    // retrying.
    QTRY_COMPARE(Half(left), QStringLiteral("ROV 30 1 serve=yes [%1]").arg(cells({6, 3})));
    QCOMPARE(Half(right), QStringLiteral("UTD 15 1 serve=no [%1]").arg(cells({4, 6})));
    // The left half sits on the left, the right one is mirrored.
    QVERIFY(left->mapToScene(QPointF()).x() < right->mapToScene(QPointF()).x());
    QVERIFY(!left->property("isLayoutMirrored").toBool());
    QVERIFY(right->property("isLayoutMirrored").toBool());
    QCOMPARE(left->property("isTieBreak").toBool(), cell == QLatin1String("TieBreak"));
    // The team colour reaches the half.
    QCOMPARE(left->property("teamColor").value<QColor>(), QColor(QStringLiteral("#FFD32F2F")));

    // The sides swap: the half on the left shows the away side with all it has.
    Q_EMIT board.session.RotateScoreboard();
    // The item pointers found before the swap are read again: the halves stay and their contents
    // change over. The serve mark travels with the home side to the right.
    QTRY_COMPARE(Half(left), QStringLiteral("UTD 15 1 serve=no [%1]").arg(cells({4, 6})));
    QCOMPARE(Half(right), QStringLiteral("ROV 30 1 serve=yes [%1]").arg(cells({6, 3})));
    QCOMPARE(left->property("teamColor").value<QColor>(), QColor(QStringLiteral("#FF1976D2")));

    // An answer: away takes the third set; the rows are rebuilt with it and the serve moves.
    board.Answer(Play(QStringLiteral("1:2|6:4;3:6;4:6|0:0"), 2));
    // The swap outlasts the answer, so away is still on the left. Its numbers from "6:4;3:6;4:6"
    // are 4, 6 and 6, with two sets won.
    QTRY_COMPARE(Half(left), QStringLiteral("UTD 0 2 serve=yes [%1]").arg(cells({4, 6, 6})));
    QCOMPARE(Half(right), QStringLiteral("ROV 0 1 serve=no [%1]").arg(cells({6, 3, 4})));
}

void TestTennisBoardPages::teamColourPagesShowTheGame_data()
{
    QTest::addColumn<QString>("page");
    // The text expected in GameStatusBlock; an empty one also means that the block must be hidden.
    QTest::addColumn<QString>("status");
    QTest::newRow("tennis") << "Tennis/TeamColorsScoreboardFullView" << "";
    QTest::newRow("tie-break tennis") << "TennisTieBreak/TeamColorsScoreboardFullView"
                                      << Kelvane::Client::Resources::Sport::Tennis_TieBreak();
}

void TestTennisBoardPages::teamColourPagesShowTheGame()
{
    QFETCH(QString, page);
    QFETCH(QString, status);
    // The second set's home games came through as no number: the sets text leaves it out.
    Board board(Play(QStringLiteral("1:1|6:4;x:6|30:15"), 2));
    auto view = Show(page, board.vm.get());
    QQuickItem *root = view->rootObject();
    QTRY_COMPARE(TextIn(root, "LeftNameBlock"), QStringLiteral("ROV"));
    QCOMPARE(TextIn(root, "RightNameBlock"), QStringLiteral("UTD"));
    QCOMPARE(TextIn(root, "LeftScoreBlock"), QStringLiteral("30"));
    QCOMPARE(TextIn(root, "RightScoreBlock"), QStringLiteral("15"));
    QCOMPARE(TextIn(root, "LeftMatchScoreBlock"), QStringLiteral("1"));
    QCOMPARE(TextIn(root, "RightMatchScoreBlock"), QStringLiteral("1"));
    QCOMPARE(TextIn(root, "SetsScoreBlock"), QStringLiteral("6:4"));
    // The block name doubles as the failure message, since the loop would otherwise not tell which
    // one was hidden.
    for (const char *block : {"LeftColorBlock", "RightColorBlock", "LeftScoreBlock", "RightScoreBlock",
                              "LeftMatchScoreBlock", "RightMatchScoreBlock", "SetsScoreBlock", "FullscreenButton"})
        QVERIFY2(VisibleIn(root, block), block);
    // Server 2 is the away side, which stands on the right until the swap.
    QVERIFY(!VisibleIn(root, "LeftServeBlock"));
    QVERIFY(VisibleIn(root, "RightServeBlock"));
    // Only the tie-break board names itself.
    QCOMPARE(VisibleIn(root, "GameStatusBlock"), !status.isEmpty());
    // Needed beside the visibility check: an absent block also counts as not visible, but here it
    // would read "<missing GameStatusBlock>" and differ from the empty status.
    QCOMPARE(TextIn(root, "GameStatusBlock"), status);

    Q_EMIT board.session.RotateScoreboard();
    QTRY_COMPARE(TextIn(root, "LeftNameBlock"), QStringLiteral("UTD"));
    // Away still serves, so its mark moves to the left with it.
    QVERIFY(VisibleIn(root, "LeftServeBlock"));
    QVERIFY(!VisibleIn(root, "RightServeBlock"));
    QCOMPARE(TextIn(root, "LeftScoreBlock"), QStringLiteral("15"));
    // The sets are written from the left side's view, so home's 6:4 turns round once away is on
    // the left.
    QCOMPARE(TextIn(root, "SetsScoreBlock"), QStringLiteral("4:6"));

    board.Answer(Play(QStringLiteral("1:2|6:4;3:6;4:6|0:0"), 1));
    // With away on the left, "6:4;3:6;4:6" is turned pair by pair into 4:6, 6:3 and 6:4. All three
    // pairs are numbers now, so none is left out.
    QTRY_COMPARE(TextIn(root, "SetsScoreBlock"), QStringLiteral("4:6 6:3 6:4"));
    QCOMPARE(TextIn(root, "LeftMatchScoreBlock"), QStringLiteral("2"));
    QVERIFY(VisibleIn(root, "RightServeBlock"));
}

void TestTennisBoardPages::halvesWithoutSets()
{
    // Before the first set ends a half has no set cells, but its sets won still show.
    auto details = Create(QStringLiteral("TeamDetails"));
    auto *half = qobject_cast<QQuickItem *>(details.get());
    QVERIFY(Cells(half).isEmpty());
    // No view model is attached, so these zeros are the control's own defaults.
    QCOMPARE(TextIn(half, "MatchScoreBlock", "value"), QStringLiteral("0"));
    QVERIFY(VisibleIn(half, "MatchScoreBlock"));
    QCOMPARE(TextIn(half, "GameScoreBlock"), QStringLiteral("0"));

    details->setProperty("scoreHistory", QVariantList{6, 4});
    // Compared without retrying: setting the property must rebuild the cells at once. The
    // tie-break flag was not set, hence the plain template.
    QCOMPARE(Cells(half), (QStringList{"Tennis:6", "Tennis:4"}));
    // A missing list is no cells, not an error.
    details->setProperty("scoreHistory", QVariant());
    QVERIFY(Cells(half).isEmpty());
    details->setProperty("scoreHistory", QVariantList{});
    QVERIFY(Cells(half).isEmpty());
    // Set while the row is empty, to show that the sets won do not depend on there being any
    // cells.
    details->setProperty("matchScore", QStringLiteral("2"));
    QCOMPARE(TextIn(half, "MatchScoreBlock", "value"), QStringLiteral("2"));

    // A row nobody has set up yet.
    auto list = Create(QStringLiteral("ScoreHistoryList"));
    QCOMPARE(list->property("scoreHistory").toList(), QVariantList{});
    QCOMPARE(list->property("isTieBreak").toBool(), false);
    QVERIFY(Cells(qobject_cast<QQuickItem *>(list.get())).isEmpty());
}

void TestTennisBoardPages::narrowHalfKeepsItsCellsInside()
{
    // Five sets in a half of a small board window.
    auto details = Create(QStringLiteral("TeamDetails"), {{QStringLiteral("teamName"), QStringLiteral("Rovers")},
                                                          {QStringLiteral("scoreHistory"), QVariantList{6, 3, 7, 6, 10}},
                                                          {QStringLiteral("isTieBreak"), true}});
    auto *half = qobject_cast<QQuickItem *>(details.get());
    // A precondition: if the half's natural width were 300 or less, the narrowing below would
    // squeeze nothing and the test would prove nothing.
    QVERIFY(half->implicitWidth() > 300);
    half->setWidth(300);
    // The card and its parts are both measured in scene coordinates, so any scaling applied inside
    // the half is included in the comparison.
    const QRectF card = half->mapRectToScene(QRectF(0, 0, half->width(), half->height()));
    for (const char *name : {"GameScoreBorder", "MatchScoreBlock", "ScoreHistoryBlock", "TeamNameBlock"}) {
        QQuickItem *part = FindItem(half, QLatin1String(name));
        QVERIFY2(part, name);
        const QRectF place = part->mapRectToScene(QRectF(0, 0, part->width(), part->height()));
        // A part that exactly touches the card's edge still counts as inside.
        QVERIFY2(card.contains(place), name);
    }
}

void TestTennisBoardPages::cellTemplateFollowsTheTieBreak_data()
{
    QTest::addColumn<bool>("tieBreak");
    QTest::addColumn<QStringList>("cells");
    // Both rows use a one-digit and a two-digit number, so the template is seen to follow the flag
    // and not the length of the number.
    QTest::newRow("plain") << false << QStringList{"Tennis:7", "Tennis:10"};
    QTest::newRow("tie-break") << true << QStringList{"TieBreak:7", "TieBreak:10"};
}

void TestTennisBoardPages::cellTemplateFollowsTheTieBreak()
{
    QFETCH(bool, tieBreak);
    QFETCH(QStringList, cells);
    auto list = Create(QStringLiteral("ScoreHistoryList"),
                       {{QStringLiteral("isTieBreak"), tieBreak}, {QStringLiteral("scoreHistory"), QVariantList{7, 10}}});
    auto *row = qobject_cast<QQuickItem *>(list.get());
    QCOMPARE(Cells(row), cells);
    // The tie-break cells are made for two digits.
    QQuickItem *cell = FindItem(row, tieBreak ? QStringLiteral("TieBreakSetCell") : QStringLiteral("TennisSetCell"));
    QVERIFY(cell);
    QCOMPARE(cell->property("isDoubleSigns").toBool(), tieBreak);

    // A half hands its tie-break flag down to its row.
    auto details = Create(QStringLiteral("TeamDetails"), {{QStringLiteral("isTieBreak"), tieBreak},
                                                          {QStringLiteral("scoreHistory"), QVariantList{7, 10}}});
    QCOMPARE(Cells(qobject_cast<QQuickItem *>(details.get())), cells);
    // Searched for among QObject children, because FindItem deals in visual items.
    QObject *tieBreakStates = details->findChild<QObject *>(QStringLiteral("TieBreakStates"));
    QVERIFY(tieBreakStates);
    // The base state of a Qt Quick state group is the empty string, so "plain" expects no name at
    // all.
    QCOMPARE(tieBreakStates->property("state").toString(), tieBreak ? QStringLiteral("TieBreak") : QString());
}

void TestTennisBoardPages::cellSizeStates_data()
{
    QTest::addColumn<bool>("doubleSigns");
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<QString>("signs");
    QTest::addColumn<QString>("compression");
    // The two expected states are not independent: the signs state depends on both flags, while
    // the compression state follows the compressed flag alone. Compression without two digits
    // leaves the signs state empty.
    QTest::newRow("plain") << false << false << "" << "";
    QTest::newRow("two digits") << true << false << "DoubleSigns" << "";
    QTest::newRow("compressed") << false << true << "" << "Compressed";
    QTest::newRow("two digits, compressed") << true << true << "CompressedDoubleSigns" << "Compressed";
}

void TestTennisBoardPages::cellSizeStates()
{
    QFETCH(bool, doubleSigns);
    QFETCH(bool, compressed);
    QFETCH(QString, signs);
    QFETCH(QString, compression);
    auto cell = Create(QStringLiteral("ScoreHistoryItem"), {{QStringLiteral("value"), QStringLiteral("12")}});
    // Set after creation, as a binding would: the states follow the flags both ways.
    cell->setProperty("isDoubleSigns", doubleSigns);
    cell->setProperty("isCompressed", compressed);
    QObject *signsStates = cell->findChild<QObject *>(QStringLiteral("SignsStates"));
    QObject *compressedStates = cell->findChild<QObject *>(QStringLiteral("CompressedStates"));
    QVERIFY(signsStates && compressedStates);
    QCOMPARE(signsStates->property("state").toString(), signs);
    QCOMPARE(compressedStates->property("state").toString(), compression);
    // The wider the state, the wider the cell: plain < compressed two digits < two digits.
    auto *item = qobject_cast<QQuickItem *>(cell.get());
    // Taken before the flags are cleared, because the same cell then serves as its own plain
    // baseline with the same value.
    const qreal width = item->implicitWidth();
    cell->setProperty("isDoubleSigns", false);
    cell->setProperty("isCompressed", false);
    QCOMPARE(signsStates->property("state").toString(), QString());
    // Both two-digit rows, compressed or not, must come out wider than the plain cell. The other
    // rows make no claim about width.
    if (doubleSigns)
        QVERIFY(width > item->implicitWidth());
    QCOMPARE(TextIn(item, "ValueBlock"), QStringLiteral("12"));
}

void TestTennisBoardPages::cellsLieSideBySide_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QSize>("size");
    // Two pages at three sizes make six rows. The page is part of the row name to keep the names
    // distinct.
    for (const char *page : {"Tennis/TennisProScoreboardFullView", "TennisTieBreak/TennisProScoreboardFullView"}) {
        QTest::addRow("%s, full HD", page) << page << QSize(1920, 1080);
        QTest::addRow("%s, a quarter of the screen", page) << page << QSize(800, 500);
        QTest::addRow("%s, the smallest board", page) << page << QSize(640, 480);
    }
}

// Every tile of a half, the sets won included, is outlined whole at every board size: however
// small the half is drawn, no outline is thinner than a pixel (the edge of such a one is lost
// where the next tile begins), and no tile lies over the one before it.
void TestTennisBoardPages::cellsLieSideBySide()
{
    QFETCH(QString, page);
    QFETCH(QSize, size);
    Board board(Play(QStringLiteral("1:1|6:4;3:6;7:6|30:15"), 1));
    auto view = Show(page, board.vm.get());
    view->resize(size);
    // The resize reaches the root item through the window system and not necessarily at once, so
    // the test waits for it; positions read earlier could belong to the full HD layout.
    QTRY_COMPARE(view->rootObject()->size(), QSizeF(size));
    QQuickItem *half = FindItem(view->rootObject(), QStringLiteral("TeamHomeDetails"));
    QTRY_COMPARE(Cells(half).size(), 3);
    QVERIFY(QuickItems::LaidOut(view.get()));
    // Each entry pairs a tile's rectangle in the scene with the width of its outline as drawn
    // there.
    QList<QPair<QRectF, qreal>> tiles;
    // Unlike the walk in Cells(), this one goes on into the children of a match. Hidden tiles are
    // skipped, since they take no visible place.
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == QLatin1String("RootBorder") && child->isVisible()) {
                const QRectF placed = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
                // The outline is drawn by the tile's surface, at the window's pixels.
                QQuickItem *surface = FindItem(child, QStringLiteral("RootBorderSurface"));
                const QQuickItem *drawn = surface ? surface : child;
                // The border is a grouped object read through its own "width" property. An item
                // without one counts as 0 wide and so fails the outline check below.
                const qreal outline = drawn->property("border").value<QObject *>()
                                          ? drawn->property("border").value<QObject *>()->property("width").toReal()
                                          : 0;
                const QRectF drawnPlace = drawn->mapRectToScene(QRectF(0, 0, drawn->width(), drawn->height()));
                // The outline is given in the item's own units, so it is scaled by the drawn width
                // over the item's width. For example, an outline of 2 on a surface 100 wide but
                // drawn 50 wide comes to 1.
                tiles.append({placed, outline * drawnPlace.width() / drawn->width()});
            }
            walk(child);
        }
    };
    walk(half);
    QCOMPARE(tiles.size(), 4); // three sets and the sets won
    // Tree order need not match screen order, and the overlap check below compares each tile with
    // its left neighbour.
    std::sort(tiles.begin(), tiles.end(), [](const auto &a, const auto &b) { return a.first.x() < b.first.x(); });
    for (qsizetype i = 0; i < tiles.size(); ++i) {
        // Slightly under 1 to allow for rounding in the scaling.
        QVERIFY2(tiles.at(i).second >= 0.99, qPrintable(QStringLiteral("tile %1 outlined %2 px wide").arg(i).arg(tiles.at(i).second)));
        // The first tile has no neighbour before it. Tiles may touch, as equal edges pass, but not
        // overlap.
        if (i > 0)
            QVERIFY2(tiles.at(i - 1).first.right() <= tiles.at(i).first.left(),
                     qPrintable(QStringLiteral("tile %1 ends at %2, tile %3 starts at %4")
                                    .arg(i - 1).arg(tiles.at(i - 1).first.right()).arg(i).arg(tiles.at(i).first.left())));
    }
}

// Supplies main(), with the application object that windows and QML need created before the test
// object.
QTEST_MAIN(TestTennisBoardPages)
#include "tst_tennisboardpages.moc"
