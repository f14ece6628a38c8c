/*
 * Keeps received posts in a bounded queue, oldest first, and renders them as JSON on request. The
 * Authorization header is shortened on the way in, so the rendering works from the stored form
 * alone.
 */
#include "CapturedPosts.h"

#include <QJsonObject>

namespace Standin {

CapturedPosts::CapturedPosts(qsizetype limit)
    : m_limit(limit > 0 ? limit : 1)
{
}

void CapturedPosts::add(qint64 atMs, const QString &pathAndQuery, QList<QPair<QByteArray, QByteArray>> headers,
                        const QByteArray &body)
{
    for (auto &h : headers) {
        if (h.first.compare("authorization", Qt::CaseInsensitive) == 0) {
            // "Basic abc" has its space at 5 and becomes "Basic"; a value without a space becomes
            // empty, since it could be the bare credential.
            const qsizetype space = h.second.indexOf(' ');
            h.second = space > 0 ? h.second.left(space) : QByteArray();
        }
    }
    m_posts.push_back(Post{atMs, pathAndQuery, std::move(headers), body});
    while (static_cast<qsizetype>(m_posts.size()) > m_limit)
        m_posts.pop_front();
}

QJsonArray CapturedPosts::toJson() const
{
    QJsonArray out;
    for (const Post &p : m_posts) {
        QJsonObject headers;
        for (const auto &h : p.headers)
            headers.insert(QString::fromLatin1(h.first), QString::fromUtf8(h.second));
        QJsonArray lines;
        for (const QByteArray &line : p.body.split('\n')) {
            // A body of "a\r\nb\n" splits into "a\r", "b" and an empty piece, and gives the lines
            // "a" and "b".
            const QByteArray t = line.endsWith('\r') ? line.chopped(1) : line;
            if (!t.isEmpty())
                lines.append(QString::fromUtf8(t));
        }
        out.append(QJsonObject{{QStringLiteral("atMs"), p.atMs},
                               {QStringLiteral("path"), p.pathAndQuery},
                               {QStringLiteral("headers"), headers},
                               {QStringLiteral("body"), QString::fromUtf8(p.body)},
                               {QStringLiteral("lines"), lines}});
    }
    return out;
}

} // namespace Standin
