/*
 * Extends GameContract with a last-action number and a rounds status, and maps both to JSON.
 */
#pragma once

#include "api/datacontract/response/GameContract.h"
#include "api/enums/RoundsGameStatus.h"
#include "api/json/JsonCodec.h"

namespace Kelvane::Api::DataContract::Response {

// The state of a game played in rounds.
struct RoundsGameContract : GameContract
{
    qint32 LastAction = 0;
    // A default-built contract reads as waiting (0), not as Unknown (-1).
    Enums::RoundsGameStatus GameStatus = Enums::RoundsGameStatus::WaitForStart;

    // The defaulted comparison covers the GameContract base as well as these two members.
    friend bool operator==(const RoundsGameContract &, const RoundsGameContract &) = default;
};
KELVANE_JSON_CONTRACT_DERIVED(RoundsGameContract, GameContract,
    (LastAction, "LastAction"),
    (GameStatus, "StatusGame"))

} // namespace Kelvane::Api::DataContract::Response
