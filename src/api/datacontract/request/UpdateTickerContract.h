#pragma once

#include "api/json/JsonCodec.h"

#include <QString>

namespace Kelvane::Api::DataContract::Request {

// The body of setting a game's ticker text.
struct UpdateTickerContract
{
    qint32 GameID = 0;
    QString Ticker;

    friend bool operator==(const UpdateTickerContract &, const UpdateTickerContract &) = default;
};
KELVANE_JSON_CONTRACT(UpdateTickerContract,
    (GameID, "GameID"),
    (Ticker, "Msg"))

} // namespace Kelvane::Api::DataContract::Request
