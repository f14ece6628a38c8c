#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls a basketball side's panel offers.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace BasketballGameControlsStateNs {
Q_NAMESPACE

enum class BasketballGameControlsState : qint32 {
    None = 0,
    Playing = 1,
    Foul = 2,
    OpponentFoul = 3,
    FreeThrow = 4,
    WaitingThrowIn = 5,
    Pause = 6,
};
Q_ENUM_NS(BasketballGameControlsState)

} // namespace BasketballGameControlsStateNs

using BasketballGameControlsState = BasketballGameControlsStateNs::BasketballGameControlsState;

} // namespace Kelvane::Client::Model::GameState
