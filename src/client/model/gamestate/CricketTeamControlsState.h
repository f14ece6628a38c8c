#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls a cricket side's panel offers.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace CricketTeamControlsStateNs {
Q_NAMESPACE

enum class CricketTeamControlsState : qint32 {
    None = 0,
    Serve = 1,
    WaitingForServe = 2,
};
Q_ENUM_NS(CricketTeamControlsState)

} // namespace CricketTeamControlsStateNs

using CricketTeamControlsState = CricketTeamControlsStateNs::CricketTeamControlsState;

} // namespace Kelvane::Client::Model::GameState
