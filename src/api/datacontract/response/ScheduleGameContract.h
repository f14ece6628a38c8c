/*
 * Describes a scheduled game as a record of its own, without the GameContract base. Each side has
 * an id, a name and an optional nested team, while the championship and the league have an id and
 * two names.
 */
#pragma once

#include "api/datacontract/response/TeamContract.h"
#include "api/json/JsonCodec.h"

#include <QString>
#include <QDateTime>
#include <optional>

namespace Kelvane::Api::DataContract::Response {

// One scheduled game of a championship.
struct ScheduleGameContract
{
    qint32 ID = 0;
    QDateTime StartAt;
    qint32 ChampionshipID = 0;
    QString ChampionshipName;
    QString ChampionshipName_EN;
    qint32 OpponentHomeID = 0;
    QString OpponentHomeName;
    // Nothing here keeps the nested team in step with the id and name beside it, so code that
    // changes one must change the others itself.
    std::optional<TeamContract> OpponentHome;
    qint32 OpponentAwayID = 0;
    QString OpponentAwayName;
    std::optional<TeamContract> OpponentAway;
    QString Description;
    // The league members travel under keys that begin with "Subchamp".
    qint32 LeagueID = 0;
    QString LeagueName;
    QString LeagueName_EN;

    friend bool operator==(const ScheduleGameContract &, const ScheduleGameContract &) = default;
};
KELVANE_JSON_CONTRACT(ScheduleGameContract,
    (ID, "ID"),
    (StartAt, "Date"),
    (ChampionshipID, "ChampID"),
    (ChampionshipName, "ChampName"),
    (ChampionshipName_EN, "ChampNameEn"),
    (OpponentHomeID, "Team1ID"),
    (OpponentHomeName, "Team1Name"),
    (OpponentHome, "Team1"),
    (OpponentAwayID, "Team2ID"),
    (OpponentAwayName, "Team2Name"),
    (OpponentAway, "Team2"),
    (Description, "Description"),
    (LeagueID, "SubchampId"),
    (LeagueName, "SubchampName"),
    (LeagueName_EN, "SubchampNameEn"))

} // namespace Kelvane::Api::DataContract::Response
