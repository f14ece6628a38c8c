#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <deque>

namespace Standin {

// The documents that the search server's bulk route stored, by index and id, the way the search
// server keeps them: an "index" action of a known id replaces the document, a "create" of a known id
// is refused with 409. So a batch posted twice is stored once when its actions carry ids. Bounded.
class SearchIndex
{
public:
    explicit SearchIndex(qsizetype limit = 100000);

    // Runs one newline-delimited bulk body and gives the bulk answer ("errors", one item per action).
    // The first `refusedItems` actions are refused with 429 and change nothing.
    QJsonObject bulk(const QByteArray &body, int refusedItems);

    void clear();
    [[nodiscard]] qsizetype size() const { return qsizetype(m_order.size()); }
    // Every stored document: "index", "id" and "source" (the document line as it came).
    [[nodiscard]] QJsonArray toJson() const;

private:
    struct Key
    {
        QString index;
        QString id;
    };
    static QString keyText(const QString &index, const QString &id) { return index + QLatin1Char('\n') + id; }

    QHash<QString, QByteArray> m_documents;
    std::deque<Key> m_order;
    qsizetype m_limit;
    quint64 m_nextAutoId = 0;
};

} // namespace Standin
