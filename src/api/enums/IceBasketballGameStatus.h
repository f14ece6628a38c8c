#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Ice basketball game status; an integer on the wire.
enum class IceBasketballGameStatus : qint32 {
    Unknown = -1,
    WaitForStart = 0,
    Playing = 1,
    Paused = 2,
    Penalty = 3,
    Break = 4,
    TimeOut = 5,
    PausedWithoutBlock = 6,
    FreeThrow = 35,
    Foul = 37,
    WaitingThrowIn = 38,
};

} // namespace Kelvane::Api::Enums
