#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls the cricket game panel offers.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace CricketGameControlsStateNs {
Q_NAMESPACE

enum class CricketGameControlsState : qint32 {
    None = 0,
    Serve = 1,
    WaitingForServe = 2,
    Playing = 3,
};
Q_ENUM_NS(CricketGameControlsState)

} // namespace CricketGameControlsStateNs

using CricketGameControlsState = CricketGameControlsStateNs::CricketGameControlsState;

} // namespace Kelvane::Client::Model::GameState
