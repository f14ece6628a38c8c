#pragma once

#include "platform/CredentialVault.h"

namespace Kelvane::Platform {

// The credential vault over the desktop's secret service (QtKeychain on the session D-Bus).
// Before each operation it checks that a secret service is reachable, so that a missing store is
// told apart from a missing secret.
class KeychainCredentialVault final : public CredentialVault
{
public:
    explicit KeychainCredentialVault(QString service = QStringLiteral("Kelvane"));

    [[nodiscard]] QCoro::Task<VaultResult> ReadAsync(QString key) override;
    [[nodiscard]] QCoro::Task<VaultResult> WriteAsync(QString key, QString secret) override;
    [[nodiscard]] QCoro::Task<VaultResult> RemoveAsync(QString key) override;

    [[nodiscard]] QString Service() const;

    // True when the session bus is up and a secret service runs on it or can be started by it.
    [[nodiscard]] static QCoro::Task<bool> IsStoreReachableAsync();

private:
    QString m_service;
};

} // namespace Kelvane::Platform
