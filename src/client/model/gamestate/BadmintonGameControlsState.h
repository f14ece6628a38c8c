#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Controls a badminton side's panel offers.
// None: no game controls.
enum class BadmintonGameControlsState : qint32 {
    None = 0,
    Serve = 1,
    WaitingForServe = 2,
    WaitingForFirstServe = 3,
    Playing = 4,
};

} // namespace Kelvane::Client::Model::GameState
