/*
 * Renders one HTTP request as a JSON object and provides the wrapper that lets a costly response
 * body be produced late and shared.
 */
#include "utils/logging/model/HttpRequestLogMessage.h"

#include "utils/logging/JsonText.h"

#include <memory>
#include <mutex>

namespace Kelvane::Utils::Logging::Model {

bool HttpRequestLogMessage::AppendJson(QByteArray &out) const
{
    // Built in a local buffer so that a nested value that cannot be written leaves out untouched.
    QByteArray body;
    JsonObjectWriter w(body);
    w.String("method", Method);
    w.String("sender", Sender);
    w.String("url", URL);
    w.String("data", Data);
    if (RequestData && !w.Value("request_data", *RequestData))
        return false;
    w.Number("elapsed_ms", ElapsedMS);
    w.String("response", Response);
    if (ResponseData) {
        if (!w.Value("response_data", *ResponseData))
            return false;
    } else if (ResponseDataLater) {
        // An empty result only leaves "response_data" out; the record is still written.
        const std::optional<QJsonValue> later = ResponseDataLater();
        if (later && !w.Value("response_data", *later))
            return false;
    }
    w.String("status", Status);
    w.Number("http_code", HttpCode);
    w.End();
    out.append(body);
    return true;
}

std::function<std::optional<QJsonValue>()> WrittenOnce(std::function<std::optional<QJsonValue>()> write)
{
    struct Once
    {
        std::once_flag Flag;
        std::function<std::optional<QJsonValue>()> Write;
        std::optional<QJsonValue> Value;
    };
    // Copies of the returned function share this state, and with it the single result.
    auto once = std::make_shared<Once>();
    once->Write = std::move(write);
    return [once] {
        // Concurrent callers wait here until the first finishes. If Write throws, the flag stays
        // unset and the next call tries again.
        std::call_once(once->Flag, [&once] {
            if (once->Write)
                once->Value = once->Write();
            once->Write = nullptr; // what it held (a copy of the answer) goes with it
        });
        return once->Value;
    };
}

} // namespace Kelvane::Utils::Logging::Model
