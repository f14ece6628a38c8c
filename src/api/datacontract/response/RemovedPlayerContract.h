#pragma once

#include "api/enums/OpponentSide.h"
#include "api/json/JsonCodec.h"

namespace Kelvane::Api::DataContract::Response {

// One player sent off for a time; `Time` is what is left of it, in seconds.
struct RemovedPlayerContract
{
    qint32 ID = 0;
    Enums::OpponentSide Team{};
    qint32 Time = 0;

    friend bool operator==(const RemovedPlayerContract &, const RemovedPlayerContract &) = default;
};
KELVANE_JSON_CONTRACT(RemovedPlayerContract,
    (ID, "Id"),
    (Team, "Team"),
    (Time, "Counter"))

} // namespace Kelvane::Api::DataContract::Response
