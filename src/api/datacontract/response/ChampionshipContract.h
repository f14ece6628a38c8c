/*
 * Holds a championship as the service returns it, and is also nested in GameContract. Saving takes
 * a different shape, ChampionshipDetailsRequest, where the logo is a plain id.
 */
#pragma once

#include "api/datacontract/response/LogoBindingContract.h"
#include "api/datacontract/response/TeamContract.h"
#include "api/enums/Sport.h"
#include "api/json/JsonCodec.h"

#include <QString>
#include <QList>
#include <optional>

namespace Kelvane::Api::DataContract::Response {

// One championship; the logo comes nested, the entered teams as a list.
struct ChampionshipContract
{
    qint32 ID = 0;
    QString Name;
    QString NameEn;
    QString Description;
    Enums::Sport Sport{};
    std::optional<LogoBindingContract> Logo;
    // An unset list and an empty one are different values and compare unequal, so check for
    // presence before looping over the teams.
    std::optional<QList<TeamContract>> Teams;

    friend bool operator==(const ChampionshipContract &, const ChampionshipContract &) = default;
};
KELVANE_JSON_CONTRACT(ChampionshipContract,
    (ID, "ID"),
    (Name, "Name"),
    (NameEn, "NameEn"),
    (Description, "Description"),
    (Sport, "SportID"),
    (Logo, "LogoBinding"),
    (Teams, "Teams"))

} // namespace Kelvane::Api::DataContract::Response
