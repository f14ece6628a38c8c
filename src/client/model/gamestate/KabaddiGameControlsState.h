#pragma once

#include <QObject>

namespace Kelvane::Client::Model::GameState {

// Controls a kabaddi side's panel offers.
// None: no game controls.
// In a namespace of its own, so that QML names the values after the enum.
namespace KabaddiGameControlsStateNs {
Q_NAMESPACE

enum class KabaddiGameControlsState : qint32 {
    None = 0,
    WaitingAttack = 1,
    InAttack = 2,
    WaitingAttackResults = 3,
    WaitingOpponentAttackResults = 4,
};
Q_ENUM_NS(KabaddiGameControlsState)

} // namespace KabaddiGameControlsStateNs

using KabaddiGameControlsState = KabaddiGameControlsStateNs::KabaddiGameControlsState;

} // namespace Kelvane::Client::Model::GameState
