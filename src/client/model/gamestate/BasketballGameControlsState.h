#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Controls a basketball side's panel offers.
// None: no game controls.
enum class BasketballGameControlsState : qint32 {
    None = 0,
    Playing = 1,
    Foul = 2,
    OpponentFoul = 3,
    FreeThrow = 4,
    WaitingThrowIn = 5,
    Pause = 6,
};

} // namespace Kelvane::Client::Model::GameState
