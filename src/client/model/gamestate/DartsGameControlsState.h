#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls the darts game panel offers.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace DartsGameControlsStateNs {
Q_NAMESPACE

enum class DartsGameControlsState : qint32 {
    None = 0,
    WaitingForThrow = 1,
    Throwing = 2,
};
Q_ENUM_NS(DartsGameControlsState)

} // namespace DartsGameControlsStateNs

using DartsGameControlsState = DartsGameControlsStateNs::DartsGameControlsState;

} // namespace Kelvane::Client::Model::GameState
