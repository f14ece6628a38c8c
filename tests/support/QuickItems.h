#pragma once

// Finding, showing and pressing Qt Quick items by name, for the tests of pages and boards.

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <memory>

namespace QuickItems {

// By object name through the visual tree below `from` (a repeater's delegates are no QObject
// children of it); null when `from` is null or nothing below it has the name.
inline QQuickItem *FindItem(QQuickItem *from, const QString &name)
{
    if (!from)
        return nullptr;
    const QList<QQuickItem *> children = from->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = FindItem(child, name))
            return found;
    }
    return nullptr;
}

// The item of that name inside the one named `scope` (anywhere in the view without a scope).
inline QQuickItem *Find(QQuickView &view, const char *scope, const char *name)
{
    QQuickItem *root = scope ? FindItem(view.rootObject(), QLatin1String(scope)) : view.rootObject();
    return FindItem(root, QLatin1String(name));
}

// One shown view of a page or a board, its view model set before the page loads.
inline std::unique_ptr<QQuickView> Show(QQmlEngine &engine, const QString &qml, QObject *viewModel)
{
    auto view = std::make_unique<QQuickView>(&engine, nullptr);
    view->setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue(viewModel)}});
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(1920, 1080);
    view->setSource(QUrl(qml));
    if (!view->rootObject())
        qFatal("No page at %s", qPrintable(qml));
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        qFatal("The view was not shown");
    return view;
}

// Waits until every layout of the window has been laid out. An item shown or hidden resizes the
// layout around it, which then invalidates the layouts around that one: those are laid out on the
// next frame, and until then a button just shown may lie anywhere, even outside the window. False
// when the layouts never settle (a polish loop).
inline bool LaidOut(const QQuickWindow *window, int timeout = 5000)
{
    return QQuickTest::qWaitForPolish(window, timeout);
}

// Clicks the item's centre.
inline void ClickCentre(QWindow *window, QQuickItem *item)
{
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// Clicks the item once the window's layouts have settled with the item wholly inside the window,
// where the operator would see it; false when they never do.
inline bool ClickInside(QQuickWindow &window, QQuickItem *item)
{
    const auto placed = [&window, item] {
        if (QQuickTest::qIsPolishScheduled(&window) || item->width() <= 0 || item->height() <= 0)
            return false;
        const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return QRectF(0, 0, window.width(), window.height()).contains(place);
    };
    if (!QTest::qWaitFor(placed, 5000)) {
        const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        qWarning("%s never settled inside the window: at %g,%g %gx%g", qPrintable(item->objectName()), place.x(),
                 place.y(), place.width(), place.height());
        return false;
    }
    ClickCentre(&window, item);
    return true;
}

} // namespace QuickItems
