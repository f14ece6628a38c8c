#include "client/services/FocusKeeper.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <functional>

namespace Kelvane::Client::Helpers {

namespace {

bool IsInside(const QQuickItem *item, const QQuickItem *group)
{
    for (; item; item = item->parentItem()) {
        if (item == group)
            return true;
    }
    return false;
}

// Dialogs, menus and drawers stand on the window's overlay, over every page.
bool IsOnOverlay(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (item->inherits("QQuickOverlay"))
            return true;
    }
    return false;
}

// Shown and not see-through: a control that is only disabled is still there.
bool IsShown(const QQuickItem *item)
{
    if (!item || !item->isVisible())
        return false;
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->opacity() <= 0)
            return false;
    }
    return true;
}

// Every item below `group`, in Tab order (the order of the item tree).
void Walk(QQuickItem *group, QList<QQuickItem *> &items)
{
    items.append(group);
    const QList<QQuickItem *> children = group->childItems();
    for (QQuickItem *child : children)
        Walk(child, items);
}

// As Tab puts it there, so that the ring shows where the keyboard now is (also on a control that
// got the focus back by other means, without its ring); after a click, as a click leaves it.
void Focus(QQuickItem *item, bool byKeyboard)
{
    const Qt::FocusReason reason = byKeyboard ? Qt::TabFocusReason : Qt::MouseFocusReason;
    item->forceActiveFocus(reason);
    const QVariant had = item->property("focusReason");
    if (had.isValid() && had.toInt() != reason)
        item->setProperty("focusReason", int(reason));
}

} // namespace

FocusKeeper::FocusKeeper(QObject *parent)
    : QObject(parent)
{
}

FocusKeeper::~FocusKeeper()
{
    QObject::disconnect(m_windowConnection);
    QObject::disconnect(m_frameConnection);
}

bool FocusKeeper::IsReachable(const QQuickItem *item)
{
    return item && item->activeFocusOnTab() && item->isEnabled() && item->width() > 0 && item->height() > 0
           && IsShown(item);
}

void FocusKeeper::setScope(QQuickItem *scope)
{
    if (m_scope == scope)
        return;
    if (m_scope)
        disconnect(m_scope, nullptr, this, nullptr);
    m_scope = scope;
    Forget();
    if (m_scope)
        connect(m_scope, &QQuickItem::windowChanged, this, &FocusKeeper::OnWindowChanged);
    OnWindowChanged();
    Q_EMIT ScopeChanged();
}

void FocusKeeper::setIsActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (!m_active)
        Forget();
    Q_EMIT IsActiveChanged();
}

void FocusKeeper::setIsHolding(bool holding)
{
    if (m_holding == holding)
        return;
    m_holding = holding;
    if (!m_holding && m_pending)
        QueueRestore();
    Q_EMIT IsHoldingChanged();
}

void FocusKeeper::OnWindowChanged()
{
    QQuickWindow *window = m_scope ? m_scope->window() : nullptr;
    if (window == m_window)
        return;
    QObject::disconnect(m_windowConnection);
    QObject::disconnect(m_frameConnection);
    m_restoreQueued = false;
    m_window = window;
    Forget();
    if (m_window)
        m_windowConnection = connect(m_window, &QQuickWindow::activeFocusItemChanged, this,
                                     &FocusKeeper::OnActiveFocusItemChanged);
}

void FocusKeeper::OnActiveFocusItemChanged()
{
    if (!m_active || !m_scope || !m_window)
        return;
    QQuickItem *now = m_window->activeFocusItem();
    // A dialog or menu has the keyboard; it gives it back when it closes.
    const bool fromOverlay = m_onOverlay;
    m_onOverlay = now && IsOnOverlay(now);
    if (m_onOverlay)
        return;
    if (IsReachable(now)) {
        // A list hands the focus on to its current row when the focused row goes: not the
        // operator's choice, the restore still decides.
        if (m_pending && IsHandedOn(now)) {
            m_handed = now;
            return;
        }
        if (IsInside(now, m_scope)) {
            // The gone control is offered again and took the focus back by itself, unringed.
            const bool cameBack = m_pending && now == m_focused;
            Record(now);
            if (cameBack)
                Focus(now, m_byKeyboard);
        } else {
            Forget();
        }
        return;
    }
    // Nowhere: the focused control has gone, or the focus was taken off the controls. The list
    // around the control taking the focus from it while the control is still offered means that
    // the list is releasing its row: the control goes with it.
    bool byGroup = false;
    for (const Place &place : std::as_const(m_places))
        byGroup = byGroup || (now && place.group == now && now->inherits("QQuickItemView"));
    if (!m_places.isEmpty() && (!IsReachable(m_focused) || byGroup)) {
        m_leaving = m_leaving || (byGroup && IsReachable(m_focused));
        m_pending = true;
        QueueRestore();
    } else if (!fromOverlay && !m_pending) {
        // Taken off on purpose. A dialog or menu that closes leaves it to its own return; a list
        // that hands the focus to a row of its own while a restore waits changes nothing.
        Forget();
    }
}

bool FocusKeeper::IsHandedOn(const QQuickItem *item) const
{
    if (item->property("focusReason").toInt() != Qt::OtherFocusReason)
        return false;
    for (const Place &place : m_places) {
        if (place.group && place.group->inherits("QQuickItemView") && IsInside(item, place.group))
            return true;
    }
    return false;
}

