/*
 * Completes the state shared by basketball-like games with a status, two foul records and two
 * removal counts. The shared macro refers to GameStatus, Team1Fouls and Team2Fouls by name, so
 * these members must exist here under those names.
 */
#pragma once

#include "api/datacontract/response/BasketballFoulInfoContract.h"
#include "api/datacontract/response/BasketballLikeGameContract.h"
#include "api/enums/BasketballGameStatus.h"
#include "api/json/JsonCodec.h"

#include <optional>

namespace Kelvane::Api::DataContract::Response {

// The state of a basketball game; basketball also counts its removed players.
struct BasketballGameContract : BasketballLikeGameContract
{
    Enums::BasketballGameStatus GameStatus = Enums::BasketballGameStatus::WaitForStart;
    std::optional<BasketballFoulInfoContract> Team1Fouls;
    std::optional<BasketballFoulInfoContract> Team2Fouls;
    qint32 RemovedPlayersHome = 0;
    qint32 RemovedPlayersAway = 0;

    friend bool operator==(const BasketballGameContract &, const BasketballGameContract &) = default;
};
// These two rows follow the macro's nine common ones through its variable arguments.
KELVANE_BASKETBALL_LIKE_GAME_CONTRACT(BasketballGameContract,
    (RemovedPlayersHome, "RemovePlayers1"),
    (RemovedPlayersAway, "RemovePlayers2"))

} // namespace Kelvane::Api::DataContract::Response
