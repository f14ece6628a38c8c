#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Cricket game status; an integer on the wire.
enum class CricketGameStatus : qint32 {
    Unknown = -1,
    WaitingForStart = 0,
    Playing = 20,
    WaitingForServe = 1,
    Timeout = 3,
    PeriodEnd = 6,
    SubPeriodEnd = 7,
};

} // namespace Kelvane::Api::Enums
