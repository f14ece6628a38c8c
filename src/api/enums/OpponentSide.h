#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// A side of the game; an integer on the wire.
enum class OpponentSide : qint32 {
    Unknown = 0,
    Home = 1,
    Away = 2,
};

} // namespace Kelvane::Api::Enums
