#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls both boxing corners offer.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace BoxingGameControlsStateNs {
Q_NAMESPACE

enum class BoxingGameControlsState : qint32 {
    None = 0,
    Playing = 1,
};
Q_ENUM_NS(BoxingGameControlsState)

} // namespace BoxingGameControlsStateNs

using BoxingGameControlsState = BoxingGameControlsStateNs::BoxingGameControlsState;

} // namespace Kelvane::Client::Model::GameState
