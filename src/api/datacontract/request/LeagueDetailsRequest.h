#pragma once

#include "api/json/JsonCodec.h"

#include <QString>

namespace Kelvane::Api::DataContract::Request {

// The body of creating or saving a league.
struct LeagueDetailsRequest
{
    qint32 ChampinshipId = 0;
    QString Name;
    QString NameEN;

    friend bool operator==(const LeagueDetailsRequest &, const LeagueDetailsRequest &) = default;
};
KELVANE_JSON_CONTRACT(LeagueDetailsRequest,
    (ChampinshipId, "ChampId"),
    (Name, "Name"),
    (NameEN, "NameEn"))

} // namespace Kelvane::Api::DataContract::Request
