/*
 * Adds an ice basketball status and a foul record per team to the basketball-like state, and gets
 * its JSON table from a macro that is given only the type name.
 */
#pragma once

#include "api/datacontract/response/BasketballLikeGameContract.h"
#include "api/datacontract/response/IceBasketballFoulInfoContract.h"
#include "api/enums/IceBasketballGameStatus.h"
#include "api/json/JsonCodec.h"

#include <optional>

namespace Kelvane::Api::DataContract::Response {

// The state of an ice basketball game.
struct IceBasketballGameContract : BasketballLikeGameContract
{
    Enums::IceBasketballGameStatus GameStatus = Enums::IceBasketballGameStatus::WaitForStart;
    // Unset differs from a record full of default values, so the two do not compare equal.
    std::optional<IceBasketballFoulInfoContract> Team1Fouls;
    std::optional<IceBasketballFoulInfoContract> Team2Fouls;

    friend bool operator==(const IceBasketballGameContract &, const IceBasketballGameContract &) = default;
};
KELVANE_BASKETBALL_LIKE_GAME_CONTRACT(IceBasketballGameContract)

} // namespace Kelvane::Api::DataContract::Response
