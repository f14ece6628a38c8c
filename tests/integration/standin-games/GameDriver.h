/*
 * Feeds requests straight into a GameRouter, with no network, and hands back the HTTP status and
 * body for a test to inspect. GameDriver holds the router, the current operator and a clock of its
 * own, and puts all of them into each request it builds. Time moves only through wait, so a test
 * can let minutes of a game pass at once and get the same result on each run. smallSeed supplies
 * the games and operators to start from.
 */
#pragma once

#include "games/GameRouter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

// Drives the live-games routes directly, as the server would after the token check, on a clock
// that the test moves.
struct GameAnswer
{
    // Stays 0 when the router gave no reply at all, which tells an unknown route from one that
    // answered with an error status.
    int http = 0;
    QByteArray body;

    // The body is parsed again on each call. A body that is not a JSON object gives an empty one,
    // so the readers below return empty values instead of failing.
    [[nodiscard]] QJsonObject envelope() const { return QJsonDocument::fromJson(body).object(); }
    [[nodiscard]] QJsonObject data() const { return envelope().value(QLatin1String("Data")).toObject(); }
    [[nodiscard]] QString status() const { return envelope().value(QLatin1String("Status")).toString(); }
    // An absent CodeError also reads as 0, so 0 alone does not mean success; isOk therefore asks
    // for status 200 and "OK" as well.
    [[nodiscard]] int code() const { return envelope().value(QLatin1String("CodeError")).toInt(); }
    [[nodiscard]] bool isOk() const { return http == 200 && status() == QLatin1String("OK") && code() == 0; }
    [[nodiscard]] QByteArray describe() const { return QByteArray::number(http) + ' ' + body.left(300); }
};

class GameDriver
{
public:
    static constexpr qint64 kStartMs = 1'700'000'000'000;

    explicit GameDriver(const QJsonObject &seed)
        : m_router(seed)
    {
        // Brings the router to the start time before any request. m_now already has its value
        // here, although it is declared after m_router, because all members are initialised before
        // the body runs.
        m_router.advance(m_now);
    }

    GameAnswer send(const QString &verb, const QString &pathAndQuery, const QByteArray &body = QByteArrayLiteral("null"))
    {
        // Without a question mark this is -1: the whole text is then the path and the query is
        // empty. "hockey/goal?game=2" gives the path parts "hockey" and "goal" and the query
        // "game=2"; a leading slash makes no difference, since empty parts are skipped.
        const qsizetype q = pathAndQuery.indexOf(u'?');
        Standin::StandinRequest r;
        r.method = verb;
        r.path = pathAndQuery.left(q < 0 ? pathAndQuery.size() : q).split(u'/', Qt::SkipEmptyParts);
        r.query = QUrlQuery(q < 0 ? QString() : pathAndQuery.mid(q + 1));
        r.body = body;
        r.operatorId = m_operatorId;
        r.operatorLogin = m_login;
        r.nowMs = m_now;
        // The router is brought to the same time the request carries, so the game's clocks are up
        // to date when it is handled.
        m_router.advance(m_now);
        GameAnswer a;
        const auto reply = m_router.handle(r);
        // No reply leaves the answer at its defaults, with http 0 and an empty body.
        if (!reply)
            return a;
        a.http = reply->httpStatus;
        a.body = reply->body;
        return a;
    }
    GameAnswer post(const QString &path, const QByteArray &body = QByteArrayLiteral("null")) { return send(QStringLiteral("POST"), path, body); }
    // Sends an empty body, where a post without one sends the JSON text "null".
    GameAnswer get(const QString &path) { return send(QStringLiteral("GET"), path, QByteArray()); }

