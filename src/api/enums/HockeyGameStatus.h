#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Hockey game status; an integer on the wire.
enum class HockeyGameStatus : qint32 {
    Unknown = -1,
    WaitForStart = 0,
    Playing = 1,
    Paused = 2,
    Break = 3,
    Penalty = 4,
    Timeout = 5,
    PausedWithoutBlock = 6,
};

} // namespace Kelvane::Api::Enums
