/*
 * Records requests under rising sequence numbers in a bounded queue and renders them as JSON. An
 * entry is masked and stored by add, which returns its number; setStatus uses that number to fill
 * in the outcome later. The numbers are not reused after a clear or an eviction, so a reader can
 * keep asking for what came after the last one it saw.
 */
#include "Journal.h"

#include <QJsonDocument>

namespace Standin {

namespace {
bool isSecretKey(const QString &key)
{
    return key.compare(QLatin1String("Password"), Qt::CaseInsensitive) == 0
        || key.compare(QLatin1String("Pass"), Qt::CaseInsensitive) == 0
        || key.compare(QLatin1String("Access_token"), Qt::CaseInsensitive) == 0;
}

// Rebuilds the value with the secret members hidden. Such a member is replaced whole, whatever its
// type, so {"Pass":{"a":1}} becomes {"Pass":"***"}.
QJsonValue maskValue(const QJsonValue &v, int depth)
{
    if (depth > 32)
        return v;
    if (v.isObject()) {
        QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (isSecretKey(it.key()))
                it.value() = QStringLiteral("***");
            else
                it.value() = maskValue(it.value(), depth + 1);
        }
        return o;
    }
    if (v.isArray()) {
        QJsonArray a = v.toArray();
        for (auto it = a.begin(); it != a.end(); ++it)
            *it = maskValue(*it, depth + 1);
        return a;
    }
    return v;
}
} // namespace

Journal::Journal(qsizetype limit)
    : m_limit(limit > 0 ? limit : 1)
{
}

QByteArray Journal::maskedBody(const QByteArray &body)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &err);
    if (err.error != QJsonParseError::NoError || !(doc.isObject() || doc.isArray()))
        return body;
    const QJsonValue masked = maskValue(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()), 0);
    const QJsonDocument out = masked.isObject() ? QJsonDocument(masked.toObject()) : QJsonDocument(masked.toArray());
    // Both sides of the comparison below are compact renderings, so spacing in the client's text
    // does not count as a change. When something was hidden, the body kept is this rendering and
    // not the original layout.
    const QByteArray text = out.toJson(QJsonDocument::Compact);
    // Keep the client's own bytes when nothing was hidden.
    return text == doc.toJson(QJsonDocument::Compact) ? body : text;
}

qint64 Journal::add(Entry entry)
{
    entry.seq = m_nextSeq++;
    for (auto &h : entry.headers) {
        if (h.first.compare("authorization", Qt::CaseInsensitive) == 0) {
            // Only the scheme stays, so tests can still see whether a token went out.
            const qsizetype space = h.second.indexOf(' ');
            h.second = space > 0 ? h.second.left(space) : QByteArray();
        }
    }
    entry.body = maskedBody(entry.body);
    m_entries.push_back(std::move(entry));
    while (static_cast<qsizetype>(m_entries.size()) > m_limit)
        m_entries.pop_front();
    // The limit is at least 1, so the entry just added survives the trimming and is still the last
    // one.
    return m_entries.back().seq;
}

// Searches from the newest entry, so a recent request is found in a few steps. A number that was
// dropped or cleared in the meantime changes nothing.
void Journal::setStatus(qint64 seq, int status, const QString &operatorLogin)
{
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (it->seq == seq) {
            it->status = status;
            it->operatorLogin = operatorLogin;
            return;
        }
    }
}

void Journal::clear()
{
    m_entries.clear();
}

QJsonArray Journal::toJson(qint64 sinceSeq) const
{
    QJsonArray out;
    for (const Entry &e : m_entries) {
        // The bound is exclusive: with entries 1 to 5, a value of 3 gives 4 and 5.
        if (e.seq <= sinceSeq)
            continue;
        QJsonObject headers;
        // A JSON object holds one value per name, so when a header is repeated with the same
        // spelling, the last one is shown.
        for (const auto &h : e.headers)
            headers.insert(QString::fromLatin1(h.first), QString::fromUtf8(h.second));
        QJsonObject o;
        o.insert(QStringLiteral("seq"), e.seq);
        o.insert(QStringLiteral("atMs"), e.atMs);
        o.insert(QStringLiteral("method"), e.method);
        o.insert(QStringLiteral("path"), e.pathAndQuery);
        o.insert(QStringLiteral("headers"), headers);
        o.insert(QStringLiteral("body"), QString::fromUtf8(e.body));
        o.insert(QStringLiteral("status"), e.status);
        o.insert(QStringLiteral("operator"), e.operatorLogin);
        out.append(o);
    }
    return out;
}

} // namespace Standin
