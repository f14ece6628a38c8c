#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls a billiards side's panel offers.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace BilliardGameControlsStateNs {
Q_NAMESPACE

enum class BilliardGameControlsState : qint32 {
    None = 0,
    WaitingForHit = 1,
    WaitingForResult = 2,
};
Q_ENUM_NS(BilliardGameControlsState)

} // namespace BilliardGameControlsStateNs

using BilliardGameControlsState = BilliardGameControlsStateNs::BilliardGameControlsState;

} // namespace Kelvane::Client::Model::GameState
