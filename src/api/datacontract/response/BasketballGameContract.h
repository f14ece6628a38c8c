#pragma once

#include "api/datacontract/response/BasketballFoulInfoContract.h"
#include "api/datacontract/response/GameContract.h"
#include "api/enums/BasketballGameStatus.h"
#include "api/enums/OpponentSide.h"
#include "api/json/JsonCodec.h"

#include <QMap>
#include <optional>

namespace Kelvane::Api::DataContract::Response {

// The state of a basketball game; the per-period points come in `SetsScoreHome` and `SetsScoreAway`,
// which take the wire names of the common score history.
struct BasketballGameContract : GameContract
{
    Enums::BasketballGameStatus GameStatus = Enums::BasketballGameStatus::WaitForStart;
    Enums::OpponentSide PenaltySide{};
    Enums::OpponentSide PossessionSide{};
    std::optional<QMap<qint32, qint32>> SetsScoreHome;
    std::optional<QMap<qint32, qint32>> SetsScoreAway;
    qint32 TotalTeam1Fouls = 0;
    qint32 TotalTeam2Fouls = 0;
    std::optional<BasketballFoulInfoContract> Team1Fouls;
    std::optional<BasketballFoulInfoContract> Team2Fouls;
    qint32 RemovedPlayersHome = 0;
    qint32 RemovedPlayersAway = 0;

    friend bool operator==(const BasketballGameContract &, const BasketballGameContract &) = default;
};
KELVANE_JSON_CONTRACT_DERIVED(BasketballGameContract, GameContract,
    (GameStatus, "StatusGame"),
    (PenaltySide, "PenaltySide"),
    (PossessionSide, "PossessionSide"),
    (SetsScoreHome, "Score1Sets"),
    (SetsScoreAway, "Score2Sets"),
    (TotalTeam1Fouls, "Foul1"),
    (TotalTeam2Fouls, "Foul2"),
    (Team1Fouls, "FoulTeam1"),
    (Team2Fouls, "FoulTeam2"),
    (RemovedPlayersHome, "RemovePlayers1"),
    (RemovedPlayersAway, "RemovePlayers2"))

} // namespace Kelvane::Api::DataContract::Response
