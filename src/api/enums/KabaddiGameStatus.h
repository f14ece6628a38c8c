#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Kabaddi game status; an integer on the wire.
enum class KabaddiGameStatus : qint32 {
    Unknown = -1,
    WaitingForStart = 0,
    Playing = 20,
    Pause = 21,
    Break = 22,
    PauseWithoutBlock = 23,
    Timeout = 3,
    PeriodEnd = 6,
};

} // namespace Kelvane::Api::Enums
