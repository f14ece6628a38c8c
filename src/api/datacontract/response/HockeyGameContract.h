/*
 * Carries a hockey game's state between JSON and typed members: the table under the struct pairs
 * each member with its wire key, on top of what GameContract holds.
 */
#pragma once

#include "api/datacontract/response/GameContract.h"
#include "api/datacontract/response/RemovedPlayerContract.h"
#include "api/enums/HockeyGameStatus.h"
#include "api/enums/OpponentSide.h"
#include "api/enums/PenaltyShootResult.h"
#include "api/json/JsonCodec.h"

#include <QList>
#include <optional>

namespace Kelvane::Api::DataContract::Response {

// The state of a hockey game.
struct HockeyGameContract : GameContract
{
    qint32 LastAction = 0;
    Enums::HockeyGameStatus GameStatus = Enums::HockeyGameStatus::WaitForStart;
    std::optional<QList<RemovedPlayerContract>> RemovedPlayers;
    // An unset optional and an empty list are different values, and operator== tells them apart.
    // On the wire the home list is "Bullet1" and the away list "Bullet2".
    std::optional<QList<Enums::PenaltyShootResult>> BullitsHome;
    std::optional<QList<Enums::PenaltyShootResult>> BullitsAway;
    // Empty braces give 0, which is OpponentSide::Unknown.
    Enums::OpponentSide PossessionSide{};

    friend bool operator==(const HockeyGameContract &, const HockeyGameContract &) = default;
};
KELVANE_JSON_CONTRACT_DERIVED(HockeyGameContract, GameContract,
    (LastAction, "LastAction"),
    (GameStatus, "StatusGame"),
    (RemovedPlayers, "RemovePlayers"),
    (BullitsHome, "Bullet1"),
    (BullitsAway, "Bullet2"),
    (PossessionSide, "PossessionSide"))

} // namespace Kelvane::Api::DataContract::Response
