#pragma once

#include "utils/logging/model/ActionType.h"

#include <QByteArray>
#include <QString>

namespace Kelvane::Utils::Logging::Model {

// One user or lifecycle action, attached to an event as the property "action".
// A null text member is left out of the JSON; an empty one is written.
struct ActionLogMessage
{
    ActionType Type = ActionType::None;
    QString View;
    QString Target;
    QString Param;

    // The text for Type (see ActionLogMessageHelper), written as "type".
    [[nodiscard]] QString TypeName() const;

    // Appends the compact JSON object of the record.
    void AppendJson(QByteArray &out) const;
};

} // namespace Kelvane::Utils::Logging::Model
