/*
 * Answers reads, writes and removals from a hash in memory. The checks come in a fixed order: an
 * empty key first, then availability, then, for writes, the refusal. Making the vault unavailable
 * leaves the stored secrets in place, so they can be read again once it is available.
 */
#include "platform/MemoryCredentialVault.h"

namespace Kelvane::Platform {

namespace {

VaultResult NoStore()
{
    return VaultResult::Failure(VaultStatus::NoStore, QStringLiteral("No secret store is available"));
}

VaultResult EmptyKey()
{
    return VaultResult::Failure(VaultStatus::Failed, QStringLiteral("A vault key must not be empty"));
}

} // namespace

// None of these suspends, so using the members is safe.
QCoro::Task<VaultResult> MemoryCredentialVault::ReadAsync(QString key)
{
    if (key.isEmpty()) {
        co_return EmptyKey();
    }
    if (!m_available) {
        co_return NoStore();
    }
    const auto it = m_secrets.constFind(key);
    if (it == m_secrets.constEnd()) {
        co_return VaultResult::Failure(VaultStatus::NotFound, QStringLiteral("No secret under this key"));
    }
    co_return VaultResult::Success(it.value());
}

QCoro::Task<VaultResult> MemoryCredentialVault::WriteAsync(QString key, QString secret)
{
    if (key.isEmpty()) {
        co_return EmptyKey();
    }
    if (!m_available) {
        co_return NoStore();
    }
    // The refusal is handed out as it was given, for each write until it is cleared; reads and
    // removals still work meanwhile.
    if (m_writeRefusal) {
        co_return *m_writeRefusal;
    }
    m_secrets.insert(key, secret);
    co_return VaultResult::Success();
}

QCoro::Task<VaultResult> MemoryCredentialVault::RemoveAsync(QString key)
{
    if (key.isEmpty()) {
        co_return EmptyKey();
    }
    if (!m_available) {
        co_return NoStore();
    }
    // Removing an absent key succeeds as well, unlike reading one, so a removal can be repeated.
    m_secrets.remove(key);
    co_return VaultResult::Success();
}

void MemoryCredentialVault::SetAvailable(bool available)
{
    m_available = available;
}

void MemoryCredentialVault::SetWriteRefusal(std::optional<VaultResult> refusal)
{
    m_writeRefusal = std::move(refusal);
}

bool MemoryCredentialVault::IsAvailable() const
{
    return m_available;
}

const QHash<QString, QString> &MemoryCredentialVault::Secrets() const
{
    return m_secrets;
}

} // namespace Kelvane::Platform
