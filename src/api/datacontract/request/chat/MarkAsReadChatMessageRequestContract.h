#pragma once

#include "api/json/JsonCodec.h"

namespace Kelvane::Api::DataContract::Request::Chat {

// The body that marks one chat message as read.
struct MarkAsReadChatMessageRequestContract
{
    qint64 ChatId = 0;
    qint64 MessageId = 0;

    friend bool operator==(const MarkAsReadChatMessageRequestContract &, const MarkAsReadChatMessageRequestContract &) = default;
};
KELVANE_JSON_CONTRACT(MarkAsReadChatMessageRequestContract,
    (ChatId, "xchatId"),
    (MessageId, "msgId"))

} // namespace Kelvane::Api::DataContract::Request::Chat
