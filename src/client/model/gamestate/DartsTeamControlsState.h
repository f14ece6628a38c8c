#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls a darts side's panel offers.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace DartsTeamControlsStateNs {
Q_NAMESPACE

enum class DartsTeamControlsState : qint32 {
    None = 0,
    Throw = 1,
};
Q_ENUM_NS(DartsTeamControlsState)

} // namespace DartsTeamControlsStateNs

using DartsTeamControlsState = DartsTeamControlsStateNs::DartsTeamControlsState;

} // namespace Kelvane::Client::Model::GameState
