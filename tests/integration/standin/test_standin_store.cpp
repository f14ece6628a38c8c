// Creating, changing and deleting through the routes changes the store; refusals leave it as it was.
#include "StandinTestClient.h"

#include "core/SeedLoader.h"
#include "core/StandinServer.h"

#include <QJsonArray>
#include <QTest>

using Standin::StandinServer;

namespace {
// Writes a body without whitespace. It serves requests whose ids are known only at run time;
// bodies with fixed content are written as raw literals in the tests.
QByteArray compact(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Keeps the array's order and its duplicates, so comparing the result with a list such as {5, 6}
// checks both. A value that is not an array gives an empty list, and an entry without a whole
// number under the key gives 0.
QList<int> idsOf(const QJsonValue &list, const char *key = "ID")
{
    QList<int> ids;
    for (const QJsonValue &v : list.toArray())
        ids.append(v.toObject().value(QLatin1String(key)).toInt());
    return ids;
}
} // namespace

// Each test works through the signed-in client and reads the answers. Where an answer alone would
// not prove the change, it also looks into the server's own store.
class TestStandinStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this before every test function and every data row, so each starts from a newly
    // built seed. That is why a test may delete team 1 or championship 2 without disturbing the
    // others. A failure here keeps the test function from running.
    void init()
    {
        m_server = std::make_unique<StandinServer>(Standin::SeedLoader::builtIn());
        // The server has to be started before its base URL is handed to a client; a result of 0
        // counts as a failed start.
        QVERIFY(m_server->start() != 0);
        m_client = std::make_unique<StandinTestClient>(m_server->baseUrl());
        // An empty result counts as a refused sign-in. The chat checks rely on this operator
        // having id 1.
        QVERIFY(!m_client->signIn(QStringLiteral("demo"), QStringLiteral("demo")).isEmpty());
    }
    // Runs after each test function and data row, also when a check in it failed.
    void cleanup()
    {
        // The client goes first, so it does not outlive the server it talks to.
        m_client.reset();
        m_server.reset();
    }

    // The sports are listed by hand: a sport is covered only once its id stands here. The row is
    // named after the id, so a failure names the sport.
    void seedHasTeamsOfEverySportWithAPage_data()
    {
        QTest::addColumn<int>("sport");
        for (int sport : {1, 2, 3, 4, 4001, 4002, 6, 29, 601, 8, 9, 10, 1027, 12, 14, 16, 21, 66, 661, 201, 301, 1401, 609, 3001, 6601})
            QTest::newRow(qPrintable(QString::number(sport))) << sport;
    }

    // Fetches the whole team list and filters it by SportID, so every row sees the same list and
    // counts only its own sport.
    void seedHasTeamsOfEverySportWithAPage()
    {
        QFETCH(int, sport);
        int count = 0;
        for (const QJsonValue &t : m_client->get(QStringLiteral("teams")).data().toArray()) {
            const QJsonObject team = t.toObject();
            if (team.value(QLatin1String("SportID")).toInt() == sport) {
                ++count;
                // A failing QVERIFY returns from the test at once, so one nameless team of the
                // sport is enough to fail the row.
                QVERIFY(!team.value(QLatin1String("Name")).toString().isEmpty());
            }
        }
        QVERIFY2(count >= 2, "a game needs two sides");
    }

    // Follows one team through create, update and delete. Each step uses the id the creation
    // answered, so the order of the steps matters.
    void teamLifecycle()
    {
        const StandinAnswer created = m_client->post(
            QStringLiteral("teams/create"),
            R"({"Name":"Harbour Hockey","ShortName":"HAR","Description":null,"SportID":2,"LogoID":0})");
        const QJsonObject team = created.data().toObject();
        const int id = team.value(QLatin1String("ID")).toInt();
        // New ids must lie above 100, apart from the lower team ids the tests expect of the seed,
        // such as 1 to 6.
        QVERIFY(id > 100);
        QCOMPARE(team.value(QLatin1String("Name")).toString(), QStringLiteral("Harbour Hockey"));
        // The null sent as description has to come back as null, not as an empty text.
        QVERIFY(team.value(QLatin1String("Description")).isNull());
        QVERIFY(idsOf(m_client->get(QStringLiteral("teams")).data()).contains(id));

        const StandinAnswer saved = m_client->post(QStringLiteral("teams/%1/update").arg(id),
                                                   R"({"Name":"Harbour HC","ShortName":"HHC","Description":"d","SportID":2,"LogoID":3})");
        QCOMPARE(saved.data().toObject().value(QLatin1String("Name")).toString(), QStringLiteral("Harbour HC"));
        // Reads the store itself, so an answer that merely echoed the request would not pass: the
        // logo must have gone from 0 to 3.
        QCOMPARE(m_server->store().team(id)->logoId, 3);

        QCOMPARE(m_client->del(QStringLiteral("teams/%1/delete").arg(id)).json().value(QLatin1String("Status")).toString(),
                 QStringLiteral("OK"));
        QVERIFY(!idsOf(m_client->get(QStringLiteral("teams")).data()).contains(id));
        // A second delete of the same team is refused.
        QCOMPARE(m_client->del(QStringLiteral("teams/%1/delete").arg(id)).json().value(QLatin1String("CodeError")).toInt(), 4);
    }

