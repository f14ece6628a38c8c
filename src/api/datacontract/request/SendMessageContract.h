#pragma once

#include "api/json/JsonCodec.h"

#include <QString>

namespace Kelvane::Api::DataContract::Request {

// The body of an operator's technical message about a game.
struct SendMessageContract
{
    qint32 GameID = 0;
    QString Message;

    friend bool operator==(const SendMessageContract &, const SendMessageContract &) = default;
};
KELVANE_JSON_CONTRACT(SendMessageContract,
    (GameID, "GameID"),
    (Message, "Msg"))

} // namespace Kelvane::Api::DataContract::Request
