/*
 * Holds the settings of one game and ties each to its JSON key in the table at the end. The same
 * struct serves both directions: GameRequest can send it with a new game, and GameContract can
 * bring it back inside the game's state.
 */
#pragma once

#include "api/datacontract/request/FeatureListRequest.h"
#include "api/enums/TimeDirection.h"
#include "api/json/JsonCodec.h"

#include <QString>
#include <optional>

namespace Kelvane::Api::DataContract::Request {

// The rules and looks of a game. The three optional booleans travel as true, false or null.
struct GameConfigContract
{
    qint32 PeriodDuration = 0;
    qint32 WinSet = 0;
    Enums::TimeDirection TimeDirection = Enums::TimeDirection::Reverse;
    QString TeamColorHome;
    QString TeamColorAway;
    QString Gender;
    qint32 WarmUpDuration = 0;
    // Travels as "MaxPointWin", a key that speaks of points where the member speaks of a duration,
    // so settle the unit at the place of use.
    qint32 ShootoutDuration = 0;
    qint32 GameIndex = 0;
    qint32 PlayerRemovalDuration = 0;
    qint32 OvertimeDuration = 0;
    qint32 AttackDuration = 0;
    qint32 DeciderType = 0;
    qint32 RuleSet = 0;
    qint32 RoundsToWin = 0;
    qint32 PeriodsCount = 0;
    qint32 FaultLimit = 0;
    std::optional<FeatureListRequest> Features;
    // Unset is a third state beside true and false, so check has_value() before reading; a plain
    // bool would merge null with false.
    std::optional<bool> IsCornerKickAllowed;
    std::optional<bool> IsOutAllowed;
    std::optional<bool> PauseAfterGoal;
    qint32 MaxRemovedPlayers = 0;

    friend bool operator==(const GameConfigContract &, const GameConfigContract &) = default;
};
KELVANE_JSON_CONTRACT(GameConfigContract,
    (PeriodDuration, "PeriodDuration"),
    (WinSet, "WinSet"),
    (TimeDirection, "TimeDirection"),
    (TeamColorHome, "ColorTeam1"),
    (TeamColorAway, "ColorTeam2"),
    (Gender, "Sex"),
    (WarmUpDuration, "WarmupDuration"),
    (ShootoutDuration, "MaxPointWin"),
    (GameIndex, "IndexGame"),
    (PlayerRemovalDuration, "RemoveDuration"),
    (OvertimeDuration, "OvertimeDuration"),
    (AttackDuration, "AttackDuration"),
    (DeciderType, "DeciderType"),
    (RuleSet, "RuleSet"),
    (RoundsToWin, "WinRounds"),
    (PeriodsCount, "CountPeriods"),
    (FaultLimit, "MaxFault"),
    (Features, "Features"),
    (IsCornerKickAllowed, "isCornerKickAllowed"),
    (IsOutAllowed, "isOutAllowed"),
    (PauseAfterGoal, "GoalAutoPause"),
    (MaxRemovedPlayers, "MaxRemove"))

} // namespace Kelvane::Api::DataContract::Request
