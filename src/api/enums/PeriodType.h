#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// The kind of the current period; an integer on the wire.
enum class PeriodType : qint32 {
    Unknown = 0,
    Common = 1,
    Overtime = 2,
    Penalty = 3,
};

} // namespace Kelvane::Api::Enums
