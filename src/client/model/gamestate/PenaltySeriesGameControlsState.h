#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Controls a side's panel of a penalty series offers.
// None: no game controls.
enum class PenaltySeriesGameControlsState : qint32 {
    None = 0,
    WaitingFirstTry = 1,
    WaitingResult = 2,
};

} // namespace Kelvane::Client::Model::GameState
