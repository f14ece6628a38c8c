#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// How a boxer won or lost; an integer on the wire.
enum class BoxingWinType : qint32 {
    Unknown = 0,
    Points = 1,
    KnockOut = 2,
    Technical = 3,
    LoseWithKnockOut = 4,
};

} // namespace Kelvane::Api::Enums
