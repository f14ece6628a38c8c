/*
 * Maps verb and path pairs under _control to small handlers that read or change the server's state
 * and answer in JSON. The constructor fills the table once; after that, answer() only looks
 * requests up in it. The handlers reach the journal, faults, posts, index and clock through the
 * one server reference and capture this, so the server must outlive the object and the object must
 * stay at its address. Handlers that take input check it before they change anything, so a refused
 * request leaves the state as it was.
 */
#include "ControlRoutes.h"

#include "core/JsonBody.h"
#include "core/StandinServer.h"

#include <QJsonDocument>

namespace Standin {

namespace {
StandinReply json(const QJsonObject &o)
{
    StandinReply r;
    r.body = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return r;
}

StandinReply done()
{
    return json(QJsonObject{{QStringLiteral("ok"), true}});
}

// The ok flag separates a real object from the rest: text that does not parse and a valid array
// such as [1] both give false together with an empty object. Callers must test the flag and not
// the object, because a valid {} is empty too.
QJsonObject bodyObject(const QByteArray &body, bool *ok)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &err);
    *ok = err.error == QJsonParseError::NoError && doc.isObject();
    return doc.object();
}
} // namespace

ControlRoutes::ControlRoutes(StandinServer &server)
    : m_server(server)
{
    const QString get = QStringLiteral("GET"), post = QStringLiteral("POST"), del = QStringLiteral("DELETE");
    m_table.add(get, QStringLiteral("_control/journal"), [this](const StandinRequest &r, const PathIds &) {
        // Journal numbers start at 1 and toJson gives only the entries above this value, so 0
        // returns all that is kept and 7 starts at entry 8. A test can pass the last number it saw
        // to get just what came later.
        qint64 since = 0;
        if (r.query.hasQueryItem(QStringLiteral("since"))) {
            // A value that is present but not an integer is refused; reading it as 0 would quietly
            // return the whole journal.
            const auto v = queryInt(r.query, QStringLiteral("since"));
            if (!v)
                return StandinReply::badRequest(QStringLiteral("\"since\" must be an integer"));
            since = *v;
        }
        return json(QJsonObject{{QStringLiteral("entries"), m_server.journal().toJson(since)}});
    });
    m_table.add(del, QStringLiteral("_control/journal"), [this](const StandinRequest &, const PathIds &) {
        m_server.journal().clear();
        return done();
    });
    m_table.add(post, QStringLiteral("_control/reset"), [this](const StandinRequest &, const PathIds &) {
        m_server.resetToSeed();
        return done();
    });
    m_table.add(get, QStringLiteral("_control/faults"), [this](const StandinRequest &, const PathIds &) {
        return json(QJsonObject{{QStringLiteral("faults"), m_server.faults().toJson()}});
    });
    m_table.add(post, QStringLiteral("_control/faults"), [this](const StandinRequest &r, const PathIds &) {
        bool ok = false;
        const QJsonObject o = bodyObject(r.body, &ok);
        if (!ok)
            return StandinReply::badRequest(QStringLiteral("the body is not a JSON object"));
        QString why;
        // The form is read completely before anything is added, and the reason that fromJson
        // leaves in why becomes the text of the refusal.
        const auto fault = FaultInjector::fromJson(o, &why);
        if (!fault)
            return StandinReply::badRequest(why);
        m_server.faults().add(*fault);
        return done();
    });
    m_table.add(del, QStringLiteral("_control/faults"), [this](const StandinRequest &, const PathIds &) {
        m_server.faults().clear();
        return done();
    });
    m_table.add(post, QStringLiteral("_control/chat"), [this](const StandinRequest &r, const PathIds &) { return addChatMessage(r); });
    m_table.add(get, QStringLiteral("_control/bulk"), [this](const StandinRequest &, const PathIds &) {
        return json(QJsonObject{{QStringLiteral("posts"), m_server.bulkPosts().toJson()}});
    });
    m_table.add(del, QStringLiteral("_control/bulk"), [this](const StandinRequest &, const PathIds &) {
        m_server.bulkPosts().clear();
        // Posts and documents are separate stores. Clearing both lets a later "create" of an id
        // used before succeed again, where a leftover document would make it end in 409.
        m_server.searchIndex().clear();
        return done();
    });
    m_table.add(get, QStringLiteral("_control/bulk/documents"), [this](const StandinRequest &, const PathIds &) {
        return json(QJsonObject{{QStringLiteral("documents"), m_server.searchIndex().toJson()}});
    });
    m_table.add(get, QStringLiteral("_control/reports"), [this](const StandinRequest &, const PathIds &) {
        return json(QJsonObject{{QStringLiteral("reports"), m_server.errorReports().toJson()}});
    });
    m_table.add(del, QStringLiteral("_control/reports"), [this](const StandinRequest &, const PathIds &) {
        m_server.errorReports().clear();
        return done();
    });
    m_table.add(get, QStringLiteral("_control/clock"), [this](const StandinRequest &, const PathIds &) {
        return json(QJsonObject{{QStringLiteral("nowMs"), m_server.clock().nowMs()},
                                {QStringLiteral("offsetMs"), m_server.clock().offsetMs()}});
    });
    m_table.add(post, QStringLiteral("_control/clock"), [this](const StandinRequest &r, const PathIds &) { return setClock(r); });
    m_table.add(post, QStringLiteral("_control/search-auth"), [this](const StandinRequest &r, const PathIds &) {
        JsonBody body = JsonBody::parseObject(r.body);
        const QString login = body.text(QStringLiteral("login"));
        const QString password = body.text(QStringLiteral("password"));
        // Asked once after both reads, so a single check covers the parse and the two fields, and
        // the credentials change together or not at all.
        if (!body.isValid())
            return StandinReply::badRequest(body.error());
        m_server.setSearchCredentials(login, password);
        return done();
    });
}

