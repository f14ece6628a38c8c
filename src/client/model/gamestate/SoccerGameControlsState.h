#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Controls a soccer side's panel offers.
// None: no game controls.
enum class SoccerGameControlsState : qint32 {
    None = 0,
    Playing = 1,
    WaitingInGamePenaltyResult = 2,
    WaitingAfterGamePenaltyStart = 3,
    WaitingAfterGamePenaltyResult = 4,
};

} // namespace Kelvane::Client::Model::GameState
