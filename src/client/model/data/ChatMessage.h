/*
 * Holds one chat message as bindable properties, with its direction and read state computed on
 * demand from the sender and the status. The static functions create, refresh and match records,
 * so a merge can keep an existing object while its fields change.
 */
#pragma once

#include "api/datacontract/response/ChatMessageContract.h"
#include "client/model/BaseDataModel.h"

#include <QDateTime>

namespace Kelvane::Client::Model::Data {

// One message of a game's chat; Lifetime is counted down by the chat service.
class ChatMessage : public BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY(qint64, ID, 0)
    KELVANE_PROPERTY(qint64, ChatId, 0)
    KELVANE_PROPERTY(QString, Message)
    KELVANE_PROPERTY(int, Lifetime, 0)
    KELVANE_PROPERTY_DECL(int, Status)
    KELVANE_PROPERTY(int, Sender, 0)
    KELVANE_PROPERTY_DECL(int, SentTo)
    KELVANE_PROPERTY(QDateTime, SentAt)
    KELVANE_READONLY_PROPERTY(bool, IsOutgoing)
    KELVANE_READONLY_PROPERTY(bool, IsIncoming)
    KELVANE_READONLY_PROPERTY(bool, IsReaded)

public:
    using Contract = Api::DataContract::Response::ChatMessageContract;

    explicit ChatMessage(QObject *parent = nullptr);

    [[nodiscard]] int Status() const { return m_Status; }
    // Announces IsReaded too, whether or not the value differs from the old one.
    void setStatus(int value);
    [[nodiscard]] int SentTo() const { return m_SentTo; }
    void setSentTo(int value);
    // Against the signed-in user's ID.
    [[nodiscard]] bool IsOutgoing() const;
    // Exactly the negation of IsOutgoing; SentTo plays no part in it.
    [[nodiscard]] bool IsIncoming() const;
    [[nodiscard]] bool IsReaded() const { return m_Status == 1; }

    // Sets SentAt to the present moment, not to an empty date.
    void Reset() override;

    // The chat merge's three functions.
    [[nodiscard]] static ChatMessage *Mapper(const Contract *contract);
    // Does nothing when either argument is null.
    static void Updater(ChatMessage *record, const Contract *source);
    [[nodiscard]] static bool Comparer(const ChatMessage *a, const ChatMessage *b);

private:
    int m_Status = 0;
    int m_SentTo = 0;
};

} // namespace Kelvane::Client::Model::Data
