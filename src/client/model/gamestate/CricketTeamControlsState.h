#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Controls a cricket side's panel offers.
// None: no game controls.
enum class CricketTeamControlsState : qint32 {
    None = 0,
    Serve = 1,
    WaitingForServe = 2,
};

} // namespace Kelvane::Client::Model::GameState
