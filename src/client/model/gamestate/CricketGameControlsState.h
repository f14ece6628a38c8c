#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Controls the cricket game panel offers.
// None: no game controls.
enum class CricketGameControlsState : qint32 {
    None = 0,
    Serve = 1,
    WaitingForServe = 2,
    Playing = 3,
};

} // namespace Kelvane::Client::Model::GameState
