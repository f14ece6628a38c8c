#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Soccer game status; an integer on the wire.
enum class SoccerGameStatus : qint32 {
    WaitForStart = 0,
    Playing = 1,
    Paused = 2,
    Break = 3,
    Penalty = 4,
};

} // namespace Kelvane::Api::Enums
