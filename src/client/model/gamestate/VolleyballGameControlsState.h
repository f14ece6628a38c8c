#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Controls a volleyball side's panel offers.
// None: no game controls.
enum class VolleyballGameControlsState : qint32 {
    None = 0,
    Serve = 1,
    WaitingForServe = 2,
    Playing = 3,
};

} // namespace Kelvane::Client::Model::GameState
