#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls a badminton side's panel offers.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace BadmintonGameControlsStateNs {
Q_NAMESPACE

enum class BadmintonGameControlsState : qint32 {
    None = 0,
    Serve = 1,
    WaitingForServe = 2,
    WaitingForFirstServe = 3,
    Playing = 4,
};
Q_ENUM_NS(BadmintonGameControlsState)

} // namespace BadmintonGameControlsStateNs

using BadmintonGameControlsState = BadmintonGameControlsStateNs::BadmintonGameControlsState;

} // namespace Kelvane::Client::Model::GameState
