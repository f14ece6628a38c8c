#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Controls both hockey panels offer.
// None: no game controls.
enum class HockeyGameControlsState : qint32 {
    None = 0,
    Playing = 1,
    WaitingAfterGameBullitResult = 2,
};

} // namespace Kelvane::Client::Model::GameState
