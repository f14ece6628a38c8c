#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Tennis game status; an integer on the wire.
enum class TennisGameStatus : qint32 {
    Unknown = -1,
    Created = 0,
    Playing = 1,
    WaitingForServe = 2,
    Timeout = 3,
    WarmUp = 4,
    Started = 5,
    PeriodEnd = 6,
    SubPeriodEnd = 7,
    Complete = 10,
};

} // namespace Kelvane::Api::Enums
