#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Controls both boxing corners offer.
// None: no game controls.
enum class BoxingGameControlsState : qint32 {
    None = 0,
    Playing = 1,
};

} // namespace Kelvane::Client::Model::GameState
