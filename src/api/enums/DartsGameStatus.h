#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Darts game status; an integer on the wire.
enum class DartsGameStatus : qint32 {
    Unknown = -1,
    WaitingForFirstServe = 0,
    Playing = 1,
    WaitingForServe = 2,
};

} // namespace Kelvane::Api::Enums
