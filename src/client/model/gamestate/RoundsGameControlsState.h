#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls the panel of a game in rounds offers.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace RoundsGameControlsStateNs {
Q_NAMESPACE

enum class RoundsGameControlsState : qint32 {
    None = 0,
    Playing = 1,
};
Q_ENUM_NS(RoundsGameControlsState)

} // namespace RoundsGameControlsStateNs

using RoundsGameControlsState = RoundsGameControlsStateNs::RoundsGameControlsState;

} // namespace Kelvane::Client::Model::GameState
