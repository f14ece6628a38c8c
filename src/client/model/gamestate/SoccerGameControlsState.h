#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls a soccer side's panel offers.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace SoccerGameControlsStateNs {
Q_NAMESPACE

enum class SoccerGameControlsState : qint32 {
    None = 0,
    Playing = 1,
    WaitingInGamePenaltyResult = 2,
    WaitingAfterGamePenaltyStart = 3,
    WaitingAfterGamePenaltyResult = 4,
};
Q_ENUM_NS(SoccerGameControlsState)

} // namespace SoccerGameControlsStateNs

using SoccerGameControlsState = SoccerGameControlsStateNs::SoccerGameControlsState;

} // namespace Kelvane::Client::Model::GameState
