/*
 * Writes an unhandled error as one JSON object appended to the caller's buffer, with its members
 * in fixed order.
 */
#include "utils/logging/model/ErrorLogMessage.h"

#include "utils/logging/JsonText.h"

namespace Kelvane::Utils::Logging::Model {

void ErrorLogMessage::AppendJson(QByteArray &out) const
{
    JsonObjectWriter w(out);
    w.String("sender", Sender);
    w.String("data", Data);
    w.String("stack", StackTrace);
    w.String("target", CallSite);
    w.End();
}

} // namespace Kelvane::Utils::Logging::Model
