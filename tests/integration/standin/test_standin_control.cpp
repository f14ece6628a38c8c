// The control interface: journal, faults, reset, clock, chat from another operator, kept bulk posts
// and error reports.
#include "StandinTestClient.h"

#include "core/SeedLoader.h"
#include "core/StandinServer.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>

using Standin::StandinServer;

namespace {
// Sent as these exact bytes: the journal test compares the body byte for byte, and the delay test
// expects this name back.
const QByteArray kTeamBody = R"({"Name":"Fault team","ShortName":"F","Description":null,"SportID":1,"LogoID":0})";

// Turns an object into JSON without line breaks or padding, for use as a request body.
QByteArray compact(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
} // namespace

// Drives the server from two sides. m_client acts as the application, signed in as demo; m_control
// calls the _control routes and does not sign in, which shows that they need no token. Many checks
// also read the server object directly, so they do not depend on the routes under test.
class TestStandinControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Gives each test a fresh server. The sign-in is itself a journaled request, so every journal
    // in these tests starts with that one entry.
    void init()
    {
        m_server = std::make_unique<StandinServer>(Standin::SeedLoader::builtIn());
        QVERIFY(m_server->start() != 0);
        m_client = std::make_unique<StandinTestClient>(m_server->baseUrl());
        m_control = std::make_unique<StandinTestClient>(m_server->baseUrl());
        // Kept apart from the client for the tests that build their requests by hand.
        m_token = m_client->signIn(QStringLiteral("demo"), QStringLiteral("demo"));
        QVERIFY(!m_token.isEmpty());
    }
    // Clients go before the server. Resetting an empty pointer does nothing, so this also works
    // after the test that has already destroyed all three.
    void cleanup()
    {
        m_client.reset();
        m_control.reset();
        m_server.reset();
    }

    void journalKeepsRequestsWithoutSecrets()
    {
        m_client->post(QStringLiteral("teams/create"), kTeamBody);
        m_client->get(QStringLiteral("schedule/games?champ_id=1"));
        const StandinAnswer a = m_control->get(QStringLiteral("_control/journal"));
        QCOMPARE(a.status, 200);
        // Searches the whole raw answer, so the token would be found in any field, not only in the
        // headers.
        QVERIFY2(!a.body.contains(m_token.toUtf8()), "the bearer token reached the journal");
        QVERIFY2(!a.body.contains("\"Password\":\"demo\""), "the password reached the journal");

        const QJsonArray entries = a.json().value(QLatin1String("entries")).toArray();
        // The sign-in from init(), the creation and the schedule request. The request that reads
        // the journal is not among them.
        QCOMPARE(entries.size(), 3);
        const QJsonObject auth = entries.at(0).toObject();
        QCOMPARE(auth.value(QLatin1String("path")).toString(), QStringLiteral("/account/auth"));
        // The user name stays readable in the kept body; only the password must be gone.
        QVERIFY(auth.value(QLatin1String("body")).toString().contains(QLatin1String("\"Username\":\"demo\"")));
        const QJsonObject create = entries.at(1).toObject();
        QCOMPARE(create.value(QLatin1String("method")).toString(), QStringLiteral("POST"));
        QCOMPARE(create.value(QLatin1String("body")).toString().toUtf8(), kTeamBody);
        // The journal names the operator behind the token, though the token itself is not kept.
        QCOMPARE(create.value(QLatin1String("operator")).toString(), QStringLiteral("demo"));
        // Only the scheme is left of the Authorization header, so a reader can still tell that a
        // token was sent.
        QCOMPARE(create.value(QLatin1String("headers")).toObject().value(QLatin1String("Authorization")).toString(), QStringLiteral("Bearer"));
        QCOMPARE(create.value(QLatin1String("headers")).toObject().value(QLatin1String("Content-Type")).toString(),
                 QStringLiteral("application/json; charset=UTF-8"));
        QCOMPARE(entries.at(2).toObject().value(QLatin1String("path")).toString(), QStringLiteral("/schedule/games?champ_id=1"));

        // Only what came after a sequence number; control requests are not journaled.
        const qint64 seq = create.value(QLatin1String("seq")).toInteger();
        // "since" excludes the given number: with the creation's own number, only the schedule
        // request after it comes back.
        const QJsonArray later = m_control->get(QStringLiteral("_control/journal?since=%1").arg(seq)).json()
                                     .value(QLatin1String("entries")).toArray();
        QCOMPARE(later.size(), 1);
        QCOMPARE(m_control->del(QStringLiteral("_control/journal")).status, 200);
        // Still 0 after the DELETE, so the clearing request leaves no entry of its own.
        QCOMPARE(m_server->journal().size(), 0);
    }