    // Signs the driver's requests as another operator.
    void actAs(qint64 operatorId, const QString &login)
    {
        // Holds for all later requests until it is changed again. With smallSeed the second
        // operator is 2, "demo2".
        m_operatorId = operatorId;
        m_login = login;
    }
    // Does not sleep: wait(60000) moves the clock on by a minute and lets the router catch up in
    // one step.
    void wait(qint64 ms)
    {
        m_now += ms;
        m_router.advance(m_now);
    }
    [[nodiscard]] qint64 now() const { return m_now; }
    // Gives a test the router itself, past the request handling; the reference is good for as long
    // as the driver exists.
    Standin::GameRouter &router() { return m_router; }

private:
    Standin::GameRouter m_router;
    qint64 m_now = kStartMs;
    // The starting operator matches the first one in smallSeed.
    qint64 m_operatorId = 1;
    QString m_login = QStringLiteral("demo");
};

// A seed with one small game per route family; the game's id is its sport id.
inline QJsonObject smallSeed()
{
    // The sport number becomes both the id and the type, so a test can address a game by its
    // sport. This needs each sport to appear just once in the list below.
    auto game = [](int sport, QJsonObject config) {
        return QJsonObject{{QStringLiteral("ID"), sport},
                           {QStringLiteral("Type"), sport},
                           {QStringLiteral("Title"), QStringLiteral("Test")},
                           {QStringLiteral("Op1"), QStringLiteral("Home")},
                           {QStringLiteral("Op2"), QStringLiteral("Away")},
                           {QStringLiteral("Config"), config}};
    };
    const QJsonObject onePeriod{{QStringLiteral("PeriodDuration"), 1}, {QStringLiteral("OvertimeDuration"), 1},
                                {QStringLiteral("CountPeriods"), 1}};
    // A QJsonObject copies as a value, so each variant adds its own key without changing the one
    // it came from.
    QJsonObject twoPeriods = onePeriod;
    twoPeriods.insert(QStringLiteral("CountPeriods"), 2);
    QJsonObject kabaddi = twoPeriods;
    kabaddi.insert(QStringLiteral("AttackDuration"), 30);
    QJsonObject futsal = twoPeriods;
    futsal.insert(QStringLiteral("TimeDirection"), 0);
    const QJsonArray games{
        game(2, twoPeriods),
        game(1, twoPeriods),
        game(14, futsal),
        game(1401, {{QStringLiteral("MaxPointWin"), 3}}),
        game(3, QJsonObject{{QStringLiteral("PeriodDuration"), 1}, {QStringLiteral("CountPeriods"), 2},
                            {QStringLiteral("OvertimeDuration"), 1}, {QStringLiteral("MaxRemove"), 2}}),
        game(3001, twoPeriods),
        game(6601, kabaddi),
        // "2x12" as the creation form sends it: two innings of twelve overs.
        game(66, {{QStringLiteral("CountPeriods"), 12}}),
        game(9, {{QStringLiteral("PeriodDuration"), 3}, {QStringLiteral("CountPeriods"), 2}}),
        game(4, {{QStringLiteral("WinSet"), 1}, {QStringLiteral("WarmupDuration"), 1}}),
        game(10, {{QStringLiteral("WinSet"), 1}}),
        game(6, {{QStringLiteral("WinSet"), 1}}),
        game(16, {{QStringLiteral("WinSet"), 1}}),
        game(12, {{QStringLiteral("WinSet"), 1}, {QStringLiteral("MaxPointWin"), 2}}),
        game(21, {{QStringLiteral("WinSet"), 1}, {QStringLiteral("DeciderType"), 1}}),
        game(609, {{QStringLiteral("WinSet"), 2}}),
    };
    // Two operators are seeded, so a test can switch with actAs and see how a game answers someone
    // else.
    return {{QStringLiteral("liveGames"), games},
            {QStringLiteral("operators"),
             QJsonArray{QJsonObject{{QStringLiteral("ID"), 1}, {QStringLiteral("Login"), QStringLiteral("demo")}},
                        QJsonObject{{QStringLiteral("ID"), 2}, {QStringLiteral("Login"), QStringLiteral("demo2")}}}}};
}