    void deletedTeamLeavesItsChampionships()
    {
        // Team 1 must be entered beforehand, otherwise its absence after the delete would prove
        // nothing.
        QVERIFY(idsOf(m_client->get(QStringLiteral("championships/1/teams")).data()).contains(1));
        m_client->del(QStringLiteral("teams/1/delete"));
        QVERIFY(!idsOf(m_client->get(QStringLiteral("championships/1/teams")).data()).contains(1));
    }

    // Builds on one new championship throughout: its entries go from none to {5, 6}, then to {6},
    // and its leagues from none to one and back. Each check depends on the steps before it.
    void championshipEntriesAndLeagues()
    {
        const StandinAnswer created = m_client->post(QStringLiteral("championships/add"),
                                                     R"({"Name":"Night Cup","NameEn":"Night Cup","Description":null,"SportID":2,"LogoID":0})");
        const int champ = created.data().toObject().value(QLatin1String("ID")).toInt();
        // New ids must lie above 4, apart from championships 1 to 3, which other tests take from
        // the seed.
        QVERIFY(champ > 4);
        // Logo id 0 means no logo and is answered as null; the update further down sends 9 and
        // gets an object with that ID.
        QVERIFY(created.data().toObject().value(QLatin1String("LogoBinding")).isNull());
        QCOMPARE(created.data().toObject().value(QLatin1String("Teams")).toArray().size(), 0);

        // Entering teams, twice for one of them, then taking one out.
        for (int team : {5, 6, 5}) {
            const QJsonObject body{{QStringLiteral("Champ_ID"), champ}, {QStringLiteral("Team_ID"), team}};
            // Entering team 5 a second time is answered OK as well, not refused.
            QCOMPARE(m_client->post(QStringLiteral("championships/%1/teams/%2/add").arg(champ).arg(team), compact(body))
                         .json().value(QLatin1String("Status")).toString(), QStringLiteral("OK"));
        }
        // The repeated entry must leave no duplicate: 5, 6, 5 gives {5, 6}. The order is compared
        // too.
        QCOMPARE(idsOf(m_client->get(QStringLiteral("championships/%1/teams").arg(champ)).data()), (QList<int>{5, 6}));
        const StandinAnswer removed = m_client->del(QStringLiteral("championships/%1/teams/5/delete").arg(champ));
        // The answer to a withdrawal is the championship with its remaining entries, so no further
        // request is needed to read them.
        QCOMPARE(idsOf(removed.data().toObject().value(QLatin1String("Teams"))), (QList<int>{6}));

        // Saving keeps the entries; the logo comes back as a nested object.
        const StandinAnswer saved = m_client->post(QStringLiteral("championships/%1/update").arg(champ),
                                                   R"({"Name":"Late Cup","NameEn":null,"Description":"x","SportID":2,"LogoID":9})");
        const QJsonObject savedChamp = saved.data().toObject();
        QCOMPARE(savedChamp.value(QLatin1String("Name")).toString(), QStringLiteral("Late Cup"));
        QCOMPARE(savedChamp.value(QLatin1String("LogoBinding")).toObject().value(QLatin1String("ID")).toInt(), 9);
        // The update's body names no teams, and that must not be taken as an empty list: team 6
        // stays entered.
        QCOMPARE(idsOf(savedChamp.value(QLatin1String("Teams"))), (QList<int>{6}));

        // Leagues: the path names the championship, whatever the body's "ChampId" says.
        const StandinAnswer league = m_client->post(QStringLiteral("championships/%1/subchamps/add").arg(champ),
                                                    R"({"ChampId":1,"Name":"East","NameEn":"East"})");
        const int leagueId = league.data().toObject().value(QLatin1String("ID")).toInt();
        QCOMPARE(league.data().toObject().value(QLatin1String("ChampId")).toInt(), champ);
        // The body names championship 1 again, so the update, too, has to follow the path.
        m_client->post(QStringLiteral("championships/%1/subchamps/%2/update").arg(champ).arg(leagueId),
                       R"({"ChampId":1,"Name":"North","NameEn":"North"})");
        const QJsonArray leagues = m_client->get(QStringLiteral("championships/%1/subchamps").arg(champ)).data().toArray();
        // Still one league: the update renamed East to North and did not add a second one.
        QCOMPARE(leagues.size(), 1);
        QCOMPARE(leagues.first().toObject().value(QLatin1String("Name")).toString(), QStringLiteral("North"));
        // Championship 1 keeps its two seeded leagues, so neither body's ChampId of 1 put the
        // league there. The expected value is a size_t because QCOMPARE wants both sides of one
        // type.
        QCOMPARE(m_server->store().leaguesOf(1).size(), size_t(2));

        // A league is changed only through its own championship.
        QCOMPARE(m_client->del(QStringLiteral("championships/1/subchamps/%1/delete").arg(leagueId)).json()
                     .value(QLatin1String("CodeError")).toInt(), 4);
        // This delete can succeed only if the refused one before it left the league in place. It
        // answers the league it removed.
        const StandinAnswer gone = m_client->del(QStringLiteral("championships/%1/subchamps/%2/delete").arg(champ).arg(leagueId));
        QCOMPARE(gone.data().toObject().value(QLatin1String("ID")).toInt(), leagueId);
        QCOMPARE(m_client->get(QStringLiteral("championships/%1/subchamps").arg(champ)).data().toArray().size(), 0);
    }

