#pragma once

// Where the items of a shown window land: what the operator could not read or reach. The visible
// item tree is walked layer by layer (the page, then each open pop-up) and each finding is a line
// that names the place, both items and their rectangles:
// - two controls or captions of one layer that overlap;
// - a control outside the window, or outside the background of the pop-up it belongs to, or one of
//   the page's controls running up to the window's side;
// - a button whose caption is cut (elided, or wider than its room) or whose lines run up to its top
//   or bottom border; a text of a list row's data (marked `isDataText`) may be cut short;
// - a pop-up whose background is missing from the window's pixels.
// A control counts as one piece (its own insides are its business) unless its content is a layout of
// further items; texts count with the part of them that is drawn.

#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace LayoutCheck {

struct Piece
{
    QQuickItem *item = nullptr;
    QRectF place; // in the window, cut to what its clipping ancestors show
};

inline QString RectText(const QRectF &r)
{
    return QStringLiteral("[%1,%2 %3x%4]")
        .arg(std::lround(r.x()))
        .arg(std::lround(r.y()))
        .arg(std::lround(r.width()))
        .arg(std::lround(r.height()));
}

// An item as a finding names it: its object name or type, its text, the nearest named item
// around it, and its rectangle.
inline QString Describe(QQuickItem *item, const QRectF &place)
{
    QString type = QString::fromLatin1(item->metaObject()->className());
    type.remove(QRegularExpression(QStringLiteral("_QMLTYPE_\\d+|_QML_\\d+")));
    if (type.startsWith(QLatin1String("QQuick")))
        type = type.mid(6);
    QString name = item->objectName().isEmpty() ? type : item->objectName() + QLatin1Char(':') + type;
    const QString text = item->property("text").toString().simplified();
    if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.size() > 40 ? text.left(39) + QChar(0x2026) : text);
    for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
        if (!up->objectName().isEmpty()) {
            name += QStringLiteral(" in ") + up->objectName();
            break;
        }
    }
    return name + QLatin1Char(' ') + RectText(place);
}

inline QRectF SceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The part of a text item that its glyphs take, in the window.
inline QRectF DrawnTextRect(QQuickItem *text)
{
    const qreal w = text->property("contentWidth").toReal();
    const qreal h = text->property("contentHeight").toReal();
    if (w <= 0 || h <= 0)
        return {};
    qreal x = 0;
    qreal y = 0;
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    if (horizontal & Qt::AlignRight)
        x = text->width() - w;
    else if (horizontal & Qt::AlignHCenter)
        x = (text->width() - w) / 2;
    const int vertical = text->property("verticalAlignment").toInt();
    if (vertical & Qt::AlignBottom)
        y = text->height() - h;
    else if (vertical & Qt::AlignVCenter)
        y = (text->height() - h) / 2;
    const qreal left = text->property("leftPadding").toReal();
    const qreal top = text->property("topPadding").toReal();
    const qreal right = text->property("rightPadding").toReal();
    const qreal bottom = text->property("bottomPadding").toReal();
    // Alignment works inside the padding.
    if (horizontal & Qt::AlignRight)
        x -= right;
    else if (!(horizontal & Qt::AlignHCenter))
        x += left;
    else
        x += (left - right) / 2;
    if (vertical & Qt::AlignBottom)
        y -= bottom;
    else if (!(vertical & Qt::AlignVCenter))
        y += top;
    else
        y += (top - bottom) / 2;
    return text->mapRectToScene(QRectF(x, y, w, h));
}

