#pragma once

#include "client/commands/RelayCommand.h"
#include "client/model/BaseDataModel.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantList>

namespace Kelvane::Client::Model {
class ChatService;
}
namespace Kelvane::Client::Model::Data {
class ChatMessage;
}

namespace Kelvane::Client::ViewModels::Chat {

// The chat panel's view of the managed game's chat: the service's messages as rows, the text being
// typed, and sending, fast answers and marking read, all forwarded to the one chat service. Lives
// as long as its panel; a message id never leaves C++ (the row hands back its message).
class ChatViewModel : public Model::BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY_DECL(QString, NewMessageText)
    KELVANE_READONLY_PROPERTY(bool, IsNewMessageValid)
    // Rows {Message, MarkAsReadCommand}, built anew on every read.
    KELVANE_READONLY_PROPERTY(QVariantList, MessageModels)
    // Rows {Message, SendCommand}, built anew on every read.
    KELVANE_READONLY_PROPERTY(QVariantList, FastAnswers)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *SendMessageCommand READ SendMessageCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *SendFastMessageCommand READ SendFastMessageCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *MarkAsReadCommand READ MarkAsReadCommand CONSTANT)
    Q_PROPERTY(Kelvane::Client::Commands::ICommand *RefreshCommand READ RefreshCommand CONSTANT)

public:
    // Over the session's chat service.
    explicit ChatViewModel(QObject *parent = nullptr);
    explicit ChatViewModel(Model::ChatService *chat, QObject *parent = nullptr);
    ~ChatViewModel() override;

    [[nodiscard]] QString NewMessageText() const { return m_NewMessageText; }
    void setNewMessageText(const QString &value);
    [[nodiscard]] bool IsNewMessageValid() const;
    [[nodiscard]] QVariantList MessageModels() const;
    [[nodiscard]] QVariantList FastAnswers() const;
    [[nodiscard]] Commands::ICommand *SendMessageCommand() const { return m_SendMessageCommand; }
    [[nodiscard]] Commands::ICommand *SendFastMessageCommand() const { return m_SendFastMessageCommand; }
    // Takes the row's message.
    [[nodiscard]] Commands::ICommand *MarkAsReadCommand() const { return m_MarkAsReadCommand; }
    [[nodiscard]] Commands::ICommand *RefreshCommand() const { return m_RefreshCommand; }
    // A send (typed or fast answer) is on its way: further sends are ignored until it ends.
    [[nodiscard]] bool IsSending() const { return m_isSending; }

    Q_INVOKABLE void SendMessage();
    void SendFastMessage(const QString &message);
    void MarkAsReadedMessage(qint64 id);
    void Refresh();
    Q_INVOKABLE void Destroy() override;

    void Chat_MessageSent();
    void Chat_SendMessageFailed();
    void Messages_CollectionChanged();

private:
    void Send(const QString &text);

    QPointer<Model::ChatService> m_chat;
    QList<QMetaObject::Connection> m_subscriptions;
    QString m_NewMessageText = QStringLiteral("");
    bool m_isSending = false;
    Commands::RelayCommand<> *m_SendMessageCommand = nullptr;
    Commands::RelayCommand<QString> *m_SendFastMessageCommand = nullptr;
    Commands::RelayCommand<Model::Data::ChatMessage *> *m_MarkAsReadCommand = nullptr;
    Commands::RelayCommand<> *m_RefreshCommand = nullptr;
};

} // namespace Kelvane::Client::ViewModels::Chat