    void deletedChampionshipTakesItsLeaguesAndSchedule()
    {
        // The seed must hold games for championship 2, or the count of 0 after the delete would
        // show nothing.
        QVERIFY(!m_client->get(QStringLiteral("schedule/games?champ_id=2")).data().toArray().isEmpty());
        m_client->del(QStringLiteral("championships/2/delete"));
        QCOMPARE(m_client->get(QStringLiteral("championships/2")).json().value(QLatin1String("CodeError")).toInt(), 4);
        QCOMPARE(m_client->get(QStringLiteral("schedule/games?champ_id=2")).data().toArray().size(), 0);
        // Asks the store directly, so leagues left behind without their championship would be
        // found.
        QVERIFY(m_server->store().leaguesOf(2).empty());
    }

    // Follows one scheduled game through add, edit and delete, with the id from the first answer.
    void scheduleLifecycle()
    {
        const StandinAnswer created = m_client->post(
            QStringLiteral("schedule/addgame"),
            R"({"Date":"2027-03-01T15:30:00Z","ChampID":1,"Team1ID":3,"Team2ID":4,"Description":null,"SubchampId":2})");
        const QJsonObject game = created.data().toObject();
        const int id = game.value(QLatin1String("ID")).toInt();
        QCOMPARE(game.value(QLatin1String("Date")).toString(), QStringLiteral("2027-03-01T15:30:00Z"));
        // The request carried only ids; the answer must resolve them from the seed: team 3 to its
        // name, team 4 to a nested object and league 2 to its title.
        QCOMPARE(game.value(QLatin1String("Team1Name")).toString(), QStringLiteral("Eastfield Soccer"));
        QCOMPARE(game.value(QLatin1String("Team2")).toObject().value(QLatin1String("ID")).toInt(), 4);
        QCOMPARE(game.value(QLatin1String("SubchampName")).toString(), QStringLiteral("First division"));
        QVERIFY(idsOf(m_client->get(QStringLiteral("schedule/games?champ_id=1")).data()).contains(id));

        // An edit takes the id from the query; the body carries none.
        const StandinAnswer edited = m_client->post(
            QStringLiteral("schedule/updategame?id=%1").arg(id),
            R"({"Date":"2027-03-02T18:30:00+03:00","ChampID":1,"Team1ID":4,"Team2ID":3,"Description":"moved","SubchampId":0})");
        // The same id must come back, which shows that the edit changed the game in place. The
        // body also swaps the two teams and sends league 0.
        QCOMPARE(edited.data().toObject().value(QLatin1String("ID")).toInt(), id);
        QCOMPARE(m_client->get(QStringLiteral("schedule/game?id=%1").arg(id)).data().toObject().value(QLatin1String("Team1ID")).toInt(), 4);
        // The time was sent with an offset: 18:30 at +03:00 is 15:30 UTC. Dropping the offset
        // would store a moment three hours too late.
        QCOMPARE(m_server->store().scheduledGame(id)->startAt.toUTC(), QDateTime(QDate(2027, 3, 2), QTime(15, 30), Qt::UTC));

        // A delete answers the championship's schedule without the game.
        const QList<int> before = idsOf(m_client->get(QStringLiteral("schedule/games?champ_id=1")).data());
        // The list of ids was read just before this, so the expected answer is that list without
        // the deleted game. The other games must remain, in the same order.
        const StandinAnswer deleted = m_client->post(QStringLiteral("schedule/deletegame?id=%1").arg(id), "null");
        QList<int> expected = before;
        expected.removeAll(id);
        QCOMPARE(idsOf(deleted.data()), expected);
        // An unknown scheduled game is refused with code 10, whereas unknown teams, championships
        // and leagues give 4.
        QCOMPARE(m_client->get(QStringLiteral("schedule/game?id=%1").arg(id)).json().value(QLatin1String("CodeError")).toInt(), 10);
    }

