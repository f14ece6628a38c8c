#include "ChatRoutes.h"

#include "core/JsonBody.h"
#include "store/LeagueStore.h"

namespace Standin {

namespace {
constexpr int kErrorInAction = 4;
constexpr int kMaxMessageLength = 4000;
} // namespace

ChatRoutes::ChatRoutes(LeagueStore &store)
    : m_store(store)
{
    m_table.add(QStringLiteral("GET"), QStringLiteral("xchat/update"), [this](const StandinRequest &r, const PathIds &) { return update(r); });
    m_table.add(QStringLiteral("POST"), QStringLiteral("xchat/send"), [this](const StandinRequest &r, const PathIds &) { return send(r); });
    m_table.add(QStringLiteral("POST"), QStringLiteral("xchat/markasread"),
                [this](const StandinRequest &r, const PathIds &) { return markAsRead(r); });
}

std::optional<StandinReply> ChatRoutes::handle(const StandinRequest &request)
{
    return m_table.dispatch(request);
}

StandinReply ChatRoutes::update(const StandinRequest &request)
{
    QJsonArray out;
    for (const ChatMessageRecord &m : m_store.messagesFor(static_cast<qint32>(request.operatorId)))
        out.append(LeagueStore::messageJson(m, request.nowMs));
    return StandinReply::ok(out);
}

StandinReply ChatRoutes::send(const StandinRequest &request)
{
    JsonBody body = JsonBody::parseObject(request.body);
    const bool hasChat = body.has(QStringLiteral("xchatId"));
    const qint64 chatId = body.int64(QStringLiteral("xchatId"));
    const QString text = body.text(QStringLiteral("msg"));
    if (!body.isValid())
        return StandinReply::badRequest(body.error());
    if (!hasChat)
        return StandinReply::badRequest(QStringLiteral("the body needs \"xchatId\""));
    if (chatId <= 0)
        return StandinReply::refused(kErrorInAction, QStringLiteral("No chat %1").arg(chatId));
    if (text.trimmed().isEmpty())
        return StandinReply::refused(kErrorInAction, QStringLiteral("The message is empty"));
    if (text.size() > kMaxMessageLength)
        return StandinReply::refused(kErrorInAction, QStringLiteral("The message is too long"));
    ChatMessageRecord m;
    m.chatId = chatId;
    m.text = text;
    m.lifetimeSeconds = kSentLifetimeSeconds;
    m.senderId = static_cast<qint32>(request.operatorId);
    m.operatorId = static_cast<qint32>(request.operatorId);
    m.createdMs = request.nowMs;
    const ChatMessageRecord &stored = m_store.addMessage(m);
    return StandinReply::ok(QString::number(stored.id));
}

StandinReply ChatRoutes::markAsRead(const StandinRequest &request)
{
    JsonBody body = JsonBody::parseObject(request.body);
    const bool complete = body.has(QStringLiteral("xchatId")) && body.has(QStringLiteral("msgId"));
    const qint64 chatId = body.int64(QStringLiteral("xchatId"));
    const qint64 messageId = body.int64(QStringLiteral("msgId"));
    if (!body.isValid())
        return StandinReply::badRequest(body.error());
    if (!complete)
        return StandinReply::badRequest(QStringLiteral("the body needs \"xchatId\" and \"msgId\""));
    // The panel sends its active chat, which need not be the message's own: update hands out the
    // operator's messages of every chat, so the message is found among those.
    ChatMessageRecord *m = m_store.messageOf(static_cast<qint32>(request.operatorId), messageId);
    if (!m)
        return StandinReply::refused(kErrorInAction, QStringLiteral("Message %1 not found in chat %2").arg(messageId).arg(chatId));
    m->status = 1;
    return StandinReply::ok(QStringLiteral("OK"));
}

} // namespace Standin
