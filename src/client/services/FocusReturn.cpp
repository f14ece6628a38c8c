#include "client/services/FocusReturn.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace Kelvane::Client::Helpers {

namespace {

// Every keeper alive: a popup opened from inside another one (a dialog from a menu's row) returns
// where that one would have.
QList<FocusReturn *> &Keepers()
{
    static QList<FocusReturn *> keepers;
    return keepers;
}

bool KeyReason(int reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

// Whether the item stands in one of the window's popups (below its overlay).
bool InPopup(const QQuickItem *item)
{
    for (const QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->inherits("QQuickOverlay"))
            return true;
    }
    return false;
}

// Gives the item the keyboard's focus: a control that has the focus already only learns the
// reason (a focus given again to the item that holds it changes nothing).
void FocusByKeyboard(QQuickItem *item)
{
    if (item->hasActiveFocus() && item->property("focusReason").isValid())
        item->setProperty("focusReason", QVariant::fromValue(Qt::TabFocusReason));
    else
        item->forceActiveFocus(Qt::TabFocusReason);
}

// The control the keyboard put the focus on last: a button disabled by its own press (a delete
// that asks first) loses the focus before its dialog opens, and gets it back afterwards.
QPointer<QQuickItem> &LastKeyboardFocus()
{
    static QPointer<QQuickItem> item;
    return item;
}

} // namespace

void FocusReturn::FollowKeyboardFocus()
{
    static bool following = false;
    if (following || !qGuiApp)
        return;
    following = true;
    QObject::connect(qGuiApp, &QGuiApplication::focusObjectChanged, qGuiApp, [](QObject *object) {
        // Read once the control has taken the focus in, with its reason.
        QTimer::singleShot(0, qGuiApp, [item = QPointer<QQuickItem>(qobject_cast<QQuickItem *>(object))] {
            if (item && FocusReturn::HasKeyboardFocus(item))
                LastKeyboardFocus() = item;
        });
    });
}

FocusReturn::FocusReturn(QObject *parent)
    : QObject(parent)
{
    Keepers().append(this);
    FollowKeyboardFocus();
}

FocusReturn::~FocusReturn()
{
    Keepers().removeAll(this);
    QObject::disconnect(m_focusWatch);
    QObject::disconnect(m_enableWatch);
}

void FocusReturn::setPopup(QObject *popup)
{
    if (popup == m_popup)
        return;
    if (m_popup)
        m_popup->disconnect(this);
    m_popup = popup;
    m_opener.clear();
    if (popup) {
        connect(popup, SIGNAL(aboutToShow()), this, SLOT(OnAboutToShow()));
        connect(popup, SIGNAL(closed()), this, SLOT(OnClosed()));
    }
    Q_EMIT popupChanged();
}

bool FocusReturn::HasKeyboardFocus(const QQuickItem *item)
{
    if (!item || !item->hasActiveFocus())
        return false;
    const QVariant visual = item->property("visualFocus");
    if (visual.isValid())
        return visual.toBool();
    const QVariant reason = item->property("focusReason");
    return reason.isValid() && KeyReason(reason.toInt());
}

QQuickWindow *FocusReturn::Window() const
{
    auto *parent = m_popup ? m_popup->property("parent").value<QQuickItem *>() : nullptr;
    return parent ? parent->window() : nullptr;
}

QQuickItem *FocusReturn::PopupItem() const
{
    auto *content = m_popup ? m_popup->property("contentItem").value<QQuickItem *>() : nullptr;
    for (QQuickItem *up = content; up; up = up->parentItem()) {
        if (up->parentItem() && up->parentItem()->inherits("QQuickOverlay"))
            return up;
    }
    return nullptr;
}

bool FocusReturn::Holds(const QQuickItem *item) const
{
    const QQuickItem *own = PopupItem();
    for (const QQuickItem *up = item; own && up; up = up->parentItem()) {
        if (up == own)
            return true;
    }
    return false;
}

void FocusReturn::OnAboutToShow()
{
    QObject::disconnect(m_enableWatch);
    QQuickWindow *window = Window();
    QQuickItem *focused = window ? window->activeFocusItem() : nullptr;
    m_opener = focused;
    m_byKeyboard = HasKeyboardFocus(focused);
    if (QQuickItem *last = LastKeyboardFocus(); !m_byKeyboard && last && !last->isEnabled() && last->window() == window) {
        m_opener = last;
        m_byKeyboard = true;
    }
    // Opened from inside another popup (a menu's row): back to where that one would return.
    for (const FocusReturn *other : std::as_const(Keepers())) {
        if (other != this && other->Holds(focused)) {
            m_opener = other->m_opener;
            m_byKeyboard = other->m_byKeyboard;
            break;
        }
    }
    QObject::disconnect(m_focusWatch);
    m_watched = window;
    if (window && m_byKeyboard)
        m_focusWatch = connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusReturn::OnActiveFocusItemChanged);
}

void FocusReturn::OnActiveFocusItemChanged()
{
    // A popup hands the focus on inside itself as it opens (to itself, then to its first control):
    // the keyboard opened it, so the focus it lands on is the keyboard's.
    QQuickItem *focused = m_watched ? m_watched->activeFocusItem() : nullptr;
    if (!focused || !Holds(focused) || HasKeyboardFocus(focused))
        return;
    const QVariant reason = focused->property("focusReason");
    if (reason.isValid() && reason.toInt() != Qt::MouseFocusReason)
        FocusByKeyboard(focused);
}

void FocusReturn::OnClosed()
{
    QObject::disconnect(m_focusWatch);
    QQuickItem *opener = m_opener;
    const bool byKeyboard = m_byKeyboard;
    m_opener.clear();
    m_byKeyboard = false;
    QQuickWindow *window = Window();
    if (!opener || !byKeyboard || !window || opener->window() != window || !opener->isVisible())
        return;
    // Another popup has the keyboard now (a dialog that a menu's row opened): it returns later.
    if (QQuickItem *focused = window->activeFocusItem(); focused && focused != opener && InPopup(focused))
        return;
    if (opener->isEnabled()) {
        FocusByKeyboard(opener);
        return;
    }
    // Disabled while its dialog was open (a delete under way): it takes the focus back once it is
    // enabled again, unless the keyboard has gone on to another control meanwhile.
    QObject::disconnect(m_enableWatch);
    m_enableWatch = connect(opener, &QQuickItem::enabledChanged, this, [this, opener = QPointer<QQuickItem>(opener)] {
        QObject::disconnect(m_enableWatch);
        // After the window has handed the focus back to the enabled control itself.
        QTimer::singleShot(0, this, [this, opener] { ReturnTo(opener); });
    });
}

void FocusReturn::ReturnTo(QQuickItem *opener)
{
    QQuickWindow *window = Window();
    if (!opener || !opener->isEnabled() || !opener->isVisible() || !window || opener->window() != window)
        return;
    QQuickItem *focused = window->activeFocusItem();
    if (focused && focused != opener && (HasKeyboardFocus(focused) || InPopup(focused)))
        return;
    FocusByKeyboard(opener);
}

} // namespace Kelvane::Client::Helpers
