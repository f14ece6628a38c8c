#pragma once

#include "api/datacontract/response/GameContract.h"
#include "api/datacontract/response/RemovedPlayerContract.h"
#include "api/enums/OpponentSide.h"
#include "api/enums/PenaltyShootResult.h"
#include "api/json/JsonCodec.h"

#include <QList>
#include <optional>

namespace Kelvane::Api::DataContract::Response {

// The state that soccer and futsal games share; each sport's contract adds its own status and its
// table (KELVANE_SOCCER_LIKE_GAME_CONTRACT).
struct SoccerLikeGameContract : GameContract
{
    qint32 LastAction = 0;
    std::optional<QList<RemovedPlayerContract>> RemovedPlayers;
    qint32 CornerHome = 0;
    qint32 CornerAway = 0;
    qint32 YellowCardsHome = 0;
    qint32 YellowCardsAway = 0;
    qint32 RedCardsHome = 0;
    qint32 RedCardsAway = 0;
    qint32 ShotsHome = 0;
    qint32 ShotsAway = 0;
    qint32 ShotsOnTargetHome = 0;
    qint32 ShotsOnTargetAway = 0;
    std::optional<QList<Enums::PenaltyShootResult>> BullitsHome;
    std::optional<QList<Enums::PenaltyShootResult>> BullitsAway;
    Enums::OpponentSide PenaltySide{};
    std::optional<QList<Enums::PenaltyShootResult>> PenaltyHome;
    std::optional<QList<Enums::PenaltyShootResult>> PenaltyAway;
    Enums::OpponentSide PossessionSide{};
    qint32 OutHome = 0;
    qint32 OutAway = 0;
    qint32 PenaltyFoulHome = 0;
    qint32 PenaltyFoulAway = 0;

    friend bool operator==(const SoccerLikeGameContract &, const SoccerLikeGameContract &) = default;
};

// The wire table of a soccer-like contract `Type`, written against GameContract so that the sport's
// status (declared by `Type`) sits second, where the service's contract has it.
#define KELVANE_SOCCER_LIKE_GAME_CONTRACT(Type) \
    KELVANE_JSON_CONTRACT_DERIVED(Type, GameContract, \
        (LastAction, "LastAction"), \
        (GameStatus, "StatusGame"), \
        (RemovedPlayers, "RemovePlayers"), \
        (CornerHome, "CornerKick1"), \
        (CornerAway, "CornerKick2"), \
        (YellowCardsHome, "YellowCard1"), \
        (YellowCardsAway, "YellowCard2"), \
        (RedCardsHome, "RedCard1"), \
        (RedCardsAway, "RedCard2"), \
        (ShotsHome, "Shot1"), \
        (ShotsAway, "Shot2"), \
        (ShotsOnTargetHome, "ShotOnGoal1"), \
        (ShotsOnTargetAway, "ShotOnGoal2"), \
        (BullitsHome, "Bullet1"), \
        (BullitsAway, "Bullet2"), \
        (PenaltySide, "TeamPenalty"), \
        (PenaltyHome, "Penalty1"), \
        (PenaltyAway, "Penalty2"), \
        (PossessionSide, "PossessionSide"), \
        (OutHome, "BallOut1"), \
        (OutAway, "BallOut2"), \
        (PenaltyFoulHome, "PenaltyFoul1"), \
        (PenaltyFoulAway, "PenaltyFoul2"))

} // namespace Kelvane::Api::DataContract::Response
