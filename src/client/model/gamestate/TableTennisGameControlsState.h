#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Controls a table tennis side's panel offers.
// None: no game controls.
enum class TableTennisGameControlsState : qint32 {
    None = 0,
    Serve = 1,
    Playing = 2,
    Timeout = 3,
};

} // namespace Kelvane::Client::Model::GameState
