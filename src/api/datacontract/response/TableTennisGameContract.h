/*
 * Adds the serving side and a table tennis status to GameContract and maps both to JSON.
 */
#pragma once

#include "api/datacontract/response/GameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/enums/TableTennisGameStatus.h"
#include "api/json/JsonCodec.h"

namespace Kelvane::Api::DataContract::Response {

// The state of a table tennis (or teqball) game.
struct TableTennisGameContract : GameContract
{
    // Stays OpponentSide::Unknown (0) until set, while the status below starts at 0 as waiting for
    // the first serve.
    Enums::OpponentSide ServePlayer{};
    Enums::TableTennisGameStatus GameStatus = Enums::TableTennisGameStatus::WaitingForFirstServe;

    friend bool operator==(const TableTennisGameContract &, const TableTennisGameContract &) = default;
};
KELVANE_JSON_CONTRACT_DERIVED(TableTennisGameContract, GameContract,
    (ServePlayer, "ServePlayer"),
    (GameStatus, "StatusGame"))

} // namespace Kelvane::Api::DataContract::Response