    // Each row gives a fault, the HTTP status it must produce and the kind of body to expect.
    // "plain" means that only the status is checked.
    void faultReplacesTheAnswer_data()
    {
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("expect"); // "empty", "malformed", "refused", "plain"

        QTest::newRow("http status") << QByteArray(R"({"route":"teams/create","status":503})") << 503 << "plain";
        QTest::newRow("malformed body") << QByteArray(R"({"route":"teams/create","body":"malformed"})") << 200 << "malformed";
        QTest::newRow("empty body") << QByteArray(R"({"route":"teams/create","body":"empty"})") << 200 << "empty";
        // The refusal keeps HTTP 200 and puts the code and text into the envelope, as the server's
        // own refusals do.
        QTest::newRow("refusal") << QByteArray(R"({"route":"teams/create","codeError":101,"error":"Goal after time"})") << 200 << "refused";
        // A route also matches the paths below it, so "teams" catches teams/create, and the method
        // is matched whatever its case.
        QTest::newRow("prefix and verb") << QByteArray(R"({"route":"teams","method":"post","status":500})") << 500 << "plain";
        QTest::newRow("any route") << QByteArray(R"({"route":"*","status":502})") << 502 << "plain";
    }

    // Sets one fault, sends the same creation twice and compares: the first must get the fault,
    // the second the normal answer. The store's team count tells whether the route ran.
    void faultReplacesTheAnswer()
    {
        QFETCH(QByteArray, fault);
        QFETCH(int, status);
        QFETCH(QString, expect);
        QCOMPARE(m_control->post(QStringLiteral("_control/faults"), fault).status, 200);
        const size_t teamsBefore = m_server->store().teams().size();

        const StandinAnswer a = m_client->post(QStringLiteral("teams/create"), kTeamBody);
        QCOMPARE(a.status, status);
        if (expect == QLatin1String("empty")) {
            QVERIFY(a.body.isEmpty());
        } else if (expect == QLatin1String("malformed")) {
            QJsonParseError err{};
            QJsonDocument::fromJson(a.body, &err);
            // Without this check an empty body would pass as malformed, since it does not parse
            // either.
            QVERIFY(!a.body.isEmpty());
            QVERIFY(err.error != QJsonParseError::NoError);
        } else if (expect == QLatin1String("refused")) {
            QCOMPARE(a.json().value(QLatin1String("Status")).toString(), QStringLiteral("Error"));
            QCOMPARE(a.json().value(QLatin1String("CodeError")).toInt(), 101);
            QCOMPARE(a.json().value(QLatin1String("Error")).toString(), QStringLiteral("Goal after time"));
        }
        // The route did not run, the fault is used up and the next request is served.
        QCOMPARE(m_server->store().teams().size(), teamsBefore);
        // The fault gave no count, so it applies to one request only.
        const StandinAnswer next = m_client->post(QStringLiteral("teams/create"), kTeamBody);
        QCOMPARE(next.json().value(QLatin1String("Status")).toString(), QStringLiteral("OK"));
        QCOMPARE(m_server->store().teams().size(), teamsBefore + 1);
        // The journal shows what was answered.
        const QJsonArray entries = m_server->journal().toJson();
        // The last entry is the request just served, so the faulted one is second from the end:
        // with sign-in, fault and success it is index 1 of 3.
        QCOMPARE(entries.at(entries.size() - 2).toObject().value(QLatin1String("status")).toInt(), status);
    }

