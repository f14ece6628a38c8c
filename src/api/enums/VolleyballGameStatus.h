#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Volleyball game status; an integer on the wire.
enum class VolleyballGameStatus : qint32 {
    Unknown = -1,
    WaitingForStart = 0,
    Playing = 1,
    WaitingForServe = 2,
    WaitingForFirstServe = 4,
    Timeout = 5,
};

} // namespace Kelvane::Api::Enums
