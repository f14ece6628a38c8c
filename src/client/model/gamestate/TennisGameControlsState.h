#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls a tennis side's panel offers.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace TennisGameControlsStateNs {
Q_NAMESPACE

enum class TennisGameControlsState : qint32 {
    None = 0,
    Serve = 1,
    ServeResult = 2,
    OpponentResult = 3,
};
Q_ENUM_NS(TennisGameControlsState)

} // namespace TennisGameControlsStateNs

using TennisGameControlsState = TennisGameControlsStateNs::TennisGameControlsState;

} // namespace Kelvane::Client::Model::GameState