    // A connection that closes: after the route ran, before it runs, or with half the answer. What
    // comes back is read off a plain socket, so that nothing beneath the test sends it again.
    void connectionFaults_data()
    {
        // The routeRuns column separates the two kinds of drop: the client sees nothing in either
        // case, but after "afterRoute" the team exists.
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<bool>("routeRuns");
        QTest::addColumn<int>("journalled"); // the journal's status of the request
        QTest::addColumn<QString>("answer"); // "none" or "half"
        // A dropped connection is journaled with status 0, because no answer was sent.
        QTest::newRow("drop after the route") << QByteArray(R"({"route":"teams/create","drop":"afterRoute"})") << true << 0 << "none";
        QTest::newRow("drop before the route") << QByteArray(R"({"route":"teams/create","drop":"beforeRoute"})") << false << 0 << "none";
        QTest::newRow("late drop after the route")
            << QByteArray(R"({"route":"teams/create","drop":"afterRoute","delayMs":200})") << true << 0 << "none";
        // The journal shows 200 here, since the route did answer and only the sending was cut
        // short.
        QTest::newRow("cut answer") << QByteArray(R"({"route":"teams/create","body":"cut"})") << true << 200 << "half";
    }

    void connectionFaults()
    {
        QFETCH(QByteArray, fault);
        QFETCH(bool, routeRuns);
        QFETCH(int, journalled);
        QFETCH(QString, answer);
        QCOMPARE(m_control->post(QStringLiteral("_control/faults"), fault).status, 200);
        const size_t teamsBefore = m_server->store().teams().size();

        QTcpSocket socket;
        // Uses the port of the running server, taken from its base URL.
        socket.connectToHost(QHostAddress::LocalHost, quint16(m_server->baseUrl().port()));
        // qWaitFor keeps events running while it waits, which the socket needs in order to
        // connect.
        QVERIFY(QTest::qWaitFor([&socket] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000));
        // Written by hand, so the details matter: Content-Length must equal the body's size, and
        // an empty line must end the headers, or the server would wait for more or read the body
        // wrongly.
        socket.write("POST /teams/create HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + m_token.toUtf8()
                     + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(kTeamBody.size())
                     + "\r\n\r\n" + kTeamBody);
        QByteArray received;
        // Collects data until the other side closes, for at most 5 seconds. The result is not
        // used, because the socket's state is checked right after.
        QTest::qWaitFor([&] {
            received += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        }, 5000);
        // Picks up bytes that came in together with the close.
        received += socket.readAll();
        QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState); // the stand-in closed it

        if (answer == QLatin1String("none")) {
            QVERIFY2(received.isEmpty(), received.constData());
        } else {
            // The empty line that ends the headers; the body starts four characters after it.
            const qsizetype end = received.indexOf("\r\n\r\n");
            QVERIFY2(received.startsWith("HTTP/1.1 200 ") && end > 0, received.constData());
            // Stays -1 if the header is missing, which then fails the check for a positive length.
            qsizetype length = -1;
            for (const QByteArray &line : received.first(end).split('\n')) {
                // Header names may come in any case, hence the lower-casing. "content-length:" has
                // 15 characters, so mid(15) starts at the number, and trimmed() drops the carriage
                // return left by splitting at the line feed.
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
            const QByteArray body = received.mid(end + 4);
            QVERIFY(length > 0);
            // The header still announces the full length while half of it arrives, rounded down:
            // 201 announced bytes would mean 100 received.
            QCOMPARE(body.size(), length / 2);
        }
        // Exactly one more team if the route ran, none if it did not.
        QCOMPARE(m_server->store().teams().size(), teamsBefore + (routeRuns ? 1 : 0));
        const QJsonArray entries = m_server->journal().toJson();
        // Counts the creations in the journal; a second one would mean that the request had been
        // sent or handled twice.
        const auto creations = std::count_if(entries.begin(), entries.end(), [](const QJsonValue &entry) {
            return entry.toObject().value(QLatin1String("path")).toString() == QLatin1String("/teams/create");
        });
        QCOMPARE(creations, 1);
        // The default of -1 keeps a missing status apart from the 0 that a dropped connection must
        // show.
        QCOMPARE(entries.last().toObject().value(QLatin1String("status")).toInt(-1), journalled);
        // The fault is used up: the next request is answered whole.
        QCOMPARE(m_client->post(QStringLiteral("teams/create"), kTeamBody).json().value(QLatin1String("Status")).toString(),
                 QStringLiteral("OK"));
    }

