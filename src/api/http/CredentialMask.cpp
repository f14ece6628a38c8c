#include "api/http/CredentialMask.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace Kelvane::Api::Http {

namespace {

bool IsCredentialName(const QString &name)
{
    static const QStringList names{QStringLiteral("Pass"), QStringLiteral("Password"),
                                   QStringLiteral("Access_token")};
    return names.contains(name, Qt::CaseInsensitive);
}

} // namespace

QJsonValue MaskCredentials(const QJsonValue &value)
{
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
            masked.insert(it.key(), IsCredentialName(it.key()) ? QJsonValue(QStringLiteral("***"))
                                                               : MaskCredentials(it.value()));
        }
        return masked;
    }
    return value;
}

} // namespace Kelvane::Api::Http
