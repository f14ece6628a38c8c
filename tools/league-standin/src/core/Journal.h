#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <deque>

namespace Standin {

// The requests the stand-in received, oldest first, for tests to read back. Bounded: the oldest
// entries go once the limit is reached, so a long run cannot grow it without end.
class Journal
{
public:
    struct Entry
    {
        qint64 seq = 0;
        qint64 atMs = 0;
        QString method;
        QString pathAndQuery;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        int status = 0;
        QString operatorLogin;
    };

    explicit Journal(qsizetype limit = 5000);

    // Adds an entry and returns its sequence number. The Authorization value and the sign-in
    // password never enter the journal.
    qint64 add(Entry entry);
    void setStatus(qint64 seq, int status, const QString &operatorLogin);
    void clear();

    [[nodiscard]] QJsonArray toJson(qint64 sinceSeq = 0) const;
    [[nodiscard]] qsizetype size() const { return static_cast<qsizetype>(m_entries.size()); }

    // The body as it may be kept: the values of "Password" and "Pass" members replaced by "***".
    static QByteArray maskedBody(const QByteArray &body);

private:
    std::deque<Entry> m_entries;
    qsizetype m_limit;
    qint64 m_nextSeq = 1;
};

} // namespace Standin
