#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls a table tennis side's panel offers.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace TableTennisGameControlsStateNs {
Q_NAMESPACE

enum class TableTennisGameControlsState : qint32 {
    None = 0,
    Serve = 1,
    Playing = 2,
    Timeout = 3,
};
Q_ENUM_NS(TableTennisGameControlsState)

} // namespace TableTennisGameControlsStateNs

using TableTennisGameControlsState = TableTennisGameControlsStateNs::TableTennisGameControlsState;

} // namespace Kelvane::Client::Model::GameState
