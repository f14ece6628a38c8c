/*
 * Takes each HTTP request through one pipeline and sends the result. handleRequest() copies the
 * request into a RawRequest, answer() journals it and applies an injected fault, and
 * serviceAnswer() checks the token and asks the handlers in turn. The Outcome then says what to
 * send, how late and how completely. Handlers share one store and one clock, and a timer moves
 * their state on between requests. Since answer() needs no socket, it can be called directly
 * without the network.
 */
#include "StandinServer.h"

#include "control/ControlRoutes.h"
#include "routes/AccountRoutes.h"
#include "routes/ChampionshipRoutes.h"
#include "routes/ChatRoutes.h"
#include "routes/ScheduleRoutes.h"
#include "routes/TeamRoutes.h"

#include "games/GameRouter.h"

#include <QHttpServerRequest>
#include <QJsonDocument>
#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>

namespace Standin {

namespace {
QString methodName(QHttpServerRequest::Method m)
{
    switch (m) {
    case QHttpServerRequest::Method::Get: return QStringLiteral("GET");
    case QHttpServerRequest::Method::Put: return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete: return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Post: return QStringLiteral("POST");
    case QHttpServerRequest::Method::Head: return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options: return QStringLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch: return QStringLiteral("PATCH");
    case QHttpServerRequest::Method::Connect: return QStringLiteral("CONNECT");
    case QHttpServerRequest::Method::Trace: return QStringLiteral("TRACE");
    default: return QStringLiteral("UNKNOWN");
    }
}

StandinReply plain(int status, const QByteArray &text)
{
    StandinReply r;
    r.httpStatus = status;
    r.contentType = QByteArrayLiteral("text/plain; charset=utf-8");
    r.body = text;
    return r;
}

// Header names are compared without regard to case and the first match wins. A missing header and
// an empty one both give an empty value.
QByteArray headerValue(const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &name)
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

void writeReply(QHttpServerResponder &responder, const StandinReply &reply)
{
    // The cast lets through any number, including an injected status that the enum does not name.
    const auto status = static_cast<QHttpServerResponder::StatusCode>(reply.httpStatus);
    responder.write(reply.body, reply.contentType, status);
}
} // namespace

StandinServer::StandinServer(const QJsonObject &seed, QObject *parent)
    : StandinServer(seed, StandinClock(), parent)
{
}

StandinServer::StandinServer(const QJsonObject &seed, StandinClock clock, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_seed(seed)
    , m_clock(std::move(clock))
{
    // A seed that fails to load does not stop construction; the reason stays in m_seedError for
    // the owner to check.
    m_seedError = m_store.load(m_seed, m_clock.nowMs());
    buildHandlers();
    m_control = std::make_unique<ControlRoutes>(*this);
    m_advanceTimer.setInterval(kAdvanceIntervalMs);
    connect(&m_advanceTimer, &QTimer::timeout, this, &StandinServer::advanceAll);
    m_advanceTimer.start();
}

// Defined here, where ControlRoutes is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
StandinServer::~StandinServer() = default;

// The order of the handlers is the order in which serviceAnswer() asks them, so an earlier one
// wins when two know the same route.
void StandinServer::buildHandlers()
{
    m_handlers.clear();
    m_games = nullptr;
    m_handlers.push_back(std::make_unique<AccountRoutes>(m_store, m_tokens));
    m_handlers.push_back(std::make_unique<TeamRoutes>(m_store));
    m_handlers.push_back(std::make_unique<ChampionshipRoutes>(m_store));
    m_handlers.push_back(std::make_unique<ScheduleRoutes>(m_store));
    m_handlers.push_back(std::make_unique<ChatRoutes>(m_store));
    auto games = std::make_unique<GameRouter>(m_seed);
    games->setStore(&m_store);
    // m_handlers owns the router; m_games only points into it so that resetToSeed() can reach it.
    // That is why it is cleared together with the list above.
    m_games = games.get();
    m_handlers.push_back(std::move(games));
}

quint16 StandinServer::start(const QHostAddress &address, quint16 port)
{
    const quint16 bound = listen(address, port);
    // On failure m_baseUrl keeps its former value. With port 0 the URL gets the port that was
    // really bound.
    if (bound != 0) {
        QUrl url;
        url.setScheme(m_tls ? QStringLiteral("https") : QStringLiteral("http"));
        url.setHost(address.toString());
        url.setPort(bound);
        url.setPath(QStringLiteral("/"));
        m_baseUrl = url;
    }
    return bound;
}

void StandinServer::useTls(const QSslCertificate &certificate, const QSslKey &key)
{
    sslSetup(certificate, key);
    // start() reads this flag to choose the scheme of the base URL.
    m_tls = true;
}

void StandinServer::setSearchCredentials(const QString &login, const QString &password)
{
    m_searchLogin = login;
    m_searchPassword = password;
}

// The handlers stay the same objects: those built on m_store see the reloaded data through their
// reference, and the game router is reset by itself. Tokens and search credentials are not touched
// here.
void StandinServer::resetToSeed()
{
    m_store.load(m_seed, m_clock.nowMs());
    m_games->reset(m_seed);
    m_journal.clear();
    m_faults.clear();
    m_bulk.clear();
    m_searchIndex.clear();
    m_reports.clear();
    m_clock.setOffsetMs(0);
}

void StandinServer::advanceAll()
{
    // The time is read once so that all handlers move to the same moment.
    const qint64 now = m_clock.nowMs();
    for (auto &h : m_handlers)
        h->advance(now);
}

// An HTTP status in the fault wins over a body fault, and a body fault wins over the error code.
// The latter two go out with HTTP 200.
StandinReply StandinServer::faultAnswer(const FaultInjector::Fault &fault)
{
    if (fault.httpStatus != 0)
        return plain(fault.httpStatus, QByteArrayLiteral("injected failure"));
    switch (fault.body) {
    case FaultInjector::BodyFault::Malformed: {
        StandinReply r;
        // The text stops inside an object, so it reaches the client complete but cannot be parsed.
        r.body = QByteArrayLiteral("{\"Status\":\"OK\",\"Data\":{\"ID\":");
        return r;
    }
    case FaultInjector::BodyFault::Empty: {
        StandinReply r;
        r.body.clear();
        return r;
    }
    // Cut needs a real answer to shorten, so answer() deals with it at delivery.
    case FaultInjector::BodyFault::Cut:
    case FaultInjector::BodyFault::None:
        break;
    }
    return StandinReply::refused(fault.codeError.value_or(0), fault.errorText);
}

StandinServer::Outcome StandinServer::answer(const RawRequest &raw)
{
    StandinRequest request;
    request.method = raw.method;
    // Empty segments vanish: "/hockey//goal/" gives {"hockey", "goal"}.
    request.path = raw.url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    request.query = QUrlQuery(raw.url);
    request.body = raw.body;
    request.nowMs = m_clock.nowMs();
    request.store = &m_store;

    // Control calls branch off before the journal and the faults, so they neither appear in the
    // one nor use up the other.
    if (!request.path.isEmpty() && request.path.first() == QLatin1String("_control")) {
        // Listening on another address must not open the test controls to the network.
        if (!raw.peer.isLoopback())
            return Outcome{plain(403, QByteArrayLiteral("the control interface answers local requests only")), 0};
        return Outcome{m_control->answer(request), 0};
    }

    QString pathAndQuery = raw.url.path(QUrl::FullyEncoded);
    if (raw.url.hasQuery())
        pathAndQuery += QLatin1Char('?') + raw.url.query(QUrl::FullyEncoded);
    Journal::Entry entry;
    entry.atMs = request.nowMs;
    entry.method = raw.method;
    entry.pathAndQuery = pathAndQuery;
    entry.headers = raw.headers;
    // For routes that need no token, the journal gets the body only after maskedBody() has treated
    // it.
    entry.body = AccountRoutes::isOpenRoute(request) ? Journal::maskedBody(raw.body) : raw.body;
    // The entry is made before any fault applies, so dropped requests are recorded too; seq lets
    // the status be filled in later.
    const qint64 seq = m_journal.add(std::move(entry));

    Outcome out;
    const auto fault = m_faults.take(request.method, request.path.join(QLatin1Char('/')));
    if (fault) {
        out.delayMs = fault->delayMs;
        // No handler runs in this case, so the request changes nothing in the store. With
        // AfterRoute below, the handlers do their work and only the answer is lost.
        if (fault->drop == FaultInjector::DropFault::BeforeRoute) {
            out.delivery = Delivery::Drop;
            m_journal.setStatus(seq, 0, QString());
            return out;
        }
        // A replaced answer skips serviceAnswer() and with it the token check, but the delay set
        // above still applies.
        if (fault->replacesAnswer()) {
            out.reply = faultAnswer(*fault);
            m_journal.setStatus(seq, out.reply.httpStatus, QString());
            return out;
        }
    }

    // A fault that only delays, drops afterwards, cuts or refuses bulk items gets here, and the
    // request is answered normally first.
    if (fault)
        request.refusedBulkItems = fault->itemErrors;
    out.reply = serviceAnswer(request, raw);
    // A dropped answer is journalled with status 0: none left the stand-in.
    const bool dropped = fault && fault->drop == FaultInjector::DropFault::AfterRoute;
    if (dropped)
        out.delivery = Delivery::Drop;
    else if (fault && fault->body == FaultInjector::BodyFault::Cut)
        out.delivery = Delivery::Cut;
    // serviceAnswer() fills operatorLogin through its reference; it stays empty when no bearer
    // token was accepted.
    m_journal.setStatus(seq, dropped ? 0 : out.reply.httpStatus, request.operatorLogin);
    return out;
}

StandinReply StandinServer::bulkAnswer(const StandinRequest &request, const RawRequest &raw)
{
    if (request.method != QLatin1String("POST"))
        return plain(405, QByteArrayLiteral("method not allowed"));
    if (!m_searchLogin.isEmpty()) {
        // The whole header must match, including the case of "Basic": login "a" with password "b"
        // expects "Basic YTpi".
        const QByteArray expected = "Basic " + (m_searchLogin + QLatin1Char(':') + m_searchPassword).toUtf8().toBase64();
        if (headerValue(raw.headers, "authorization") != expected)
            return plain(401, QByteArrayLiteral("authentication required"));
    }
    QString pathAndQuery = raw.url.path();
    if (raw.url.hasQuery())
        pathAndQuery += QLatin1Char('?') + raw.url.query();
    // The raw post is kept whether or not the index accepts its items.
    m_bulk.add(request.nowMs, pathAndQuery, raw.headers, raw.body);
    StandinReply r;
    r.body = QJsonDocument(m_searchIndex.bulk(raw.body, request.refusedBulkItems)).toJson(QJsonDocument::Compact);
    return r;
}

StandinReply StandinServer::serviceAnswer(StandinRequest &request, const RawRequest &raw)
{
    // Handlers catch up before they are asked, so an answer does not lag behind by up to one timer
    // interval. The time is then read again, so that the request is stamped after that step.
    advanceAll();
    request.nowMs = m_clock.nowMs();

    // The last segment decides, so "/_bulk" and "/logs/_bulk" both match. This comes before the
    // bearer check because the bulk route has its own Basic check.
    if (!request.path.isEmpty() && request.path.last() == QLatin1String("_bulk"))
        return bulkAnswer(request, raw);
    // Reports are also taken before the bearer check, so they need no token.
    if (!request.path.isEmpty() && request.path.first() == QLatin1String("_reports")) {
        if (request.method != QLatin1String("POST"))
            return plain(405, QByteArrayLiteral("method not allowed"));
        QString pathAndQuery = raw.url.path();
        if (raw.url.hasQuery())
            pathAndQuery += QLatin1Char('?') + raw.url.query();
        m_reports.add(request.nowMs, pathAndQuery, raw.headers, raw.body);
        StandinReply r;
        r.body = QByteArrayLiteral("{\"accepted\":true}");
        return r;
    }

    if (!AccountRoutes::isOpenRoute(request)) {
        const QByteArray auth = headerValue(raw.headers, "authorization");
        std::optional<qint32> op;
        // "Bearer " has 7 characters; the size test makes first(7) valid and ensures that
        // something follows. The scheme may be in any letter case, but the token is passed on as
        // sent.
        if (auth.size() > 7 && auth.first(7).compare("Bearer ", Qt::CaseInsensitive) == 0)
            op = m_tokens.operatorOf(QString::fromLatin1(auth.mid(7).trimmed()));
        // A known token is not enough: its operator must also exist in the store as it is now.
        const OperatorRecord *rec = op ? m_store.operatorById(*op) : nullptr;
        if (!rec)
            return plain(401, QByteArrayLiteral("a valid bearer token is required"));
        request.operatorId = rec->id;
        request.operatorLogin = rec->login;
    }

    // The client sends every body as JSON in UTF-8; anything else is the client's fault.
    if (request.method == QLatin1String("POST") && !raw.body.isEmpty()) {
        const QByteArray type = headerValue(raw.headers, "content-type").trimmed().toLower();
        // In "application/json; charset=utf-8" the semicolon is at index 16, which leaves
        // "application/json". A type without a charset counts as UTF-8.
        const qsizetype semicolon = type.indexOf(';');
        const QByteArray mediaType = (semicolon < 0 ? type : type.first(semicolon)).trimmed();
        const bool utf8 = !type.contains("charset") || type.contains("charset=utf-8") || type.contains("charset=\"utf-8\"");
        if (mediaType != "application/json" || !utf8)
            return plain(415, QByteArrayLiteral("the body must be application/json in UTF-8"));
    }

    // The first handler that returns a reply ends the search; an empty result means the route is
    // not its own.
    for (auto &h : m_handlers) {
        if (auto reply = h->handle(request))
            return *reply;
    }
    return StandinReply::notFound();
}

void StandinServer::deliver(const QHttpServerRequest &request, QTcpSocket *socket, const Outcome &outcome)
{
    switch (outcome.delivery) {
    case Delivery::Whole: {
        QHttpServerResponder responder = makeResponder(request, socket);
        writeReply(responder, outcome.reply);
        return;
    }
    case Delivery::Drop:
    case Delivery::Cut:
        closeWithout(socket, outcome);
        return;
    }
}

void StandinServer::closeWithout(QTcpSocket *socket, const Outcome &outcome)
{
    // The answer is written by hand because a responder would send the body whole. A body of 101
    // bytes is announced as 101, but only 50 are sent.
    if (outcome.delivery == Delivery::Cut) {
        const QByteArray &body = outcome.reply.body;
        QByteArray raw = "HTTP/1.1 " + QByteArray::number(outcome.reply.httpStatus) + " Answer\r\n";
        raw += "Content-Type: " + outcome.reply.contentType + "\r\n";
        raw += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
        raw += body.first(body.size() / 2);
        socket->write(raw);
    }
    // Qt sends pending bytes before it closes, so the half body still goes out. For a drop nothing
    // was written and the client just sees the connection end.
    socket->disconnectFromHost();
}

bool StandinServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    RawRequest raw{methodName(request.method()), request.url(), request.headers(), request.body(), request.remoteAddress()};
    Outcome out = answer(raw);
    if (out.delayMs <= 0) {
        deliver(request, socket, out);
        return true;
    }
    // The responder is made now: it reads the request, which is gone once this call returns.
    std::shared_ptr<QHttpServerResponder> responder;
    // Only a whole answer gets a responder; in the timer below, a null one means drop or cut.
    if (out.delivery == Delivery::Whole)
        responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    // The client may hang up during the delay and the socket may be deleted; QPointer then turns
    // null instead of dangling.
    QPointer<QTcpSocket> alive(socket);
    // With this object as the context, the timer does not fire once the server is destroyed. The
    // outcome is captured by copy because the local one is gone by then.
    QTimer::singleShot(out.delayMs, this, [responder, alive, out]() {
        if (!alive || alive->state() != QAbstractSocket::ConnectedState)
            return;
        if (responder)
            writeReply(*responder, out.reply);
        else
            closeWithout(alive, out);
    });
    // True tells Qt that the request is taken, although its answer is still to come.
    return true;
}

void StandinServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    writeReply(responder, StandinReply::notFound());
}

} // namespace Standin
