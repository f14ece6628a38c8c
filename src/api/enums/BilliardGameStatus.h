#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Billiard game status; an integer on the wire.
enum class BilliardGameStatus : qint32 {
    Unknown = -1,
    WaitingForFirstServe = 0,
    Playing = 1,
    WaitingForServe = 2,
    Timeout = 5,
};

} // namespace Kelvane::Api::Enums
