#pragma once

#include "api/datacontract/response/GameContract.h"
#include "api/datacontract/response/IceBasketballFoulInfoContract.h"
#include "api/enums/IceBasketballGameStatus.h"
#include "api/enums/OpponentSide.h"
#include "api/json/JsonCodec.h"

#include <QMap>
#include <optional>

namespace Kelvane::Api::DataContract::Response {

// The state of an ice basketball game; the per-period points come in `SetsScoreHome` and
// `SetsScoreAway`, which take the wire names of the common score history.
struct IceBasketballGameContract : GameContract
{
    Enums::IceBasketballGameStatus GameStatus = Enums::IceBasketballGameStatus::WaitForStart;
    Enums::OpponentSide PenaltySide{};
    Enums::OpponentSide PossessionSide{};
    std::optional<QMap<qint32, qint32>> SetsScoreHome;
    std::optional<QMap<qint32, qint32>> SetsScoreAway;
    qint32 TotalTeam1Fouls = 0;
    qint32 TotalTeam2Fouls = 0;
    std::optional<IceBasketballFoulInfoContract> Team1Fouls;
    std::optional<IceBasketballFoulInfoContract> Team2Fouls;

    friend bool operator==(const IceBasketballGameContract &, const IceBasketballGameContract &) = default;
};
KELVANE_JSON_CONTRACT_DERIVED(IceBasketballGameContract, GameContract,
    (GameStatus, "StatusGame"),
    (PenaltySide, "PenaltySide"),
    (PossessionSide, "PossessionSide"),
    (SetsScoreHome, "Score1Sets"),
    (SetsScoreAway, "Score2Sets"),
    (TotalTeam1Fouls, "Foul1"),
    (TotalTeam2Fouls, "Foul2"),
    (Team1Fouls, "FoulTeam1"),
    (Team2Fouls, "FoulTeam2"))

} // namespace Kelvane::Api::DataContract::Response
