#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameState {

// Controls a kabaddi side's panel offers.
// None: no game controls.
enum class KabaddiGameControlsState : qint32 {
    None = 0,
    WaitingAttack = 1,
    InAttack = 2,
    WaitingAttackResults = 3,
    WaitingOpponentAttackResults = 4,
};

} // namespace Kelvane::Client::Model::GameState