    // Checks which requests use up a fault. One that does not match is served as usual and leaves
    // the count as it was.
    void faultCountsAndRoutes()
    {
        // The route may start with a slash, and the query string of a request takes no part in the
        // match.
        m_control->post(QStringLiteral("_control/faults"), R"({"route":"/schedule/games","count":2,"status":500})");
        QCOMPARE(m_client->get(QStringLiteral("teams")).status, 200); // another route
        QCOMPARE(m_client->post(QStringLiteral("teams/create"), kTeamBody).status, 200);
        // Two requests use up the count of 2; the third, below, is served.
        QCOMPARE(m_client->get(QStringLiteral("schedule/games?champ_id=1")).status, 500);
        QCOMPARE(m_client->get(QStringLiteral("schedule/games?champ_id=1")).status, 500);
        QCOMPARE(m_client->get(QStringLiteral("schedule/games?champ_id=1")).status, 200);
        // "teams" does not match "teamsx/..." nor "teams2".
        m_control->post(QStringLiteral("_control/faults"), R"({"route":"teams","status":500})");
        QCOMPARE(m_client->get(QStringLiteral("championships")).status, 200);
        // The championships request did not use up the fault, so it is still in the list.
        QCOMPARE(m_control->get(QStringLiteral("_control/faults")).json().value(QLatin1String("faults")).toArray().size(), 1);
        QCOMPARE(m_control->del(QStringLiteral("_control/faults")).status, 200);
        // Shows that the DELETE removed the fault: this request would have matched it and got 500.
        QCOMPARE(m_client->get(QStringLiteral("teams")).status, 200);
    }

    // A fault with only a delay changes nothing but the time: the route runs and its real answer
    // comes late.
    void delayedAnswerRunsTheRoute()
    {
        m_control->post(QStringLiteral("_control/faults"), R"({"route":"teams/create","delayMs":300})");
        QElapsedTimer t;
        t.start();
        const StandinAnswer a = m_client->post(QStringLiteral("teams/create"), kTeamBody);
        // Asks for 280 ms and not the full 300, which leaves room for a timer that fires slightly
        // early.
        QVERIFY2(t.elapsed() >= 280, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(a.json().value(QLatin1String("Status")).toString(), QStringLiteral("OK"));
        QCOMPARE(a.data().toObject().value(QLatin1String("Name")).toString(), QStringLiteral("Fault team"));
    }

    // The server holds an answer for a client that disconnects meanwhile, and must still serve
    // others afterwards.
    void delayedAnswerToAClientThatLeft()
    {
        m_control->post(QStringLiteral("_control/faults"), R"({"route":"teams","delayMs":150})");
        {
            // Needs its own request because StandinTestClient waits for the answer and offers no
            // way to abort.
            QNetworkAccessManager nam;
            QNetworkRequest req(m_server->baseUrl().resolved(QUrl(QStringLiteral("teams"))));
            req.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
            QNetworkReply *reply = nam.get(req);
            // Long enough for the request to go out, yet well within the 150 ms delay, so the
            // abort falls between the two.
            QTest::qWait(30);
            reply->abort();
            delete reply;
        }
        // With the 30 ms above this makes about 280 ms, past the 150 ms at which the answer was
        // due.
        QTest::qWait(250); // the delayed answer fires with its connection gone
        // This request gets no delay, as the fault was used up by the aborted one.
        QCOMPARE(m_client->get(QStringLiteral("teams")).status, 200);
    }

    // Destroys the server while it still owes an answer. The waiting client must see its
    // connection end with an error and not hang.
    void stopsWithADelayedAnswerPending()
    {
        m_control->post(QStringLiteral("_control/faults"), R"({"route":"teams","delayMs":400})");
        QNetworkAccessManager nam;
        QNetworkRequest req(m_server->baseUrl().resolved(QUrl(QStringLiteral("teams"))));
        req.setRawHeader("Authorization", "Bearer " + m_token.toUtf8());
        // Declared after the manager so that it is destroyed first. The manager is the reply's
        // parent and would otherwise delete it too.
        std::unique_ptr<QNetworkReply> reply(nam.get(req));
        // Two entries are the sign-in and the delayed request. This shows that the request has
        // arrived, and that it is journaled before its answer leaves.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->journal().size(), 2, 5000);
        // From here on the three pointers are empty; cleanup() accepts that.
        m_client.reset();
        m_control.reset();
        m_server.reset();
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 5000);
        QVERIFY(reply->error() != QNetworkReply::NoError);
    }