void FocusKeeper::OnFocusedChanged()
{
    // A control hidden, disabled or made see-through keeps the window's focus (a hidden one) or
    // hands it to the group around it; either way it has gone.
    if (!m_active || IsReachable(m_focused))
        return;
    m_pending = true;
    QueueRestore();
}

void FocusKeeper::Watch(QQuickItem *item)
{
    if (m_focused)
        disconnect(m_focused, nullptr, this, nullptr);
    m_focused = item;
    if (!item)
        return;
    connect(item, &QQuickItem::visibleChanged, this, &FocusKeeper::OnFocusedChanged);
    connect(item, &QQuickItem::enabledChanged, this, &FocusKeeper::OnFocusedChanged);
    connect(item, &QQuickItem::opacityChanged, this, &FocusKeeper::OnFocusedChanged);
}

void FocusKeeper::Record(QQuickItem *item)
{
    m_pending = false;
    m_leaving = false;
    m_handed.clear();
    // How the operator came there: a click, or the keyboard; a dialog or list that gives the focus
    // back tells nothing new.
    const QVariant reason = item->property("focusReason");
    if (reason.isValid()) {
        const int why = reason.toInt();
        if (why == Qt::MouseFocusReason)
            m_byKeyboard = false;
        else if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::ShortcutFocusReason)
            m_byKeyboard = true;
    }
    Watch(item);
    m_places.clear();
    m_reachable.clear();
    QList<QQuickItem *> items;
    Walk(m_scope, items);
    for (QQuickItem *each : std::as_const(items)) {
        if (IsReachable(each))
            m_reachable.insert(each, each);
    }
    for (QQuickItem *group = item->parentItem(); group; group = group->parentItem()) {
        QList<QQuickItem *> below;
        Walk(group, below);
        int index = 0;
        for (QQuickItem *each : std::as_const(below)) {
            if (each == item)
                break;
            if (m_reachable.contains(each))
                ++index;
        }
        m_places.append({group, index});
        if (group == m_scope)
            break;
    }
}

void FocusKeeper::Forget()
{
    m_pending = false;
    m_leaving = false;
    m_handed.clear();
    Watch(nullptr);
    m_places.clear();
    m_reachable.clear();
}

void FocusKeeper::QueueRestore()
{
    if (m_restoreQueued || !m_window)
        return;
    m_restoreQueued = true;
    // After the change that took the control away has been carried through and laid out, with the
    // next frame: the control shown in its stead, the rows of a list built anew (which a list
    // makes when it lays itself out).
    m_frameConnection = connect(m_window, &QQuickWindow::afterAnimating, this, &FocusKeeper::Restore,
                                Qt::SingleShotConnection);
    m_window->update();
}

void FocusKeeper::Restore()
{
    QObject::disconnect(m_frameConnection);
    m_restoreQueued = false;
    if (!m_pending)
        return;
    if (!m_active || !m_scope || !m_window || !m_scope->isVisible()) {
        Forget();
        return;
    }
    QQuickItem *now = m_window->activeFocusItem();
    if (now && IsOnOverlay(now))
        return;
    if (IsReachable(now) && now != m_focused && now != m_handed) {
        m_pending = false;
        return;
    }
    QQuickItem *target = nullptr;
    if (IsReachable(m_focused) && !m_leaving)
        target = m_focused;
    // Under the lock the controls are disabled for a moment: the one that takes the place of a
    // gone control may not be offered yet.
    else if (m_holding)
        return;
    else
        target = Replacement();
    m_pending = false;
    if (target)
        Focus(target, m_byKeyboard);
}

bool FocusKeeper::WasReachable(QQuickItem *item) const
{
    const auto found = m_reachable.constFind(item);
    // The same control still, not a new one made where a destroyed one was.
    return found != m_reachable.cend() && found.value() == item;
}

QQuickItem *FocusKeeper::Replacement() const
{
    // A control that goes with its row counts as destroyed: the rows are made anew.
    QQuickItem *lost = m_leaving || !IsInside(m_focused, m_scope) ? nullptr : m_focused.data();
    // The nearest item on the way down to the gone control that is still there.
    QQuickItem *anchor = lost;
    for (const Place &place : m_places) {
        QQuickItem *group = place.group;
        // Destroyed, or taken out of the page on its way to be (a list's released row).
        if (!group || !IsInside(group, m_scope)) {
            anchor = nullptr;
            continue;
        }
        if (anchor && !IsInside(anchor, group))
            anchor = nullptr;
        if (!group->isVisible()) {
            anchor = group;
            continue;
        }
        QList<QQuickItem *> items;
        Walk(group, items);
        QList<QQuickItem *> controls;
        for (QQuickItem *each : std::as_const(items)) {
            if (each != m_focused && IsReachable(each))
                controls.append(each);
        }
        if (controls.isEmpty()) {
            anchor = group;
            continue;
        }
        if (lost) {
            // The control shown in its stead.
            for (QQuickItem *each : std::as_const(controls)) {
                if (!WasReachable(each))
                    return each;
            }
        }
        if (anchor) {
            const qsizetype at = items.indexOf(anchor);
            QQuickItem *before = nullptr;
            for (QQuickItem *each : std::as_const(controls)) {
                if (items.indexOf(each) > at)
                    return each;
                before = each;
            }
            return before;
        }
        // Destroyed with its row: the control at its place.
        return controls.value(std::min<qsizetype>(place.index, controls.size() - 1));
    }
    return nullptr;
}

} // namespace Kelvane::Client::Helpers
