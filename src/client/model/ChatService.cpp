/*
 * Keeps a list of chat messages current by polling, and sends messages and read marks for the chat
 * whose id is set. A tick of the reload timer runs Update, which starts ReloadAsync; a good answer
 * is merged into the list and announced by Updated. A successful send or mark also ends in Update,
 * so its effect reaches the list through that same merge and not by a local edit. The coroutines
 * can outlast the service, so each holds a QPointer to it and checks it after the wait before
 * using a member.
 */
#include "client/model/ChatService.h"

#include "api/http/client/ChatClient.h"
#include "api/utils/ApiHelper.h"
#include "client/helpers/IListExtensions.h"
#include "client/model/SessionContext.h"
#include "client/resources/Error.h"
#include "client/settings/Chat.h"
#include "platform/DispatcherTimer.h"
#include "platform/UnhandledErrors.h"

#include <QPointer>

namespace Kelvane::Client::Model {

using Api::DataContract::Request::Chat::MarkAsReadChatMessageRequestContract;
using Api::DataContract::Request::Chat::SendChatMessageRequestContract;
using Api::DataContract::Response::ChatMessageContract;
using Api::Http::Client::ChatClient;
using Api::Utils::ApiHelper;
using Data::ChatMessage;

ChatService::ChatService(QObject *parent)
    : QObject(parent)
    , m_Messages(new MessageList(this))
    , m_reloadTimer(Platform::DispatcherTimer::Create(Settings::Chat::ChatUpdateIterval, this))
    , m_lifetimeTimer(Platform::DispatcherTimer::Create(std::chrono::seconds(1), this))
{
    connect(m_reloadTimer, &Platform::DispatcherTimer::Tick, this, &ChatService::Update);
    connect(m_lifetimeTimer, &Platform::DispatcherTimer::Tick, this, &ChatService::CountLifetimesDown);
}

ChatService::~ChatService() = default;

bool ChatService::IsUpdatesEnabled() const
{
    return m_reloadTimer->IsEnabled();
}

int ChatService::UnreadMessagesCount() const
{
    // With nobody signed in this is 0, so a message from any nonzero sender can count as unread.
    // With user 7, the messages (sender 7, status 0), (sender 9, status 0) and (sender 9, status
    // 1) give 1.
    const int me = SessionContext::SignedInUserID();
    int count = 0;
    for (int i = 0; i < m_Messages->Size(); ++i) {
        const ChatMessage *message = m_Messages->At(i);
        if (message->Sender() != me && message->Status() == 0)
            ++count;
    }
    return count;
}

void ChatService::UpdateChatID(qint64 id)
{
    // Going from chat 5 to chat 8 only changes the id: the timers already run, so neither branch
    // is taken and the next tick keeps its time. Both timers start and stop together, which is why
    // the state of the reload timer stands for both.
    m_ActiveChatId = id;
    if (id == 0 && m_reloadTimer->IsEnabled()) {
        m_reloadTimer->Stop();
        m_lifetimeTimer->Stop();
    } else if (id > 0 && !m_reloadTimer->IsEnabled()) {
        m_reloadTimer->Start();
        m_lifetimeTimer->Start();
    }
}

void ChatService::Update()
{
    Platform::FireAndForget(ReloadAsync());
}

QCoro::Task<> ChatService::ReloadAsync()
{
    QPointer<ChatService> self(this);
    // Tickets put overlapping reloads in order. If 4 and 5 are under way and 5 is merged first, 4
    // is dropped when it arrives, even as a failure; if 4 comes first, both are merged in turn.
    const int ticket = ++m_reloadIssued;
    const auto answer = co_await ChatClient::Instance()->Update();
    if (!self || ticket < m_reloadMerged)
        co_return;
    const bool bad = ApiHelper::HandleBadResponse(answer, [this](const QString &error) { Q_EMIT UpdateFailed(error); });
    if (bad)
        co_return;
    // Set for a good answer only. If reload 5 fails, the mark stays lower and a late good answer
    // to 4 is still merged.
    m_reloadMerged = ticket;
    // A good answer without a list changes nothing.
    if (answer->Data) {
        const auto &messages = *answer->Data;
        Helpers::IListExtensions::UpdateItems(
            m_Messages, &messages,
            [](ChatMessage *record, const ChatMessageContract &contract) { return record->ID() == contract.Id; },
            [](const ChatMessageContract &contract) { return ChatMessage::Mapper(&contract); },
            [](ChatMessage *record, const ChatMessageContract &contract) { ChatMessage::Updater(record, &contract); });
    }
    Q_EMIT Updated();
}

void ChatService::CountLifetimesDown()
{
    // A lifetime of 2 becomes 1, then 0, and stays there; the list keeps the record.
    for (int i = 0; i < m_Messages->Size(); ++i) {
        ChatMessage *message = m_Messages->At(i);
        if (message->Lifetime() > 0)
            message->setLifetime(message->Lifetime() - 1);
    }
}

void ChatService::SendMessage(const QString &text)
{
    if (m_ActiveChatId == 0) {
        Q_EMIT SendMessageFailed(Resources::Error::GameNotSelected());
        return;
    }
    // The id is passed along, so a change of chat during the wait does not redirect the message.
    Platform::FireAndForget(SendMessageAsync(m_ActiveChatId, text));
}

// The text is taken by value because the coroutine frame lives on after the caller's string may be
// gone.
QCoro::Task<> ChatService::SendMessageAsync(qint64 chatId, QString text)
{
    QPointer<ChatService> self(this);
    SendChatMessageRequestContract request;
    request.ChatId = chatId;
    request.Message = text;
    const auto answer = co_await ChatClient::Instance()->SendMessage(request);
    if (!self)
        co_return;
    const bool bad =
        ApiHelper::HandleBadResponse(answer, [this](const QString &error) { Q_EMIT SendMessageFailed(error); });
    if (bad)
        co_return;
    // A slot connected to this signal may delete the service, hence the second check of the
    // pointer before Update.
    Q_EMIT MessageSent();
    if (self)
        Update();
}

void ChatService::MarkAsRead(qint64 messageId)
{
    if (m_ActiveChatId == 0) {
        Q_EMIT MarkMessageAsReadFailed(Resources::Error::GameNotSelected());
        return;
    }
    Platform::FireAndForget(MarkAsReadAsync(m_ActiveChatId, messageId));
}

QCoro::Task<> ChatService::MarkAsReadAsync(qint64 chatId, qint64 messageId)
{
    QPointer<ChatService> self(this);
    MarkAsReadChatMessageRequestContract request;
    request.ChatId = chatId;
    request.MessageId = messageId;
    const auto answer = co_await ChatClient::Instance()->MarkAsRead(request);
    if (!self)
        co_return;
    const bool bad = ApiHelper::HandleBadResponse(answer,
                                                  [this](const QString &error) { Q_EMIT MarkMessageAsReadFailed(error); });
    if (bad)
        co_return;
    // The record in the list is not touched here; a changed status can only come with the reload
    // that follows.
    Q_EMIT MessageMarkedAsRead(messageId);
    if (self)
        Update();
}

} // namespace Kelvane::Client::Model
