#pragma once

#include "platform/CredentialVault.h"

#include <QHash>

#include <optional>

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
    // With a refusal, writes answer it and keep nothing (a store that is there but will not keep a
    // secret, such as a keyring without a default collection); without one they work again.
    void SetWriteRefusal(std::optional<VaultResult> refusal);
    [[nodiscard]] bool IsAvailable() const;
    // What the vault holds now, for tests to look at.
    [[nodiscard]] const QHash<QString, QString> &Secrets() const;

private:
    QHash<QString, QString> m_secrets;
    bool m_available = true;
    std::optional<VaultResult> m_writeRefusal;
};

} // namespace Kelvane::Platform
