#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Controls a darts side's panel offers.
// None: no game controls.
enum class DartsTeamControlsState : qint32 {
    None = 0,
    Throw = 1,
};

} // namespace Kelvane::Client::Model::GameState
