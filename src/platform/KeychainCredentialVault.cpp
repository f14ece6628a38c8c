#include "platform/KeychainCredentialVault.h"

#include <QCoro/QCoroSignal>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QStringList>

#include <qt6keychain/keychain.h>

#include <memory>

namespace Kelvane::Platform {

namespace {

// The services QtKeychain talks to on Linux: the freedesktop secret service (GNOME keyring,
// KeePassXC, ...) or KWallet.
const QStringList &SecretServiceNames()
{
    static const QStringList names{
        QStringLiteral("org.freedesktop.secrets"),
        QStringLiteral("org.kde.kwalletd6"),
        QStringLiteral("org.kde.kwalletd5"),
    };
    return names;
}

constexpr int BusCallTimeoutMs = 5000;

QCoro::Task<QStringList> BusNames(QDBusConnection bus, QString method)
{
    const QDBusMessage message =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), method);
    const auto watcher = std::make_unique<QDBusPendingCallWatcher>(bus.asyncCall(message, BusCallTimeoutMs));
    if (!watcher->isFinished()) {
        co_await qCoro(watcher.get(), &QDBusPendingCallWatcher::finished);
    }
    const QDBusMessage reply = watcher->reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        co_return QStringList{};
    }
    co_return reply.arguments().constFirst().toStringList();
}

VaultResult FromJob(const QKeychain::Job &job, QString secret)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return VaultResult::Success(std::move(secret));
    case QKeychain::EntryNotFound:
        return VaultResult::Failure(VaultStatus::NotFound, job.errorString());
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return VaultResult::Failure(VaultStatus::NoStore, job.errorString());
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser:
        return VaultResult::Failure(VaultStatus::AccessDenied, job.errorString());
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::OtherError:
        break;
    }
    return VaultResult::Failure(VaultStatus::Failed, job.errorString());
}

// Starts the job and resumes once it has finished. The job is owned by the caller's frame.
QCoro::Task<void> RunJob(QKeychain::Job *job)
{
    job->setAutoDelete(false);
    // Never let the secret land in a plain settings file when the store is missing.
    job->setInsecureFallback(false);
    auto finished = qCoro(job, &QKeychain::Job::finished);
    job->start();
    co_await std::move(finished);
}

VaultResult NoStore()
{
    return VaultResult::Failure(VaultStatus::NoStore, QStringLiteral("No secret service is available on the session bus"));
}

VaultResult EmptyKey()
{
    return VaultResult::Failure(VaultStatus::Failed, QStringLiteral("A vault key must not be empty"));
}

QCoro::Task<VaultResult> Read(QString service, QString key)
{
    if (key.isEmpty()) {
        co_return EmptyKey();
    }
    if (!co_await KeychainCredentialVault::IsStoreReachableAsync()) {
        co_return NoStore();
    }
    QKeychain::ReadPasswordJob job(service);
    job.setKey(key);
    co_await RunJob(&job);
    co_return FromJob(job, job.error() == QKeychain::NoError ? job.textData() : QString());
}

QCoro::Task<VaultResult> Write(QString service, QString key, QString secret)
{
    if (key.isEmpty()) {
        co_return EmptyKey();
    }
    if (!co_await KeychainCredentialVault::IsStoreReachableAsync()) {
        co_return NoStore();
    }
    QKeychain::WritePasswordJob job(service);
    job.setKey(key);
    job.setTextData(secret);
    co_await RunJob(&job);
    co_return FromJob(job, {});
}

QCoro::Task<VaultResult> Remove(QString service, QString key)
{
    if (key.isEmpty()) {
        co_return EmptyKey();
    }
    if (!co_await KeychainCredentialVault::IsStoreReachableAsync()) {
        co_return NoStore();
    }
    QKeychain::DeletePasswordJob job(service);
    job.setKey(key);
    co_await RunJob(&job);
    if (job.error() == QKeychain::EntryNotFound) {
        co_return VaultResult::Success();
    }
    co_return FromJob(job, {});
}

} // namespace

KeychainCredentialVault::KeychainCredentialVault(QString service)
    : m_service(std::move(service))
{
}

// The operations copy what they need before the first suspension, so a vault destroyed while an
// operation waits leaves nothing dangling.
QCoro::Task<VaultResult> KeychainCredentialVault::ReadAsync(QString key)
{
    return Read(m_service, std::move(key));
}

QCoro::Task<VaultResult> KeychainCredentialVault::WriteAsync(QString key, QString secret)
{
    return Write(m_service, std::move(key), std::move(secret));
}

QCoro::Task<VaultResult> KeychainCredentialVault::RemoveAsync(QString key)
{
    return Remove(m_service, std::move(key));
}

QString KeychainCredentialVault::Service() const
{
    return m_service;
}

QCoro::Task<bool> KeychainCredentialVault::IsStoreReachableAsync()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        co_return false;
    }
    const QStringList running = co_await BusNames(bus, QStringLiteral("ListNames"));
    for (const QString &name : SecretServiceNames()) {
        if (running.contains(name)) {
            co_return true;
        }
    }
    const QStringList activatable = co_await BusNames(bus, QStringLiteral("ListActivatableNames"));
    for (const QString &name : SecretServiceNames()) {
        if (activatable.contains(name)) {
            co_return true;
        }
    }
    co_return false;
}

} // namespace Kelvane::Platform
