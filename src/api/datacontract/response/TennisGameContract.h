/*
 * Extends GameContract with the serve, tie-break, fault, point and warm-up state of a tennis game,
 * and maps it to JSON.
 */
#pragma once

#include "api/datacontract/response/GameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/enums/TennisGameStatus.h"
#include "api/json/JsonCodec.h"

namespace Kelvane::Api::DataContract::Response {

// The state of a tennis game.
struct TennisGameContract : GameContract
{
    // Sent as "ServePlayer"; the default 0 is OpponentSide::Unknown.
    Enums::OpponentSide ServeSide{};
    bool IsTieBreak = false;
    qint32 FaultCount = 0;
    // Created is 0, so a default-built contract does not read as Unknown (-1).
    Enums::TennisGameStatus GameStatus = Enums::TennisGameStatus::Created;
    qint32 LastAction = 0;
    qint32 Point1 = 0;
    qint32 Point2 = 0;
    qint32 WarmUpTime = 0;

    friend bool operator==(const TennisGameContract &, const TennisGameContract &) = default;
};
// Keys need their exact spelling: "isTieBreak" starts in lower case and "WarmupTime" has a small
// u.
KELVANE_JSON_CONTRACT_DERIVED(TennisGameContract, GameContract,
    (ServeSide, "ServePlayer"),
    (IsTieBreak, "isTieBreak"),
    (FaultCount, "Fault"),
    (GameStatus, "StatusGame"),
    (LastAction, "LastAction"),
    (Point1, "Point1"),
    (Point2, "Point2"),
    (WarmUpTime, "WarmupTime"))

} // namespace Kelvane::Api::DataContract::Response
