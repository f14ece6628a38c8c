#pragma once

#include "api/datacontract/response/GameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/json/JsonCodec.h"

#include <QMap>
#include <optional>

namespace Kelvane::Api::DataContract::Response {

// The state that basketball and ice basketball games share; the per-period points come in
// `SetsScoreHome` and `SetsScoreAway`, which take the wire names of the common score history. Each
// sport's contract adds its status and its teams' foul records.
struct BasketballLikeGameContract : GameContract
{
    Enums::OpponentSide PenaltySide{};
    Enums::OpponentSide PossessionSide{};
    std::optional<QMap<qint32, qint32>> SetsScoreHome;
    std::optional<QMap<qint32, qint32>> SetsScoreAway;
    qint32 TotalTeam1Fouls = 0;
    qint32 TotalTeam2Fouls = 0;

    friend bool operator==(const BasketballLikeGameContract &, const BasketballLikeGameContract &) = default;
};
KELVANE_JSON_CONTRACT_DERIVED(BasketballLikeGameContract, GameContract,
    (PenaltySide, "PenaltySide"),
    (PossessionSide, "PossessionSide"),
    (SetsScoreHome, "Score1Sets"),
    (SetsScoreAway, "Score2Sets"),
    (TotalTeam1Fouls, "Foul1"),
    (TotalTeam2Fouls, "Foul2"))

} // namespace Kelvane::Api::DataContract::Response
