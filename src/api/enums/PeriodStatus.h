#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// The state of the current period or set; an integer on the wire.
enum class PeriodStatus : qint32 {
    Unknown = -1,
    WaitingToStartGame = 0,
    WaitingToStartSet = 11,
    Playing = 12,
    SetComplete = 13,
};

} // namespace Kelvane::Api::Enums
