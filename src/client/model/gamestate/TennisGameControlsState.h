#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Controls a tennis side's panel offers.
// None: no game controls.
enum class TennisGameControlsState : qint32 {
    None = 0,
    Serve = 1,
    ServeResult = 2,
    OpponentResult = 3,
};

} // namespace Kelvane::Client::Model::GameState
