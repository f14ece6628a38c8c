/*
 * Runs bulk bodies against documents held in memory and reports one item for each action. The hash
 * finds a document by its joined index and id; the deque remembers the order in which keys first
 * came, which decides what is dropped at the limit and how the listing is ordered. Both must hold
 * the same keys, so a new key, an eviction and a clear touch both, and a replacement only the
 * hash.
 */
#include "SearchIndex.h"

#include <QJsonDocument>
#include <QList>

namespace Standin {

namespace {

// The result text has two uses: without an error type it is the plain result, with one it becomes
// the reason inside the error object.
QJsonObject item(const QString &action, const QString &index, const QString &id, int status, const QString &result,
                 const QString &errorType = {})
{
    QJsonObject body{{QStringLiteral("_index"), index}, {QStringLiteral("_id"), id}, {QStringLiteral("status"), status}};
    if (errorType.isEmpty())
        body.insert(QStringLiteral("result"), result);
    else
        body.insert(QStringLiteral("error"), QJsonObject{{QStringLiteral("type"), errorType}, {QStringLiteral("reason"), result}});
    return QJsonObject{{action.isEmpty() ? QStringLiteral("index") : action, body}};
}

} // namespace

SearchIndex::SearchIndex(qsizetype limit)
    : m_limit(limit)
{
}

// The counter for automatic ids is left running, so ids made after a clear do not repeat earlier
// automatic ones.
void SearchIndex::clear()
{
    m_documents.clear();
    m_order.clear();
}

QJsonObject SearchIndex::bulk(const QByteArray &body, int refusedItems)
{
    QList<QByteArray> lines;
    for (QByteArray line : body.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Blank lines must go before the pairing below, where one stray blank would shift every
        // later action and document out of step.
        if (!line.trimmed().isEmpty())
            lines.append(line);
    }
    QJsonArray items;
    bool errors = false;
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        const QJsonObject actionLine = QJsonDocument::fromJson(lines.at(i)).object();
        const QString action = actionLine.isEmpty() ? QString() : actionLine.begin().key();
        const QJsonObject meta = actionLine.isEmpty() ? QJsonObject() : actionLine.begin().value().toObject();
        const QString index = meta.value(QLatin1String("_index")).toString();
        QString id = meta.value(QLatin1String("_id")).toString();
        // With three lines, the second round has i = 2 and no line at 3, so that action is
        // answered with 400.
        const bool hasDocument = i + 1 < lines.size();
        if ((action != QLatin1String("index") && action != QLatin1String("create")) || !hasDocument) {
            items.append(item(action, index, id, 400, QStringLiteral("not an index or create action with a document"),
                              QStringLiteral("illegal_argument_exception")));
            errors = true;
            continue;
        }
        // The items so far include the 400 answers above. With refusedItems at 2 and a broken
        // first action, the answers start with 400 and 429, and the third action is carried out.
        if (items.size() < refusedItems) {
            items.append(item(action, index, id, 429, QStringLiteral("rejected by the test"),
                              QStringLiteral("es_rejected_execution_exception")));
            errors = true;
            continue;
        }
        if (id.isEmpty())
            id = QStringLiteral("auto-%1").arg(++m_nextAutoId);
        const QString key = keyText(index, id);
        const bool known = m_documents.contains(key);
        if (known && action == QLatin1String("create")) {
            items.append(item(action, index, id, 409, QStringLiteral("document already exists"),
                              QStringLiteral("version_conflict_engine_exception")));
            errors = true;
            continue;
        }
        m_documents.insert(key, lines.at(i + 1));
        // Only a new key is queued, so a replaced document keeps its old place. With a limit of 2,
        // storing a, b, a again and then c drops a.
        if (!known) {
            m_order.push_back(Key{index, id});
            while (qsizetype(m_order.size()) > m_limit) {
                m_documents.remove(keyText(m_order.front().index, m_order.front().id));
                m_order.pop_front();
            }
        }
        items.append(item(action, index, id, known ? 200 : 201, known ? QStringLiteral("updated") : QStringLiteral("created")));
    }
    return QJsonObject{{QStringLiteral("took"), 0}, {QStringLiteral("errors"), errors}, {QStringLiteral("items"), items}};
}

QJsonArray SearchIndex::toJson() const
{
    QJsonArray out;
    for (const Key &key : m_order) {
        out.append(QJsonObject{{QStringLiteral("index"), key.index},
                               {QStringLiteral("id"), key.id},
                               {QStringLiteral("source"), QString::fromUtf8(m_documents.value(keyText(key.index, key.id)))}});
    }
    return out;
}

} // namespace Standin
