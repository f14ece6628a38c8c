#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QQuickItem;
class QQuickWindow;

namespace Kelvane::Client::Helpers {

// The keyboard's way back from a popup (a dialog, a menu, a drawer): the control the keyboard had
// put the focus on as the popup opened takes it back, ringed, when the popup closes; and while a
// popup the keyboard opened is open, a focus it hands on inside itself is ringed too.
class FocusReturn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *popup READ popup WRITE setPopup NOTIFY popupChanged)

public:
    explicit FocusReturn(QObject *parent = nullptr);
    ~FocusReturn() override;

    [[nodiscard]] QObject *popup() const { return m_popup; }
    void setPopup(QObject *popup);

    // Whether the item shows that the keyboard put the focus there (the controls' own test).
    [[nodiscard]] static bool HasKeyboardFocus(const QQuickItem *item);
    // From now on, remembers the control the keyboard put the focus on last (once per application).
    static void FollowKeyboardFocus();

Q_SIGNALS:
    void popupChanged();

private Q_SLOTS:
    void OnAboutToShow();
    void OnClosed();
    void OnActiveFocusItemChanged();

private:
    [[nodiscard]] QQuickWindow *Window() const;
    // The popup's own item, over its background and contents; null before it is shown.
    [[nodiscard]] QQuickItem *PopupItem() const;
    [[nodiscard]] bool Holds(const QQuickItem *item) const;
    // The control the dialog was opened from, enabled again: its focus back, unless the keyboard
    // has gone on to another control meanwhile.
    void ReturnTo(QQuickItem *opener);

    QPointer<QObject> m_popup;
    QPointer<QQuickItem> m_opener;
    bool m_byKeyboard = false;
    QPointer<QQuickWindow> m_watched;
    QMetaObject::Connection m_focusWatch;
    QMetaObject::Connection m_enableWatch;
};

} // namespace Kelvane::Client::Helpers
