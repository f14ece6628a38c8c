#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace Standin {

// Reads the fields of a request body the way the service's binder does: wire names matched without
// regard to letter case, absent members left at their defaults, a member of the wrong JSON type
// remembered as an error so that the route can answer 400.
class JsonBody
{
public:
    // A body that is not one JSON object gives an invalid reader.
    static JsonBody parseObject(const QByteArray &body);

    [[nodiscard]] bool isValid() const { return m_valid && m_error.isEmpty(); }
    [[nodiscard]] QString error() const { return m_valid ? m_error : QStringLiteral("the body is not a JSON object"); }
    [[nodiscard]] bool has(const QString &name) const;

    // A text or null (null and absent both give a null QString).
    QString text(const QString &name);
    // A JSON number that is a whole 32- or 64-bit value; absent or null gives the fallback.
    qint32 int32(const QString &name, qint32 fallback = 0);
    qint64 int64(const QString &name, qint64 fallback = 0);
    // An ISO 8601 text; absent or null gives an invalid date-time.
    QDateTime dateTime(const QString &name);

private:
    [[nodiscard]] QJsonValue find(const QString &name) const;
    void fail(const QString &name, const char *what);

    QJsonObject m_object;
    bool m_valid = false;
    QString m_error;
};

// True when the body is empty or the JSON null (the service's posts without data).
bool isNullBody(const QByteArray &body);

} // namespace Standin
