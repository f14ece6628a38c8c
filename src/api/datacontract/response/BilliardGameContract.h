/*
 * Adds the serving side and a billiard status to the common game state, which it inherits from
 * GameContract.
 */
#pragma once

#include "api/datacontract/response/GameContract.h"
#include "api/enums/BilliardGameStatus.h"
#include "api/enums/OpponentSide.h"
#include "api/json/JsonCodec.h"

namespace Kelvane::Api::DataContract::Response {

// The state of a billiard game.
struct BilliardGameContract : GameContract
{
    Enums::OpponentSide ServeSide{};
    // Starts at a named waiting state, whereas the empty braces on ServeSide merely set that enum
    // to 0.
    Enums::BilliardGameStatus GameStatus = Enums::BilliardGameStatus::WaitingForFirstServe;

    friend bool operator==(const BilliardGameContract &, const BilliardGameContract &) = default;
};
KELVANE_JSON_CONTRACT_DERIVED(BilliardGameContract, GameContract,
    (ServeSide, "ServePlayer"),
    (GameStatus, "StatusGame"))

} // namespace Kelvane::Api::DataContract::Response
