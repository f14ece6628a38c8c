/*
 * Holds a league's id and names with the id of its championship, and ties them to JSON keys that
 * are spelled independently of the members.
 */
#pragma once

#include "api/json/JsonCodec.h"

#include <QString>

namespace Kelvane::Api::DataContract::Response {

// One league of a championship.
struct LeagueContract
{
    qint32 ID = 0;
    QString Name;
    QString NameEN;
    qint32 ChampinshipId = 0;

    friend bool operator==(const LeagueContract &, const LeagueContract &) = default;
};
KELVANE_JSON_CONTRACT(LeagueContract,
    (ID, "ID"),
    (Name, "Name"),
    (NameEN, "NameEn"),
    (ChampinshipId, "ChampId"))

} // namespace Kelvane::Api::DataContract::Response
