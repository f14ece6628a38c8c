/*
 * Describes a planned game by its start, its championship and league, and the ids of its two
 * teams.
 */
#pragma once

#include "api/json/JsonCodec.h"

#include <QString>
#include <QDateTime>

namespace Kelvane::Api::DataContract::Request {

// The body of creating or editing a scheduled game.
struct ScheduleGameRequest
{
    QDateTime StartAt;
    qint32 ChampionshipID = 0;
    qint32 OpponentHomeID = 0;
    qint32 OpponentAwayID = 0;
    QString Description;
    qint32 LeagueID = 0;

    friend bool operator==(const ScheduleGameRequest &, const ScheduleGameRequest &) = default;
};
// LeagueID goes as "SubchampId" here but as "SubchampID" in GameRequest; JSON keys are
// case-sensitive, so keep each spelling.
KELVANE_JSON_CONTRACT(ScheduleGameRequest,
    (StartAt, "Date"),
    (ChampionshipID, "ChampID"),
    (OpponentHomeID, "Team1ID"),
    (OpponentAwayID, "Team2ID"),
    (Description, "Description"),
    (LeagueID, "SubchampId"))

} // namespace Kelvane::Api::DataContract::Request
