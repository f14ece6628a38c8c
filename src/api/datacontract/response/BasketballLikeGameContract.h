#pragma once

#include "api/datacontract/response/GameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/json/JsonCodec.h"

#include <QMap>
#include <optional>

namespace Kelvane::Api::DataContract::Response {

// The state that basketball and ice basketball games share; the per-period points come in
// `SetsScoreHome` and `SetsScoreAway`, which take the wire names of the common score history. Each
// sport's contract adds its status, its teams' foul records and its table
// (KELVANE_BASKETBALL_LIKE_GAME_CONTRACT).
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

// The wire table of a basketball-like contract `Type`, written against GameContract so that the
// sport's status and foul records (declared by `Type`) sit where the service's contract has them;
// further fields of `Type` follow.
#define KELVANE_BASKETBALL_LIKE_GAME_CONTRACT(Type, ...) \
    KELVANE_JSON_CONTRACT_DERIVED(Type, GameContract, \
        (GameStatus, "StatusGame"), \
        (PenaltySide, "PenaltySide"), \
        (PossessionSide, "PossessionSide"), \
        (SetsScoreHome, "Score1Sets"), \
        (SetsScoreAway, "Score2Sets"), \
        (TotalTeam1Fouls, "Foul1"), \
        (TotalTeam2Fouls, "Foul2"), \
        (Team1Fouls, "FoulTeam1"), \
        (Team2Fouls, "FoulTeam2") __VA_OPT__(,) __VA_ARGS__)

} // namespace Kelvane::Api::DataContract::Response
