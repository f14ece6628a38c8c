#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace Kelvane::Client::Helpers {

// Keeps the keyboard's place on a page. When the control that has the focus goes away (hidden,
// disabled, made see-through, or destroyed with the row it stood in), the focus moves to the control
// that takes its place, or to the next one in order, rather than to nowhere, where the next Tab
// would start the page over. A page declares one with itself as the scope.
//
// Where the focus goes, looking in the nearest group around the gone control that still offers a
// control (its row, its column, its block, up to the page):
// - a control that was not there when the gone one took the focus (the one shown in its stead:
//   "Resume" for "Pause", the game's buttons after its start);
// - else the next control after it in Tab order, else the last one before it;
// - for a control destroyed with its row, the control at the same place among the group's (the
//   next row's, once the list is rebuilt without its row).
// While `holding` (a lock of a moment, such as the management pages' button lock), nothing is
// decided: when the hold ends the focus goes back to the control if it is offered again, else on
// as above. The focus is never taken from a control the keyboard or the operator moved it to, nor
// from a dialog or menu; a focus that goes away on purpose (a click beside the controls) is left so.
class FocusKeeper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *scope READ Scope WRITE setScope NOTIFY ScopeChanged)
    Q_PROPERTY(bool active READ IsActive WRITE setIsActive NOTIFY IsActiveChanged)
    Q_PROPERTY(bool holding READ IsHolding WRITE setIsHolding NOTIFY IsHoldingChanged)

public:
    explicit FocusKeeper(QObject *parent = nullptr);
    ~FocusKeeper() override;

    [[nodiscard]] QQuickItem *Scope() const { return m_scope; }
    void setScope(QQuickItem *scope);
    [[nodiscard]] bool IsActive() const { return m_active; }
    void setIsActive(bool active);
    [[nodiscard]] bool IsHolding() const { return m_holding; }
    void setIsHolding(bool holding);

    // Whether the keyboard can be on `item` now: a Tab stop, shown, enabled, with a size, and not
    // made see-through by itself or a group around it.
    [[nodiscard]] static bool IsReachable(const QQuickItem *item);

Q_SIGNALS:
    void ScopeChanged();
    void IsActiveChanged();
    void IsHoldingChanged();

private:
    // Where the focused control stood: a group around it and its index among the group's controls.
    struct Place
    {
        QPointer<QQuickItem> group;
        int index = 0;
    };

    void OnWindowChanged();
    void OnActiveFocusItemChanged();
    void OnFocusedChanged();
    void Watch(QQuickItem *item);
    void Record(QQuickItem *item);
    void Forget();
    void QueueRestore();
    void Restore();
    [[nodiscard]] QQuickItem *Replacement() const;
    [[nodiscard]] bool WasReachable(QQuickItem *item) const;
    // Given the focus by the list the gone control stood in, not by the operator.
    [[nodiscard]] bool IsHandedOn(const QQuickItem *item) const;

    QPointer<QQuickItem> m_scope;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_windowConnection;
    QMetaObject::Connection m_frameConnection;
    bool m_active = true;
    bool m_holding = false;

    // The last control inside the scope that the keyboard was on, the groups around it from the
    // nearest up to the scope, and the controls that could be reached when it took the focus.
    QPointer<QQuickItem> m_focused;
    QList<Place> m_places;
    QHash<QQuickItem *, QPointer<QQuickItem>> m_reachable;
    // The focused control has gone: the focus is to be put back once the page has settled.
    bool m_pending = false;
    // The operator came to the control by the keyboard (not by a click): the control that takes
    // its place shows the ring.
    bool m_byKeyboard = true;
    // The keyboard is on a dialog or menu.
    bool m_onOverlay = false;
    // It goes with its row, which a list is releasing.
    bool m_leaving = false;
    // The row a list handed the focus to meanwhile.
    QPointer<QQuickItem> m_handed;
    bool m_restoreQueued = false;
};

} // namespace Kelvane::Client::Helpers
