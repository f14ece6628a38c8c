/*
 * Extends the common game state with what badminton adds: who serves, the kind of set, the last
 * action and a status of its own. The table lists just these additions and names GameContract as
 * the base for the rest.
 */
#pragma once

#include "api/datacontract/response/GameContract.h"
#include "api/enums/BadmintonGameStatus.h"
#include "api/enums/OpponentSide.h"
#include "api/json/JsonCodec.h"

namespace Kelvane::Api::DataContract::Response {

// The state of a badminton game; `IsShortSet` marks the short deciding set.
struct BadmintonGameContract : GameContract
{
    Enums::OpponentSide ServeSide{};
    bool IsShortSet = false;
    qint32 LastAction = 0;
    // Distinct from the inherited Status: this one is bound to "StatusGame", that one to "Status".
    Enums::BadmintonGameStatus GameStatus = Enums::BadmintonGameStatus::WaitingForFirstServe;

    friend bool operator==(const BadmintonGameContract &, const BadmintonGameContract &) = default;
};
KELVANE_JSON_CONTRACT_DERIVED(BadmintonGameContract, GameContract,
    (ServeSide, "ServePlayer"),
    (IsShortSet, "isTieBreak"),
    (LastAction, "LastAction"),
    (GameStatus, "StatusGame"))

} // namespace Kelvane::Api::DataContract::Response
