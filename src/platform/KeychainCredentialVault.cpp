/*
 * Reads, writes and removes secrets by running QtKeychain jobs inside coroutines. The three public
 * operations all go through Run, which refuses an empty key, asks the session bus whether a secret
 * service exists, and only then builds a job. RunJob waits for that job within a time limit, and
 * its outcome is translated into a VaultResult.
 */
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

// Applies to each bus call separately: a reachability check that needs both name lists can wait up
// to 10 seconds, before the job's own timeout begins.
constexpr int BusCallTimeoutMs = 5000;

// Takes its parameters by value because the coroutine may suspend and must own them. An error, a
// timeout or an empty reply gives an empty list, which the caller cannot tell from "no names".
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

// Carries the job's own error text along in each failure. Errors without a status of their own end
// as Failed.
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

VaultResult NoStore()
{
    return VaultResult::Failure(VaultStatus::NoStore, QStringLiteral("No secret service is available on the session bus"));
}

VaultResult EmptyKey()
{
    return VaultResult::Failure(VaultStatus::Failed, QStringLiteral("A vault key must not be empty"));
}

VaultResult TimedOut()
{
    return VaultResult::Failure(VaultStatus::Failed, QStringLiteral("The secret store did not answer in time"));
}

// Runs the job to its end, or until the time is up. A job that is still running then is left to
// delete itself whenever it finishes, so that nothing it calls back into is gone.
QCoro::Task<bool> RunJob(std::unique_ptr<QKeychain::Job> &job, std::chrono::milliseconds timeout)
{
    // Jobs delete themselves after finishing by default, which would clash with the unique_ptr
    // that owns this one and with reading its result afterwards.
    job->setAutoDelete(false);
    // Never let the secret land in a plain settings file when the store is missing.
    job->setInsecureFallback(false);
    // The wait is set up before start, so a job that finishes quickly is not missed.
    auto finished = qCoro(job.get(), &QKeychain::Job::finished, timeout);
    job->start();
    if ((co_await std::move(finished)).has_value()) {
        co_return true;
    }
    // Releasing leaves the caller's pointer null, so after a false result the job must not be
    // touched.
    job.release()->setAutoDelete(true);
    co_return false;
}

enum class Operation { Read, Write, Remove };

QCoro::Task<VaultResult> Run(Operation operation, QString service, QString key, QString secret,
                             std::chrono::milliseconds timeout)
{
    if (key.isEmpty()) {
        co_return EmptyKey();
    }
    // Checked before a job exists, so a missing service is reported as NoStore without starting
    // one.
    if (!co_await KeychainCredentialVault::IsStoreReachableAsync()) {
        co_return NoStore();
    }
    std::unique_ptr<QKeychain::Job> job;
    switch (operation) {
    case Operation::Read:
        job = std::make_unique<QKeychain::ReadPasswordJob>(service);
        break;
    case Operation::Write: {
        auto write = std::make_unique<QKeychain::WritePasswordJob>(service);
        write->setTextData(secret);
        job = std::move(write);
        break;
    }
    case Operation::Remove:
        job = std::make_unique<QKeychain::DeletePasswordJob>(service);
        break;
    }
    job->setKey(key);
    if (!co_await RunJob(job, timeout)) {
        co_return TimedOut();
    }
    // Only a read has text to return. The cast holds because the switch above built a
    // ReadPasswordJob for this operation.
    if (operation == Operation::Read && job->error() == QKeychain::NoError) {
        co_return VaultResult::Success(static_cast<QKeychain::ReadPasswordJob &>(*job).textData());
    }
    // Removing the same key twice therefore succeeds both times, whereas reading a key that holds
    // nothing gives NotFound through FromJob.
    if (operation == Operation::Remove && job->error() == QKeychain::EntryNotFound) {
        co_return VaultResult::Success();
    }
    co_return FromJob(*job, {});
}

} // namespace

// The timeout limits the keychain job only, not the bus queries before it.
KeychainCredentialVault::KeychainCredentialVault(QString service, std::chrono::milliseconds timeout)
    : m_service(std::move(service))
    , m_timeout(timeout)
{
}

// The operations copy what they need before the first suspension, so a vault destroyed while an
// operation waits leaves nothing dangling.
QCoro::Task<VaultResult> KeychainCredentialVault::ReadAsync(QString key)
{
    return Run(Operation::Read, m_service, std::move(key), {}, m_timeout);
}

QCoro::Task<VaultResult> KeychainCredentialVault::WriteAsync(QString key, QString secret)
{
    return Run(Operation::Write, m_service, std::move(key), std::move(secret), m_timeout);
}

QCoro::Task<VaultResult> KeychainCredentialVault::RemoveAsync(QString key)
{
    return Run(Operation::Remove, m_service, std::move(key), {}, m_timeout);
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
    // A service that is not running but can be started on demand by the bus counts as reachable
    // too. This second query is made only when the first finds nothing.
    const QStringList activatable = co_await BusNames(bus, QStringLiteral("ListActivatableNames"));
    for (const QString &name : SecretServiceNames()) {
        if (activatable.contains(name)) {
            co_return true;
        }
    }
    co_return false;
}

} // namespace Kelvane::Platform
