/*
 * Adds a status of futsal's own enum to the soccer-like state it inherits; the JSON table comes
 * from the macro shared by soccer-like contracts, used here without extra rows.
 */
#pragma once

#include "api/datacontract/response/SoccerLikeGameContract.h"
#include "api/enums/FutsalGameStatus.h"
#include "api/json/JsonCodec.h"

namespace Kelvane::Api::DataContract::Response {

// The state of a futsal game.
struct FutsalGameContract : SoccerLikeGameContract
{
    Enums::FutsalGameStatus GameStatus = Enums::FutsalGameStatus::WaitForStart;

    friend bool operator==(const FutsalGameContract &, const FutsalGameContract &) = default;
};
KELVANE_SOCCER_LIKE_GAME_CONTRACT(FutsalGameContract)

} // namespace Kelvane::Api::DataContract::Response
