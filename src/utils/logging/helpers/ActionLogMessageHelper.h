#pragma once

#include "utils/logging/model/ActionType.h"

#include <QHash>
#include <QString>

namespace Kelvane::Utils::Logging::Helpers {

// The text written as "type" for each action type. Built once, read-only afterwards.
class ActionLogMessageHelper
{
public:
    ActionLogMessageHelper();

    // The empty text for None and for a value outside the table.
    [[nodiscard]] QString GetAction(Model::ActionType type) const;

private:
    QHash<int, QString> m_texts;
};

} // namespace Kelvane::Utils::Logging::Helpers
