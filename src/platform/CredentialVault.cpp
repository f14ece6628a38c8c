/*
 * Keeps one process-wide vault pointer that Current consults first, building the keychain vault
 * only when nothing is installed.
 */
#include "platform/CredentialVault.h"

#include "platform/KeychainCredentialVault.h"

namespace Kelvane::Platform {

namespace {

// Returned by reference so that SetCurrent can assign through it.
CredentialVault *&InstalledVault()
{
    static CredentialVault *vault = nullptr;
    return vault;
}

} // namespace

CredentialVault::~CredentialVault() = default;

CredentialVault &CredentialVault::Current()
{
    if (auto *vault = InstalledVault()) {
        return *vault;
    }
    static KeychainCredentialVault keychain;
    return keychain;
}

void CredentialVault::SetCurrent(CredentialVault *vault)
{
    InstalledVault() = vault;
}

} // namespace Kelvane::Platform
