#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls a futsal (or handball) side's panel offers.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace FutsalGameControlsStateNs {
Q_NAMESPACE

enum class FutsalGameControlsState : qint32 {
    None = 0,
    Playing = 1,
    PlayingWithoutOut = 2,
    PlayingWithoutCornerKick = 3,
    PlayingWithoutOutAndCornerKick = 4,
    WaitingInGamePenaltyResult = 5,
    WaitingAfterGamePenaltyStart = 6,
    WaitingAfterGamePenaltyResult = 7,
};
Q_ENUM_NS(FutsalGameControlsState)

} // namespace FutsalGameControlsStateNs

using FutsalGameControlsState = FutsalGameControlsStateNs::FutsalGameControlsState;

} // namespace Kelvane::Client::Model::GameState
