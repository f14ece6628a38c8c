/*
 * Extends GameContract with the serving side, a short-set flag, a last-action number and a
 * volleyball status, and maps them to JSON.
 */
#pragma once

#include "api/datacontract/response/GameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/enums/VolleyballGameStatus.h"
#include "api/json/JsonCodec.h"

namespace Kelvane::Api::DataContract::Response {

// The state of a volleyball game; `IsShortSet` marks the short deciding set.
struct VolleyballGameContract : GameContract
{
    Enums::OpponentSide ServeSide{};
    // Travels under the key "isTieBreak", which the tennis contract uses for its tie-break flag.
    bool IsShortSet = false;
    qint32 LastAction = 0;
    // This is 0; waiting for the first serve is a separate status, 4.
    Enums::VolleyballGameStatus GameStatus = Enums::VolleyballGameStatus::WaitingForStart;

    friend bool operator==(const VolleyballGameContract &, const VolleyballGameContract &) = default;
};
KELVANE_JSON_CONTRACT_DERIVED(VolleyballGameContract, GameContract,
    (ServeSide, "ServePlayer"),
    (IsShortSet, "isTieBreak"),
    (LastAction, "LastAction"),
    (GameStatus, "StatusGame"))

} // namespace Kelvane::Api::DataContract::Response
