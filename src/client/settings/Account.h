#pragma once

#include "platform/LocalSettingsStore.h"
#include "platform/VaultResult.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace Kelvane::Client::Settings {

// The remembered sign-in fields. The password lives only in the credential vault: a plain one
// left by an earlier version is moved there on the first read and removed from the settings.
class Account
{
public:
    static inline const QString LOGIN_KEY = QStringLiteral("ACCOUNT_LOGIN");
    static inline const QString LOGIN_KEY_OLD = QStringLiteral("usr_login");
    // Plain keys of earlier versions, read only to move their value into the vault.
    static inline const QString PASSWORD_KEY = QStringLiteral("ACCOUNT_PASSWORD");
    static inline const QString PASSWORD_KEY_OLD = QStringLiteral("usr_pass");
    static inline const QString REMEMBER_AUTH_KEY = QStringLiteral("ACCOUNT_REMEMBER_AUTH");
    static inline const QString REMEMBER_AUTH_KEY_OLD = QStringLiteral("usr_remember_auth");
    static inline const QString IS_RESTORED_KEY = QStringLiteral("ACCOUNT_IS_RESTORED");
    // The vault entry of the remembered password.
    static inline const QString VAULT_PASSWORD_KEY = QStringLiteral("account-password");

    [[nodiscard]] static Platform::LocalSettingsStore &Storage();

    [[nodiscard]] static QString Login();
    static void SetLogin(const QString &value);
    // The remembered password; empty when there is none or no vault to keep one.
    [[nodiscard]] static QCoro::Task<QString> Password();
    // Replaces the remembered password (empty removes it); the vault's answer, whose ErrorText
    // says why when it did not take it.
    [[nodiscard]] static QCoro::Task<Platform::VaultResult> SetPassword(QString value);
    [[nodiscard]] static bool RememberAuth();
    static void SetRememberAuth(bool value);

    // The launch-time move of the old keys, once per installation.
    [[nodiscard]] static QCoro::Task<> TryRestoreOldValues();
    // Copies the old key's value under the new key when only the old one is present.
    static void TryRestoreOldValue(const QString &oldKey, const QString &newKey);
    // Forgets the remembered account (the migration stays done).
    [[nodiscard]] static QCoro::Task<> Clear();

private:
    [[nodiscard]] static bool IsRestored();
    static void SetIsRestored(bool value);
    [[nodiscard]] static QCoro::Task<> MovePlainPassword();
};

} // namespace Kelvane::Client::Settings
