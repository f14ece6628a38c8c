#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Controls a billiards side's panel offers.
// None: no game controls.
enum class BilliardGameControlsState : qint32 {
    None = 0,
    WaitingForHit = 1,
    WaitingForResult = 2,
};

} // namespace Kelvane::Client::Model::GameState
