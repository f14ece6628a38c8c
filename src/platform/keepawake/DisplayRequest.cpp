/*
 * Holds screen saver inhibitions over D-Bus, one cookie per granted request. RequestActive sends
 * Inhibit and returns at once; the answer arrives later through the event loop, and
 * OnInhibitAnswered either stores the cookie or gives it back. RequestRelease may therefore run
 * before the cookie is known, which is why such releases are counted apart from the cookies.
 */
#include "platform/keepawake/DisplayRequest.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

#include <atomic>

namespace Kelvane::Platform {

namespace {

Q_LOGGING_CATEGORY(lcKeepAwake, "kelvane.platform.keepawake")

const QString Service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString Path = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString Interface = QStringLiteral("org.freedesktop.ScreenSaver");

std::atomic<bool> warned{false};

void WarnOnce(const QString &reason)
{
    // exchange returns the old value, so just the first caller in the process logs, whichever
    // object it comes from.
    if (!warned.exchange(true))
        qCWarning(lcKeepAwake).noquote() << "The display cannot be kept on:" << reason;
}

} // namespace

DisplayRequest::DisplayRequest(QObject *parent)
    : DisplayRequest(QDBusConnection::sessionBus(), parent)
{
}

DisplayRequest::DisplayRequest(const QDBusConnection &connection, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
{
}

DisplayRequest::~DisplayRequest()
{
    // The desktop drops our inhibitions when the bus connection goes, but a page may die long
    // before the process does.
    for (uint cookie : std::as_const(m_cookies))
        UnInhibit(cookie);
}

void DisplayRequest::RequestActive()
{
    // Counted before the bus is checked: ActiveCount tells what was asked for, not what the
    // desktop granted.
    ++m_active;
    if (!m_connection.isConnected()) {
        WarnOnce(QStringLiteral("no session bus"));
        // Without a bus the signal is emitted inside this call, before it returns, not later as
        // with a real answer.
        Q_EMIT InhibitAnswered(false);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Inhibit"));
    call << QCoreApplication::applicationName() << QStringLiteral("A live game is being managed");
    // Asynchronous: the UI thread never waits on the desktop.
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            WarnOnce(reply.error().message());
            OnInhibitAnswered(false, 0);
        } else {
            OnInhibitAnswered(true, reply.value());
        }
    });
}

void DisplayRequest::RequestRelease()
{
    if (m_active == 0)
        return;
    --m_active;
    if (!m_cookies.isEmpty())
        UnInhibit(m_cookies.takeLast());
    else if (m_connection.isConnected())
        ++m_releaseOnArrival;
}

void DisplayRequest::OnInhibitAnswered(bool ok, uint cookie)
{
    // With two requests sent and one release made before either answer, the first cookie is given
    // back and the second is kept.
    if (m_releaseOnArrival > 0) {
        --m_releaseOnArrival;
        if (ok)
            UnInhibit(cookie);
    } else if (ok) {
        m_cookies.append(cookie);
    }
    Q_EMIT InhibitAnswered(ok);
}

// Sends without waiting for a reply, so a failure goes unnoticed here.
void DisplayRequest::UnInhibit(uint cookie)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("UnInhibit"));
    call << cookie;
    m_connection.call(call, QDBus::NoBlock);
}

} // namespace Kelvane::Platform
