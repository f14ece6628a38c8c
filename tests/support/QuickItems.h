#pragma once

// Finding, showing and pressing Qt Quick items by name, for the tests of pages and boards.

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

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

// An item just shown has its place once the layouts around it have been laid out: they are, from
// the window's root down to the item.
inline void PolishAround(QQuickItem *item)
{
    QList<QQuickItem *> chain;
    for (QQuickItem *step = item; step; step = step->parentItem())
        chain.prepend(step);
    for (QQuickItem *step : std::as_const(chain))
        step->ensurePolished();
}

// Clicks the item's centre.
inline void ClickCentre(QWindow *window, QQuickItem *item)
{
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// Lays the item out and clicks it once it lies wholly inside the view; false when it never does.
inline bool ClickInside(QQuickView &view, QQuickItem *item)
{
    PolishAround(item);
    const auto inside = [&view, item] {
        const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        return QRectF(0, 0, view.width(), view.height()).contains(place);
    };
    if (!QTest::qWaitFor(inside, 2000))
        return false;
    ClickCentre(&view, item);
    return true;
}

} // namespace QuickItems
