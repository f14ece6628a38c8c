/*
 * Fetches and sends chat messages and marks them read through the shared APIHttpClient, under
 * fixed "xchat" paths with no placeholders to fill. The three requests pass the transport's task
 * straight to the caller, who awaits it. One client is created by the first Instance() call and
 * reused.
 */
#include "api/http/client/ChatClient.h"

namespace Kelvane::Api::Http::Client {

using DataContract::Request::Chat::MarkAsReadChatMessageRequestContract;
using DataContract::Request::Chat::SendChatMessageRequestContract;
using DataContract::Response::ChatMessageContract;

namespace {
ChatClient *s_instance = nullptr;
}

ChatClient *ChatClient::Instance()
{
    if (!s_instance)
        s_instance = new ChatClient();
    return s_instance;
}

QCoro::Task<APIHttpClient::Answer<QList<ChatMessageContract>>> ChatClient::Update()
{
    // Despite the name this goes through GetAsync; it takes no argument, so the caller can't
    // narrow the list.
    return APIHttpClient::Instance()->GetAsync<QList<ChatMessageContract>>(QStringLiteral("xchat/update"),
                                                                           QStringLiteral("Update"));
}

QCoro::Task<APIHttpClient::Answer<QString>> ChatClient::SendMessage(SendChatMessageRequestContract message)
{
    return APIHttpClient::Instance()->PostAsync<SendChatMessageRequestContract, QString>(
        QStringLiteral("xchat/send"), std::move(message), QStringLiteral("SendMessage"));
}

QCoro::Task<APIHttpClient::Answer<QString>> ChatClient::MarkAsRead(MarkAsReadChatMessageRequestContract message)
{
    return APIHttpClient::Instance()->PostAsync<MarkAsReadChatMessageRequestContract, QString>(
        QStringLiteral("xchat/markasread"), std::move(message), QStringLiteral("MarkAsRead"));
}

} // namespace Kelvane::Api::Http::Client
