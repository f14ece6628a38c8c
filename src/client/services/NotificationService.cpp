/*
 * Shows a notice on the desktop over D-Bus and falls back to a signal for the window. Show hands
 * the text and a callback to the current sender; the default one makes an asynchronous call and
 * reports through the event loop. Only a report of false raises inWindowToast, so one notice does
 * not appear in both places.
 */
#include "client/services/NotificationService.h"

#include "client/resources/App.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QQmlEngine>
#include <QVariantMap>

namespace Kelvane::Client::Helpers {

namespace {
const QString NotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString NotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
} // namespace

NotificationService::NotificationService(QObject *parent)
    : QObject(parent)
    , m_sender(&NotificationService::SendToDesktop)
{
}

NotificationService *NotificationService::Instance()
{
    static NotificationService service;
    return &service;
}

NotificationService *NotificationService::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(Instance(), QQmlEngine::CppOwnership);
    return Instance();
}

void NotificationService::SetDesktopSender(DesktopSender sender)
{
    // An empty function brings the default sender back, so m_sender can be called without a check.
    Instance()->m_sender = sender ? std::move(sender) : DesktopSender(&NotificationService::SendToDesktop);
}

void NotificationService::SendToDesktop(const QString &title, const QString &details, int expirationMs, Done done)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Still later, as the answer of a bus would be.
        QMetaObject::invokeMethod(Instance(), [done = std::move(done)] { done(false); }, Qt::QueuedConnection);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(NotificationsService, NotificationsPath, NotificationsService,
                                                       QStringLiteral("Notify"));
    // The desktop shows the body as markup; the details are the service's or the operator's text.
    QString body = details.toHtmlEscaped();
    // The order and the exact types follow the Notify method: application name, id of a notice to
    // replace (0 for none), icon, title, body, actions, hints, timeout. The casts matter because
    // D-Bus tells an unsigned integer and a byte from an int; urgency is a byte, and 1 is normal.
    call << QStringLiteral("Kelvane") << uint(0) << QString() << title << body << QStringList()
         << QVariantMap{{QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}} << expirationMs;
    // Without a notification service the bus answers with an error; a hung one is given up on after 2 s.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000), Instance());
    // A timeout also arrives as an error reply, so done(false) covers a missing service and a hung
    // one alike.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, Instance(),
                     [done = std::move(done)](QDBusPendingCallWatcher *finished) {
                         // The watcher's parent lives until the program ends, so without this each
                         // notice would leave one behind.
                         finished->deleteLater();
                         done(!finished->isError());
                     });
}

void NotificationService::Show(const QString &title, const QString &details)
{
    NotificationService *service = Instance();
    // The callback copies both texts because the answer comes after Show has returned and the
    // caller's strings may be gone.
    service->m_sender(title, details, ExpirationMs, [title, details](bool shown) {
        if (!shown)
            Q_EMIT Instance()->inWindowToast(title, details, ToastDisplayMs);
    });
}

void NotificationService::NotifyTechMessageStatus(bool isSent, const QString &details)
{
    Show(isSent ? Resources::App::SendMessageResult_Success() : Resources::App::SendMessageResult_Failure(), details);
}

} // namespace Kelvane::Client::Helpers
