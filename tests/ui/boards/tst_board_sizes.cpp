// Every board, in every look, in a real X11 window with the software renderer, at the sizes a venue's
// screen has: from a small screen at the table (400x250, below the window's least size, as a board
// in full screen takes the screen's size) to a 4K wall, in both languages. At each size the board
// fills its window as a whole: nothing lies outside the window, no text is cut, elided, drawn past
// its box or broken inside a word, each side's lines stand under its name, and a window of the same
// proportion shows the same board larger or smaller, every item in its place. With
// KELVANE_SCREENSHOTS_DIR set, each board is kept there at 400x250 and 1920x1080.
#include "BoardRows.h"
#include "../../support/QuickItems.h"
#include "../../support/StandinSession.h"

#include "client/composition/QmlTypes.h"
#include "client/model/GameModel.h"
#include "client/model/data/Game.h"
#include "client/model/data/Team.h"
#include "store/LeagueStore.h"
#include "client/resources/StringService.h"
#include "client/viewmodels/scoreboard/AppModelScoreboardSession.h"
#include "client/viewmodels/scoreboard/ScoreboardWindow.h"
#include "client/viewmodels/scoreboard/ScoreboardWindows.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QQuickItem>
#include <QQuickStyle>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextLayout>
#include <QTextOption>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cmath>
#include <memory>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::Model::GameModel;
using Kelvane::Client::Services::StringService;
using namespace Kelvane::Client::ViewModels::Scoreboard;

namespace {

QString Describe(const QRectF &r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x(), 0, 'f', 1).arg(r.y(), 0, 'f', 1).arg(r.width(), 0, 'f', 1).arg(r.height(), 0, 'f', 1);
}

QRectF Placed(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Shown as the operator sees it: visible and not faded out along its parents.
bool Shown(const QQuickItem *item)
{
    for (const QQuickItem *at = item; at; at = at->parentItem())
        if (!at->isVisible() || at->opacity() <= 0)
            return false;
    return true;
}

// The item's name for a finding: its object name, or its type and text, with the nearest named
// item around it.
QString Name(const QQuickItem *item)
{
    QString name = item->objectName();
    if (name.isEmpty()) {
        name = QString::fromLatin1(item->metaObject()->className()).section(QLatin1Char('_'), 0, 0);
        const QString text = item->property("text").toString();
        if (!text.isEmpty())
            name += QStringLiteral(" \"%1\"").arg(text);
    }
    for (const QQuickItem *at = item->parentItem(); at; at = at->parentItem())
        if (!at->objectName().isEmpty() && at->objectName() != item->objectName())
            return name + QStringLiteral(" in ") + at->objectName();
    return name;
}

void Collect(QQuickItem *item, QList<QQuickItem *> &items)
{
    if (!Shown(item))
        return;
    items.append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        Collect(child, items);
}

bool IsText(const QQuickItem *item)
{
    return item->inherits("QQuickText");
}

// What keeps a shown text from being read whole; empty when nothing.
QString TextFault(const QQuickItem *text)
{
    const QString value = text->property("text").toString();
    if (value.isEmpty())
        return {};
    if (text->property("truncated").toBool())
        return QStringLiteral("cut");
    const qreal contentWidth = text->property("contentWidth").toReal();
    const qreal contentHeight = text->property("contentHeight").toReal();
    if (contentWidth > text->width() + 1)
        return QStringLiteral("drawn %1 px wide in a box of %2").arg(contentWidth).arg(text->width());
    if (contentHeight > text->height() + 1)
        return QStringLiteral("drawn %1 px high in a box of %2").arg(contentHeight).arg(text->height());
    // A wrapped line breaks between words: a word wider than its box is broken inside it.
    if (text->property("wrapMode").toInt() != 0 && text->property("fontSizeMode").toInt() == 0) {
        const QFontMetricsF metrics(text->property("font").value<QFont>());
        const QStringList words = value.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const QString &word : words)
            if (metrics.horizontalAdvance(word) > text->width() + 1)
                return QStringLiteral("\"%1\" broken inside, %2 px wide in a box of %3")
                    .arg(word)
                    .arg(metrics.horizontalAdvance(word))
                    .arg(text->width());
        // A line may also end inside a word that fits its box, at the word's hyphen ("tie-/break"):
        // the lines as the text lays them out must each end at a space.
        if (text->property("lineCount").toInt() > 1) {
            QTextLayout layout(value, text->property("font").value<QFont>());
            QTextOption option;
            option.setWrapMode(QTextOption::WrapMode(text->property("wrapMode").toInt()));
            layout.setTextOption(option);
            const qreal lineWidth = text->width() - text->property("leftPadding").toReal() - text->property("rightPadding").toReal();
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(lineWidth);
                const int start = line.textStart();
                if (start > 0 && start < value.size() && !value.at(start - 1).isSpace() && !value.at(start).isSpace()) {
                    layout.endLayout();
                    const qsizetype from = value.lastIndexOf(QRegularExpression(QStringLiteral("\\s")), start - 1) + 1;
                    const qsizetype to = value.indexOf(QRegularExpression(QStringLiteral("\\s")), start);
                    return QStringLiteral("\"%1\" broken inside, as \"%2\" / \"%3\", in a box of %4")
                        .arg(value.mid(from, to < 0 ? -1 : to - from), value.mid(from, start - from),
                             value.mid(start, to < 0 ? -1 : to - start))
                        .arg(text->width());
                }
            }
            layout.endLayout();
        }
    }
    return {};
}

