#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

namespace Kelvane::Utils::Logging::Model {

// One request to the league service, attached to an event of logger "http" as the property "request".
// RequestData and ResponseData hold JSON already written (and masked) by the API layer; an absent one,
// a null text member and null members inside the JSON are left out. An answer's body may instead come
// as ResponseDataLater, which writes it when the line is rendered, on the logging worker: writing a
// large answer as JSON costs more than reading it, and the writer's thread is the interface's.
struct HttpRequestLogMessage
{
    QString Method;                         // "method": GET, POST or DELETE
    QString Sender;                         // "sender": the client operation that sent it
    QString URL;                            // "url": path and query relative to the base address
    QString Data;                           // "data"
    std::optional<QJsonValue> RequestData;  // "request_data"
    qint64 ElapsedMS = 0;                   // "elapsed_ms"
    QString Response;                       // "response"
    std::optional<QJsonValue> ResponseData; // "response_data"
    // Used when ResponseData is absent (see WrittenOnce).
    std::function<std::optional<QJsonValue>()> ResponseDataLater;
    QString Status;                         // "status": the HTTP reason phrase
    int HttpCode = 0;                       // "http_code"

    // Appends the compact JSON object; false (nothing appended) when a nested value cannot be written.
    [[nodiscard]] bool AppendJson(QByteArray &out) const;
};

// `write` made to run at most once, on whichever thread first asks, however many outlets render the
// event and however often it is copied; later calls return the first result.
[[nodiscard]] std::function<std::optional<QJsonValue>()> WrittenOnce(std::function<std::optional<QJsonValue>()> write);

} // namespace Kelvane::Utils::Logging::Model
