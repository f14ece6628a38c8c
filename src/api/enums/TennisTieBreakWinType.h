#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Tie-break rule option; an integer on the wire.
enum class TennisTieBreakWinType : qint32 {
    LeadBy2 = 2,
    FirstTo10 = 3,
};

} // namespace Kelvane::Api::Enums
