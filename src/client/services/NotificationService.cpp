#include "client/services/NotificationService.h"

#include "client/resources/App.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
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
    Instance()->m_sender = sender ? std::move(sender) : DesktopSender(&NotificationService::SendToDesktop);
}

bool NotificationService::SendToDesktop(const QString &title, const QString &details, int expirationMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(NotificationsService))
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(NotificationsService, NotificationsPath, NotificationsService,
                                                       QStringLiteral("Notify"));
    // The desktop shows the body as markup; the details are the service's or the operator's text.
    QString body = details.toHtmlEscaped();
    call << QStringLiteral("Kelvane") << uint(0) << QString() << title << body << QStringList()
         << QVariantMap{{QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}} << expirationMs;
    const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void NotificationService::Show(const QString &title, const QString &details)
{
    NotificationService *service = Instance();
    if (service->m_sender(title, details, ExpirationMs))
        return;
    Q_EMIT service->inWindowToast(title, details, ExpirationMs);
}

void NotificationService::NotifyTechMessageStatus(bool isSent, const QString &details)
{
    Show(isSent ? Resources::App::SendMessageResult_Success() : Resources::App::SendMessageResult_Failure(), details);
}

} // namespace Kelvane::Client::Helpers
