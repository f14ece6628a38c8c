// Every route of the account, teams, championships, schedule and chat areas: verb, path, the shape
// of "Data" with its wire names; a wrong key or body gives 400, no token gives 401.
#include "StandinTestClient.h"

#include "core/SeedLoader.h"
#include "core/StandinServer.h"

#include <QJsonArray>
#include <QTest>

using Standin::StandinServer;

namespace {
// goodRequest() checks that these names are present, so an additional key passes there.
// liveGamesCarryTheirNestedRecords() compares the team and league lists exactly, so a key added to
// those records has to be added here too.
const QStringList kTeamKeys{"ID", "Name", "ShortName", "Description", "SportID", "LogoID"};
const QStringList kChampKeys{"ID", "Name", "NameEn", "Description", "SportID", "LogoBinding", "Teams"};
const QStringList kLeagueKeys{"ID", "Name", "NameEn", "ChampId"};
const QStringList kScheduleKeys{"ID", "Date", "ChampID", "ChampName", "ChampNameEn", "Team1ID", "Team1Name", "Team1",
                                "Team2ID", "Team2Name", "Team2", "Description", "SubchampId", "SubchampName", "SubchampNameEn"};
// Lookups in QJsonObject are case-sensitive, so "Id" here and "ID" in the other lists are
// different names and must stay as they are.
const QStringList kMessageKeys{"Id", "XChatId", "Msg", "LifeTime", "Status", "SenderId", "OperatorId", "CreatedDate"};
const QStringList kUserKeys{"ID", "FirstName", "LastName", "Login", "Pass", "Role"};

// A valid body, also sent where the fault lies in the path, the token or the content type, so that
// the body can't be the cause of a refusal. Its name is expected again as "New team" in
// liveGamesCarryTheirNestedRecords().
const QByteArray kTeamBody = R"({"Name":"New team","ShortName":"NEW","Description":null,"SportID":2,"LogoID":0})";
// The request carries "LogoID" while the answer is checked for "LogoBinding", so this body can't
// be derived from kChampKeys.
const QByteArray kChampBody = R"({"Name":"Cup","NameEn":"Cup","Description":null,"SportID":1,"LogoID":7})";
const QByteArray kLeagueBody = R"({"ChampId":1,"Name":"Third","NameEn":"Third"})";
const QByteArray kScheduleBody =
    R"({"Date":"2027-03-01T15:30:00Z","ChampID":1,"Team1ID":1,"Team2ID":2,"Description":null,"SubchampId":1})";
} // namespace

