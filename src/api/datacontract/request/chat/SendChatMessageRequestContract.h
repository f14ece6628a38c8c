#pragma once

#include "api/json/JsonCodec.h"

#include <QString>

namespace Kelvane::Api::DataContract::Request::Chat {

// The body of a chat message to send.
struct SendChatMessageRequestContract
{
    qint64 ChatId = 0;
    QString Message;

    friend bool operator==(const SendChatMessageRequestContract &, const SendChatMessageRequestContract &) = default;
};
KELVANE_JSON_CONTRACT(SendChatMessageRequestContract,
    (ChatId, "xchatId"),
    (Message, "msg"))

} // namespace Kelvane::Api::DataContract::Request::Chat