inline bool IsText(QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// Controls that only hold others: walked into, never a piece themselves.
inline bool IsHolder(QQuickItem *item)
{
    static const char *const holders[] = {"QQuickPane",       "QQuickScrollView", "QQuickStackView", "QQuickContainer",
                                          "QQuickPopupItem", "QQuickSplitView",  "QQuickOverlay"};
    return std::any_of(std::begin(holders), std::end(holders), [item](const char *type) { return item->inherits(type); });
}

// A control's content made of further items (a row of cells, a column of fields).
inline bool HasComposedContent(QQuickItem *control)
{
    auto *content = control->property("contentItem").value<QQuickItem *>();
    if (!content || IsText(content) || content->inherits("QQuickIconLabel"))
        return false;
    return !content->childItems().isEmpty();
}

class Walk
{
public:
    // The pieces below `root`, cut to `clip`.
    QList<Piece> Pieces(QQuickItem *root, const QRectF &clip, const QList<QQuickItem *> &skip = {})
    {
        m_pieces.clear();
        m_skip = skip;
        Visit(root, clip, 1.0);
        return m_pieces;
    }

private:
    void Visit(QQuickItem *item, QRectF clip, qreal opacity)
    {
        if (!item->isVisible() || m_skip.contains(item))
            return;
        opacity *= item->opacity();
        if (opacity < 0.02)
            return;
        const QRectF box = SceneRect(item);
        if (item->clip()) {
            clip = clip.intersected(box);
            if (clip.isEmpty())
                return;
        }
        if (item->inherits("QQuickScrollBar") || item->inherits("QQuickScrollIndicator"))
            return;
        const bool control = item->inherits("QQuickControl");
        if (IsText(item) && !control) {
            AddText(item, clip);
            return;
        }
        if (control && !IsHolder(item)) {
            if (HasComposedContent(item)) {
                Visit(item->property("contentItem").value<QQuickItem *>(), clip, opacity);
                return;
            }
            // A control is one piece (the text items are no controls: they are taken above).
            const QRectF shown = box.intersected(clip);
            if (!shown.isEmpty())
                m_pieces.append({item, shown});
            return;
        }
        // A list makes rows ahead of its view and parks them, still "visible", where they are not
        // drawn: a row counts when the list itself finds it at its place.
        QQuickItem *view = item->parentItem();
        const bool rows = view && view->inherits("QQuickItemView") && view->property("contentItem").value<QQuickItem *>() == item;
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children) {
            if (rows) {
                QQuickItem *found = nullptr;
                QMetaObject::invokeMethod(view, "itemAt", Q_RETURN_ARG(QQuickItem *, found),
                                          Q_ARG(qreal, child->x() + child->width() / 2), Q_ARG(qreal, child->y() + child->height() / 2));
                if (found && found != child)
                    continue;
            }
            Visit(child, clip, opacity);
        }
    }

    void AddText(QQuickItem *item, const QRectF &clip)
    {
        if (item->property("text").toString().trimmed().isEmpty()
            && !(item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")))
            return;
        const QRectF shown = (item->inherits("QQuickText") ? DrawnTextRect(item) : SceneRect(item)).intersected(clip);
        if (!shown.isEmpty())
            m_pieces.append({item, shown});
    }

    QList<Piece> m_pieces;
    QList<QQuickItem *> m_skip;
};

// What a button's caption keeps free below its top and above its bottom edge: lines that run
// closer than this touch its border (up to 4 px in the active look) and cut into its rounded
// corners.
constexpr qreal CaptionInset = 6;

// What a control of a page keeps free at the window's left and right sides.
constexpr qreal EdgeRoom = 8;

// Pixels closer than this in each channel count as one colour.
constexpr int ColourTolerance = 24;

inline bool SameColour(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= ColourTolerance && std::abs(qGreen(a) - qGreen(b)) <= ColourTolerance
        && std::abs(qBlue(a) - qBlue(b)) <= ColourTolerance;
}

// The commonest colour of the image inside `area` (window coordinates, scaled by `ratio`).
inline QRgb CommonestColour(const QImage &frame, const QRectF &area, qreal ratio)
{
    const QRect pixels = QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio)
                             .toAlignedRect()
                             .intersected(frame.rect());
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); y += 2) {
        for (int x = pixels.left(); x <= pixels.right(); x += 2) {
            const QRgb p = frame.pixel(x, y);
            // Coarse buckets: anti-aliasing and gradients fall into one.
            ++counts[qRgb(qRed(p) & 0xF0, qGreen(p) & 0xF0, qBlue(p) & 0xF0)];
        }
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return qRgb(qRed(best) | 0x08, qGreen(best) | 0x08, qBlue(best) | 0x08);
}

inline QString Hex(QRgb c)
{
    return QColor(c).name();
}

// Where every shown item stands and how big it asks to be, in tree order.
inline void Geometry(QQuickItem *item, QList<qreal> &out)
{
    if (!item->isVisible())
        return;
    const QRectF r = SceneRect(item);
    out << r.x() << r.y() << r.width() << r.height() << item->implicitWidth() << item->implicitHeight() << item->opacity();
    for (QQuickItem *child : item->childItems())
        Geometry(child, out);
}

// Whether the window's engine is still making objects a slice at a time between frames (the rows a
// list makes ahead of its view): such a row stands, unplaced and not laid out, where the list put
// it first, until it is done.
inline bool IsIncubating(QQuickWindow *window)
{
    QQmlEngine *engine = qmlEngine(window);
    for (QQuickItem *item : window->contentItem()->childItems()) {
        if (engine)
            break;
        engine = qmlEngine(item);
    }
    QQmlIncubationController *controller = engine ? engine->incubationController() : nullptr;
    return controller && controller->incubatingObjectCount() > 0;
}