// The width of a rectangle's border as drawn: a border never set reads as 1 px of black, and is
// not drawn.
qreal BorderWidth(const QQuickItem *rectangle)
{
    const QObject *border = rectangle->property("border").value<QObject *>();
    const qreal width = border ? border->property("width").toReal() : 0;
    const QColor colour = border ? border->property("color").value<QColor>() : QColor();
    return (width == 1 && colour == QColor(Qt::black)) || colour.alpha() == 0 ? 0 : width;
}

// Whether the item puts paint of its own on the window (a text, a filled or framed box, a picture).
bool Draws(const QQuickItem *item)
{
    if (item->inherits("QQuickRectangle"))
        return item->property("color").value<QColor>().alpha() > 0 || BorderWidth(item) > 0;
    return IsText(item) || item->inherits("QQuickImage") || item->inherits("QQuickCanvasItem") || item->inherits("QQuickShape");
}

qreal Opacity(const QQuickItem *item)
{
    qreal opacity = 1;
    for (const QQuickItem *at = item; at; at = at->parentItem())
        opacity *= at->opacity();
    return opacity;
}

int Lightness(QRgb c)
{
    return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000;
}

// The seams inside the board's rounded boxes: a pixel within a box (clear of its rounded edge and of
// everything drawn over it) darker than both the box's fill and its border. Two pieces of one box
// drawn side by side with soft edges, or a box over another of its shape, leave such a line where
// they meet.
QStringList Seams(const QImage &frame, const QList<QQuickItem *> &items, const QString &where)
{
    QStringList faults;
    const QImage image = frame.convertToFormat(QImage::Format_RGB32);
    for (qsizetype index = 0; index < items.size(); ++index) {
        QQuickItem *box = items.at(index);
        if (!box->inherits("QQuickRectangle") || box->property("radius").toReal() <= 0 || box->property("gradient").value<QObject *>()
            || box->width() <= 0 || box->height() <= 0)
            continue;
        const QColor fill = box->property("color").value<QColor>();
        if (fill.alpha() < 255 || Opacity(box) < 1)
            continue;
        const QRectF place = Placed(box);
        const qreal scale = place.width() / box->width();
        const qreal radius = std::min({box->property("radius").toReal() * scale, place.width() / 2, place.height() / 2});
        if (place.width() < 8 || place.height() < 8)
            continue;
        auto *border = box->property("border").value<QObject *>();
        const QColor edge = BorderWidth(box) > 0 ? border->property("color").value<QColor>() : fill;
        const int least = std::min(Lightness(fill.rgb()), Lightness(edge.rgb()));
        // What is drawn over the box, from the items after it in paint order.
        QList<QRectF> over;
        for (qsizetype later = index + 1; later < items.size(); ++later) {
            const QQuickItem *item = items.at(later);
            if (item->width() > 0 && item->height() > 0 && Draws(item) && Placed(item).intersects(place))
                over.append(Placed(item).adjusted(-1, -1, 1, 1));
        }
        // Clear of the soft edge, which on a large corner is drawn a pixel or so off the round.
        const qreal inset = 2;
        QStringList seen;
        int dark = 0;
        const QRect pixels = place.toAlignedRect().intersected(image.rect());
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QPointF at(x + 0.5, y + 0.5);
                if (at.x() < place.left() + inset || at.x() > place.right() - inset || at.y() < place.top() + inset
                    || at.y() > place.bottom() - inset)
                    continue;
                // Inside the rounded corners, clear of their soft edge.
                const qreal cx = std::clamp(at.x(), place.left() + radius, place.right() - radius);
                const qreal cy = std::clamp(at.y(), place.top() + radius, place.bottom() - radius);
                if (std::hypot(at.x() - cx, at.y() - cy) > radius - inset - 0.05 * radius)
                    continue;
                if (std::any_of(over.cbegin(), over.cend(), [&at](const QRectF &r) { return r.contains(at); }))
                    continue;
                const QRgb pixel = line[x];
                if (Lightness(pixel) < least - 16) {
                    if (++dark <= 3)
                        seen << QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(QColor(pixel).name());
                }
            }
        }
        if (dark >= 2)
            faults << where + Name(box) + QStringLiteral(" %1 shows a seam: %2 pixels darker than its fill %3 and border %4, at %5")
                                              .arg(Describe(place))
                                              .arg(dark)
                                              .arg(fill.name(), edge.name(), seen.join(QStringLiteral("; ")));
    }
    return faults;
}

