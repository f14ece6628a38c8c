#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QPair>
#include <QString>

#include <deque>

namespace Standin {

// Posts that the stand-in keeps for tests: the search server's bulk posts, the error reports. Bounded.
class CapturedPosts
{
public:
    explicit CapturedPosts(qsizetype limit = 2000);

    void add(qint64 atMs, const QString &pathAndQuery, QList<QPair<QByteArray, QByteArray>> headers, const QByteArray &body);
    void clear() { m_posts.clear(); }
    [[nodiscard]] qsizetype size() const { return static_cast<qsizetype>(m_posts.size()); }
    // Each post with its path, headers (the Authorization value cut to its scheme), body and, for
    // newline-delimited bodies, its non-empty lines.
    [[nodiscard]] QJsonArray toJson() const;

private:
    struct Post
    {
        qint64 atMs = 0;
        QString pathAndQuery;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
    };
    std::deque<Post> m_posts;
    qsizetype m_limit;
};

} // namespace Standin
