#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Controls the panel of a game in rounds offers.
// None: no game controls.
enum class RoundsGameControlsState : qint32 {
    None = 0,
    Playing = 1,
};

} // namespace Kelvane::Client::Model::GameState
