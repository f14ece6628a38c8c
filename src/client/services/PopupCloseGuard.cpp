#include "client/services/PopupCloseGuard.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>

#include <algorithm>

namespace Kelvane::Client::Helpers {

namespace {

// The pop-up's own flags, as the controls' templates number them.
constexpr int CloseOnPressOutside = 0x1;

} // namespace

PopupCloseGuard::PopupCloseGuard(QObject *parent)
    : QObject(parent)
{
}

PopupCloseGuard::~PopupCloseGuard() = default;

void PopupCloseGuard::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    // On the application, not the window: the pop-ups' overlay filters the window's events itself,
    // from when its first pop-up opens, and a filter put on the window later runs first.
    if (!m_window && window)
        qApp->installEventFilter(this);
    else if (m_window && !window)
        qApp->removeEventFilter(this);
    m_window = window;
    Q_EMIT windowChanged();
}

QList<PopupCloseGuard::Standing> PopupCloseGuard::StandingPopups()
{
    QList<Standing> standing;
    if (!m_window)
        return standing;
    // The controls put every shown pop-up's item into one overlay above the window's content.
    const QList<QQuickItem *> layers = m_window->contentItem()->childItems();
    for (QQuickItem *layer : layers) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        QList<QQuickItem *> items = layer->childItems();
        std::stable_sort(items.begin(), items.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
        for (QQuickItem *item : std::as_const(items)) {
            QObject *popup = item->parent();
            if (!item->inherits("QQuickPopupItem") || !item->isVisible() || !popup || popup->inherits("QQuickToolTip"))
                continue;
            Watch(popup);
            standing.append({popup, item});
        }
    }
    return standing;
}

void PopupCloseGuard::Watch(QObject *popup)
{
    for (const QPointer<QObject> &watched : std::as_const(m_watched)) {
        if (watched == popup)
            return;
    }
    m_watched.removeAll(nullptr);
    m_watched.append(popup);
    connect(popup, SIGNAL(aboutToHide()), this, SLOT(PopupHiding()));
}

void PopupCloseGuard::PopupHiding()
{
    m_hiddenSincePress = true;
    QObject *popup = sender();
    for (KeyHold &hold : m_keys) {
        if (hold.popup == popup)
            hold.closed = true;
    }
}

bool PopupCloseGuard::MousePress(ulong timestamp, QPointF scenePosition)
{
    const QList<Standing> standing = StandingPopups();
    QList<QObject *> popups;
    for (const Standing &s : standing)
        popups.append(s.popup.data());

    // The second click of a double-click whose first click closed or opened a pop-up.
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const bool changed = m_hiddenSincePress || popups != m_popupsAtPress;
    const bool soon = m_pressed && timestamp - m_pressTime < ulong(interval);
    m_pressed = true;
    m_pressTime = timestamp;
    m_popupsAtPress = popups;
    m_hiddenSincePress = false;
    if (changed && soon)
        return true;

    // A press outside the uppermost pop-up that closes on it: it closes the pop-up, and that is all.
    if (standing.isEmpty())
        return false;
    const Standing &top = standing.constLast();
    if (!top.item || !top.popup || !top.popup->property("opened").toBool())
        return false;
    if (!(top.popup->property("closePolicy").toInt() & CloseOnPressOutside))
        return false;
    if (top.item->contains(top.item->mapFromScene(scenePosition)))
        return false;
    QMetaObject::invokeMethod(top.popup, "close");
    return true;
}

bool PopupCloseGuard::KeyEvent(bool press, int key, bool autoRepeat)
{
    if (press && !autoRepeat) {
        m_keys.remove(key);
        // The key goes to a pop-up when the keyboard's place is inside one.
        QQuickItem *focus = m_window ? m_window->activeFocusItem() : nullptr;
        if (!focus)
            return false;
        for (const Standing &s : StandingPopups()) {
            if (s.item && (s.item == focus || s.item->isAncestorOf(focus)))
                m_keys.insert(key, {s.popup, false});
        }
        return false;
    }
    const auto hold = m_keys.constFind(key);
    if (hold == m_keys.cend())
        return false;
    const bool drop = hold->closed || !hold->popup;
    if (!press && !autoRepeat)
        m_keys.remove(key);
    return drop;
}

bool PopupCloseGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_droppingMouse)
            return true;
        if (MousePress(mouse->timestamp(), mouse->scenePosition())) {
            m_droppingMouse = true;
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return m_droppingMouse;
    case QEvent::MouseButtonRelease: {
        if (!m_droppingMouse)
            return false;
        if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton)
            m_droppingMouse = false;
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        return KeyEvent(event->type() == QEvent::KeyPress, key->key(), key->isAutoRepeat());
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace Kelvane::Client::Helpers
