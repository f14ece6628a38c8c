#pragma once

#include "api/json/JsonCodec.h"

namespace Kelvane::Api::DataContract::Request {

// The body of entering a team in a championship.
struct ChampionshipAddTeamRequest
{
    qint32 ChampID = 0;
    qint32 TeamID = 0;

    friend bool operator==(const ChampionshipAddTeamRequest &, const ChampionshipAddTeamRequest &) = default;
};
KELVANE_JSON_CONTRACT(ChampionshipAddTeamRequest,
    (ChampID, "Champ_ID"),
    (TeamID, "Team_ID"))

} // namespace Kelvane::Api::DataContract::Request
