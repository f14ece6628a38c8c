#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Skeet shooting game status; an integer on the wire.
enum class SkeetShootingGameStatus : qint32 {
    Unknown = -1,
    No = 0,
    Start = 1,
    Shooting = 2,
    ShootingEnded = 3,
    RoundEnded = 4,
    PeriodEnded = 5,
};

} // namespace Kelvane::Api::Enums
