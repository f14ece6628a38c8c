// Random requests, bounded in count and time, over the request handling of every route (the
// sanitizer build turns any memory or undefined-behaviour fault into a failure), then raw garbage
// over TCP. The stand-in must answer each with a known status and keep serving.
#include "StandinTestClient.h"

#include "core/SeedLoader.h"
#include "core/StandinServer.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTest>

using Standin::StandinServer;

namespace {
// The loop in randomRequestsGetKnownAnswers stops at whichever of these two limits comes first.
// The request count also includes iterations skipped with continue, because the for statement
// still increments the counter.
constexpr int kRequests = 12000;
// Checked between requests, so one slow request can overrun it.
constexpr qint64 kBudgetMs = 60000;

// Path segments for randomUrl. The numbers sit around integer edges: 2147483648 is one past the
// largest 32-bit signed value, -2147483649 one below the smallest, and 99999999999999999999 does
// not fit in 64 bits either. The empty word yields a doubled or trailing slash once the segments
// are joined.
const QStringList kWords{
    "account", "auth", "user", "teams", "create", "update", "delete", "championships", "add", "teams", "subchamps",
    "schedule", "games", "game", "addgame", "updategame", "deletegame", "xchat", "send", "markasread", "_bulk",
    "_reports", "_control", "journal", "faults", "reset", "chat", "clock", "bulk", "reports", "search-auth",
    "hockey", "soccer", "minisoccer", "penalty_ms", "basketball", "basketballice", "kabaddi", "cricket", "boxing",
    "tennis", "tennistable", "vb", "badminton", "billiard", "darts", "rounds", "managegame", "start", "pause", "goal",
    "1", "2", "3", "0", "-1", "7001", "2147483647", "2147483648", "-2147483649", "99999999999999999999", "1.5", "1e3",
    "abc", "%00", "%2F", "..", ".", "\u00e9", "\u4e2d", "", " ", "+1", "0x10"};
// Query keys in several spellings of the same name, such as gameID, gameId and gameid, plus an
// empty key.
const QStringList kKeys{"gameID", "gameId", "id", "nomPlayer", "champ_id", "since", "result", "posession",
                        "completeInning", "reserve", "typesport", "refresh", "gameid", "ID", "nomplayer", ""};
// Shared by the query strings and by randomValue. In a JSON body these arrive as strings, so "1"
// and "true" test a field of the wrong type.
const QStringList kValues{"1", "2", "0", "-1", "7001", "abc", "", "2147483648", "1.5", "true", "%", "\u00e9", "99999999999"};
const QStringList kMethods{"GET", "POST", "DELETE", "PUT", "PATCH", "HEAD", "OPTIONS"};
const QStringList kFields{"Name", "ShortName", "Description", "SportID", "LogoID", "NameEn", "Champ_ID", "Team_ID", "ChampId",
                          "Date", "ChampID", "Team1ID", "Team2ID", "SubchampId", "xchatId", "msg", "msgId", "Username",
                          "Password", "route", "count", "delayMs", "status", "body", "codeError", "error", "advanceMs",
                          "offsetMs", "sender", "to", "lifeTime", "login", "password"};

// Builds one JSON value, calling itself for containers. Above depth 3 the draw is limited to cases
// 0 to 6, which are all scalars, so the recursion ends. A call that starts at depth 0 can nest
// four containers (depths 0 to 3) before its children must be scalars.
QJsonValue randomValue(QRandomGenerator &rng, int depth)
{
    switch (rng.bounded(depth > 3 ? 7 : 9)) {
    case 0: return QJsonValue::Null;
    case 1: return rng.bounded(2) == 1;
    // Gives -1000 to 999, so zero and negative ids turn up as well.
    case 2: return static_cast<int>(rng.bounded(2000)) - 1000;
    // Gives roughly -5e11 to 5e11, mostly with a fraction and beyond the 32-bit range.
    case 3: return rng.generateDouble() * 1e12 - 5e11;
    case 4: return kValues.at(rng.bounded(kValues.size()));
    // The digit runs from 0 to 9, so one draw in ten gives 2027-01-00, which has the form of a
    // date but is not a valid one.
    case 5: return QStringLiteral("2027-01-0%1T10:00:00Z").arg(rng.bounded(10));
    // A finite double far outside any 64-bit integer, for code that converts JSON numbers to
    // integers.
    case 6: return 1e300;
    case 7: {
        QJsonArray a;
        for (int i = 0, n = rng.bounded(4); i < n; ++i)
            a.append(randomValue(rng, depth + 1));
        return a;
    }
    default: {
        QJsonObject o;
        // Inserting a name again replaces its value, so the object may hold fewer than n fields,
        // and none when n is 0.
        for (int i = 0, n = rng.bounded(4); i < n; ++i)
            o.insert(kFields.at(rng.bounded(kFields.size())), randomValue(rng, depth + 1));
        return o;
    }
    }
}

// Picks the body from six equal draws: empty, the text null, random bytes, deep nesting, and two
// for an object with field names from kFields. About one body in three is therefore an object.
QByteArray randomBody(QRandomGenerator &rng)
{
    switch (rng.bounded(6)) {
    case 0: return {};
    case 1: return QByteArrayLiteral("null");
    case 2: {
        // The buffer starts uninitialized, so the loop below must write every byte before it is
        // returned. The length is 0 to 63.
        QByteArray junk(rng.bounded(64), Qt::Uninitialized);
        for (char &c : junk)
            c = static_cast<char>(rng.bounded(256));
        return junk;
    }
    case 3: {
        // Deeply nested arrays.
        const int depth = 1 + rng.bounded(3000);
        // Brackets are balanced, for example [[[]]] for depth 3, so the text is well formed and
        // depth is what strains the parser.
        return QByteArray(depth, '[') + QByteArray(depth, ']');
    }
    default: {
        QJsonObject o;
        for (int i = 0, n = 1 + rng.bounded(7); i < n; ++i)
            o.insert(kFields.at(rng.bounded(kFields.size())), randomValue(rng, 0));
        QByteArray text = QJsonDocument(o).toJson(QJsonDocument::Compact);
        // One object in five is cut short. The + 1 lets the new length be anything from 0 to the
        // full size, so the cut may also change nothing.
        if (rng.bounded(5) == 0)
            text.truncate(rng.bounded(text.size() + 1));
        return text;
    }
    }
}

// Route shapes for randomUrl, where {} stands for one whole segment to be filled in.
const QStringList kTemplates{
    "account/auth", "account/user", "teams", "teams/create", "teams/{}/update", "teams/{}/delete", "championships",
    "championships/add", "championships/{}", "championships/{}/update", "championships/{}/delete", "championships/{}/teams",
    "championships/{}/teams/{}/add", "championships/{}/teams/{}/delete", "championships/{}/subchamps",
    "championships/{}/subchamps/add", "championships/{}/subchamps/{}/update", "championships/{}/subchamps/{}/delete",
    "schedule/games", "schedule/game", "schedule/addgame", "schedule/updategame", "schedule/deletegame", "xchat/update",
    "xchat/send", "xchat/markasread", "_bulk", "_reports/1/store", "_control/journal", "_control/chat", "_control/clock",
    "_control/bulk", "_control/reports", "_control/search-auth", "games/managegame", "games/live", "hockey/goal",
    "soccer/start", "tennis/point", "darts/throw", "cricket/ball"};

// Paired with kCommands by independent draws, so many requests ask a sport for a command from
// another one, such as cricket/redcard.
const QStringList kSports{"hockey", "soccer", "minisoccer", "penalty_ms", "basketball", "basketballice", "kabaddi",
                          "cricket", "boxing", "tennis", "tennistable", "vb", "badminton", "billiard", "darts", "rounds", "games"};
const QStringList kCommands{
    "ace", "attack", "ballout", "break", "changecolor", "changetime", "completeInning", "completeball", "completegame",
    "completeover", "cornerkick", "danger", "dangerend", "draw", "endset", "fault", "foul", "foulteam", "foulteamcomplete",
    "foulteamresult", "freethrowresult", "games", "getupdate", "goal", "goalbullit", "goalconfirm", "knockout", "managegame",
    "miss", "nextover", "out", "overtime", "pause", "pausetime", "penalty", "periodbullit", "periodovertime", "point",
    "points", "posession", "redcard", "removeplayer", "removeplayerrest", "reserve", "restoreallplayers", "restoreplayer",
    "resultpenalty", "resume", "resumebreak", "serve", "setfreethrow", "shot", "shotongoal", "start", "startset",
    "stopattack", "teampenalty", "timeout", "undolastevent", "varstart", "varstop", "warmup", "wicket", "yellowcard",
    "creategame", "message", "ticker"};
const QStringList kGameKeys{"point", "points", "multiplier", "value", "result", "count", "time", "typesport"};

// A sport command on one of the live games, with mostly sensible and sometimes wrong keys.
QUrl randomGameUrl(QRandomGenerator &rng, const QList<qint64> &gameIds)
{
    QUrl url(QStringLiteral("http://127.0.0.1/"));
    url.setPath(QStringLiteral("/%1/%2").arg(kSports.at(rng.bounded(kSports.size())), kCommands.at(rng.bounded(kCommands.size()))));
    QUrlQuery q;
    // The isEmpty test comes first, so an empty id list is not indexed and the id comes from
    // kValues. With games present, one id in ten is still taken from there.
    const QString id = gameIds.isEmpty() || rng.bounded(10) == 0 ? kValues.at(rng.bounded(kValues.size()))
                                                                  : QString::number(gameIds.at(rng.bounded(gameIds.size())));
    const QStringList idKeys{"gameID", "gameId", "id", "gameid"};
    q.addQueryItem(idKeys.at(rng.bounded(idKeys.size())), id);
    // Two requests in three name a player, and seven in eight of those use 1 or 2.
    if (rng.bounded(3))
        q.addQueryItem(QStringLiteral("nomPlayer"), rng.bounded(8) ? QString::number(1 + rng.bounded(2)) : kValues.at(rng.bounded(kValues.size())));
    // Adds up to two more parameters. addQueryItem keeps repeated keys, so the same key can occur
    // twice with different values. Three values in four are small numbers from -2 to 22.
    for (int i = 0, n = rng.bounded(3); i < n; ++i)
        q.addQueryItem(kGameKeys.at(rng.bounded(kGameKeys.size())),
                       rng.bounded(4) ? QString::number(static_cast<int>(rng.bounded(25)) - 2) : kValues.at(rng.bounded(kValues.size())));
    url.setQuery(q);
    return url;
}

// Two URLs in three follow a template, so they get past route matching more often. The rest are up
// to six random words, and zero words gives the bare root path.
QUrl randomUrl(QRandomGenerator &rng)
{
    QStringList segments;
    if (rng.bounded(3) != 0) {
        // A real route with its ids replaced at random.
        for (const QString &seg : kTemplates.at(rng.bounded(kTemplates.size())).split(QLatin1Char('/'))) {
            // Two placeholders in three become a number from 0 to 11, and the others any entry of
            // kWords.
            if (seg == QLatin1String("{}"))
                segments.append(rng.bounded(3) ? QString::number(rng.bounded(12)) : kWords.at(rng.bounded(kWords.size())));
            else
                segments.append(seg);
        }
    } else {
        for (int i = 0, n = rng.bounded(7); i < n; ++i)
            segments.append(kWords.at(rng.bounded(kWords.size())));
    }
    QUrl url(QStringLiteral("http://127.0.0.1/"));
    // setPath takes decoded text by default, so a word such as %2F stays those three literal
    // characters and does not turn into a slash.
    url.setPath(QLatin1Char('/') + segments.join(QLatin1Char('/')));
    if (rng.bounded(2)) {
        QUrlQuery q;
        for (int i = 0, n = rng.bounded(4); i < n; ++i)
            q.addQueryItem(kKeys.at(rng.bounded(kKeys.size())), kValues.at(rng.bounded(kValues.size())));
        url.setQuery(q);
    }
    return url;
}
} // namespace

