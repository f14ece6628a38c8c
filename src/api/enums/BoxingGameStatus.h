#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Boxing game status; an integer on the wire.
enum class BoxingGameStatus : qint32 {
    Unknown = 0,
    Timeout = 3,
    Playing = 20,
    Pause = 21,
    Break = 22,
};

} // namespace Kelvane::Api::Enums