    // Each row is one request that must be refused, with the code expected for it. Ids such as 999
    // work only as long as the seed does not use them.
    void refusalsChangeNothing_data()
    {
        // Verb and body are wrapped in QByteArray in the rows because a bare literal is stored as
        // a QString, which fits only the path column.
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        // A name of two spaces counts as no name.
        QTest::newRow("team without name") << QByteArray("POST") << "teams/create" << QByteArray(R"({"Name":"  ","SportID":1})") << 4;
        // The name is a valid one, so the unknown id is what remains to be refused.
        QTest::newRow("unknown team") << QByteArray("POST") << "teams/999/update" << QByteArray(R"({"Name":"X"})") << 4;
        QTest::newRow("unknown championship") << QByteArray("GET") << "championships/999" << QByteArray() << 4;
        QTest::newRow("enter unknown team") << QByteArray("POST") << "championships/1/teams/999/add"
                                            << QByteArray(R"({"Champ_ID":1,"Team_ID":999})") << 4;
        QTest::newRow("withdraw team not entered") << QByteArray("DELETE") << "championships/3/teams/90/delete" << QByteArray() << 4;
        QTest::newRow("league in unknown championship") << QByteArray("POST") << "championships/999/subchamps/add"
                                                        << QByteArray(R"({"Name":"L"})") << 4;
        QTest::newRow("schedule with one team twice") << QByteArray("POST") << "schedule/addgame"
                                                      << QByteArray(R"({"Date":"2027-01-01T10:00:00Z","ChampID":1,"Team1ID":1,"Team2ID":1})") << 4;
        // scheduleLifecycle has league 2 accepted for championship 1; league 3 must belong to
        // another championship for this row to hold.
        QTest::newRow("schedule league of other championship")
            << QByteArray("POST") << "schedule/addgame"
            << QByteArray(R"({"Date":"2027-01-01T10:00:00Z","ChampID":1,"Team1ID":1,"Team2ID":2,"SubchampId":3})") << 4;
        QTest::newRow("schedule without date") << QByteArray("POST") << "schedule/addgame"
                                               << QByteArray(R"({"ChampID":1,"Team1ID":1,"Team2ID":2})") << 4;
        QTest::newRow("unknown scheduled game") << QByteArray("POST") << "schedule/deletegame?id=999" << QByteArray("null") << 10;
        // Sending needs a real chat, while marking a message read is accepted with chat 0, as
        // markAsReadFromThePanelShowingIt shows.
        QTest::newRow("send into chat 0") << QByteArray("POST") << "xchat/send" << QByteArray(R"({"xchatId":0,"msg":"hi"})") << 4;
        QTest::newRow("mark unknown message") << QByteArray("POST") << "xchat/markasread" << QByteArray(R"({"xchatId":7001,"msgId":99})") << 4;
    }

    // Takes the answers of four lists, sends the request, checks the refusal and takes the answers
    // again.
    void refusalsChangeNothing()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        // Whole bodies are kept and compared byte by byte, so a change in any field or in the
        // order shows. This needs two equal requests to give identical answers while nothing
        // changes.
        const QByteArray teamsBefore = m_client->get(QStringLiteral("teams")).body;
        const QByteArray champsBefore = m_client->get(QStringLiteral("championships")).body;
        const QByteArray scheduleBefore = m_client->get(QStringLiteral("schedule/games?champ_id=1")).body;
        const QByteArray chatBefore = m_client->get(QStringLiteral("xchat/update")).body;

