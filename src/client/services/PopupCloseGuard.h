#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>

namespace Kelvane::Client::Helpers {

// What closes a pop-up of the window (a dialog, a menu, a drop-down's list, the chat drawer) ends
// with it, so that it never reaches the page the pop-up stood over:
// - a press outside a pop-up that closes on it closes the pop-up and goes no further (its release
//   neither);
// - the second click of a double-click whose first click closed or opened a pop-up is dropped, with
//   its double-click and release;
// - a key that went to a pop-up (its focus was inside) and closed it is dropped from then until it
//   is let go: its release and the repeats of a key held down.
// Tool tips are no such pop-ups: they take no press.
class PopupCloseGuard : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    explicit PopupCloseGuard(QObject *parent = nullptr);
    ~PopupCloseGuard() override;

    [[nodiscard]] QQuickWindow *window() const { return m_window.data(); }
    void setWindow(QQuickWindow *window);

Q_SIGNALS:
    void windowChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void PopupHiding();

private:
    struct Standing
    {
        QPointer<QObject> popup;
        QPointer<QQuickItem> item;
    };
    // The pop-ups that stand in the window now, lowest first.
    [[nodiscard]] QList<Standing> StandingPopups();
    void Watch(QObject *popup);

    bool MousePress(ulong timestamp, QPointF scenePosition);
    bool KeyEvent(bool press, int key, bool autoRepeat);

    QPointer<QQuickWindow> m_window;
    QList<QPointer<QObject>> m_watched;

    // The last press of a mouse button: when it came, what stood then, and whether a pop-up began
    // to close since.
    bool m_pressed = false;
    ulong m_pressTime = 0;
    QList<QObject *> m_popupsAtPress;
    bool m_hiddenSincePress = false;
    // A press dropped: its double-click, moves and release go with it.
    bool m_droppingMouse = false;

    // Keys held down that went to a pop-up: the pop-up, and whether it has closed since.
    struct KeyHold
    {
        QPointer<QObject> popup;
        bool closed = false;
    };
    QHash<int, KeyHold> m_keys;
};

} // namespace Kelvane::Client::Helpers