StandinReply ControlRoutes::answer(const StandinRequest &request)
{
    if (auto reply = m_table.dispatch(request))
        return *reply;
    return StandinReply::notFound();
}

// Reads the fields, turns logins into ids, checks the result as a whole, then stores and renders
// the message. A login wins over a numeric id: with "sender" naming the operator of id 3 and
// "senderId" 5, the message comes from 3.
StandinReply ControlRoutes::addChatMessage(const StandinRequest &request)
{
    JsonBody body = JsonBody::parseObject(request.body);
    ChatMessageRecord m;
    m.chatId = body.int64(QStringLiteral("xchatId"));
    m.text = body.text(QStringLiteral("msg"));
    m.lifetimeSeconds = body.int32(QStringLiteral("lifeTime"), 60);
    m.status = body.int32(QStringLiteral("status"), 0);
    const QString sender = body.text(QStringLiteral("sender"));
    const QString to = body.text(QStringLiteral("to"));
    qint32 senderId = body.int32(QStringLiteral("senderId"));
    qint32 toId = body.int32(QStringLiteral("operatorId"));
    // Comes before the lookups, so that a malformed body is reported as such and not as an unknown
    // operator.
    if (!body.isValid())
        return StandinReply::badRequest(body.error());
    const LeagueStore &store = m_server.store();
    if (!sender.isEmpty()) {
        const OperatorRecord *op = store.operatorByLogin(sender);
        if (!op)
            return StandinReply::badRequest(QStringLiteral("no operator \"%1\"").arg(sender));
        senderId = op->id;
    }
    if (!to.isEmpty()) {
        const OperatorRecord *op = store.operatorByLogin(to);
        if (!op)
            return StandinReply::badRequest(QStringLiteral("no operator \"%1\"").arg(to));
        toId = op->id;
    }
    // The ids can be checked only here, because a login may have filled them just above. An id of
    // 0 or below counts as not given, while a lifetime of 0 is accepted and only a negative one is
    // refused.
    if (m.chatId <= 0 || m.text.isEmpty() || senderId <= 0 || toId <= 0 || m.lifetimeSeconds < 0)
        return StandinReply::badRequest(
            QStringLiteral("needs \"xchatId\" > 0, \"msg\", a sender (\"sender\" or \"senderId\") and an addressee (\"to\" or \"operatorId\")"));
    m.senderId = senderId;
    m.operatorId = toId;
    // The same request time goes into the record and into messageJson below, so both work from one
    // moment and not from two readings of the clock.
    m.createdMs = request.nowMs;
    const ChatMessageRecord &stored = m_server.store().addMessage(m);
    return json(LeagueStore::messageJson(stored, request.nowMs));
}

// "offsetMs" sets the offset outright and "advanceMs" adds to the current one. At an offset of
// 60000, an advance of 5000 gives 65000, while an "offsetMs" of 5000 is refused because it lies
// behind.
StandinReply ControlRoutes::setClock(const StandinRequest &request)
{
    JsonBody body = JsonBody::parseObject(request.body);
    // Presence is kept apart from the value, so that an explicit 0 still counts as given.
    const bool hasOffset = body.has(QStringLiteral("offsetMs"));
    const bool hasAdvance = body.has(QStringLiteral("advanceMs"));
    const qint64 offset = body.int64(QStringLiteral("offsetMs"));
    const qint64 advance = body.int64(QStringLiteral("advanceMs"));
    if (!body.isValid())
        return StandinReply::badRequest(body.error());
    // The flags are equal when both fields are given or neither is, and both cases are refused.
    if (hasOffset == hasAdvance)
        return StandinReply::badRequest(QStringLiteral("give either \"offsetMs\" or \"advanceMs\""));
    // This is 31,622,400,000 ms, more than 32 bits can hold, so the LL suffix is needed to make
    // the whole product 64-bit.
    constexpr qint64 kYearMs = 366LL * 24 * 3600 * 1000;
    const qint64 next = hasOffset ? offset : m_server.clock().offsetMs() + advance;
    if (next > kYearMs)
        return StandinReply::badRequest(QStringLiteral("the offset must stay within a year"));
    // The game engines count elapsed time; a clock that goes back would run their clocks backwards.
    if (next < m_server.clock().offsetMs())
        return StandinReply::badRequest(QStringLiteral("the clock only moves forward (reset goes back to the start)"));
    // The offset must change before advanceAll runs, so that what it advances sees the new time.
    // An unchanged offset passes the checks and gets here too.
    m_server.clock().setOffsetMs(next);
    m_server.advanceAll();
    return json(QJsonObject{{QStringLiteral("nowMs"), m_server.clock().nowMs()}, {QStringLiteral("offsetMs"), next}});
}

} // namespace Standin