    // Requests that the control interface must turn down, each with its status: 400 for bad
    // content, 404 for an unknown route, 405 for a known route with the wrong verb.
    void badControlRequests_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("fault without route") << QByteArray("POST") << "_control/faults" << QByteArray(R"({"status":500})") << 400;
        // A route alone is not enough; a fault must also say what to do to the request.
        QTest::newRow("fault without effect") << QByteArray("POST") << "_control/faults" << QByteArray(R"({"route":"teams"})") << 400;
        // The status must be a JSON number; a string of digits is not converted.
        QTest::newRow("fault status text") << QByteArray("POST") << "_control/faults" << QByteArray(R"({"route":"teams","status":"500"})") << 400;
        QTest::newRow("fault count 0") << QByteArray("POST") << "_control/faults" << QByteArray(R"({"route":"teams","count":0,"status":500})") << 400;
        // 1e12 ms would be more than 31 years.
        QTest::newRow("fault huge delay") << QByteArray("POST") << "_control/faults" << QByteArray(R"({"route":"teams","delayMs":1e12})") << 400;
        QTest::newRow("fault unknown body") << QByteArray("POST") << "_control/faults" << QByteArray(R"({"route":"teams","body":"html"})") << 400;
        QTest::newRow("fault not json") << QByteArray("POST") << "_control/faults" << QByteArray("route=teams") << 400;
        // offsetMs sets the clock's shift and advanceMs adds to it, so a request may use only one
        // of them.
        QTest::newRow("clock both") << QByteArray("POST") << "_control/clock" << QByteArray(R"({"offsetMs":1,"advanceMs":1})") << 400;
        QTest::newRow("clock backwards") << QByteArray("POST") << "_control/clock" << QByteArray(R"({"advanceMs":-1})") << 400;
        QTest::newRow("clock fraction") << QByteArray("POST") << "_control/clock" << QByteArray(R"({"advanceMs":0.5})") << 400;
        QTest::newRow("chat unknown sender") << QByteArray("POST") << "_control/chat"
                                             << QByteArray(R"({"xchatId":1,"msg":"m","sender":"nobody","to":"demo"})") << 400;
        QTest::newRow("chat without addressee") << QByteArray("POST") << "_control/chat"
                                                << QByteArray(R"({"xchatId":1,"msg":"m","sender":"demo2"})") << 400;
        QTest::newRow("journal since text") << QByteArray("GET") << "_control/journal?since=x" << QByteArray() << 400;
        QTest::newRow("unknown control route") << QByteArray("GET") << "_control/nothing" << QByteArray() << 404;
        QTest::newRow("reset by GET") << QByteArray("GET") << "_control/reset" << QByteArray() << 405;
    }

    void badControlRequests()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QCOMPARE(m_control->send(verb, path, body).status, status);
        // A refused request must leave nothing behind: no fault in the list and no shift of the
        // clock.
        QCOMPARE(m_server->faults().toJson().size(), 0);
        QCOMPARE(m_server->clock().offsetMs(), 0);
    }

    // The peer address is placed in a request object, so remote clients can be played without a
    // network.
    void controlAnswersLocalPeersOnly_data()
    {
        QTest::addColumn<QString>("peer");
        QTest::addColumn<int>("status");
        QTest::newRow("IPv4 loopback") << "127.0.0.1" << 200;
        QTest::newRow("IPv6 loopback") << "::1" << 200;
        // The form in which a socket that serves both IPv4 and IPv6 reports an IPv4 client.
        QTest::newRow("IPv4-mapped loopback") << "::ffff:127.0.0.1" << 200;
        QTest::newRow("LAN") << "192.168.1.20" << 403;
        QTest::newRow("documentation range") << "2001:db8::1" << 403;
    }

    void controlAnswersLocalPeersOnly()
    {
        QFETCH(QString, peer);
        QFETCH(int, status);
        // Adds a team to the seed's 100, so that it shows afterwards whether the reset happened.
        m_client->post(QStringLiteral("teams/create"), kTeamBody);
        // Goes straight into answer(), past the network, because a real connection from the test
        // would come from the local machine.
        StandinServer::RawRequest r;
        r.method = QStringLiteral("POST");
        r.url = QUrl(QStringLiteral("http://127.0.0.1/_control/reset"));
        r.peer = QHostAddress(peer);
        QCOMPARE(m_server->answer(r).reply.httpStatus, status);
        // 100 teams mean that the reset ran. After a 403 all 101 must still be there, so the
        // refusal came before the effect.
        QCOMPARE(m_server->store().teams().size(), size_t(status == 200 ? 100 : 101));
    }

    // Changes one thing of each kind first (a new team, a deleted championship, a waiting fault, a
    // moved clock) and then checks that a single reset undoes them all.
    void resetGoesBackToTheSeed()
    {
        m_client->post(QStringLiteral("teams/create"), kTeamBody);
        m_client->del(QStringLiteral("championships/1/delete"));
        m_control->post(QStringLiteral("_control/faults"), R"({"route":"teams","count":5,"status":500})");
        m_control->post(QStringLiteral("_control/clock"), R"({"advanceMs":60000})");
        QCOMPARE(m_control->post(QStringLiteral("_control/reset"), {}).status, 200);

        // The reset empties the journal and does not record itself, so the sign-in entry is gone
        // as well.
        QCOMPARE(m_server->journal().size(), 0);
        QCOMPARE(m_server->clock().offsetMs(), 0);
        // The token still works, the fault is gone, the data is the seed's.
        const StandinAnswer teams = m_client->get(QStringLiteral("teams"));
        // The fault had a count of 5 and would still have given 500 here.
        QCOMPARE(teams.status, 200);
        QCOMPARE(teams.data().toArray().size(), 100);
        // The championship deleted above is back.
        QCOMPARE(m_client->get(QStringLiteral("championships/1")).json().value(QLatin1String("Status")).toString(), QStringLiteral("OK"));
    }

    void liveGamesFollowTokensClockAndReset()
    {
        // The hockey demo game, taken over by the operator that the token names.
        const QJsonArray hockey = m_client->get(QStringLiteral("games/games?typesport=2")).data().toArray();
        QVERIFY(!hockey.isEmpty());
        // Takes the id from the list; a missing field would read as 0 and fail the next check.
        const qint64 id = hockey.first().toObject().value(QLatin1String("ID")).toInteger();
        QVERIFY(id > 0);
        const StandinAnswer taken = m_client->get(QStringLiteral("games/managegame?id=%1").arg(id));
        QCOMPARE(taken.json().value(QLatin1String("Status")).toString(), QStringLiteral("OK"));
        // A second signed-in operator, needed to show that a taken game is refused to others.
        StandinTestClient other(m_server->baseUrl());
        QVERIFY(!other.signIn(QStringLiteral("demo2"), QStringLiteral("demo2")).isEmpty());
        QCOMPARE(other.get(QStringLiteral("games/managegame?id=%1").arg(id)).json().value(QLatin1String("CodeError")).toInt(), 5);

        // Started, the game clock runs on the server's clock: moving it on moves "Time".
        QCOMPARE(m_client->post(QStringLiteral("hockey/start?gameID=%1").arg(id), "null").json().value(QLatin1String("Status")).toString(),
                 QStringLiteral("OK"));
        // Reads the game's time afresh on each call, in whole seconds.
        const auto timeNow = [&] {
            return m_client->post(QStringLiteral("games/getupdate?gameID=%1").arg(id), "null").data().toObject()
                .value(QLatin1String("Time")).toInt();
        };
        const int before = timeNow();
        m_control->post(QStringLiteral("_control/clock"), R"({"advanceMs":30000})");
        const int after = timeNow();
        // 30000 ms must add 30 seconds. Real time also passes between the two reads, so up to 2
        // more are accepted: from 0, the values 30 to 32 pass.
        QVERIFY2(after >= before + 30 && after <= before + 32, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));

        // Reset frees the game: the other operator can take it.
        m_control->post(QStringLiteral("_control/reset"), {});
        // Uses the token from before the reset, which must still be valid.
        QCOMPARE(other.get(QStringLiteral("games/managegame?id=%1").arg(id)).json().value(QLatin1String("Status")).toString(),
                 QStringLiteral("OK"));
    }

    void liveGamesCountUnreadChatMessages()
    {
        // Game 102 has chat 7002; the count is per caller: messages to them, from others, not read.
        StandinTestClient other(m_server->baseUrl());
        QVERIFY(!other.signIn(QStringLiteral("demo2"), QStringLiteral("demo2")).isEmpty());
        // The default of -1 tells a missing field from a count of 0.
        const auto unread = [](StandinTestClient &client) {
            return client.post(QStringLiteral("games/getupdate?gameID=102"), "null").data().toObject()
                .value(QLatin1String("CountXMsg")).toInt(-1);
        };
        // Puts a message from demo2 to demo into the given chat through the control interface and
        // returns its id, or 0 if there is none in the answer.
        const auto fromDemo2 = [this](qint64 chat) {
            return m_control->post(QStringLiteral("_control/chat"),
                                   compact({{QStringLiteral("xchatId"), chat}, {QStringLiteral("msg"), QStringLiteral("m")},
                                            {QStringLiteral("sender"), QStringLiteral("demo2")}, {QStringLiteral("to"), QStringLiteral("demo")}}))
                .json().value(QLatin1String("Id")).toInteger();
        };
        // The seed may already hold unread messages, so the checks below compare with these
        // starting counts.
        const int before = unread(*m_client);
        const int otherBefore = unread(other);
        QVERIFY(before >= 0 && otherBefore >= 0);

        const qint64 first = fromDemo2(7002);
        QVERIFY(first > 0);
        // Ids must grow, which marking messages as read by id relies on further down.
        QVERIFY(fromDemo2(7002) > first);
        QVERIFY(fromDemo2(7001) > 0); // another game's chat
        // Two of the three messages went to this game's chat; the one in 7001 must not count.
        QCOMPARE(unread(*m_client), before + 2);
        // demo2 wrote these messages, so they are not unread for demo2.
        QCOMPARE(unread(other), otherBefore);
        // The caller's own message is not unread for them.
        QCOMPARE(m_client->post(QStringLiteral("xchat/send"), R"({"xchatId":7002,"msg":"mine"})").json()
                     .value(QLatin1String("Status")).toString(), QStringLiteral("OK"));
        QCOMPARE(unread(*m_client), before + 2);

        QCOMPARE(m_client->post(QStringLiteral("xchat/markasread"),
                                compact({{QStringLiteral("xchatId"), 7002}, {QStringLiteral("msgId"), first}}))
                     .json().value(QLatin1String("Status")).toString(), QStringLiteral("OK"));
        // Marking the first id leaves the second message unread, so one of the two remains.
        QCOMPARE(unread(*m_client), before + 1);
        // The live list carries the same count.
        const QJsonArray hockey = m_client->get(QStringLiteral("games/games?typesport=2")).data().toArray();
        // Proves that game 102 was in the list; otherwise the comparison in the loop might not
        // have run at all.
        bool listed = false;
        for (const QJsonValue &g : hockey) {
            if (g.toObject().value(QLatin1String("ID")).toInteger() == 102) {
                listed = true;
                QCOMPARE(g.toObject().value(QLatin1String("CountXMsg")).toInt(), before + 1);
            }
        }
        QVERIFY(listed);
    }

    void clockMovesForward()
    {
        const qint64 before = m_server->clock().nowMs();
        const StandinAnswer a = m_control->post(QStringLiteral("_control/clock"), R"({"advanceMs":3600000})");
        QCOMPARE(a.json().value(QLatin1String("offsetMs")).toInteger(), 3600000);
        // A lower bound only, because real time goes on between the two readings.
        QVERIFY(a.json().value(QLatin1String("nowMs")).toInteger() >= before + 3600000);
        // An absolute value: the shift becomes 7200000 and is not added to the hour before, which
        // would give 10800000.
        m_control->post(QStringLiteral("_control/clock"), R"({"offsetMs":7200000})");
        QCOMPARE(m_server->clock().offsetMs(), 7200000);
        // Going back to 0 would turn the clock backwards and is refused.
        QCOMPARE(m_control->post(QStringLiteral("_control/clock"), R"({"offsetMs":0})").status, 400);
    }

    // An empty login means that no credentials are configured, and then a post without any is
    // accepted.
    void bulkPostsAreKept_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<int>("status");
        QTest::newRow("no check configured") << QString() << QByteArray() << 200;
        // Basic authorization is the scheme followed by the Base64 form of login, colon and
        // password.
        QTest::newRow("right credentials") << "elastic" << QByteArray("Basic " + QByteArray("elastic:s3cret").toBase64()) << 200;
        QTest::newRow("wrong password") << "elastic" << QByteArray("Basic " + QByteArray("elastic:nope").toBase64()) << 401;
        QTest::newRow("no credentials") << "elastic" << QByteArray() << 401;
        QTest::newRow("bearer instead") << "elastic" << QByteArray("Bearer abc") << 401;
    }

    void bulkPostsAreKept()
    {
        QFETCH(QString, login);
        QFETCH(QByteArray, authorization);
        QFETCH(int, status);
        // Sets the expected credentials only for rows that name a login; the server starts without
        // any.
        if (!login.isEmpty()) {
            const QJsonObject creds{{QStringLiteral("login"), login}, {QStringLiteral("password"), QStringLiteral("s3cret")}};
            QCOMPARE(m_control->post(QStringLiteral("_control/search-auth"), compact(creds)).status, 200);
        }
        // Has no token of its own, so the only Authorization header it can send is the one from
        // the row.
        StandinTestClient search(m_server->baseUrl());
        QList<QPair<QByteArray, QByteArray>> headers;
        if (!authorization.isEmpty())
            headers.append({"Authorization", authorization});
        // Two lines, both ended by a carriage return and a line feed, as the checks on the kept
        // post rely on.
        const QByteArray body = "{ \"index\" : { \"_index\" : \"logs\", \"_type\" : \"_doc\" } }\r\n{\"message\":\"one\"}\r\n";
        const StandinAnswer a = search.send("POST", QStringLiteral("_bulk?refresh"), body, headers);
        QCOMPARE(a.status, status);

        const QJsonArray posts = m_control->get(QStringLiteral("_control/bulk")).json().value(QLatin1String("posts")).toArray();
        // A post that was refused must not be kept.
        QCOMPARE(posts.size(), status == 200 ? 1 : 0);
        if (status != 200)
            return;
        const QJsonObject post = posts.first().toObject();
        QCOMPARE(post.value(QLatin1String("path")).toString(), QStringLiteral("/_bulk?refresh"));
        QCOMPARE(post.value(QLatin1String("body")).toString().toUtf8(), body);
        // The line break at the end makes no empty third line. The lines are kept without their
        // breaks, while the body keeps every byte.
        QCOMPARE(post.value(QLatin1String("lines")).toArray().size(), 2);
        QCOMPARE(post.value(QLatin1String("lines")).toArray().at(1).toString(), QStringLiteral("{\"message\":\"one\"}"));
        // mid(6) drops "Basic " and leaves the encoded credentials, which must not show up in the
        // answer. The second condition is needed because every text contains the empty string, so
        // a row without credentials would fail.
        QVERIFY(!m_control->get(QStringLiteral("_control/bulk")).body.contains(authorization.mid(6)) || authorization.isEmpty());
    }

    // Reports are accepted without signing in and kept word for word together with their path.
    void errorReportsAreKept()
    {
        StandinTestClient reporter(m_server->baseUrl());
        const QByteArray report = R"({"message":"crash","level":"fatal"})";
        QCOMPARE(reporter.send("POST", QStringLiteral("_reports/42/store"), report).status, 200);
        QCOMPARE(reporter.send("GET", QStringLiteral("_reports/42/store")).status, 405);
        const QJsonArray reports = m_control->get(QStringLiteral("_control/reports")).json().value(QLatin1String("reports")).toArray();
        // Only the POST is kept; the GET that got 405 adds nothing.
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().toObject().value(QLatin1String("body")).toString().toUtf8(), report);
        QCOMPARE(reports.first().toObject().value(QLatin1String("path")).toString(), QStringLiteral("/_reports/42/store"));
        m_control->del(QStringLiteral("_control/reports"));
        // Read from the server object, so this checks the store itself and not another control
        // answer.
        QCOMPARE(m_server->errorReports().size(), 0);
    }

private:
    // Declared first and so destroyed last, after both clients.
    std::unique_ptr<StandinServer> m_server;
    std::unique_ptr<StandinTestClient> m_client;
    std::unique_ptr<StandinTestClient> m_control;
    QString m_token;
};

QTEST_GUILESS_MAIN(TestStandinControl)
#include "test_standin_control.moc"
