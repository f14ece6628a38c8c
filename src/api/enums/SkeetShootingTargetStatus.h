#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// The outcome of one skeet target; an integer on the wire.
enum class SkeetShootingTargetStatus : qint32 {
    Unknown = -1,
    Lose = 0,
    Hit = 1,
    DoubleLose = 2,
    Hit1Double = 3,
    Hit2Double = 4,
};

} // namespace Kelvane::Api::Enums