QQuickItem *Block(QQuickView &view, const QString &block)
{
    const QStringList path = block.split(QLatin1Char('/'));
    return path.size() == 2 ? QuickItems::Find(view, qPrintable(path.at(0)), qPrintable(path.at(1)))
                            : QuickItems::Find(view, nullptr, qPrintable(block));
}

} // namespace

class TestBoardSizes : public QObject, protected StandinSession
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void boardFillsItsWindowAtEverySize_data();
    void boardFillsItsWindowAtEverySize();

private:
    std::unique_ptr<AppModelScoreboardSession> m_boards;
};

void TestBoardSizes::initTestCase()
{
    QVERIFY(StartStandin());
    // The client's own style, set before the first page loads.
    QQuickStyle::setStyle(QLatin1String(Kelvane::Client::Helpers::QmlTypes::ControlStyle));
    m_boards = std::make_unique<AppModelScoreboardSession>(m_app.get());
    ScoreboardWindows::Install(m_engine.get(), m_boards.get());
}

void TestBoardSizes::cleanupTestCase()
{
    ScoreboardWindows::Install(nullptr, nullptr);
    m_boards.reset();
    StopStandin();
}

void TestBoardSizes::boardFillsItsWindowAtEverySize_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("blocks");
    QTest::addColumn<QStringList>("under");
    // The names the two sides' teams are shown by on the board; none keeps the seed's.
    QTest::addColumn<QStringList>("names");
    for (const BoardRow &row : BoardRows())
        QTest::newRow(row.tag) << row.board << row.game << row.picture << row.blocks << row.under << QStringList{};
    // The TennisPro halves with long names: each name takes the room its half has.
    const QStringList longNames{QStringLiteral("RIVERSIDE METROPOLITAN"), QStringLiteral("SOUTHBRIDGE UNIVERSITY")};
    for (const BoardRow &row : BoardRows()) {
        if (row.board.endsWith(QLatin1String("TennisProScoreboardFullView")))
            QTest::newRow(qPrintable(QString::fromLatin1(row.tag) + QStringLiteral(", long names")))
                << row.board << row.game << row.picture + QStringLiteral("-long-names") << row.blocks << row.under << longNames;
    }
}

