#pragma once

#include "client/model/data/ChatMessage.h"
#include "client/model/data/RecordListModel.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>

namespace Kelvane::Platform {
class DispatcherTimer;
}

namespace Kelvane::Client::Model {

// The chat of the managed game: reloads every 3 seconds and counts message lifetimes down every
// second while a chat is active; sends and marks messages as read. Each reload, send and mark
// ends in one success or one failure event.
class ChatService : public QObject
{
    Q_OBJECT

public:
    using MessageList = Data::RecordList<Data::ChatMessage>;

    explicit ChatService(QObject *parent = nullptr);
    ~ChatService() override;

    [[nodiscard]] qint64 ActiveChatId() const { return m_ActiveChatId; }
    // Merged in place by id, so that bound items keep their identity.
    [[nodiscard]] MessageList *Messages() const { return m_Messages; }
    [[nodiscard]] bool IsChatAvailable() const { return m_ActiveChatId != 0; }
    [[nodiscard]] bool IsUpdatesEnabled() const;
    // Messages from others that are not read yet.
    [[nodiscard]] int UnreadMessagesCount() const;
    [[nodiscard]] QStringList FastAnswers() const { return {QStringLiteral("OK")}; }

    // A positive id starts the timers (the first reload comes with the first tick), 0 stops
    // them; a negative id is only stored.
    void UpdateChatID(qint64 id);
    // Reloads now.
    void Update();
    // Without an active chat nothing is sent and SendMessageFailed is raised.
    void SendMessage(const QString &text);
    void MarkAsRead(qint64 messageId);

Q_SIGNALS:
    void Updated();
    void UpdateFailed(const QString &error);
    void MessageSent();
    void SendMessageFailed(const QString &error);
    void MessageMarkedAsRead(qint64 messageId);
    void MarkMessageAsReadFailed(const QString &error);

private:
    QCoro::Task<> ReloadAsync();
    QCoro::Task<> SendMessageAsync(qint64 chatId, QString text);
    QCoro::Task<> MarkAsReadAsync(qint64 chatId, qint64 messageId);
    void CountLifetimesDown();

    qint64 m_ActiveChatId = 0;
    MessageList *m_Messages = nullptr;
    Platform::DispatcherTimer *m_reloadTimer = nullptr;
    Platform::DispatcherTimer *m_lifetimeTimer = nullptr;
    // Reloads may overlap; an answer older than one already merged is dropped.
    int m_reloadIssued = 0;
    int m_reloadMerged = 0;
};

} // namespace Kelvane::Client::Model
