#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Status of a game played in rounds; an integer on the wire.
enum class RoundsGameStatus : qint32 {
    Unknown = -1,
    WaitForStart = 0,
    Playing = 20,
    Timeout = 3,
};

} // namespace Kelvane::Api::Enums
