/*
 * Looks up the members of a parsed JSON object by name and converts them to Qt types. Each typed
 * reader goes through find() and hands a wrong type to fail(), then still returns a usable value.
 * isValid() therefore tells the truth about the fields only after they have been read, so read
 * first and test afterwards.
 */
#include "JsonBody.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QVariant>

#include <cmath>
#include <limits>

namespace Standin {

JsonBody JsonBody::parseObject(const QByteArray &body)
{
    JsonBody b;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &err);
    // An array such as [] parses without an error but is not an object, so both tests are needed.
    if (err.error == QJsonParseError::NoError && doc.isObject()) {
        b.m_object = doc.object();
        b.m_valid = true;
    }
    return b;
}

bool JsonBody::has(const QString &name) const
{
    return !find(name).isUndefined();
}

// The exact spelling wins. Only without it does the scan take the first key, in the object's key
// order, that differs in letter case alone.
QJsonValue JsonBody::find(const QString &name) const
{
    const auto exact = m_object.constFind(name);
    if (exact != m_object.constEnd())
        return exact.value();
    for (auto it = m_object.constBegin(); it != m_object.constEnd(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return QJsonValue(QJsonValue::Undefined);
}

void JsonBody::fail(const QString &name, const char *what)
{
    // The first error is kept; later ones are ignored.
    if (m_error.isEmpty())
        m_error = QStringLiteral("\"%1\" must be %2").arg(name, QLatin1String(what));
}

QString JsonBody::text(const QString &name)
{
    const QJsonValue v = find(name);
    if (v.isUndefined() || v.isNull())
        return {};
    if (!v.isString()) {
        fail(name, "a text or null");
        return {};
    }
    return v.toString();
}

qint64 JsonBody::int64(const QString &name, qint64 fallback)
{
    const QJsonValue v = find(name);
    if (v.isUndefined() || v.isNull())
        return fallback;
    // A whole number written as such is read exactly, whatever its size (message ids go past 2^53).
    const QVariant exact = v.toVariant();
    // 9007199254740993 (2^53 + 1) comes back unchanged here, while a double would round it to
    // 9007199254740992.
    if (exact.metaType() == QMetaType::fromType<qlonglong>())
        return exact.toLongLong();
    // 2^53: beyond it a double no longer holds every whole number.
    constexpr double limit = 9007199254740992.0;
    const double d = v.toDouble(std::numeric_limits<double>::quiet_NaN());
    // 1e3 is accepted as 1000; 1.5 is refused, and a text fails the isDouble() test.
    if (!v.isDouble() || !std::isfinite(d) || std::trunc(d) != d || std::fabs(d) > limit) {
        fail(name, "a whole number");
        return fallback;
    }
    return static_cast<qint64>(d);
}

qint32 JsonBody::int32(const QString &name, qint32 fallback)
{
    const QJsonValue v = find(name);
    if (v.isUndefined() || v.isNull())
        return fallback;
    const qint64 wide = int64(name, fallback);
    // 3000000000 passes int64() but fails here. After a wrong type int64() has already recorded
    // the error, and its fallback passes this test.
    if (wide < std::numeric_limits<qint32>::min() || wide > std::numeric_limits<qint32>::max()) {
        fail(name, "a 32-bit whole number");
        return fallback;
    }
    return static_cast<qint32>(wide);
}

QDateTime JsonBody::dateTime(const QString &name)
{
    const QJsonValue v = find(name);
    if (v.isUndefined() || v.isNull())
        return {};
    QDateTime dt;
    // A member that is not a text leaves dt invalid and so ends in the same error as a malformed
    // date.
    if (v.isString())
        dt = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    if (!dt.isValid())
        fail(name, "an ISO 8601 date and time");
    return dt;
}

bool isNullBody(const QByteArray &body)
{
    const QByteArray t = body.trimmed();
    return t.isEmpty() || t == "null";
}

} // namespace Standin
