#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Controls a futsal (or handball) side's panel offers.
// None: no game controls.
enum class FutsalGameControlsState : qint32 {
    None = 0,
    Playing = 1,
    PlayingWithoutOut = 2,
    PlayingWithoutCornerKick = 3,
    PlayingWithoutOutAndCornerKick = 4,
    WaitingInGamePenaltyResult = 5,
    WaitingAfterGamePenaltyStart = 6,
    WaitingAfterGamePenaltyResult = 7,
};

} // namespace Kelvane::Client::Model::GameState
