/*
 * Builds the replies that handlers return and reads integers from queries. ok() and refused() wrap
 * their data in the same four-member JSON envelope, while badRequest() and notFound() answer in
 * plain text with an HTTP error status.
 */
#include "StandinRequest.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Standin {

namespace {
QByteArray envelope(const QString &status, const QJsonValue &error, int code, const QJsonValue &data)
{
    QJsonObject o;
    o.insert(QStringLiteral("Status"), status);
    o.insert(QStringLiteral("Error"), error);
    o.insert(QStringLiteral("CodeError"), code);
    o.insert(QStringLiteral("Data"), data);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
} // namespace

StandinReply StandinReply::ok(const QJsonValue &data)
{
    StandinReply r;
    r.body = envelope(QStringLiteral("OK"), QJsonValue::Null, 0, data);
    return r;
}

// httpStatus stays 200, so a client learns of the refusal only from "Status" and "CodeError" in
// the body.
StandinReply StandinReply::refused(int codeError, const QString &text, const QJsonValue &data)
{
    StandinReply r;
    r.body = envelope(QStringLiteral("Error"), text, codeError, data);
    return r;
}

StandinReply StandinReply::badRequest(const QString &why)
{
    StandinReply r;
    r.httpStatus = 400;
    r.contentType = QByteArrayLiteral("text/plain; charset=utf-8");
    r.body = why.toUtf8();
    return r;
}

StandinReply StandinReply::notFound()
{
    StandinReply r;
    r.httpStatus = 404;
    r.contentType = QByteArrayLiteral("text/plain; charset=utf-8");
    r.body = QByteArrayLiteral("no such route");
    return r;
}

std::optional<qint64> queryInt(const QUrlQuery &query, const QString &key)
{
    if (!query.hasQueryItem(key))
        return std::nullopt;
    bool ok = false;
    const qint64 v = query.queryItemValue(key).toLongLong(&ok);
    // "12x", an empty value and a number beyond 64 bits all give nothing, just like a missing key.
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace Standin
