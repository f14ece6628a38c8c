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

    // Sends one notice to the desktop; false when no notification service answered.
    using DesktopSender = std::function<bool(const QString &title, const QString &details, int expirationMs)>;

    [[nodiscard]] static NotificationService *Instance();
    static NotificationService *create(QQmlEngine *, QJSEngine *);

    // The result of sending a technical message; the second line only when details are given.
    static void NotifyTechMessageStatus(bool isSent, const QString &details);
    static void Show(const QString &title, const QString &details);

    // The freedesktop sender by default; tests put their own.
    static void SetDesktopSender(DesktopSender sender);
    [[nodiscard]] static bool SendToDesktop(const QString &title, const QString &details, int expirationMs);

Q_SIGNALS:
    // For the window's toast: no desktop notification could be shown.
    void inWindowToast(const QString &title, const QString &details, int expirationMs);

private:
    explicit NotificationService(QObject *parent = nullptr);
    DesktopSender m_sender;
};

} // namespace Kelvane::Client::Helpers
