#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Controls the darts game panel offers.
// None: no game controls.
enum class DartsGameControlsState : qint32 {
    None = 0,
    WaitingForThrow = 1,
    Throwing = 2,
};

} // namespace Kelvane::Client::Model::GameState
