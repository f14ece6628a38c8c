#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

#include <optional>

namespace Standin {

class LeagueStore;

// One request as the route handlers see it, after the token has been checked.
struct StandinRequest
{
    QString method;        // "GET", "POST", "DELETE"
    QStringList path;      // path segments below the service root, e.g. {"hockey", "goal"}
    QUrlQuery query;       // the query exactly as received
    QByteArray body;       // raw body ("null" for the service's empty posts)
    qint64 operatorId = -1;
    QString operatorLogin;
    qint64 nowMs = 0;      // the stand-in's clock (real time plus the offset the control interface set)
    const LeagueStore *store = nullptr; // teams, championships and schedule as they are now (read only)
    int refusedBulkItems = 0; // a fault's "itemErrors" for the bulk route
};

// The answer of a route handler. Use the factories: they build the service's envelope.
struct StandinReply
{
    int httpStatus = 200;
    QByteArray body;
    QByteArray contentType = QByteArrayLiteral("application/json; charset=utf-8");

    // "Status" "OK", "Error" null, "CodeError" 0, "Data" = data.
    static StandinReply ok(const QJsonValue &data);
    // "Status" "Error", "Error" = text, "CodeError" = code, "Data" = data (null by default); HTTP 200.
    static StandinReply refused(int codeError, const QString &text, const QJsonValue &data = QJsonValue::Null);
    // HTTP 400 with a short plain explanation; for a missing or misspelt key, a bad id or a bad body.
    static StandinReply badRequest(const QString &why);
    static StandinReply notFound();
};

// Something that answers some of the service's routes.
class RouteHandler
{
public:
    virtual ~RouteHandler() = default;
    // The reply, or nothing when the route is not one of this handler's.
    virtual std::optional<StandinReply> handle(const StandinRequest &request) = 0;
    // Moves the state that the service changes on its own clock (game clocks, counters).
    virtual void advance(qint64 nowMs) { Q_UNUSED(nowMs); }
};

// Helpers for handlers: an integer query value, or nothing when the key is missing or not an integer.
std::optional<qint64> queryInt(const QUrlQuery &query, const QString &key);

} // namespace Standin
