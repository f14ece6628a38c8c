/*
 * Keeps the remembered login and flag in the local settings and the password in the credential
 * vault, and carries over values left under older keys. The readers migrate their own field first,
 * so they also work before TryRestoreOldValues has run; that call does the same for all the fields
 * and then sets a flag that makes it return at once. The class holds no state of its own, and the
 * methods that touch the vault are coroutines to be awaited.
 */
#include "client/settings/Account.h"

#include "client/settings/Storage.h"
#include "platform/CredentialVault.h"

namespace Kelvane::Client::Settings {

using Platform::CredentialVault;
using Platform::VaultStatus;

Platform::LocalSettingsStore &Account::Storage()
{
    return Settings::Storage::Container();
}

QString Account::Login()
{
    TryRestoreOldValue(LOGIN_KEY_OLD, LOGIN_KEY);
    return Settings::Storage::ReadText(LOGIN_KEY).value_or(QStringLiteral(""));
}

void Account::SetLogin(const QString &value)
{
    // A null string is written as an empty one. The new key is then present, which keeps Login()
    // from bringing the old key's value back.
    Settings::Storage::Write(LOGIN_KEY, value.isNull() ? QStringLiteral("") : value);
}

QCoro::Task<> Account::MovePlainPassword()
{
    // The first text that is not empty wins, the newer key before the older: with "" under
    // PASSWORD_KEY and "abc" under PASSWORD_KEY_OLD, plain is "abc".
    const auto plain = [] {
        for (const QString &key : {PASSWORD_KEY, PASSWORD_KEY_OLD}) {
            const auto value = Settings::Storage::ReadText(key);
            if (value && !value->isEmpty())
                return *value;
        }
        return QString();
    }();
    // Asked apart from the text, because an empty or non-text entry leaves plain empty and still
    // has to be removed below.
    const bool anyPlain = Settings::Storage::Contains(PASSWORD_KEY) || Settings::Storage::Contains(PASSWORD_KEY_OLD);
    if (!anyPlain)
        co_return;
    if (!plain.isEmpty()) {
        const auto held = co_await CredentialVault::Current().ReadAsync(VAULT_PASSWORD_KEY);
        // Only the answer that there is no entry leads to a write: a password already in the vault
        // is kept, and a failed read does not risk replacing one.
        if (held.Status == VaultStatus::NotFound)
            co_await CredentialVault::Current().WriteAsync(VAULT_PASSWORD_KEY, plain);
    }
    // Whatever the vault did, the plain text does not stay behind.
    Settings::Storage::Remove(PASSWORD_KEY);
    Settings::Storage::Remove(PASSWORD_KEY_OLD);
}

QCoro::Task<QString> Account::Password()
{
    co_await MovePlainPassword();
    const auto held = co_await CredentialVault::Current().ReadAsync(VAULT_PASSWORD_KEY);
    co_return held.IsOk() ? held.Secret : QStringLiteral("");
}

// The text is taken by value: the coroutine can suspend, and a reference might outlive the
// caller's string.
QCoro::Task<Platform::VaultResult> Account::SetPassword(QString value)
{
    if (value.isEmpty())
        co_return co_await CredentialVault::Current().RemoveAsync(VAULT_PASSWORD_KEY);
    co_return co_await CredentialVault::Current().WriteAsync(VAULT_PASSWORD_KEY, value);
}

bool Account::RememberAuth()
{
    TryRestoreOldValue(REMEMBER_AUTH_KEY_OLD, REMEMBER_AUTH_KEY);
    return Settings::Storage::ReadBool(REMEMBER_AUTH_KEY).value_or(false);
}

void Account::SetRememberAuth(bool value)
{
    Settings::Storage::Write(REMEMBER_AUTH_KEY, value);
}

bool Account::IsRestored()
{
    return Settings::Storage::ReadBool(IS_RESTORED_KEY).value_or(false);
}

void Account::SetIsRestored(bool value)
{
    Settings::Storage::Write(IS_RESTORED_KEY, value);
}

void Account::TryRestoreOldValue(const QString &oldKey, const QString &newKey)
{
    if (oldKey.isEmpty() || newKey.isEmpty())
        return;
    auto &store = Settings::Storage::Container();
    // A value under the new key is not overwritten, so repeating the call on each read does no
    // harm to what was saved since.
    if (store.Contains(newKey) || !store.Contains(oldKey))
        return;
    // The raw variant is copied, so the stored type is kept and the typed reads still accept it.
    // The old key stays in place.
    store.Write(newKey, store.Read(oldKey));
}

QCoro::Task<> Account::TryRestoreOldValues()
{
    if (IsRestored())
        co_return;
    TryRestoreOldValue(LOGIN_KEY_OLD, LOGIN_KEY);
    co_await MovePlainPassword();
    TryRestoreOldValue(REMEMBER_AUTH_KEY_OLD, REMEMBER_AUTH_KEY);
    // Set last, so a run that ends early is repeated at the next launch; the steps above skip what
    // is already moved.
    SetIsRestored(true);
}

QCoro::Task<> Account::Clear()
{
    // The old keys have to go too, or the next Login(), RememberAuth() or Password() would bring
    // their values back.
    for (const QString &key :
         {LOGIN_KEY, PASSWORD_KEY, REMEMBER_AUTH_KEY, LOGIN_KEY_OLD, PASSWORD_KEY_OLD, REMEMBER_AUTH_KEY_OLD})
        Settings::Storage::Remove(key);
    co_await CredentialVault::Current().RemoveAsync(VAULT_PASSWORD_KEY);
}

} // namespace Kelvane::Client::Settings