// Runs the server inside the test process. Requests go through StandinTestClient, while the
// effects are also read directly from the server's store and journal. QtTest calls init() and
// cleanup() around every data row, so a row may delete or change seed records without disturbing
// the next, and fixed ids and counts such as 100 teams hold at the start of each.
class TestStandinRoutes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_server = std::make_unique<StandinServer>(Standin::SeedLoader::builtIn());
        // A broken built-in seed is reported here, before any route is tried; a failed check in
        // init() makes QtTest skip the test function for that row.
        QVERIFY(m_server->seedError().isEmpty());
        QVERIFY(m_server->start() != 0);
        m_client = std::make_unique<StandinTestClient>(m_server->baseUrl());
        // Leaves the client holding a token, which the requests in the tests depend on. Tests
        // about missing tokens or signing in replace it with setToken().
        QVERIFY(!m_client->signIn(QStringLiteral("demo"), QStringLiteral("demo")).isEmpty());
    }
    void cleanup()
    {
        // The client goes first, so that it never outlives the server it talks to.
        m_client.reset();
        m_server.reset();
    }

    // Each row names one request that must succeed against the untouched seed, so the ids in the
    // paths have to exist there. For example "teams/update" and "teams/delete" both use team 5,
    // which works because they run on separate servers.
    void goodRequest_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shape"); // "object", "list" (keys of the first element), "text", "empty"
        QTest::addColumn<QStringList>("keys");

        QTest::newRow("account/user") << QByteArray("GET") << "account/user" << QByteArray() << "object" << kUserKeys;
        QTest::newRow("teams") << QByteArray("GET") << "teams" << QByteArray() << "list" << kTeamKeys;
        QTest::newRow("teams/create") << QByteArray("POST") << "teams/create" << kTeamBody << "object" << kTeamKeys;
        QTest::newRow("teams/update") << QByteArray("POST") << "teams/5/update" << kTeamBody << "object" << kTeamKeys;
        QTest::newRow("teams/delete") << QByteArray("DELETE") << "teams/5/delete" << QByteArray() << "empty" << QStringList();
        QTest::newRow("championships") << QByteArray("GET") << "championships" << QByteArray() << "list" << kChampKeys;
        QTest::newRow("championships/id") << QByteArray("GET") << "championships/1" << QByteArray() << "object" << kChampKeys;
        QTest::newRow("championships/add") << QByteArray("POST") << "championships/add" << kChampBody << "object" << kChampKeys;
        QTest::newRow("championships/update") << QByteArray("POST") << "championships/2/update" << kChampBody << "object" << kChampKeys;
        QTest::newRow("championships/delete") << QByteArray("DELETE") << "championships/4/delete" << QByteArray() << "empty" << QStringList();
        QTest::newRow("championships/teams") << QByteArray("GET") << "championships/1/teams" << QByteArray() << "list" << kTeamKeys;
        // The body repeats the ids of the path, 3 and 7, and they must agree: the row "add team
        // ids differ" in wrongKeyOrBody_data() expects 400 when they don't.
        QTest::newRow("championships/teams/add") << QByteArray("POST") << "championships/3/teams/7/add"
                                                 << QByteArray(R"({"Champ_ID":3,"Team_ID":7})") << "object" << kChampKeys;
        QTest::newRow("championships/teams/delete") << QByteArray("DELETE") << "championships/1/teams/2/delete" << QByteArray()
                                                    << "object" << kChampKeys;
        QTest::newRow("subchamps") << QByteArray("GET") << "championships/1/subchamps" << QByteArray() << "list" << kLeagueKeys;
        QTest::newRow("subchamps/add") << QByteArray("POST") << "championships/1/subchamps/add" << kLeagueBody << "object" << kLeagueKeys;
        QTest::newRow("subchamps/update") << QByteArray("POST") << "championships/1/subchamps/2/update" << kLeagueBody << "object"
                                          << kLeagueKeys;
        // Deleting a league answers with a league record, whereas deleting a team or a
        // championship is expected to leave "Data" without content to check.
        QTest::newRow("subchamps/delete") << QByteArray("DELETE") << "championships/1/subchamps/2/delete" << QByteArray() << "object"
                                          << kLeagueKeys;
        QTest::newRow("schedule/games") << QByteArray("GET") << "schedule/games?champ_id=1" << QByteArray() << "list" << kScheduleKeys;
        QTest::newRow("schedule/game") << QByteArray("GET") << "schedule/game?id=2" << QByteArray() << "object" << kScheduleKeys;
        QTest::newRow("schedule/addgame") << QByteArray("POST") << "schedule/addgame" << kScheduleBody << "object" << kScheduleKeys;
        QTest::newRow("schedule/updategame") << QByteArray("POST") << "schedule/updategame?id=2" << kScheduleBody << "object"
                                             << kScheduleKeys;
        // Deleting a game is a POST with the body "null", and it answers with a list of games.
        // That list must not be empty, so the seed needs at least one other game to remain. A body
        // with content is refused, as "schedule delete with body" shows.
        QTest::newRow("schedule/deletegame") << QByteArray("POST") << "schedule/deletegame?id=2" << QByteArray("null") << "list"
                                             << kScheduleKeys;
        QTest::newRow("xchat/update") << QByteArray("GET") << "xchat/update" << QByteArray() << "list" << kMessageKeys;
        // The chat id 5000000000 is above 4294967295, the largest 32-bit value, so a server that
        // keeps chat ids in 32 bits would fail or change it.
        QTest::newRow("xchat/send") << QByteArray("POST") << "xchat/send" << QByteArray(R"({"xchatId":5000000000,"msg":"OK"})")
                                    << "text" << QStringList();
        QTest::newRow("xchat/markasread") << QByteArray("POST") << "xchat/markasread" << QByteArray(R"({"xchatId":7001,"msgId":1})")
                                          << "text" << QStringList();
    }

    void goodRequest()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, shape);
        QFETCH(QStringList, keys);

        const StandinAnswer a = m_client->send(verb, path, body);
        QCOMPARE(a.status, 200);
        const QJsonObject env = a.json();
        QCOMPARE(env.value(QLatin1String("Status")).toString(), QStringLiteral("OK"));
        // The default of -1 makes a missing or non-numeric "CodeError" fail; plain toInt() would
        // turn it into 0, which means success here.
        QCOMPARE(env.value(QLatin1String("CodeError")).toInt(-1), 0);
        QVERIFY(env.contains(QLatin1String("Error")));
        const QJsonValue data = env.value(QLatin1String("Data"));

        // Stays empty for "text" and "empty", whose rows have no keys, so the loop at the end has
        // nothing to look for.
        QJsonObject sample;
        if (shape == QLatin1String("object")) {
            QVERIFY2(data.isObject(), a.body.constData());
            sample = data.toObject();
        } else if (shape == QLatin1String("list")) {
            // An empty list is a failure, because without a first element the names of the keys
            // could not be checked.
            QVERIFY2(data.isArray() && !data.toArray().isEmpty(), a.body.constData());
            sample = data.toArray().first().toObject();
        } else if (shape == QLatin1String("text")) {
            QVERIFY2(data.isString(), a.body.constData());
        } else {
            // An absent "Data" yields an undefined value, which is neither an object nor null, so
            // the key itself is still required.
            QVERIFY(data.isObject() || data.isNull());
        }
        for (const QString &key : keys)
            QVERIFY2(sample.contains(key), qPrintable(key + QStringLiteral(" missing in ") + QString::fromUtf8(a.body)));
    }

    // Each row has one thing wrong, in the path, the query or the body, and is otherwise a request
    // for a known route. That way a 400 can be put down to that one fault.
    void wrongKeyOrBody_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("auth body not json") << QByteArray("POST") << "account/auth" << QByteArray("Username=demo");
        QTest::newRow("auth password a number") << QByteArray("POST") << "account/auth" << QByteArray(R"({"Username":"demo","Password":5})");
        QTest::newRow("team id not integer") << QByteArray("POST") << "teams/abc/update" << kTeamBody;
        QTest::newRow("team id fraction") << QByteArray("DELETE") << "teams/1.5/delete" << QByteArray();
        // 99999999999 consists of digits only but exceeds the 32-bit range, so it must be refused
        // and not cut down to some other team's id.
        QTest::newRow("team id too large") << QByteArray("DELETE") << "teams/99999999999/delete" << QByteArray();
        QTest::newRow("team body array") << QByteArray("POST") << "teams/create" << QByteArray("[1,2]");
        QTest::newRow("team SportID text") << QByteArray("POST") << "teams/create"
                                           << QByteArray(R"({"Name":"X","SportID":"hockey"})");
        QTest::newRow("team LogoID fraction") << QByteArray("POST") << "teams/create" << QByteArray(R"({"Name":"X","LogoID":1.5})");
        QTest::newRow("champ id not integer") << QByteArray("GET") << "championships/x" << QByteArray();
        // The closing brace of the object is absent: the text ends after "Cup", so parsing has to
        // fail even though every name and value is well formed.
        QTest::newRow("champ body truncated") << QByteArray("POST") << "championships/add" << QByteArray(R"({"Name":"Cup")");
        QTest::newRow("add team misspelt key") << QByteArray("POST") << "championships/1/teams/5/add"
                                               << QByteArray(R"({"ChampID":1,"TeamID":5})");
        // Both ids are integers and the keys are spelt correctly; the fault is that the path says
        // team 5 and the body says team 6.
        QTest::newRow("add team ids differ") << QByteArray("POST") << "championships/1/teams/5/add"
                                             << QByteArray(R"({"Champ_ID":1,"Team_ID":6})");
        QTest::newRow("league id not integer") << QByteArray("POST") << "championships/1/subchamps/x/update" << kLeagueBody;
        // An unknown query key has to be refused, not ignored, or a client with a misspelt filter
        // would get an answer to a different question.
        QTest::newRow("schedule misspelt key") << QByteArray("GET") << "schedule/games?champId=1" << QByteArray();
        QTest::newRow("schedule missing key") << QByteArray("GET") << "schedule/game" << QByteArray();
        QTest::newRow("schedule id not integer") << QByteArray("GET") << "schedule/game?id=two" << QByteArray();
        QTest::newRow("schedule date not a date") << QByteArray("POST") << "schedule/addgame"
                                                  << QByteArray(R"({"Date":"tomorrow","ChampID":1,"Team1ID":1,"Team2ID":2})");
        QTest::newRow("schedule update no id") << QByteArray("POST") << "schedule/updategame" << kScheduleBody;
        QTest::newRow("schedule delete with body") << QByteArray("POST") << "schedule/deletegame?id=1" << QByteArray(R"({"id":1})");
        QTest::newRow("send misspelt key") << QByteArray("POST") << "xchat/send" << QByteArray(R"({"chatId":7001,"msg":"hi"})");
        QTest::newRow("send chat id text") << QByteArray("POST") << "xchat/send" << QByteArray(R"({"xchatId":"7001","msg":"hi"})");
        QTest::newRow("mark missing msgId") << QByteArray("POST") << "xchat/markasread" << QByteArray(R"({"xchatId":7001})");
    }

    void wrongKeyOrBody()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        const StandinAnswer a = m_client->send(verb, path, body);
        QCOMPARE(a.status, 400);
        // The store did not change: the seed's teams are still all there and none was added.
        const StandinAnswer teams = m_client->get(QStringLiteral("teams"));
        // The count is compared twice: the answer against the store, then the store against the
        // seed's 100, so an answer that is wrong in the same way as the store is noticed too.
        QCOMPARE(teams.data().toArray().size(), m_server->store().teams().size());
        QCOMPARE(m_server->store().teams().size(), size_t(100));
        // ... and the request is in the journal with its status.
        const QJsonArray journal = m_server->journal().toJson();
        QVERIFY(journal.size() >= 2);
        // The last journal entry is the read of the teams made just above, so the request under
        // test is the one before it, at index size - 2. Another request added in between would
        // shift this position.
        QCOMPARE(journal.at(journal.size() - 2).toObject().value(QLatin1String("status")).toInt(), 400);
    }

    // The token column replaces the one that init() obtained: an empty string stands for none, and
    // "not-a-token" for one the server never issued.
    void withoutToken_data()
    {
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("token");
        QTest::newRow("account/user no token") << QByteArray("GET") << "account/user" << QString();
        QTest::newRow("teams forged token") << QByteArray("GET") << "teams" << "not-a-token";
        QTest::newRow("teams/create") << QByteArray("POST") << "teams/create" << QString();
        QTest::newRow("championships/delete") << QByteArray("DELETE") << "championships/1/delete" << QString();
        QTest::newRow("schedule/games") << QByteArray("GET") << "schedule/games?champ_id=1" << QString();
        QTest::newRow("xchat/update") << QByteArray("GET") << "xchat/update" << QString();
        // Without a token an unknown path gives 401, while wrongVerbIsRefused() gets 404 for one
        // when signed in. The token is therefore checked before the route, and a caller who is not
        // signed in can't find out which routes exist.
        QTest::newRow("unknown route") << QByteArray("GET") << "nothing/here" << QString();
    }

    void withoutToken()
    {
        QFETCH(QByteArray, verb);
        QFETCH(QString, path);
        QFETCH(QString, token);
        m_client->setToken(token);
        // The body is sent with every verb, GET and DELETE included; 401 has to win whatever else
        // the request contains.
        QCOMPARE(m_client->send(verb, path, kTeamBody).status, 401);
        // Matters for the DELETE row: the seed's four championships must all remain, so the
        // refusal came before any change.
        QCOMPARE(m_server->store().championships().size(), size_t(4));
    }

    // The refused rows cover a password belonging to another operator, a difference in case, an
    // unknown login and empty fields. They share one expected answer, so the reply doesn't tell
    // which part was wrong.
    void signIn_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("demo") << "demo" << "demo" << true;
        QTest::newRow("demo2") << "demo2" << "demo2" << true;
        QTest::newRow("wrong password") << "demo" << "demo2" << false;
        QTest::newRow("password case") << "demo" << "DEMO" << false;
        QTest::newRow("unknown login") << "nobody" << "demo" << false;
        QTest::newRow("empty") << "" << "" << false;
    }

    void signIn()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        const QJsonObject body{{QStringLiteral("Username"), login}, {QStringLiteral("Password"), password}};
        // Signing in has to work without a token, so the one from init() is removed first.
        m_client->setToken({});
        const StandinAnswer a = m_client->post(QStringLiteral("account/auth"), QJsonDocument(body).toJson());
        // A refused sign-in is still HTTP 200; the refusal is in the envelope, as a "Status" other
        // than "OK" and "CodeError" 7.
        QCOMPARE(a.status, 200);
        const QJsonObject env = a.json();
        QCOMPARE(env.value(QLatin1String("Status")).toString() == QLatin1String("OK"), accepted);
        const QString token = a.data().toObject().value(QLatin1String("Access_token")).toString();
        // Comparing two booleans checks both directions: an accepted sign-in must bring a token
        // and a refused one must not.
        QCOMPARE(!token.isEmpty(), accepted);
        if (!accepted) {
            QCOMPARE(env.value(QLatin1String("CodeError")).toInt(), 7);
            return;
        }
        // The token identifies its operator.
        m_client->setToken(token);
        const StandinAnswer user = m_client->get(QStringLiteral("account/user"));
        QCOMPARE(user.data().toObject().value(QLatin1String("Login")).toString(), login);
        // The password must not be echoed in plain form. An absent "Pass" would read as an empty
        // string and pass here, but goodRequest() requires the key for "account/user".
        QVERIFY(user.data().toObject().value(QLatin1String("Pass")).toString() != password);
    }

    // JSON is accepted with a UTF-8 charset or with none given; another charset, another type or
    // no type at all gives 415, although the body is the same valid text in every row.
    void bodyMustBeJson_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<int>("status");
        QTest::newRow("json utf-8") << QByteArray("application/json; charset=UTF-8") << 200;
        QTest::newRow("json") << QByteArray("application/json") << 200;
        QTest::newRow("form") << QByteArray("application/x-www-form-urlencoded") << 415;
        QTest::newRow("text") << QByteArray("text/plain; charset=utf-8") << 415;
        QTest::newRow("json latin-1") << QByteArray("application/json; charset=ISO-8859-1") << 415;
        QTest::newRow("none") << QByteArray() << 415;
    }

    void bodyMustBeJson()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(int, status);
        // Builds the request by hand and gives it straight to answer(), which allows the "none"
        // row to have no Content-Type header at all.
        StandinServer::RawRequest r;
        r.method = QStringLiteral("POST");
        r.url = m_server->baseUrl().resolved(QUrl(QStringLiteral("teams/create")));
        r.body = kTeamBody;
        // Borrowed from the signed-in client; without it the answer would be 401 and the content
        // type would not be what is tested.
        r.headers.append(qMakePair(QByteArray("Authorization"), "Bearer " + m_client->token().toUtf8()));
        if (!contentType.isEmpty())
            r.headers.append(qMakePair(QByteArray("Content-Type"), contentType));
        QCOMPARE(m_server->answer(r).reply.httpStatus, status);
        // The seed's 100 teams become 101 on success, and stay at 100 when the type is refused, so
        // a refused body is not stored either.
        QCOMPARE(m_server->store().teams().size(), size_t(status == 200 ? 101 : 100));
    }

    // A game from the schedule or a championship takes what the league knows of it; a record the
    // league does not know is refused with the creation code.
    void gameFromTheLeague_data()
    {
        // In the accepted rows the body holds ids but no names, so the expected title and home
        // name must come from the league's records. The first row sends "Type" 0 and expects 2
        // back, so the sport is taken from the records as well.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("home");
        QTest::addColumn<int>("sport");
        QTest::newRow("scheduled game") << QByteArray(R"({"Type":0,"ScheduleGameID":5,"Config":null})") << 0
                                        << "Demo Hockey Cup" << "Northport Hockey" << 2;
        QTest::newRow("championship teams") << QByteArray(R"({"Type":1,"ChampID":1,"Team1ID":3,"Team2ID":1})") << 0
                                            << "Demo Soccer League" << "Eastfield Soccer" << 1;
        // The refused rows also give what a game needs without the league, a type and in two cases
        // both names, so the unknown id is what gets them refused.
        QTest::newRow("unknown scheduled game") << QByteArray(R"({"Type":2,"Op1":"a","Op2":"b","ScheduleGameID":999})") << 9
                                                << "" << "" << 0;
        QTest::newRow("unknown championship") << QByteArray(R"({"Type":2,"Op1":"a","Op2":"b","ChampID":999})") << 9 << ""
                                              << "" << 0;
        QTest::newRow("unknown team") << QByteArray(R"({"Type":2,"Team1ID":99999,"Team2ID":1})") << 9 << "" << "" << 0;
    }

    void gameFromTheLeague()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QFETCH(QString, title);
        QFETCH(QString, home);
        QFETCH(int, sport);
        const StandinAnswer a = m_client->post(QStringLiteral("games/creategame"), body);
        QCOMPARE(a.status, 200);
        QCOMPARE(a.json().value(QLatin1String("CodeError")).toInt(), code);
        // For refused rows the title, home name and sport are placeholders and are not compared.
        if (code != 0)
            return;
        const QJsonObject game = a.data().toObject();
        QCOMPARE(game.value(QLatin1String("Title")).toString(), title);
        QCOMPARE(game.value(QLatin1String("Op1")).toString(), home);
        QCOMPARE(game.value(QLatin1String("Type")).toInt(), sport);
    }

    // A configuration no game can have (a negative length, count or duration) is refused with the
    // creation code, and no game is added.
    void impossibleConfigurationIsRefused_data()
    {
        // Each refused row has one negative value. The last row shows that zero is allowed: no
        // overtime and no removals are valid rules, so the limit is below zero, not at it.
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<int>("code");
        QTest::newRow("negative overtime") << QByteArray(R"({"PeriodDuration":45,"OvertimeDuration":-5})") << 9;
        QTest::newRow("negative period") << QByteArray(R"({"PeriodDuration":-1})") << 9;
        QTest::newRow("negative removal") << QByteArray(R"({"PeriodDuration":20,"RemoveDuration":-2})") << 9;
        QTest::newRow("negative sets to win") << QByteArray(R"({"WinSet":-3})") << 9;
        QTest::newRow("negative removed players") << QByteArray(R"({"PeriodDuration":10,"MaxRemove":-1})") << 9;
        QTest::newRow("lengths of a game") << QByteArray(R"({"PeriodDuration":45,"OvertimeDuration":0,"MaxRemove":0})") << 0;
    }

    void impossibleConfigurationIsRefused()
    {
        QFETCH(QByteArray, config);
        QFETCH(int, code);
        // Counted through the same query before and after, so the test doesn't depend on how many
        // games the seed holds. The query is not limited to one sport:
        // liveGamesCarryTheirNestedRecords() finds both hockey and basketball with it.
        const int before = m_client->get(QStringLiteral("games/games?typesport=0")).data().toArray().size();
        // The configuration is inserted as raw JSON, not as a quoted string, so a row has to hold
        // a complete object. The rest of the body is the same for all rows.
        const QByteArray body = R"({"Type":1,"Title":"Odd Rules","Op1":"a","Op2":"b","Config":)" + config + "}";
        const StandinAnswer a = m_client->post(QStringLiteral("games/creategame"), body);
        QCOMPARE(a.status, 200);
        QCOMPARE(a.json().value(QLatin1String("CodeError")).toInt(), code);
        const int after = m_client->get(QStringLiteral("games/games?typesport=0")).data().toArray().size();
        if (code == 0) {
            QCOMPARE(a.json().value(QLatin1String("Status")).toString(), QStringLiteral("OK"));
            QCOMPARE(after, before + 1);
        } else {
            // A refusal is again HTTP 200 with the error in the envelope, and it must carry a text
            // that can be shown to a person.
            QCOMPARE(a.json().value(QLatin1String("Status")).toString(), QStringLiteral("Error"));
            QVERIFY(!a.json().value(QLatin1String("Error")).toString().isEmpty());
            QCOMPARE(after, before);
        }
    }

    void wrongVerbIsRefused()
    {
        // A known path with the wrong verb gives 405, and a path that matches no route gives 404.
        // The first two paths would change or delete a record with their proper verb, so the store
        // is checked afterwards.
        QCOMPARE(m_client->send("DELETE", QStringLiteral("teams/5/update")).status, 405);
        QCOMPARE(m_client->send("GET", QStringLiteral("schedule/deletegame?id=1")).status, 405);
        QCOMPARE(m_client->get(QStringLiteral("teams/5/rename")).status, 404);
        QVERIFY(m_server->store().team(5));
        QVERIFY(m_server->store().scheduledGame(1));
    }

    // A live game carries its championship, league and teams as the store holds them when it answers.
    void liveGamesCarryTheirNestedRecords()
    {
        // Fetches the list anew on every call, so a second call sees edits made in between. An
        // unknown id returns an empty object, in which the lookups below find nothing and the
        // comparisons fail.
        const auto game = [this](int id) {
            const QJsonArray games = m_client->get(QStringLiteral("games/games?typesport=0")).data().toArray();
            for (const QJsonValue &g : games) {
                if (g.toObject().value(QLatin1String("ID")).toInt() == id)
                    return g.toObject();
            }
            return QJsonObject();
        };
        QJsonObject hockey = game(102);
        QCOMPARE(hockey.value(QLatin1String("Champ")).toObject().value(QLatin1String("ID")).toInt(), 2);
        QCOMPARE(hockey.value(QLatin1String("Champ")).toObject().value(QLatin1String("Name")).toString(),
                 QStringLiteral("Demo Hockey Cup"));
        QStringList leagueKeys = kLeagueKeys;
        // QJsonObject::keys() returns the names in sorted order, so the expected list has to be
        // sorted before the two are compared. This comparison is exact: a missing or an additional
        // key fails.
        leagueKeys.sort();
        QCOMPARE(hockey.value(QLatin1String("Subchamp")).toObject().keys(), leagueKeys);
        QCOMPARE(hockey.value(QLatin1String("Subchamp")).toObject().value(QLatin1String("ID")).toInt(), 3);
        QStringList teamKeys = kTeamKeys;
        teamKeys.sort();
        QCOMPARE(hockey.value(QLatin1String("Team1")).toObject().keys(), teamKeys);
        QCOMPARE(hockey.value(QLatin1String("Team1")).toObject().value(QLatin1String("Name")).toString(),
                 QStringLiteral("Northport Hockey"));
        QCOMPARE(hockey.value(QLatin1String("Team2")).toObject().value(QLatin1String("ID")).toInt(), 6);
        // A game outside any championship has its teams but no championship or league.
        const QJsonObject basketball = game(103);
        // isNull() is false for an absent key, so "Champ" and "Subchamp" must be present with the
        // value null.
        QVERIFY(basketball.value(QLatin1String("Champ")).isNull());
        QVERIFY(basketball.value(QLatin1String("Subchamp")).isNull());
        QCOMPARE(basketball.value(QLatin1String("Team1")).toObject().value(QLatin1String("ID")).toInt(), 9);

        // Edits of the records show in the next answer; a deleted record is null.
        QCOMPARE(m_client->post(QStringLiteral("teams/5/update"), kTeamBody).status, 200);
        QCOMPARE(m_client->send("DELETE", QStringLiteral("championships/2/subchamps/3/delete")).status, 200);
        QCOMPARE(m_client->send("DELETE", QStringLiteral("teams/6/delete")).status, 200);
        // The object read earlier is a copy from before the edits and has to be fetched again.
        hockey = game(102);
        QCOMPARE(hockey.value(QLatin1String("Team1")).toObject().value(QLatin1String("Name")).toString(), QStringLiteral("New team"));
        QVERIFY(hockey.value(QLatin1String("Subchamp")).isNull());
        QVERIFY(hockey.value(QLatin1String("Team2")).isNull());
        // Deleting league 3 must leave its championship 2 in place, so the game loses the league
        // but keeps the championship.
        QCOMPARE(hockey.value(QLatin1String("Champ")).toObject().value(QLatin1String("ID")).toInt(), 2);
    }

private:
    // Declared before the client, so the server would also be destroyed after it if cleanup() had
    // not already released both.
    std::unique_ptr<StandinServer> m_server;
    std::unique_ptr<StandinTestClient> m_client;
};

// Creates a QCoreApplication without a GUI, so the tests need no display. The .moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStandinRoutes)
#include "test_standin_routes.moc"