void TestBoardSizes::boardFillsItsWindowAtEverySize()
{
    QFETCH(QString, board);
    QFETCH(int, game);
    QFETCH(QString, picture);
    QFETCH(QStringList, blocks);
    QFETCH(QStringList, under);
    QFETCH(QStringList, names);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/|\\.qml|TypeError|ReferenceError|[Bb]inding loop")));

    // The game taken over as the operator takes it from the live list.
    GameModel *games = m_app->Games();
    GameModel::GamePtr record;
    const auto list = [&] {
        QSignalSpy listed(games, &GameModel::GamesListUpdated);
        games->UpdateGames();
        QVERIFY(listed.wait(5000));
        record = nullptr;
        for (const GameModel::GamePtr &candidate : games->Games())
            if (candidate->ID() == game)
                record = candidate;
        QVERIFY2(record, qPrintable(QStringLiteral("no live game %1").arg(game)));
    };
    list();
    if (QTest::currentTestFailed())
        return;
    // The row's names for the sides' teams, as the service hands them out from now on; the seed's
    // names come back when the row is done.
    QList<Standin::TeamRecord> renamed;
    const auto restore = qScopeGuard([&] {
        for (const Standin::TeamRecord &team : std::as_const(renamed))
            m_server->store().updateTeam(team.id, team);
    });
    if (!names.isEmpty()) {
        const QList<const Kelvane::Client::Model::Data::Team *> teams{record->TeamHome(), record->TeamAway()};
        for (qsizetype side = 0; side < 2; ++side) {
            QVERIFY(teams.at(side));
            const Standin::TeamRecord *stored = m_server->store().team(teams.at(side)->ID());
            QVERIFY(stored);
            renamed.append(*stored);
            Standin::TeamRecord values = *stored;
            values.shortName = names.at(side);
            QVERIFY(m_server->store().updateTeam(values.id, values));
        }
        list();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(record->TeamHome()->ShortName(), names.at(0));
    }
    QSignalSpy managed(games, &GameModel::ManageSuccess);
    games->ManageGame(record, true);
    QTRY_VERIFY(!managed.isEmpty() || games->ActiveGame() == record);

    std::unique_ptr<ScoreboardWindow> window(ScoreboardWindows::Open(board));
    QVERIFY2(window && window->rootObject(), qPrintable(board));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // In full screen the board takes the screen's size, also where that is below the window's least.
    window->setMinimumSize(QSize(1, 1));

    // Sizes of one proportion after each other: the first of each run is the one the others are
    // compared with.
    const QList<QSize> sizes{{400, 250}, {800, 500}, {1600, 1000}, {1280, 720}, {1920, 1080}, {3840, 2160}};
    QStringList faults;
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("ru")}) {
        StringService::SetLanguageCode(language);
        QSize first;
        QHash<QQuickItem *, QRectF> firstPlaces;
        for (const QSize &size : sizes) {
            window->resize(size);
            QTRY_COMPARE(window->rootObject()->size(), QSizeF(size));
            // Let the queued copy of the game arrive and the layouts settle.
            QTest::qWait(300);
            QVERIFY(QuickItems::LaidOut(window.get()));
            const QRectF bounds(QPointF(0, 0), QSizeF(size));
            const QString where = QStringLiteral("%1, %2, %3x%4: ").arg(board, language).arg(size.width()).arg(size.height());

            QList<QQuickItem *> items;
            Collect(window->rootObject(), items);
            const bool sameProportion = first.isValid() && size.width() * first.height() == size.height() * first.width();
            const qreal factor = sameProportion ? qreal(size.width()) / first.width() : 1;
            QHash<QQuickItem *, QRectF> places;
            for (QQuickItem *item : std::as_const(items)) {
                const QRectF place = Placed(item);
                places.insert(item, place);
                if (item->width() <= 0 || item->height() <= 0)
                    continue;
                if (!bounds.contains(place.adjusted(1, 1, -1, -1)))
                    faults << where + Name(item) + QStringLiteral(" outside the window ") + Describe(place);
                if (IsText(item)) {
                    if (const QString fault = TextFault(item); !fault.isEmpty())
                        faults << where + Name(item) + QLatin1Char(' ') + fault + QLatin1Char(' ') + Describe(place);
                }
                // The same board, larger or smaller, every item where it was.
                if (sameProportion && firstPlaces.contains(item)) {
                    const QRectF was = firstPlaces.value(item);
                    const QRectF expected(was.topLeft() * factor, was.size() * factor);
                    const qreal tolerance = 1.5 + 0.005 * size.width();
                    if (qAbs(place.left() - expected.left()) > tolerance || qAbs(place.top() - expected.top()) > tolerance
                        || qAbs(place.right() - expected.right()) > tolerance
                        || qAbs(place.bottom() - expected.bottom()) > tolerance)
                        faults << where + Name(item) + QStringLiteral(" at %1, not %2 as %3x%4 scaled")
                                                           .arg(Describe(place), Describe(expected))
                                                           .arg(first.width())
                                                           .arg(first.height());
                }
            }
            const QImage frame = window->grabWindow();
            QVERIFY(!frame.isNull());
            faults << Seams(frame, items, where);
            if (!sameProportion) {
                first = size;
                firstPlaces = places;
            }

            // The blocks that must be read are there, apart from each other.
            QList<QPair<QString, QRectF>> placed;
            for (QString block : std::as_const(blocks)) {
                const bool optional = block.endsWith(QLatin1Char('?'));
                block.chop(optional ? 1 : 0);
                QQuickItem *item = Block(*window, block);
                if (!item || !Shown(item) || item->property("text").toString().isEmpty()) {
                    if (!optional)
                        faults << where + block + QStringLiteral(" not shown");
                    continue;
                }
                placed.append({block, Placed(item)});
            }
            for (qsizetype i = 0; i < placed.size(); ++i)
                for (qsizetype j = i + 1; j < placed.size(); ++j)
                    if (placed.at(i).second.adjusted(1, 1, -1, -1).intersects(placed.at(j).second.adjusted(1, 1, -1, -1)))
                        faults << where + QStringLiteral("%1 %2 overlaps %3 %4")
                                              .arg(placed.at(i).first, Describe(placed.at(i).second),
                                                   placed.at(j).first, Describe(placed.at(j).second));

            // Each side's lines stand centred under its name.
            for (const QString &pair : std::as_const(under)) {
                QQuickItem *lower = Block(*window, pair.section(QLatin1Char('>'), 0, 0));
                QQuickItem *upper = Block(*window, pair.section(QLatin1Char('>'), 1));
                if (!lower || !upper || !Shown(lower) || !Shown(upper))
                    continue;
                const QRectF low = Placed(lower);
                const QRectF up = Placed(upper);
                if (qAbs(low.center().x() - up.center().x()) > 2 + 0.01 * size.width() || low.top() < up.bottom() - 1)
                    faults << where + QStringLiteral("%1 %2 not under %3 %4")
                                          .arg(pair.section(QLatin1Char('>'), 0, 0), Describe(low),
                                               pair.section(QLatin1Char('>'), 1), Describe(up));
            }

            const QString folder = qEnvironmentVariable("KELVANE_SCREENSHOTS_DIR");
            if (!folder.isEmpty() && (size == QSize(400, 250) || size == QSize(1920, 1080))) {
                QDir().mkpath(folder);
                QVERIFY(frame.save(QStringLiteral("%1/%2-%3x%4-%5.png")
                                                      .arg(folder, picture)
                                                      .arg(size.width())
                                                      .arg(size.height())
                                                      .arg(language)));
            }
        }
    }
    StringService::SetLanguageCode(QStringLiteral("en"));
    window.reset();
    // Every finding, where the failure's own message would cut them short.
    for (const QString &fault : std::as_const(faults))
        qInfo("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 findings, the first: %2").arg(faults.size()).arg(faults.value(0))));
}

QTEST_MAIN(TestBoardSizes)
#include "tst_board_sizes.moc"
