/*
 * Writes one action as a JSON object, taking its type text from the shared action table.
 */
#include "utils/logging/model/ActionLogMessage.h"

#include "utils/logging/LogHelper.h"
#include "utils/logging/JsonText.h"

namespace Kelvane::Utils::Logging::Model {

QString ActionLogMessage::TypeName() const
{
    return LogHelper::Actions().GetAction(Type);
}

void ActionLogMessage::AppendJson(QByteArray &out) const
{
    JsonObjectWriter w(out);
    // A null text would be left out, so it becomes an empty one and "type" stays in the record.
    w.String("type", TypeName().isNull() ? QStringLiteral("") : TypeName());
    w.String("view", View);
    w.String("target", Target);
    w.String("param", Param);
    w.End();
}

} // namespace Kelvane::Utils::Logging::Model
