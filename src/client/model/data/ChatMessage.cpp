/*
 * Turns chat answers into message records and tells which of them the signed-in user sent. Mapper
 * creates a record and fills it through Updater, and Comparer matches two records by ID alone,
 * whatever their text or status.
 */
#include "client/model/data/ChatMessage.h"

#include "client/model/SessionContext.h"

namespace Kelvane::Client::Model::Data {

ChatMessage::ChatMessage(QObject *parent)
    : BaseDataModel(parent)
{
    ChatMessage::Reset();
}

void ChatMessage::setStatus(int value)
{
    Set(m_Status, value, "Status");
    Notify("IsReaded");
}

void ChatMessage::setSentTo(int value)
{
    Set(m_SentTo, value, "SentTo");
    Notify("IsOutgoing");
    Notify("IsIncoming");
}

bool ChatMessage::IsOutgoing() const
{
    return Sender() == SessionContext::SignedInUserID();
}

bool ChatMessage::IsIncoming() const
{
    return !IsOutgoing();
}

void ChatMessage::Reset()
{
    setID(0);
    setChatId(0);
    setMessage(QStringLiteral(""));
    setLifetime(0);
    setStatus(0);
    setSender(0);
    setSentTo(0);
    setSentAt(QDateTime::currentDateTime());
}

ChatMessage *ChatMessage::Mapper(const Contract *contract)
{
    // Created without a parent, so the caller has to take ownership; a null contract leaves it in
    // its reset state.
    auto *message = new ChatMessage();
    Updater(message, contract);
    return message;
}

void ChatMessage::Updater(ChatMessage *record, const Contract *source)
{
    if (!record || !source)
        return;
    record->setID(source->Id);
    record->setChatId(source->ChatId);
    record->setMessage(source->Message);
    record->setLifetime(source->Lifetime);
    record->setStatus(source->Status);
    // The sender must be set before SentTo: setSentTo announces the direction flags, and these are
    // computed from the sender.
    record->setSender(source->Sender);
    record->setSentTo(source->SentTo);
    record->setSentAt(source->SentAt);
}

bool ChatMessage::Comparer(const ChatMessage *a, const ChatMessage *b)
{
    // A null on either side is no match, not even against another null.
    return a && b && a->ID() == b->ID();
}

} // namespace Kelvane::Client::Model::Data
