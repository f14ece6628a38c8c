/*
 * Adds the bout's status, both boxers' points and a win state for each to the common game state.
 */
#pragma once

#include "api/datacontract/response/GameContract.h"
#include "api/enums/BoxingGameStatus.h"
#include "api/enums/BoxingWinType.h"
#include "api/json/JsonCodec.h"

namespace Kelvane::Api::DataContract::Response {

// The state of a boxing bout.
struct BoxingGameContract : GameContract
{
    // Starts at the enum's value 0 rather than at a named waiting state as in badminton or
    // billiards.
    Enums::BoxingGameStatus GameStatus{};
    qint32 Points1 = 0;
    qint32 Points2 = 0;
    Enums::BoxingWinType WinState1{};
    Enums::BoxingWinType WinState2{};

    friend bool operator==(const BoxingGameContract &, const BoxingGameContract &) = default;
};
KELVANE_JSON_CONTRACT_DERIVED(BoxingGameContract, GameContract,
    (GameStatus, "StatusGame"),
    (Points1, "Points1"),
    (Points2, "Points2"),
    (WinState1, "StatePlayer1"),
    (WinState2, "StatePlayer2"))

} // namespace Kelvane::Api::DataContract::Response
