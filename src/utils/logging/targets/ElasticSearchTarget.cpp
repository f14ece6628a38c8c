/*
 * Turns batches of events into bulk posts and tells each event whether the server stored it.
 * InitializeTarget must run first, since it derives the address, the authorization and the index
 * layout from the settings. Every request goes through Post, which counts it until its answer has
 * been handled, and DeliveredItems reads that answer item by item. When a batch had at least one
 * item stored, RePostMemory sends the lines kept in the memory store, using the same payload
 * format and the same reading of the answer.
 */
#include "utils/logging/targets/ElasticSearchTarget.h"

#include "utils/logging/InternalLogger.h"
#include "utils/logging/JsonText.h"

#include "platform/SentOnce.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace Kelvane::Utils::Logging::Targets {

namespace {

constexpr char kCrLf[] = "\r\n";

// A failure description that never carries the address (it could carry an account).
QString describe(QNetworkReply *reply)
{
    // valueToKey gives null for a value the enum does not name.
    const char *key = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
    return QString::fromLatin1(key ? key : "UnknownNetworkError");
}

} // namespace

ElasticSearchTarget::ElasticSearchTarget(QObject *parent)
    : QObject(parent)
{
}

ElasticSearchTarget::~ElasticSearchTarget() = default;

QByteArray ElasticSearchTarget::BuildAuthorizationToken(const QString &login, const QString &password)
{
    return (login + QLatin1Char(':') + password).toUtf8().toBase64();
}

void ElasticSearchTarget::InitializeTarget(MemoryTarget *memory)
{
    QString base = Uri;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty())
        InternalLogger::Error(QStringLiteral("ElasticSearch: Service URI is empty"));
    m_bulkUrl = QUrl(base + QStringLiteral("/_bulk?refresh"));
    m_authorization.clear();
    if (RequireAuth && !Username.isEmpty() && !Password.isEmpty())
        m_authorization = QByteArrayLiteral("Basic ") + BuildAuthorizationToken(Username, Password);
    m_index = SimpleLayout(Index);
    // The first store given stays: a later call renews the other settings but not this one.
    if (!m_memory)
        m_memory = memory;
}

// Builds the line by hand, with any telling whether a comma is due. Without index name and id, a
// data stream gives { "create": { } } and a plain index gives { "index": { "_type": "_doc" } }.
QByteArray ElasticSearchTarget::ActionLine(const QDateTime &time, const QByteArray &id) const
{
    LogEvent event;
    // Only a name that varies needs the time, and it is rendered in local time, so an event near
    // midnight falls under the local day.
    if (!m_index.IsFixed())
        event.Time = time.timeSpec() == Qt::UTC ? time.toLocalTime() : time;
    const QString index = m_index.Render(event);
    QByteArray line = IsDataStream ? QByteArrayLiteral("{ \"create\": { ") : QByteArrayLiteral("{ \"index\": { ");
    bool any = false;
    if (!index.isEmpty()) {
        line += "\"_index\": ";
        JsonText::AppendString(line, index);
        any = true;
    }
    if (!IsDataStream) {
        line += any ? ", \"_type\": \"_doc\"" : "\"_type\": \"_doc\"";
        any = true;
    }
    if (!id.isEmpty()) {
        line += any ? ", \"_id\": " : "\"_id\": ";
        JsonText::AppendString(line, QString::fromLatin1(id));
        any = true;
    }
    line += any ? " } }" : "} }";
    return line;
}

// Two lines per event, in batch order, which is the order the answer's items are matched by. The
// last line is terminated too, as the bulk interface demands.
QByteArray ElasticSearchTarget::FromPayload(const std::vector<AsyncLogEvent> &batch) const
{
    QByteArray body;
    for (const AsyncLogEvent &event : batch) {
        body += ActionLine(event.Event.Time, event.Event.Id);
        body += kCrLf;
        body += event.Event.Line;
        body += kCrLf;
    }
    return body;
}

QByteArray ElasticSearchTarget::FromMemoryPayload(const MemoryTarget::Snapshot &snapshot) const
{
    QByteArray body;
    const QDateTime now = QDateTime::currentDateTime();
    for (qsizetype i = 0; i < snapshot.Lines.size(); ++i) {
        // Stored lines go under the index of the re-post's own moment, with their own ids.
        body += ActionLine(now, snapshot.Ids.value(i));
        body += kCrLf;
        body += snapshot.Lines.at(i);
        body += kCrLf;
    }
    return body;
}

