/*
 * Adds only the status to the soccer-like state. The shared macro's table refers to GameStatus by
 * name, so renaming the member here means changing that table too.
 */
#pragma once

#include "api/datacontract/response/SoccerLikeGameContract.h"
#include "api/enums/SoccerGameStatus.h"
#include "api/json/JsonCodec.h"

namespace Kelvane::Api::DataContract::Response {

// The state of a soccer game.
struct SoccerGameContract : SoccerLikeGameContract
{
    Enums::SoccerGameStatus GameStatus = Enums::SoccerGameStatus::WaitForStart;

    friend bool operator==(const SoccerGameContract &, const SoccerGameContract &) = default;
};
KELVANE_SOCCER_LIKE_GAME_CONTRACT(SoccerGameContract)

} // namespace Kelvane::Api::DataContract::Response
