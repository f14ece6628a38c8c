// The live games through the real server: the built-in seed has a live game with its
// configuration for every sport that has a management page, the token is required, a game held
// by another operator is refused, and the server's clock moves a game to its goal after time.
#include "../standin/StandinTestClient.h"

#include "core/SeedLoader.h"
#include "core/StandinServer.h"

#include <QJsonArray>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using Standin::StandinServer;

class TestStandinGamesHttp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test, so every test starts with a new server on the built-in seed and a
    // client signed in as demo. A failed check here keeps the test itself from running.
    void init()
    {
        m_server = std::make_unique<StandinServer>(Standin::SeedLoader::builtIn());
        QVERIFY(m_server->seedError().isEmpty());
        // A result of 0 counts as a failed start. The client is made only after this, from the
        // address of the running server.
        QVERIFY(m_server->start() != 0);
        m_client = std::make_unique<StandinTestClient>(m_server->baseUrl());
        QVERIFY(!m_client->signIn(u"demo"_s, u"demo"_s).isEmpty());
    }
    // Runs after each test, also a failed one. The client goes first, while its server still
    // exists.
    void cleanup()
    {
        m_client.reset();
        m_server.reset();
    }

    void seedHasAGameOfEverySportWithAPage()
    {
        // typesport=0 asks for the games of all sports at once.
        const StandinAnswer list = m_client->get(u"games/games?typesport=0"_s);
        QCOMPARE(list.status, 200);
        QCOMPARE(list.json().value("Status"_L1).toString(), u"OK"_s);
        QSet<int> sports;
        QSet<qint64> chats;
        for (const QJsonValue &v : list.data().toArray()) {
            const QJsonObject g = v.toObject();
            sports.insert(g.value("Type"_L1).toInt());
            QVERIFY(g.value("Config"_L1).isObject());
            QVERIFY(!g.value("Op1"_L1).toString().isEmpty());
            QVERIFY(g.value("XChatId"_L1).toInt() >= 0);
            // An XChatId of 0 is allowed and means the game has no chat, so it is left out of the
            // set.
            if (g.value("XChatId"_L1).toInt() > 0)
                chats.insert(g.value("XChatId"_L1).toInt());
        }
        // Each of these sport types must occur at least once; further types in the seed do not
        // fail the test.
        for (int sport : {1, 2, 3, 4, 4001, 4002, 6, 29, 601, 8, 9, 10, 1027, 12, 14, 16, 21, 66, 661, 201, 301, 1401, 609,
                          3001, 6601})
            QVERIFY2(sports.contains(sport), qPrintable(QString::number(sport)));
        // Games with a chat point at chats of the seed.
        QSet<qint64> seeded;
        // Reads the seed directly and not through the server, so the ids in the list are compared
        // with their source.
        for (const QJsonValue &c : Standin::SeedLoader::builtIn().value("chats"_L1).toArray())
            seeded.insert(c.toObject().value("Id"_L1).toInteger());
        // One shared id is enough to pass; this does not prove that every chat id exists.
        QVERIFY(chats.intersects(seeded));
    }

    void everySeededGameCanBeTakenOverAndPolled()
    {
        // Taken before the first take-over, so base below shows each game as it was in the seed.
        const QJsonArray games = m_client->get(u"games/games?typesport=0"_s).data().toArray();
        int heldByOther = 0;
        for (const QJsonValue &v : games) {
            const QJsonObject base = v.toObject();
            const int id = base.value("ID"_L1).toInt();
            const StandinAnswer taken = m_client->get(u"games/managegame?id=%1"_s.arg(id));
            // Holds for the refused game as well: the refusal is told by CodeError in the
            // envelope, not by the HTTP status.
            QCOMPARE(taken.status, 200);
            const QJsonObject envelope = taken.json();
            if (base.value("OperatorID"_L1).toInt() == 2) {
                // Held by the other demo operator: not active in this operator's list, and refused.
                QVERIFY(!base.value("IsActive"_L1).toBool());
                QCOMPARE(envelope.value("CodeError"_L1).toInt(), 5);
                ++heldByOther;
                continue;
            }
            // A game nobody has taken over yet is not active; the same field must be true in the
            // take-over's answer.
            QVERIFY(!base.value("IsActive"_L1).toBool());
            QCOMPARE(envelope.value("Status"_L1).toString(), u"OK"_s);
            const QJsonObject game = envelope.value("Data"_L1).toObject();
            // Operator 1 is demo, the one init() signed in.
            QCOMPARE(game.value("OperatorID"_L1).toInt(), 1);
            QVERIFY(game.value("IsActive"_L1).toBool());
            QVERIFY2(game.contains("StatusGame"_L1), "the take-over answers the sport's contract");
            const StandinAnswer polled = m_client->post(u"games/getupdate?gameID=%1"_s.arg(id), "null");
            QCOMPARE(polled.data().toObject().value("Type"_L1), base.value("Type"_L1));
        }
        // Makes sure the refusal branch ran, and for exactly one game. Without it, a seed with no
        // game held by operator 2 would skip that check unnoticed.
        QCOMPARE(heldByOther, 1);
        // The list now counts every game this operator took over as active, and only those.
        for (const QJsonValue &v : m_client->get(u"games/games?typesport=0"_s).data().toArray())
            QCOMPARE(v.toObject().value("IsActive"_L1).toBool(), v.toObject().value("OperatorID"_L1).toInt() == 1);
    }

    void routesNeedTheToken()
    {
        // A client of its own that has not signed in, so it sends no Authorization header;
        // m_client would send its token.
        StandinTestClient anonymous(m_server->baseUrl());
        QCOMPARE(anonymous.get(u"games/games?typesport=0"_s).status, 401);
        QCOMPARE(anonymous.post(u"hockey/start?gameID=102"_s, "null").status, 401);
    }

    void theServersClockEndsThePeriodAndTheGoalNeedsConfirming()
    {
        // The game is taken over before it is started.
        QCOMPARE(m_client->get(u"games/managegame?id=102"_s).json().value("Status"_L1).toString(), u"OK"_s);
        QCOMPARE(m_client->post(u"hockey/start?gameID=102"_s, "null").json().value("Status"_L1).toString(), u"OK"_s);
        // 20 minutes give 1200 seconds.
        const int periodSeconds = 20 * 60;
        // Moves the clock by 1200 * 1000 + 5000 = 1205000 ms, five seconds past the end of the
        // period.
        const StandinAnswer moved =
            m_client->post(u"_control/clock"_s, QByteArray(R"({"advanceMs":)") + QByteArray::number(periodSeconds * 1000 + 5000) + "}");
        QCOMPARE(moved.status, 200);
        const QJsonObject g = m_client->post(u"games/getupdate?gameID=102"_s, "null").data().toObject();
        // The game clock stops at 1200 and does not show 1205.
        QCOMPARE(g.value("Time"_L1).toInt(), periodSeconds);
        QVERIFY(!g.value("IsPlayTime"_L1).toBool());
        // After time a plain goal is refused with code 101 and leaves the score alone; the same
        // goal sent as goalconfirm is counted.
        const QJsonObject refused = m_client->post(u"hockey/goal?gameID=102&nomPlayer=1"_s, "null").json();
        QCOMPARE(refused.value("Status"_L1).toString(), u"Error"_s);
        QCOMPARE(refused.value("CodeError"_L1).toInt(), 101);
        const StandinAnswer confirmed = m_client->post(u"hockey/goalconfirm?gameID=102&nomPlayer=1"_s, "null");
        // Exactly one goal: had the refused request counted too, the first pair would read 2:0.
        QCOMPARE(confirmed.data().toObject().value("Score"_L1).toString(), u"1:0|0:0"_s);

        // Back to the seed: the game is fresh again.
        QCOMPARE(m_client->post(u"_control/reset"_s, "null").status, 200);
        QVERIFY(!m_client->signIn(u"demo"_s, u"demo"_s).isEmpty());
        // Reads the game without a new take-over, so the answer shows what the reset left: not
        // started and no goals.
        const QJsonObject fresh = m_client->post(u"games/getupdate?gameID=102"_s, "null").data().toObject();
        QCOMPARE(fresh.value("StatusGame"_L1).toInt(), 0);
        QCOMPARE(fresh.value("Score"_L1).toString(), u"0:0|0:0"_s);
    }

private:
    // Declared before the client, so it is destroyed after it even without cleanup().
    std::unique_ptr<StandinServer> m_server;
    std::unique_ptr<StandinTestClient> m_client;
};

QTEST_GUILESS_MAIN(TestStandinGamesHttp)
#include "test_standin_games_http.moc"