        const StandinAnswer a = m_client->send(verb, path, body);
        // A refusal is still HTTP 200; the error is told by the status, code and text inside the
        // JSON.
        QCOMPARE(a.status, 200);
        QCOMPARE(a.json().value(QLatin1String("Status")).toString(), QStringLiteral("Error"));
        QCOMPARE(a.json().value(QLatin1String("CodeError")).toInt(), code);
        QVERIFY(!a.json().value(QLatin1String("Error")).toString().isEmpty());

        QCOMPARE(m_client->get(QStringLiteral("teams")).body, teamsBefore);
        QCOMPARE(m_client->get(QStringLiteral("championships")).body, champsBefore);
        QCOMPARE(m_client->get(QStringLiteral("schedule/games?champ_id=1")).body, scheduleBefore);
        QCOMPARE(m_client->get(QStringLiteral("xchat/update")).body, chatBefore);
    }

    // Operator ids used below: demo is 1 and demo2 is 2.
    void chatBetweenOperators()
    {
        // A message that was not handed out gives an empty object. Its fields then read as 0 or
        // empty, so a check for 0 alone does not prove the message was there.
        auto messageById = [](const StandinAnswer &a, int id) {
            for (const QJsonValue &v : a.data().toArray()) {
                if (v.toObject().value(QLatin1String("Id")).toInt() == id)
                    return v.toObject();
            }
            return QJsonObject();
        };

        // demo writes into the game's chat.
        const StandinAnswer sent = m_client->post(QStringLiteral("xchat/send"), R"({"xchatId":5000000000,"msg":"OK"})");
        // The answer's data is the new message's id as text, hence the detour through a string. A
        // missing id would become 0 and fail the next check.
        const int sentId = sent.data().toString().toInt();
        QVERIFY(sentId > 0);
        QJsonObject mine = messageById(m_client->get(QStringLiteral("xchat/update")), sentId);
        // The chat id is beyond the 32-bit limit of 2147483647, so it has to be read as a 64-bit
        // number.
        QCOMPARE(mine.value(QLatin1String("XChatId")).toInteger(), 5000000000LL);
        QCOMPARE(mine.value(QLatin1String("SenderId")).toInt(), 1);
        QCOMPARE(mine.value(QLatin1String("Msg")).toString(), QStringLiteral("OK"));

        // demo2 answers through the control interface; demo sees it unread, with its lifetime.
        StandinTestClient control(m_server->baseUrl());
        // This client does not sign in: the control route takes the sender and the receiver by
        // login from the body. Its answer carries the Id at the top level, not within the data.
        const StandinAnswer added = control.post(QStringLiteral("_control/chat"),
                                                 R"({"xchatId":5000000000,"msg":"Goal confirmed?","sender":"demo2","to":"demo","lifeTime":120})");
        QCOMPARE(added.status, 200);
        const int incomingId = added.json().value(QLatin1String("Id")).toInt();
        QJsonObject incoming = messageById(m_client->get(QStringLiteral("xchat/update")), incomingId);
        // Sender 2 is checked before the unread status of 0, because a message not found would
        // read as 0 as well.
        QCOMPARE(incoming.value(QLatin1String("SenderId")).toInt(), 2);
        QCOMPARE(incoming.value(QLatin1String("OperatorId")).toInt(), 1);
        QCOMPARE(incoming.value(QLatin1String("Status")).toInt(), 0);
        QCOMPARE(incoming.value(QLatin1String("LifeTime")).toInt(), 120);

        // The lifetime runs on the server's clock and stops at 0.
        m_server->clock().advanceMs(50000);
        // 120 seconds less the 50 just advanced leaves 70.
        QCOMPARE(messageById(m_client->get(QStringLiteral("xchat/update")), incomingId).value(QLatin1String("LifeTime")).toInt(), 70);
        m_server->clock().advanceMs(500000);
        // 70 less another 500 would be negative, so the value is held at 0. The message remains in
        // the list, as the later check of its status shows.
        QCOMPARE(messageById(m_client->get(QStringLiteral("xchat/update")), incomingId).value(QLatin1String("LifeTime")).toInt(), 0);

        // Marking read.
        const QJsonObject mark{{QStringLiteral("xchatId"), 5000000000LL}, {QStringLiteral("msgId"), incomingId}};
        // A message whose lifetime has run out can still be marked read.
        QCOMPARE(m_client->post(QStringLiteral("xchat/markasread"), compact(mark)).json().value(QLatin1String("Status")).toString(),
                 QStringLiteral("OK"));
        QCOMPARE(messageById(m_client->get(QStringLiteral("xchat/update")), incomingId).value(QLatin1String("Status")).toInt(), 1);

        // Another operator (demo2, the sender) sees the message but not demo's own note to himself in chat 7001.
        StandinTestClient other(m_server->baseUrl());
        QVERIFY(!other.signIn(QStringLiteral("demo2"), QStringLiteral("demo2")).isEmpty());
        const StandinAnswer theirs = other.get(QStringLiteral("xchat/update"));
        QVERIFY(!messageById(theirs, incomingId).isEmpty());
        QVERIFY(messageById(theirs, 2).isEmpty());
        // The message demo sent to the game's chat named no receiver, and demo2 does not get it
        // either.
        QVERIFY(messageById(theirs, sentId).isEmpty());
    }

    // Update hands out the operator's messages of every chat and the client shows them in the panel
    // of its active game, which marks them read with that game's chat.
    void markAsReadFromThePanelShowingIt_data()
    {
        // The column accepted stands for two things: whether the operator is handed the message at
        // all, and whether marking it read succeeds. The qint64 casts in the rows are needed
        // because QtTest wants a value of exactly the column's type.
        QTest::addColumn<QString>("login");
        QTest::addColumn<qint64>("panelChat");
        QTest::addColumn<int>("messageId");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("own chat") << QStringLiteral("demo") << qint64(7001) << 1 << true;
        // Message 1 belongs to chat 7001, yet the mark sent with chat 7004 is accepted: the
        // message id and the operator decide, not the chat named.
        QTest::newRow("another game's panel") << QStringLiteral("demo") << qint64(7004) << 1 << true;
        QTest::newRow("no chat in the body") << QStringLiteral("demo") << qint64(0) << 1 << true;
        // Message 2 exists but is handed to demo only, so demo2 is refused just as for a message
        // that does not exist.
        QTest::newRow("not handed to this operator") << QStringLiteral("demo2") << qint64(7001) << 2 << false;
        QTest::newRow("no such message") << QStringLiteral("demo") << qint64(7001) << 999 << false;
    }
    // Signs in a client of its own, since the operator changes from row to row.
    void markAsReadFromThePanelShowingIt()
    {
        QFETCH(QString, login);
        QFETCH(qint64, panelChat);
        QFETCH(int, messageId);
        QFETCH(bool, accepted);

        StandinTestClient client(m_server->baseUrl());
        QVERIFY(!client.signIn(login, login).isEmpty());
        // Asks the server anew on each call, so the call after the mark sees the new status.
        auto handedOut = [&client](int id) {
            for (const QJsonValue &v : client.get(QStringLiteral("xchat/update")).data().toArray())
                if (v.toObject().value(QLatin1String("Id")).toInt() == id)
                    return v.toObject();
            return QJsonObject();
        };
        // Checks the row's assumption before marking: the message is in the operator's list
        // exactly when the mark should be accepted.
        QCOMPARE(!handedOut(messageId).isEmpty(), accepted);

        const QJsonObject mark{{QStringLiteral("xchatId"), panelChat}, {QStringLiteral("msgId"), messageId}};
        const QJsonObject answer = client.post(QStringLiteral("xchat/markasread"), compact(mark)).json();
        QCOMPARE(answer.value(QLatin1String("Status")).toString(), accepted ? QStringLiteral("OK") : QStringLiteral("Error"));
        if (accepted)
            QCOMPARE(handedOut(messageId).value(QLatin1String("Status")).toInt(), 1);
        else
            QVERIFY(!answer.value(QLatin1String("Error")).toString().isEmpty());
    }

private:
    // Declared before the client, so that on destruction, which runs in reverse order, the client
    // goes first here too.
    std::unique_ptr<StandinServer> m_server;
    std::unique_ptr<StandinTestClient> m_client;
};

// Runs with a QCoreApplication and no GUI, which is enough for the event loop that the network
// requests need.
QTEST_GUILESS_MAIN(TestStandinStore)
#include "test_standin_store.moc"