// One test calls the request handling in process and checks each answer; the other goes through
// real sockets and checks that the server survives. Each builds its own server, so state left by
// one does not reach the other.
class TestStandinFuzz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomRequestsGetKnownAnswers()
    {
        StandinServer server(Standin::SeedLoader::builtIn());
        QVERIFY(server.start() != 0);
        StandinTestClient client(server.baseUrl());
        const QString token = client.signIn(QStringLiteral("demo"), QStringLiteral("demo"));
        QVERIFY(!token.isEmpty());

        // The live games, when the games' routes are there, so that commands reach their engines.
        QList<qint64> gameIds;
        // If a route is missing or its data is not an array, toArray gives an empty array and
        // nothing is added. randomGameUrl copes with an empty list.
        for (int sport : {1, 2, 3, 4, 6, 8, 9, 10, 12, 14, 16, 21, 66, 201, 301, 609, 1401, 3001, 6601}) {
            const StandinAnswer list = client.get(QStringLiteral("games/games?typesport=%1").arg(sport));
            for (const QJsonValue &g : list.data().toArray())
                gameIds.append(g.toObject().value(QLatin1String("ID")).toInteger());
        }
        for (qint64 id : gameIds)
            client.get(QStringLiteral("games/managegame?id=%1").arg(id));

        // A fixed seed repeats the same sequence of draws on each run, which helps to reproduce a
        // failure. How far the sequence gets still depends on the time budget.
        QRandomGenerator rng(20261225);
        QElapsedTimer budget;
        budget.start();
        int done = 0;
        QMap<int, int> seen;
        for (; done < kRequests && budget.elapsed() < kBudgetMs; ++done) {
            StandinServer::RawRequest r;
            // Three requests in four are POST or GET in equal parts; the rest draw from all seven
            // methods.
            r.method = rng.bounded(4) ? (rng.bounded(2) ? QStringLiteral("POST") : QStringLiteral("GET"))
                                      : kMethods.at(rng.bounded(kMethods.size()));
            r.url = rng.bounded(2) ? randomGameUrl(rng, gameIds) : randomUrl(rng);
            r.body = randomBody(rng);
            if (rng.bounded(10) != 0)
                r.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json; charset=utf-8")));
            // One request in ten has no Authorization header, one has a bad token, and the other
            // eight carry the token from the sign-in above.
            switch (rng.bounded(10)) {
            case 0: break;
            case 1: r.headers.append(qMakePair(QByteArray("Authorization"), QByteArray("Bearer garbage"))); break;
            default: r.headers.append(qMakePair(QByteArray("Authorization"), "Bearer " + token.toUtf8())); break;
            }
            // Faults would stall the loop; the fuzzer must not install long delays.
            if (r.url.path().contains(QLatin1String("_control/faults")) || r.url.path().contains(QLatin1String("_control/reset")))
                continue;
            // Now and then the server's clock jumps by up to 119999 ms, so that requests also meet
            // state that has aged.
            if (rng.bounded(50) == 0)
                server.clock().advanceMs(rng.bounded(120000));

            // Called directly, without a socket, which keeps thousands of requests within the
            // budget.
            const StandinServer::Outcome out = server.answer(r);
            const int s = out.reply.httpStatus;
            ++seen[s];
            // Any status outside this list fails the test, including every 5xx. The message gives
            // the method and URL of the request.
            QVERIFY2(s == 200 || s == 400 || s == 401 || s == 404 || s == 405 || s == 415,
                     qPrintable(QStringLiteral("%1 %2 -> %3").arg(r.method, r.url.toString()).arg(s)));
            const QStringList segs = r.url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
            // The isEmpty test must come first, since first() and last() need a non-empty list.
            // Paths such as /_control/clock or /teams/_bulk are exempt from the envelope check
            // below.
            const bool sideRoute = !segs.isEmpty() && (segs.first().startsWith(QLatin1Char('_')) || segs.last() == QLatin1String("_bulk"));
            if (s == 200 && !sideRoute) {
                // A 200 from the other routes must be parseable JSON with a Status member. Its
                // value is not checked.
                QJsonParseError err{};
                const QJsonObject env = QJsonDocument::fromJson(out.reply.body, &err).object();
                QVERIFY2(err.error == QJsonParseError::NoError && env.contains(QLatin1String("Status")),
                         qPrintable(r.url.toString() + QStringLiteral(" -> ") + QString::fromUtf8(out.reply.body.left(200))));
            }
            server.advanceAll();
        }
        // The time budget can end the loop early, so this rejects a run too short to mean
        // anything.
        QVERIFY(done > 500);
        // The run reached the routes themselves, not only the gates before them.
        QVERIFY2(seen.value(200) > done / 50 && seen.value(400) > done / 50, qPrintable(QString::number(seen.value(200))));
        QVERIFY(server.journal().size() > 0);

        // Still serving over the network.
        QCOMPARE(client.get(QStringLiteral("account/user")).status, 200);
    }

    void rawGarbageOverTcp()
    {
        StandinServer server(Standin::SeedLoader::builtIn());
        QVERIFY(server.start() != 0);
        QRandomGenerator rng(4242);
        // Malformed or awkward requests: no Host header, a negative length, a promised body that
        // does not arrive, a chunk size that is not hexadecimal, a path of 20000 letters and an
        // unknown method.
        const QList<QByteArray> shapes{
            "GET / HTTP/1.1\r\n\r\n",
            "GET /teams HTTP/1.1\r\nHost: x\r\nContent-Length: -5\r\n\r\n",
            "POST /teams/create HTTP/1.1\r\nHost: x\r\nContent-Length: 999999\r\n\r\n{}",
            "POST /account/auth HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nZZ\r\n",
            "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03",
            "GET /" + QByteArray(20000, 'a') + " HTTP/1.1\r\n\r\n",
            "BREW /pot HTTP/1.1\r\nHost: x\r\n\r\n",
        };
        for (int i = 0; i < 60; ++i) {
            QTcpSocket socket;
            socket.connectToHost(server.baseUrl().host(), static_cast<quint16>(server.baseUrl().port()));
            // The server runs on this thread: let it accept and read while we wait.
            QTRY_VERIFY_WITH_TIMEOUT(socket.state() == QAbstractSocket::ConnectedState, 5000);
            // A copy, so changing its bytes below leaves the list intact for later rounds.
            QByteArray payload = shapes.at(i % shapes.size());
            // The first pass sends each shape unchanged. Later passes replace about one byte in
            // eight; i = 9, for example, sends a damaged copy of entry 2.
            if (i >= shapes.size()) {
                for (char &c : payload) {
                    if (rng.bounded(8) == 0)
                        c = static_cast<char>(rng.bounded(256));
                }
            }
            socket.write(payload);
            // write() may only fill the socket's buffer, so wait until it has drained; otherwise
            // abort() could discard the payload.
            QTRY_VERIFY_WITH_TIMEOUT(socket.bytesToWrite() == 0, 5000);
            // Waiting runs the event loop the server shares. Most connections get 2 ms and every
            // tenth 30 ms, so the abort hits the server at different stages of its work.
            QTest::qWait(i % 10 == 0 ? 30 : 2);
            // Drops the connection at once without reading any reply, so the server also has to
            // handle clients that vanish.
            socket.abort();
        }
        // A new client must still be able to sign in and fetch data after all the broken
        // connections.
        StandinTestClient client(server.baseUrl());
        QVERIFY(!client.signIn(QStringLiteral("demo"), QStringLiteral("demo")).isEmpty());
        QCOMPARE(client.get(QStringLiteral("teams")).status, 200);
    }
};

// Provides the event loop that sockets and timed waits need, without requiring a display.
QTEST_GUILESS_MAIN(TestStandinFuzz)
#include "test_standin_fuzz.moc"
