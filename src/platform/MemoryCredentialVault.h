#pragma once

#include "platform/CredentialVault.h"

#include <QHash>

namespace Kelvane::Platform {

// Test double of the credential vault: secrets in memory, every operation finished at once.
// Made unavailable, it answers NoStore to everything and keeps nothing, as the real one does
// without a secret service.
class MemoryCredentialVault final : public CredentialVault
{
public:
    MemoryCredentialVault() = default;

    [[nodiscard]] QCoro::Task<VaultResult> ReadAsync(QString key) override;
    [[nodiscard]] QCoro::Task<VaultResult> WriteAsync(QString key, QString secret) override;
    [[nodiscard]] QCoro::Task<VaultResult> RemoveAsync(QString key) override;

    void SetAvailable(bool available);
    [[nodiscard]] bool IsAvailable() const;
    // What the vault holds now, for tests to look at.
    [[nodiscard]] const QHash<QString, QString> &Secrets() const;

private:
    QHash<QString, QString> m_secrets;
    bool m_available = true;
};

} // namespace Kelvane::Platform
