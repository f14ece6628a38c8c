#pragma once

#include "api/json/JsonCodec.h"

#include <QList>

namespace Kelvane::Api::DataContract::Response {

// The foul and free-throw state of one basketball or ice basketball team; only `HasFoul` 1 marks a foul.
struct BasketballLikeFoulInfoContract
{
    bool IsActive = false;
    qint32 HasFoul = 0;
    qint32 TotalThrows = 0;
    qint32 CurrentThrow = 0;
    QList<qint32> Results;

    friend bool operator==(const BasketballLikeFoulInfoContract &, const BasketballLikeFoulInfoContract &) = default;
};
KELVANE_JSON_CONTRACT(BasketballLikeFoulInfoContract,
    (IsActive, "Active"),
    (HasFoul, "Foul"),
    (TotalThrows, "ThrowAppointed"),
    (CurrentThrow, "ThrowNumber"),
    (Results, "Results"))

} // namespace Kelvane::Api::DataContract::Response
