#pragma once

#include <QObject>
#include <QString>


#include <functional>

class QJSEngine;
class QQmlEngine;

namespace Kelvane::Client::Helpers {

// Short notices to the operator: a desktop notification (freedesktop notifications over D-Bus)
// that expires after two minutes, or the window's own toast when the desktop offers none.
class NotificationService : public QObject
{
    Q_OBJECT

public:
    static constexpr int ExpirationMs = 2 * 60 * 1000;
    // How long the window's own toast is shown: a short notice, read at a glance, that never
    // stands for minutes over the page.
    static constexpr int ToastDisplayMs = 5 * 1000;

    // Sends one notice to the desktop and returns at once; done(false), later and on this thread, when
    // no notification service showed it.
    using Done = std::function<void(bool shown)>;
    using DesktopSender =
        std::function<void(const QString &title, const QString &details, int expirationMs, Done done)>;

    [[nodiscard]] static NotificationService *Instance();
    static NotificationService *create(QQmlEngine *, QJSEngine *);

    // The result of sending a technical message; the second line only when details are given.
    static void NotifyTechMessageStatus(bool isSent, const QString &details);
    static void Show(const QString &title, const QString &details);

    // The freedesktop sender by default; tests put their own.
    static void SetDesktopSender(DesktopSender sender);
    // Never waits for the bus: the answer of the desktop arrives through the event loop.
    static void SendToDesktop(const QString &title, const QString &details, int expirationMs, Done done);

Q_SIGNALS:
    // For the window's toast: no desktop notification could be shown. displayMs: how long it shows.
    void inWindowToast(const QString &title, const QString &details, int displayMs);

private:
    explicit NotificationService(QObject *parent = nullptr);
    DesktopSender m_sender;
};

} // namespace Kelvane::Client::Helpers