// The window as it is drawn once its layout stands still. A layout is worked out in steps: a grab
// lays out what waits (rows a list makes then, their own layouts, the sizes those give back), and
// what that changes may wait for the next pass, for events still in the queue, or for the rows a
// list makes ahead of its view, a slice at a time. So frames are grabbed until no item waits for
// its layout, no object is being made, and the items stand where they stood through `stillMs`; a
// busy machine only makes that take longer. A null image when the window still
// moves after `timeoutMs`.
inline QImage SettledFrame(QQuickWindow *window, int stillMs = 150, int timeoutMs = 20000)
{
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer still;
    QList<qreal> before;
    while (clock.elapsed() < timeoutMs) {
        const QImage frame = window->grabWindow();
        QList<qreal> now;
        Geometry(window->contentItem(), now);
        if (now != before || QQuickTest::qIsPolishScheduled(window) || IsIncubating(window)) {
            before = std::move(now);
            still.start();
        } else if (still.elapsed() >= stillMs) {
            return frame;
        }
        QTest::qWait(20);
    }
    return {};
}

// The open pop-ups of the window (dialogs, menus, lists, tool tips), each with its background.
struct OpenPopup
{
    QObject *popup = nullptr;
    QQuickItem *background = nullptr;
    QQuickItem *root = nullptr; // the item that holds the pop-up's content and background
};

inline QList<OpenPopup> OpenPopups(QQuickWindow *window)
{
    QList<OpenPopup> found;
    const QList<QObject *> all = window->findChildren<QObject *>();
    for (QObject *object : all) {
        if (!object->inherits("QQuickPopup") || !object->property("visible").toBool())
            continue;
        auto *background = object->property("background").value<QQuickItem *>();
        auto *content = object->property("contentItem").value<QQuickItem *>();
        QQuickItem *root = background ? background->parentItem() : (content ? content->parentItem() : nullptr);
        if (root)
            found.append({object, background, root});
    }
    // Pop-ups made in QML hang from the engine's object tree, not from the window.
    if (QQuickItem *content = window->contentItem()) {
        const QList<QQuickItem *> layers = content->childItems();
        for (QQuickItem *layer : layers) {
            if (!layer->inherits("QQuickOverlay"))
                continue;
            const QList<QQuickItem *> items = layer->childItems();
            for (QQuickItem *item : items) {
                if (!item->inherits("QQuickPopupItem") || !item->isVisible())
                    continue;
                const bool known = std::any_of(found.cbegin(), found.cend(), [item](const OpenPopup &p) { return p.root == item; });
                if (!known)
                    found.append({item, item->property("background").value<QQuickItem *>(), item});
            }
        }
    }
    return found;
}

