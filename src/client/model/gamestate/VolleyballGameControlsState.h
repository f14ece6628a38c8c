#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls a volleyball side's panel offers.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace VolleyballGameControlsStateNs {
Q_NAMESPACE

enum class VolleyballGameControlsState : qint32 {
    None = 0,
    Serve = 1,
    WaitingForServe = 2,
    Playing = 3,
};
Q_ENUM_NS(VolleyballGameControlsState)

} // namespace VolleyballGameControlsStateNs

using VolleyballGameControlsState = VolleyballGameControlsStateNs::VolleyballGameControlsState;

} // namespace Kelvane::Client::Model::GameState