std::vector<bool> ElasticSearchTarget::DeliveredItems(const QByteArray &answer, qsizetype count) const
{
    std::vector<bool> delivered(std::size_t(count), false);
    const QJsonDocument document = QJsonDocument::fromJson(answer);
    const QJsonValue errors = document.object().value(QLatin1String("errors"));
    const QJsonValue items = document.object().value(QLatin1String("items"));
    // Items are matched to events by position alone, so a different count makes every match
    // doubtful and none is reported as delivered.
    if (!document.isObject() || !errors.isBool() || !items.isArray() || items.toArray().size() != count)
        return delivered;
    const QJsonArray list = items.toArray();
    for (qsizetype i = 0; i < count; ++i) {
        // Each item is { "<action>": { "status": N, ... } }.
        const QJsonObject item = list.at(i).toObject();
        const QJsonObject result = item.isEmpty() ? QJsonObject() : item.begin().value().toObject();
        // A missing status reads as 0 and so counts as not stored. Statuses 201, 429 and 409 give
        // true, false, false for a plain index and true, false, true for a data stream.
        const int status = result.value(QLatin1String("status")).toInt(0);
        // A "create" of an id the stream already holds is a repeat the server dropped: stored once.
        delivered[std::size_t(i)] = (status >= 200 && status <= 299) || (IsDataStream && status == 409);
    }
    return delivered;
}

void ElasticSearchTarget::Post(const QByteArray &body, std::function<void(QNetworkReply *)> done)
{
    // Made at the first post, so it belongs to the thread that posts.
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(m_bulkUrl);
    request.setRawHeader("Accept", "application/json");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=utf-8"));
    if (!m_authorization.isEmpty())
        request.setRawHeader("Authorization", m_authorization);
    // A silent server still ends in finished, so the count of open posts comes down again.
    request.setTransferTimeout(TransferTimeoutMs);
    // A redirect would carry the account to wherever it points; 3xx counts as not taken.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    ++m_inFlight;
    // Sent once: a post whose connection closes before its answer is not posted again beneath the
    // target, which resends what was not taken itself.
    QNetworkReply *reply = Platform::SendOnce(*m_network, request, QByteArrayLiteral("POST"), body);
    connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(done)] {
        reply->deleteLater();
        // done runs before Finished so that a re-post started inside it is counted first: the
        // count goes 1, 2, 1, and Idle waits for the re-post's answer. deleteLater keeps the reply
        // readable meanwhile.
        done(reply);
        Finished();
    });
}

void ElasticSearchTarget::Finished()
{
    if (--m_inFlight == 0)
        Q_EMIT Idle();
}

void ElasticSearchTarget::WriteAsyncLogEvents(std::vector<AsyncLogEvent> batch)
{
    if (batch.empty())
        return;
    if (!m_bulkUrl.isValid() || m_bulkUrl.host().isEmpty()) {
        InternalLogger::Error(QStringLiteral("ElasticSearch: Cannot POST log messages"),
                              QStringLiteral("the service address is not valid"));
        // Each event still gets its outcome, so the fallback can keep its line.
        for (AsyncLogEvent &event : batch)
            event.Done(false);
        return;
    }
    // Built before the batch is moved into the callback below.
    const QByteArray body = FromPayload(batch);
    Post(body, [this, batch = std::move(batch)](QNetworkReply *reply) {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        std::vector<bool> delivered(batch.size(), false);
        // No status means no HTTP answer came; an answer outside 2xx leaves all events undelivered
        // without a diagnostic line.
        if (!status.isValid()) {
            InternalLogger::Error(QStringLiteral("ElasticSearch: Cannot POST log messages"), describe(reply));
        } else {
            const int code = status.toInt();
            if (code >= 200 && code <= 299)
                delivered = DeliveredItems(reply->readAll(), qsizetype(batch.size()));
        }
        // The batch's outcome is its own post's; what happens to the re-post cannot change it.
        bool any = false;
        for (std::size_t i = 0; i < batch.size(); ++i) {
            // The outcomes are all reported before the re-post. If the second of three events
            // failed, its callback has already put it in the store, and the re-post takes it
            // along.
            batch[i].Done(delivered[i]);
            any = any || delivered[i];
        }
        if (any)
            RePostMemory();
    });
}

void ElasticSearchTarget::RePostMemory()
{
    // A second re-post during the first would send the same lines again, since they stay in the
    // store until answered.
    if (!m_memory || m_rePostInFlight)
        return;
    const MemoryTarget::Snapshot snapshot = m_memory->Take();
    if (snapshot.Lines.isEmpty())
        return;
    m_rePostInFlight = true;
    const QList<quint64> sequences = snapshot.Sequences;
    Post(FromMemoryPayload(snapshot), [this, sequences](QNetworkReply *reply) {
        // Cleared before the early returns, so a failed re-post does not block the next one.
        // Nothing is retried here; the next batch with a stored item starts it.
        m_rePostInFlight = false;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid()) {
            InternalLogger::Error(QStringLiteral("ElasticSearch: Cannot POST log messages"), describe(reply));
            return;
        }
        const int code = status.toInt();
        if (code < 200 || code > 299)
            return;
        const std::vector<bool> delivered = DeliveredItems(reply->readAll(), sequences.size());
        QList<quint64> taken;
        for (qsizetype i = 0; i < sequences.size(); ++i) {
            if (delivered[std::size_t(i)])
                taken.append(sequences.at(i));
        }
        // Removal goes by sequence number because the store may have gained or dropped lines since
        // the snapshot.
        m_memory->Remove(taken);
    });
}

} // namespace Kelvane::Utils::Logging::Targets
