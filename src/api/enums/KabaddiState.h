#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// The phase of a kabaddi raid; an integer on the wire.
enum class KabaddiState : qint32 {
    Unknown = -1,
    WaitingForFirstAttack = 0,
    Attack = 1,
    StopAttack = 2,
    WaitingForAttack = 3,
};

} // namespace Kelvane::Api::Enums
