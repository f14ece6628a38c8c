#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls both hockey panels offer.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace HockeyGameControlsStateNs {
Q_NAMESPACE

enum class HockeyGameControlsState : qint32 {
    None = 0,
    Playing = 1,
    WaitingAfterGameBullitResult = 2,
};
Q_ENUM_NS(HockeyGameControlsState)

} // namespace HockeyGameControlsStateNs

using HockeyGameControlsState = HockeyGameControlsStateNs::HockeyGameControlsState;

} // namespace Kelvane::Client::Model::GameState
