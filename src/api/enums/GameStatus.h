#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// The common status of every game; an integer on the wire.
enum class GameStatus : qint32 {
    Unknown = 0,
    Wait = 1,
    Playing = 2,
    Pause = 3,
    Complete = 4,
};

} // namespace Kelvane::Api::Enums
