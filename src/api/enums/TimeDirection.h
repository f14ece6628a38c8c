#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Which way the game clock runs; Reverse counts down from the period length; an integer on the wire.
enum class TimeDirection : qint32 {
    Unknown = -1,
    Reverse = 0,
    Straight = 1,
};

} // namespace Kelvane::Api::Enums
