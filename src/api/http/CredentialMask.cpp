/*
 * Hides credential values in a JSON body before it is logged. MaskCredentials first lets
 * HoldsCredential search the whole value; without a match the value goes back as it is, otherwise
 * arrays and objects are rebuilt level by level around the masked members.
 */
#include "api/http/CredentialMask.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace Kelvane::Api::Http {

namespace {

bool IsCredentialName(const QString &name)
{
    // The whole name must match, in any letter case: "PASSWORD" is masked, "PasswordHint" is not.
    static const QStringList names{QStringLiteral("Pass"), QStringLiteral("Password"),
                                   QStringLiteral("Access_token")};
    return names.contains(name, Qt::CaseInsensitive);
}

// Most bodies (every game answer) hold no credential: looking is much cheaper than copying them
// member by member.
bool HoldsCredential(const QJsonValue &value)
{
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue &item : array) {
            if (HoldsCredential(item))
                return true;
        }
        return false;
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // The name alone decides, so a credential member counts even when its value is null.
            if (IsCredentialName(it.key()) || HoldsCredential(it.value()))
                return true;
        }
    }
    return false;
}

} // namespace

QJsonValue MaskCredentials(const QJsonValue &value)
{
    // Runs again at each level, so a branch without credentials inside a masked body is kept
    // whole.
    if (!HoldsCredential(value))
        return value;
    if (value.isArray()) {
        QJsonArray masked;
        for (const QJsonValue &item : value.toArray())
            masked.append(MaskCredentials(item));
        return masked;
    }
    if (value.isObject()) {
        QJsonObject masked;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // A credential's value is replaced whole, even an object or array.
            masked.insert(it.key(), IsCredentialName(it.key()) ? QJsonValue(QStringLiteral("***"))
                                                               : MaskCredentials(it.value()));
        }
        return masked;
    }
    return value;
}

} // namespace Kelvane::Api::Http
