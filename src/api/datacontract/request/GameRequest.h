/*
 * Gathers what the service needs to create a game: the sport, the championship and league, both
 * opponents and, if wanted, the rules. The championship and the opponents each have a text field
 * and a separate id field, and nothing here keeps the two in step.
 */
#pragma once

#include "api/datacontract/request/GameConfigContract.h"
#include "api/enums/Sport.h"
#include "api/json/JsonCodec.h"

#include <QString>
#include <optional>

namespace Kelvane::Api::DataContract::Request {

// The body of a game creation.
struct GameRequest
{
    Enums::Sport Sport{};
    QString ChampionshipName;
    QString Opponent1;
    QString Opponent2;
    qint32 LeagueID = 0;
    qint32 ChampionshipID = 0;
    qint32 OpponentHomeID = 0;
    qint32 OpponentAwayID = 0;
    qint32 ScheduleGameID = 0;
    // Unset differs from a default GameConfigContract, which already states choices such as
    // TimeDirection::Reverse.
    std::optional<GameConfigContract> Config;

    friend bool operator==(const GameRequest &, const GameRequest &) = default;
};
KELVANE_JSON_CONTRACT(GameRequest,
    (Sport, "Type"),
    (ChampionshipName, "Title"),
    (Opponent1, "Op1"),
    (Opponent2, "Op2"),
    (LeagueID, "SubchampID"),
    (ChampionshipID, "ChampID"),
    (OpponentHomeID, "Team1ID"),
    (OpponentAwayID, "Team2ID"),
    (ScheduleGameID, "ScheduleGameID"),
    (Config, "Config"))

} // namespace Kelvane::Api::DataContract::Request
