#pragma once

#include "utils/logging/SimpleLayout.h"
#include "utils/logging/targets/BufferedLogEvent.h"
#include "utils/logging/targets/MemoryTarget.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

namespace Kelvane::Utils::Logging::Targets {

// Posts batches of events to the search server's bulk interface (an action line and a document line per
// event) and reports the outcome per event, as the bulk answer tells it: an event counts as delivered
// only when the answer is readable and its item says so; the others go to the memory fallback. Every
// action line carries the event's own id, so a batch posted again (after a time-out whose post the
// server did take) is not stored twice. After a batch is taken, the lines kept in the memory fallback
// are posted again, one such re-post at a time; only the delivered ones leave the store. Lives on the
// outlet's worker thread.
class ElasticSearchTarget : public QObject
{
    Q_OBJECT

public:
    explicit ElasticSearchTarget(QObject *parent = nullptr);
    ~ElasticSearchTarget() override;

    // Settings, before InitializeTarget.
    QString Uri = QStringLiteral("http://localhost:9200");
    QString Username;
    QString Password;
    bool RequireAuth = false;
    QString Index = QStringLiteral("logstash-${date:format=yyyy.MM.dd}");
    bool IsDataStream = false;
    int TransferTimeoutMs = 30000;

    // Prepares the address, the headers and the action line; memory may be null (no re-post).
    void InitializeTarget(MemoryTarget *memory);

    // Posts one batch; each event's Done runs when the outcome is known.
    void WriteAsyncLogEvents(std::vector<AsyncLogEvent> batch);

    [[nodiscard]] QByteArray FromPayload(const std::vector<AsyncLogEvent> &batch) const;
    [[nodiscard]] QByteArray FromMemoryPayload(const MemoryTarget::Snapshot &snapshot) const;
    [[nodiscard]] QByteArray ActionLine(const QDateTime &time, const QByteArray &id = {}) const;
    // Per item of a bulk post of `count` items, whether the server stored it. An answer that cannot
    // be read, or does not account for every item, delivers nothing.
    [[nodiscard]] std::vector<bool> DeliveredItems(const QByteArray &answer, qsizetype count) const;
    [[nodiscard]] static QByteArray BuildAuthorizationToken(const QString &login, const QString &password);

    // Posts not yet answered, the re-post included.
    [[nodiscard]] int InFlight() const { return m_inFlight; }

Q_SIGNALS:
    void Idle();

private:
    void Post(const QByteArray &body, std::function<void(QNetworkReply *)> done);
    void Finished();
    void RePostMemory();

    QNetworkAccessManager *m_network = nullptr;
    QUrl m_bulkUrl;
    QByteArray m_authorization;
    SimpleLayout m_index;
    MemoryTarget *m_memory = nullptr;
    int m_inFlight = 0;
    bool m_rePostInFlight = false;
};

} // namespace Kelvane::Utils::Logging::Targets
