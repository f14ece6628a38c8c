#pragma once

#include "platform/CredentialVault.h"

#include <chrono>

namespace Kelvane::Platform {

// The credential vault over the desktop's secret service (QtKeychain on the session D-Bus).
// Before each operation it checks that a secret service is reachable, so that a missing store is
// told apart from a missing secret. An operation that gets no answer in time ends as Failed rather
// than leaving its caller waiting for good; the time leaves room for an unlock prompt.
class KeychainCredentialVault final : public CredentialVault
{
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{std::chrono::minutes(2)};

    explicit KeychainCredentialVault(QString service = QStringLiteral("Kelvane"),
                                     std::chrono::milliseconds timeout = DefaultTimeout);

    [[nodiscard]] QCoro::Task<VaultResult> ReadAsync(QString key) override;
    [[nodiscard]] QCoro::Task<VaultResult> WriteAsync(QString key, QString secret) override;
    [[nodiscard]] QCoro::Task<VaultResult> RemoveAsync(QString key) override;

    [[nodiscard]] QString Service() const;

    // True when the session bus is up and a secret service runs on it or can be started by it.
    [[nodiscard]] static QCoro::Task<bool> IsStoreReachableAsync();

private:
    QString m_service;
    std::chrono::milliseconds m_timeout;
};

} // namespace Kelvane::Platform
