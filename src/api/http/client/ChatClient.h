#pragma once

#include "api/datacontract/request/chat/MarkAsReadChatMessageRequestContract.h"
#include "api/datacontract/request/chat/SendChatMessageRequestContract.h"
#include "api/datacontract/response/ChatMessageContract.h"
#include "api/http/APIHttpClient.h"

#include <QList>
#include <QString>

namespace Kelvane::Api::Http::Client {

// The operators' chat: fetch the messages meant for the signed-in operator, send one, mark one read.
class ChatClient
{
public:
    ChatClient() = default;

    [[nodiscard]] static ChatClient *Instance();

    QCoro::Task<APIHttpClient::Answer<QList<DataContract::Response::ChatMessageContract>>> Update();
    QCoro::Task<APIHttpClient::Answer<QString>> SendMessage(
        DataContract::Request::Chat::SendChatMessageRequestContract message);
    QCoro::Task<APIHttpClient::Answer<QString>> MarkAsRead(
        DataContract::Request::Chat::MarkAsReadChatMessageRequestContract message);
};

} // namespace Kelvane::Api::Http::Client
