#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// One attempt of a shoot-out or penalty series; Unknown is an attempt not yet taken; an integer on the wire.
enum class PenaltyShootResult : qint32 {
    Unknown = -1,
    Miss = 0,
    Goal = 1,
};

} // namespace Kelvane::Api::Enums
