/*
 * Carries a kabaddi game's state, with the game status and the phase of the raid as two separate
 * integers. Many wire keys differ from the member names, and Home and Away become the suffixes 1
 * and 2.
 */
#pragma once

#include "api/datacontract/response/GameContract.h"
#include "api/enums/KabaddiGameStatus.h"
#include "api/enums/KabaddiState.h"
#include "api/enums/OpponentSide.h"
#include "api/json/JsonCodec.h"

namespace Kelvane::Api::DataContract::Response {

// The state of a kabaddi game.
struct KabaddiGameContract : GameContract
{
    // Starts as OpponentSide::Unknown (0); the attacking side travels under the key "ServePlayer".
    Enums::OpponentSide AttackPlayer{};
    // The default is 0, not Unknown, which is -1 in this enum; State follows the same pattern.
    Enums::KabaddiGameStatus GameStatus = Enums::KabaddiGameStatus::WaitingForStart;
    Enums::KabaddiState State = Enums::KabaddiState::WaitingForFirstAttack;
    qint32 PlayersCountHome = 0;
    qint32 PlayersCountAway = 0;
    qint32 AttackTime = 0;
    qint32 PointsHome = 0;
    qint32 PointsAway = 0;

    friend bool operator==(const KabaddiGameContract &, const KabaddiGameContract &) = default;
};
KELVANE_JSON_CONTRACT_DERIVED(KabaddiGameContract, GameContract,
    (AttackPlayer, "ServePlayer"),
    (GameStatus, "StatusGame"),
    (State, "StatusRulePlay"),
    (PlayersCountHome, "CountPlayers1"),
    (PlayersCountAway, "CountPlayers2"),
    (AttackTime, "TimeAttack"),
    (PointsHome, "Points1"),
    (PointsAway, "Points2"))

} // namespace Kelvane::Api::DataContract::Response
