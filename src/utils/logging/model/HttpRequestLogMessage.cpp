#include "utils/logging/model/HttpRequestLogMessage.h"

#include "utils/logging/JsonText.h"

namespace Kelvane::Utils::Logging::Model {

bool HttpRequestLogMessage::AppendJson(QByteArray &out) const
{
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
    if (ResponseData && !w.Value("response_data", *ResponseData))
        return false;
    w.String("status", Status);
    w.Number("http_code", HttpCode);
    w.End();
    out.append(body);
    return true;
}

} // namespace Kelvane::Utils::Logging::Model
