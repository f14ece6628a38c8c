#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// Table tennis game status; an integer on the wire.
enum class TableTennisGameStatus : qint32 {
    Unknown = -1,
    WaitingForFirstServe = 0,
    Playing = 1,
    WaitingForServe = 2,
    Timeout = 3,
    End = 10,
};

} // namespace Kelvane::Api::Enums
