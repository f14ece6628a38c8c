#pragma once

#include "platform/VaultResult.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace Kelvane::Platform {

// The protected store for secrets (the remembered account password), by key. Asynchronous: every
// operation resumes on the calling thread. There is no plain fallback: when no store is available
// the operations report NoStore and nothing is kept.
class CredentialVault
{
public:
    virtual ~CredentialVault();

    [[nodiscard]] virtual QCoro::Task<VaultResult> ReadAsync(QString key) = 0;
    [[nodiscard]] virtual QCoro::Task<VaultResult> WriteAsync(QString key, QString secret) = 0;
    // Removing a key that holds nothing succeeds.
    [[nodiscard]] virtual QCoro::Task<VaultResult> RemoveAsync(QString key) = 0;

    // The process's vault: the system keychain (service "Kelvane") unless SetCurrent installed
    // another.
    [[nodiscard]] static CredentialVault &Current();
    // Installs a vault for the process (tests); it is not owned. nullptr restores the keychain.
    static void SetCurrent(CredentialVault *vault);

protected:
    CredentialVault() = default;
};

} // namespace Kelvane::Platform