// Every finding of the window as it is drawn in `frame` (a grab of it); `place` names the page,
// the size and the renderer in each line.
inline QStringList Check(QQuickWindow *window, const QImage &frame, const QString &place)
{
    QStringList findings;
    const QRectF windowRect(0, 0, window->width(), window->height());
    const qreal ratio = frame.isNull() ? 1.0 : frame.width() / qreal(window->width());
    Walk walk;

    QList<QQuickItem *> overlays;
    for (QQuickItem *layer : window->contentItem()->childItems()) {
        if (layer->inherits("QQuickOverlay"))
            overlays.append(layer);
    }

    struct Layer
    {
        QString name;
        QList<Piece> pieces;
        QRectF bounds;
    };
    QList<Layer> layers;
    const QList<OpenPopup> popups = OpenPopups(window);
    // Under a modal pop-up the page cannot be used; it is checked when it is shown alone.
    const bool modal = std::any_of(popups.cbegin(), popups.cend(), [](const OpenPopup &p) { return p.popup->property("modal").toBool(); });
    if (!modal)
        layers.append({QStringLiteral("page"), walk.Pieces(window->contentItem(), windowRect, overlays), windowRect});

    for (const OpenPopup &popup : popups) {
        const QRectF bounds = popup.background ? SceneRect(popup.background) : SceneRect(popup.root);
        const QString name = popup.popup->objectName().isEmpty()
                                 ? QString::fromLatin1(popup.popup->metaObject()->className())
                                 : popup.popup->objectName();
        QList<QQuickItem *> skip;
        if (popup.background)
            skip.append(popup.background);
        layers.append({name, walk.Pieces(popup.root, windowRect, skip), bounds});

        if (!bounds.intersected(windowRect).toAlignedRect().contains(bounds.toAlignedRect().adjusted(1, 1, -1, -1)))
            findings << QStringLiteral("%1: pop-up %2 reaches out of the window: %3").arg(place, name, Describe(popup.root, bounds));

        // The background as drawn: its own colour must be what most of the pop-up's body shows.
        if (!popup.background || frame.isNull() || bounds.width() < 16 || bounds.height() < 16)
            continue;
        const QVariant colour = popup.background->property("color");
        const QRectF body = bounds.adjusted(6, 6, -6, -6);
        const QRgb shown = CommonestColour(frame, body, ratio);
        if (colour.isValid() && colour.value<QColor>().alpha() > 200) {
            const QRgb wanted = colour.value<QColor>().rgb();
            if (!SameColour(shown, wanted))
                findings << QStringLiteral("%1: the background of %2 is not drawn: %3 shows %4 where %5 is wanted")
                                .arg(place, name, Describe(popup.background, bounds), Hex(shown), Hex(wanted));
        } else {
            // No plain colour to compare with: the body must differ from what lies around it.
            const QRectF above(bounds.left(), std::max(0.0, bounds.top() - 24), bounds.width(), std::min(20.0, bounds.top()));
            if (above.height() > 4 && SameColour(shown, CommonestColour(frame, above, ratio)))
                findings << QStringLiteral("%1: the background of %2 is not drawn: %3 shows %4 like the page around it")
                                .arg(place, name, Describe(popup.background, bounds), Hex(shown));
        }
    }

    for (const Layer &layer : std::as_const(layers)) {
        const QList<Piece> &pieces = layer.pieces;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const Piece &a = pieces.at(i);
            // Half a pixel either way is rounding.
            const QRectF room = layer.bounds.adjusted(-1, -1, 1, 1);
            if (!room.contains(a.place)) {
                findings << QStringLiteral("%1: %2 lies outside %3 %4")
                                .arg(place, Describe(a.item, a.place),
                                     layer.name == QLatin1String("page") ? QStringLiteral("the window") : QStringLiteral("the background of ") + layer.name,
                                     RectText(layer.bounds));
            }
            // A control of the page that runs up to the window's side is cut there on a screen
            // whose edge is covered, and reads as running out of the window.
            const bool isControl = a.item->inherits("QQuickControl") || a.item->inherits("QQuickTextInput");
            if (layer.name == QLatin1String("page") && isControl && room.contains(a.place)
                && (a.place.left() < EdgeRoom || a.place.right() > windowRect.right() - EdgeRoom))
                findings << QStringLiteral("%1: %2 runs into the side of the window").arg(place, Describe(a.item, a.place));
            // A caption inside a button made of several items (a caption beside a counter) is
            // that button's caption.
            QQuickItem *button = a.item->inherits("QQuickAbstractButton") ? a.item : nullptr;
            for (QQuickItem *up = a.item->parentItem(); !button && up && IsText(a.item); up = up->parentItem()) {
                if (up->inherits("QQuickAbstractButton"))
                    button = up;
            }
            if (button) {
                // The piece is the caption itself, or the button: then every caption it draws.
                QList<QQuickItem *> texts{a.item};
                if (button == a.item) {
                    texts.clear();
                    std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
                        if (!item->isVisible())
                            return;
                        if (item->inherits("QQuickText"))
                            texts.append(item);
                        for (QQuickItem *child : item->childItems())
                            collect(child);
                    };
                    collect(a.item);
                }
                for (QQuickItem *text : std::as_const(texts)) {
                    // A row's data (a name, a title) may be cut short there; a caption may not.
                    if (text->property("text").toString().isEmpty() || text->property("isDataText").toBool())
                        continue;
                    const bool cut = text->property("truncated").toBool()
                                     || text->property("contentWidth").toReal() > text->width() + 1.5;
                    const QRectF drawn = DrawnTextRect(text);
                    // Between the button's top and bottom borders, clear of them (its sides are
                    // the width's business, above).
                    const QRectF frame = SceneRect(button).adjusted(-1, CaptionInset, 1, -CaptionInset);
                    if (cut)
                        findings << QStringLiteral("%1: the caption of %2 is cut: \"%3\" needs %4 px, has %5")
                                        .arg(place, Describe(button, SceneRect(button)), text->property("text").toString())
                                        .arg(std::lround(text->implicitWidth()))
                                        .arg(std::lround(text->width()));
                    // Lines that run above or below the button cross its borders.
                    else if (!drawn.isEmpty() && !frame.contains(drawn))
                        findings << QStringLiteral("%1: the caption of %2 crosses its borders: \"%3\" is drawn at %4 in %5 line(s)")
                                        .arg(place, Describe(button, SceneRect(button)), text->property("text").toString(),
                                             RectText(drawn))
                                        .arg(text->property("lineCount").toInt());
                }
            }
            for (qsizetype j = i + 1; j < pieces.size(); ++j) {
                const Piece &b = pieces.at(j);
                const QRectF both = a.place.intersected(b.place);
                if (both.width() <= 1.5 || both.height() <= 1.5)
                    continue;
                if (a.item->isAncestorOf(b.item) || b.item->isAncestorOf(a.item))
                    continue;
                findings << QStringLiteral("%1: %2 overlaps %3").arg(place, Describe(a.item, a.place), Describe(b.item, b.place));
            }
        }
    }
    return findings;
}

} // namespace LayoutCheck
