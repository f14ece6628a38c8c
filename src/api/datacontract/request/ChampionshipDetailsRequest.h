#pragma once

#include "api/enums/Sport.h"
#include "api/json/JsonCodec.h"

#include <QString>

namespace Kelvane::Api::DataContract::Request {

// The body of creating or saving a championship; the logo goes as a bare id.
struct ChampionshipDetailsRequest
{
    QString Name;
    QString NameEn;
    QString Description;
    Enums::Sport Sport{};
    qint32 Logo = 0;

    friend bool operator==(const ChampionshipDetailsRequest &, const ChampionshipDetailsRequest &) = default;
};
KELVANE_JSON_CONTRACT(ChampionshipDetailsRequest,
    (Name, "Name"),
    (NameEn, "NameEn"),
    (Description, "Description"),
    (Sport, "SportID"),
    (Logo, "LogoID"))

} // namespace Kelvane::Api::DataContract::Request
