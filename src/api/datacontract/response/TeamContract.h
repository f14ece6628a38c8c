/*
 * Holds a team's id, names, description, sport and logo id, and maps them to JSON.
 */
#pragma once

#include "api/enums/Sport.h"
#include "api/json/JsonCodec.h"

#include <QString>

namespace Kelvane::Api::DataContract::Response {

// One team as the service sends it.
struct TeamContract
{
    qint32 ID = 0;
    QString Name;
    QString ShortName;
    QString Description;
    // Defaults to Sport::Unknown (0) and travels as "SportID". The logo is held only as an id.
    Enums::Sport Sport{};
    qint32 LogoID = 0;

    friend bool operator==(const TeamContract &, const TeamContract &) = default;
};
KELVANE_JSON_CONTRACT(TeamContract,
    (ID, "ID"),
    (Name, "Name"),
    (ShortName, "ShortName"),
    (Description, "Description"),
    (Sport, "SportID"),
    (LogoID, "LogoID"))

} // namespace Kelvane::Api::DataContract::Response
