/*
 * Adds the throwing side, a darts status, and points and throw counts for both sides to the common
 * game state.
 */
#pragma once

#include "api/datacontract/response/GameContract.h"
#include "api/enums/DartsGameStatus.h"
#include "api/enums/OpponentSide.h"
#include "api/json/JsonCodec.h"

namespace Kelvane::Api::DataContract::Response {

// The state of a darts game.
struct DartsGameContract : GameContract
{
    Enums::OpponentSide ServeSide{};
    Enums::DartsGameStatus GameStatus = Enums::DartsGameStatus::WaitingForFirstServe;
    qint32 PointsHome = 0;
    qint32 PointsAway = 0;
    qint32 ThrowCountHome = 0;
    qint32 ThrowCountAway = 0;

    // The defaulted comparison includes the GameContract base, so two states with equal darts
    // fields but a different Time are unequal.
    friend bool operator==(const DartsGameContract &, const DartsGameContract &) = default;
};
KELVANE_JSON_CONTRACT_DERIVED(DartsGameContract, GameContract,
    (ServeSide, "ServePlayer"),
    (GameStatus, "StatusGame"),
    (PointsHome, "Points1"),
    (PointsAway, "Points2"),
    (ThrowCountHome, "CountThrow1"),
    (ThrowCountAway, "CountThrow2"))

} // namespace Kelvane::Api::DataContract::Response
