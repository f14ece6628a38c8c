#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls an ice basketball side's panel offers.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace IceBasketballGameControlsStateNs {
Q_NAMESPACE

enum class IceBasketballGameControlsState : qint32 {
    None = 0,
    Playing = 1,
    Foul = 2,
    OpponentFoul = 3,
    FreeThrow = 4,
    WaitingThrowIn = 5,
    Pause = 6,
};
Q_ENUM_NS(IceBasketballGameControlsState)

} // namespace IceBasketballGameControlsStateNs

using IceBasketballGameControlsState = IceBasketballGameControlsStateNs::IceBasketballGameControlsState;

} // namespace Kelvane::Client::Model::GameState
