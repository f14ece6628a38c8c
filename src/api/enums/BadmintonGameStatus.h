#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Badminton game status; an integer on the wire.
enum class BadmintonGameStatus : qint32 {
    Unknown = -1,
    WaitingForFirstServe = 0,
    Playing = 1,
    WaitingForServe = 2,
    Timeout = 5,
};

} // namespace Kelvane::Api::Enums
