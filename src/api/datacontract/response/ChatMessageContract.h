/*
 * Holds one received chat message with its ids, text, state and time of creation.
 */
#pragma once

#include "api/json/JsonCodec.h"

#include <QString>
#include <QDateTime>

namespace Kelvane::Api::DataContract::Response {

// One chat message; `Status` 1 means read.
struct ChatMessageContract
{
    // Both ids are 64-bit, as in MarkAsReadChatMessageRequestContract; passing them through qint32
    // would lose values above 2147483647.
    qint64 Id = 0;
    qint64 ChatId = 0;
    QString Message;
    qint32 Lifetime = 0;
    qint32 Status = 0;
    qint32 Sender = 0;
    qint32 SentTo = 0;
    QDateTime SentAt;

    friend bool operator==(const ChatMessageContract &, const ChatMessageContract &) = default;
};
KELVANE_JSON_CONTRACT(ChatMessageContract,
    (Id, "Id"),
    (ChatId, "XChatId"),
    (Message, "Msg"),
    (Lifetime, "LifeTime"),
    (Status, "Status"),
    (Sender, "SenderId"),
    (SentTo, "OperatorId"),
    (SentAt, "CreatedDate"))

} // namespace Kelvane::Api::DataContract::Response
