/*
 * Describes a team to create or save, its texts and sport beside a logo that is given as an id
 * alone.
 */
#pragma once

#include "api/enums/Sport.h"
#include "api/json/JsonCodec.h"

#include <QString>

namespace Kelvane::Api::DataContract::Request {

// The body of creating or saving a team.
struct TeamDetailsRequest
{
    QString Name;
    QString ShortName;
    QString Description;
    Enums::Sport Sport{};
    // Stays 0 until set, and no separate state tells "not chosen" from that number.
    qint32 Logo = 0;

    friend bool operator==(const TeamDetailsRequest &, const TeamDetailsRequest &) = default;
};
KELVANE_JSON_CONTRACT(TeamDetailsRequest,
    (Name, "Name"),
    (ShortName, "ShortName"),
    (Description, "Description"),
    (Sport, "SportID"),
    (Logo, "LogoID"))

} // namespace Kelvane::Api::DataContract::Request
