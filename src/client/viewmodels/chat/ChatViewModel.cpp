/*
 * Connects a chat panel with the chat service: it turns the service's messages and fast answers
 * into rows for QML and forwards sends, read marks and reloads. A typed text and a fast answer
 * both end in Send, which holds one flag until the service reports the message sent or failed. The
 * service's signals come back through the Chat_ and Messages_ handlers, which lower the flag,
 * empty the box or announce new rows. Without a service the rows are empty and the requests do
 * nothing.
 */
#include "client/viewmodels/chat/ChatViewModel.h"

#include "client/model/AppModel.h"
#include "client/model/ChatService.h"
#include "client/model/data/ChatMessage.h"
#include "client/services/NavigationFrame.h"
#include "client/composition/App.h"
#include "utils/logging/Log.h"
#include "utils/logging/model/ActionLogMessage.h"

#include <QVariantMap>

namespace Kelvane::Client::ViewModels::Chat {

using namespace Kelvane::Utils::Logging;
using Model::ChatService;
using Model::Data::ChatMessage;

namespace {
const QString ViewName = QStringLiteral("ChatPanel");

// Null when there is no application model yet. The view model is then built without a service, and
// its methods test for that.
ChatService *SessionChat()
{
    return App::Model() ? App::Model()->Chat() : nullptr;
}
} // namespace

ChatViewModel::ChatViewModel(QObject *parent)
    : ChatViewModel(SessionChat(), parent)
{
}

ChatViewModel::ChatViewModel(ChatService *chat, QObject *parent)
    : BaseDataModel(parent)
    , m_chat(chat)
{
    m_SendMessageCommand = new Commands::RelayCommand<>([this] { SendMessage(); }, {}, this);
    m_SendFastMessageCommand = new Commands::RelayCommand<QString>([this](const QString &text) { SendFastMessage(text); }, {}, this);
    m_MarkAsReadCommand = new Commands::RelayCommand<ChatMessage *>(
        [this](ChatMessage *message) { MarkAsReadedMessage(message->ID()); }, {}, this);
    m_RefreshCommand = new Commands::RelayCommand<>([this] { Refresh(); }, {}, this);

    if (m_chat) {
        m_subscriptions << connect(m_chat, &ChatService::MessageSent, this, &ChatViewModel::Chat_MessageSent);
        m_subscriptions << connect(m_chat, &ChatService::SendMessageFailed, this, &ChatViewModel::Chat_SendMessageFailed);
        m_subscriptions << connect(m_chat->Messages(), &Model::Data::RecordListModel::Changed, this,
                                   &ChatViewModel::Messages_CollectionChanged);
    }
    KLOG_TRACE(LogHelper::Loggers().APP)
        .Property(LogHelper::Properties().ACTION, Kelvane::Utils::Logging::Model::ActionLogMessage{Kelvane::Utils::Logging::Model::ActionType::NavigatedTo, ViewName, {}, {}})
        .Write();
    // Runs after the connections are made, so a change of the messages that the load brings
    // reaches MessageModels.
    if (m_chat)
        m_chat->Update();
}

ChatViewModel::~ChatViewModel()
{
    // Inside a destructor the call stays with this class's Destroy. If the panel has called it
    // before, the list of connections is empty and the loop does nothing.
    Destroy();
}

void ChatViewModel::setNewMessageText(const QString &value)
{
    Set(m_NewMessageText, value, "NewMessageText");
    // The validity is worked out from the text and has no setter, so it is announced here with
    // each assignment.
    Notify("IsNewMessageValid");
}

bool ChatViewModel::IsNewMessageValid() const
{
    return !m_NewMessageText.trimmed().isEmpty();
}

QVariantList ChatViewModel::MessageModels() const
{
    QVariantList rows;
    if (!m_chat)
        return rows;
    const auto *messages = m_chat->Messages();
    for (int i = 0; i < messages->Size(); ++i) {
        // The message and the command are put in as plain QObject pointers, the form in which QML
        // can use them out of a map. The rows keep the order of the service's list.
        rows.append(QVariantMap{{QStringLiteral("Message"), QVariant::fromValue(static_cast<QObject *>(messages->At(i)))},
                                {QStringLiteral("MarkAsReadCommand"), QVariant::fromValue(static_cast<QObject *>(m_MarkAsReadCommand))}});
    }
    return rows;
}

QVariantList ChatViewModel::FastAnswers() const
{
    QVariantList rows;
    if (!m_chat)
        return rows;
    for (const QString &answer : m_chat->FastAnswers()) {
        rows.append(QVariantMap{{QStringLiteral("Message"), answer},
                                {QStringLiteral("SendCommand"), QVariant::fromValue(static_cast<QObject *>(m_SendFastMessageCommand))}});
    }
    return rows;
}

void ChatViewModel::SendMessage()
{
    // The ends are trimmed before sending: "  hello " goes out as "hello", and a text of blanks
    // alone is dropped.
    const QString text = m_NewMessageText.trimmed();
    if (text.isEmpty())
        return;
    // The text stays in the box until the service confirms it.
    Send(text);
}

void ChatViewModel::SendFastMessage(const QString &message)
{
    // A fast answer goes out as given, without trimming or the empty check of SendMessage.
    Send(message);
}

void ChatViewModel::Send(const QString &text)
{
    // A second press while the first message is on its way would send it twice.
    if (!m_chat || m_isSending)
        return;
    // Raised before the call, so an answer that arrives during SendMessage lowers it afterwards
    // and not before. The other order would leave the flag up and block further sends.
    m_isSending = true;
    m_chat->SendMessage(text);
}

void ChatViewModel::MarkAsReadedMessage(qint64 id)
{
    if (m_chat)
        m_chat->MarkAsRead(id);
}

void ChatViewModel::Refresh()
{
    if (m_chat)
        m_chat->Update();
}

void ChatViewModel::Destroy()
{
    for (const auto &subscription : std::as_const(m_subscriptions))
        disconnect(subscription);
    m_subscriptions.clear();
}

void ChatViewModel::Chat_MessageSent()
{
    m_isSending = false;
    setNewMessageText(QStringLiteral(""));
}

void ChatViewModel::Chat_SendMessageFailed()
{
    // The text stays for another try.
    m_isSending = false;
}

void ChatViewModel::Messages_CollectionChanged()
{
    Notify("MessageModels");
}

} // namespace Kelvane::Client::ViewModels::Chat
