
/*
 * Calls client operations against a local scripted server and compares what reached the server,
 * and what was logged, with a table of expected requests. Cases() builds that table once;
 * operations_data() turns each entry into a row by its index, and operations() runs the entry's
 * call to its end and checks verb, path, body and log record. init() empties the log and the
 * server before each row, and the checks for exactly one request and one record depend on that.
 * The other tests script answers or compare pointers to check parsing, shared instances and what
 * stays out of the log.
 */
#include "LogCapture.h"
#include "ScriptedServer.h"

#include "api/http/APIHttpClient.h"
#include "api/http/client/AccountClient.h"
#include "api/http/client/ChampionshipClient.h"
#include "api/http/client/ChatClient.h"
#include "api/http/client/CricketClient.h"
#include "api/http/client/GamesClient.h"
#include "api/http/client/IceBasketballClient.h"
#include "api/http/client/KabaddiClient.h"
#include "api/http/client/ScheduleClient.h"
#include "api/http/client/SoccerClient.h"
#include "api/http/client/TeamClient.h"

#include <QCoro/QCoroTask>

#include <QJsonDocument>
#include <QtTest>

#include <functional>

using namespace Kelvane::Api::Http::Client;
using Kelvane::Api::DataContract::APIResponse;
using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Api::Enums::Sport;
using Kelvane::Api::Http::APIHttpClient;
namespace Request = Kelvane::Api::DataContract::Request;

namespace {

// Every client operation as the service must see it.
struct OperationCase
{
    // The row name: client and operation, with a suffix such as "null" or "negative" where one
    // operation has several rows. It is a bare pointer, so its text must outlive the table; string
    // literals do, and CommonGameCases keeps its composed names in a static list.
    const char *Name;
    // A function and not a started task, because calling a client operation already begins its
    // request. This way the table is built without any traffic, and a row sends its request only
    // when operations() invokes it, after init() has cleared the server and set the service
    // address.
    std::function<QCoro::Task<QString>()> Call; // the answer's status, "<none>" for no envelope
    QByteArray Verb;
    // Compared as exact text with what the server recorded below its base path, so the order of
    // the parameters and their letter case count: "gameID=7" and "gameId=7" are different paths.
    QString Path;
    QByteArray Body; // JSON, "null" for a POST without a body object, empty for GET and DELETE
    // The operation name expected under "sender" in the log record. It is the bare method name
    // without the client, so ChatClient.SendMessage and TennisClient.SendMessage both expect
    // "SendMessage", and a variant row such as "UpdateTicker null" still expects "UpdateTicker".
    QString Sender;
};

// The operations answer with different contract types, so this template reduces each answer to a
// QString and lets all of them share one std::function signature. T is deduced from the task
// passed in, so a new operation needs no change here as long as its answer is an optional
// APIResponse.
template <class T>
QCoro::Task<QString> Probe(QCoro::Task<std::optional<APIResponse<T>>> task)
{
    // The task is a by-value parameter, so it lives in this coroutine's own frame while it is
    // awaited and the temporary made in the row's lambda may go away in the meantime.
    const auto answer = co_await std::move(task);
    co_return answer ? answer->Status : QStringLiteral("<none>");
}

// Sets three of the five values in TeamJson. The description and the logo are left alone to pin
// down what unset fields send: null for the text and 0 for the id. Create and Update send the same
// object, so one expected body serves both rows.
Request::TeamDetailsRequest Team()
{
    Request::TeamDetailsRequest team;
    team.Name = QStringLiteral("Lions");
    team.ShortName = QStringLiteral("LIO");
    team.Sport = Sport::Hockey;
    return team;
}
// Sport::Hockey travels as the number 2 under the key "SportID". The body is compared after
// parsing, so the order of keys here is free, but a renamed key, a changed letter case or a null
// that is left out makes the row fail.
const QByteArray TeamJson = R"({"Name":"Lions","ShortName":"LIO","Description":null,"SportID":2,"LogoID":0})";

// The name is Cyrillic while NameEn is plain ASCII, so the rows that send this object also check
// that non-Latin text arrives intact. Unlike Team(), it sets the logo, so a value of 31 must come
// through where the other contract shows the default 0.
Request::ChampionshipDetailsRequest Champ()
{
    Request::ChampionshipDetailsRequest champ;
    champ.Name = QStringLiteral("Кубок");
    champ.NameEn = QStringLiteral("Cup");
    champ.Sport = Sport::Soccer;
    champ.Logo = 31;
    return champ;
}
// Written as a QString and converted, because QJsonDocument::fromJson reads UTF-8 bytes.
// Sport::Soccer becomes 1, and the description that Champ() leaves unset becomes null.
const QByteArray ChampJson = QStringLiteral(R"({"Name":"Кубок","NameEn":"Cup","Description":null,"SportID":1,"LogoID":31})").toUtf8();

// The rows send this to championship 5, so the path says "championships/5/subchamps/add" while the
// body says "ChampId":8. With equal numbers a client that built the path from the body, or
// overwrote the body's id with the path's, would pass unnoticed.
Request::LeagueDetailsRequest League()
{
    Request::LeagueDetailsRequest league;
    league.ChampinshipId = 8; // differs from the path's championship on purpose
    league.Name = QStringLiteral("North");
    league.NameEN = QStringLiteral("North EN");
    return league;
}
// ChampinshipId is sent as "ChampId" and NameEN as "NameEn", so the C++ names are no guide to the
// keys. The space in "North EN" also switches off the check for compact JSON in operations() for
// the two rows that use this body.
const QByteArray LeagueJson = R"({"ChampId":8,"Name":"North","NameEn":"North EN"})";

Request::ScheduleGameRequest Scheduled()
{
    Request::ScheduleGameRequest game;
    // The time is given in UTC explicitly, so the expected text does not depend on the time zone
    // of the machine that runs the test: 15:30 has to arrive as "15:30:00Z", without an offset.
    game.StartAt = QDateTime(QDate(2026, 12, 25), QTime(15, 30), Qt::UTC);
    // The four ids are all different, so fields that are swapped would show: 3, the home side,
    // must arrive as "Team1ID", 4, the away side, as "Team2ID", and the league's 6 as
    // "SubchampId".
    game.ChampionshipID = 12;
    game.OpponentHomeID = 3;
    game.OpponentAwayID = 4;
    game.LeagueID = 6;
    return game;
}
const QByteArray ScheduledJson =
    R"({"Date":"2026-12-25T15:30:00Z","ChampID":12,"Team1ID":3,"Team2ID":4,"Description":null,"SubchampId":6})";

// Describes a game by the names of its opponents and leaves the championship, league and team ids
// unset, apart from the scheduled game's id. The row therefore checks both that the names are sent
// and that the unset ids still appear in the body.
Request::GameRequest NewGame()
{
    Request::GameRequest game;
    game.Sport = Sport::Hockey;
    game.ChampionshipName = QStringLiteral("Friendly");
    game.Opponent1 = QStringLiteral("A");
    game.Opponent2 = QStringLiteral("B");
    game.ScheduleGameID = 40;
    return game;
}
// Unset numeric ids are sent as 0 and the unset configuration as null; none of these keys may be
// dropped. The C++ names are shortened on the way: Opponent1 becomes "Op1", ChampionshipName
// becomes "Title", and Sport::Hockey becomes "Type":2.
const QByteArray NewGameJson = R"({"Type":2,"Title":"Friendly","Op1":"A","Op2":"B","SubchampID":0,"ChampID":0,)"
                               R"("Team1ID":0,"Team2ID":0,"ScheduleGameID":40,"Config":null})";

// Fills in only the two colours, although the same contract carries the whole game configuration.
// The colour strings are expected unchanged, with the leading '#' and all eight digits.
Request::GameConfigContract Colors()
{
    Request::GameConfigContract config;
    config.TeamColorHome = QStringLiteral("#FFFF0000");
    config.TeamColorAway = QStringLiteral("#FF0000FF");
    return config;
}
// Changing colours sends every configuration key, not just the two that were set: plain numbers go
// out as 0, while the text, the features and the switches that were never set go out as null. The
// keys do not share one style, for example "isOutAllowed" beside "GoalAutoPause", and a different
// letter case would fail the comparison.
const QByteArray ColorsJson =
    R"({"PeriodDuration":0,"WinSet":0,"TimeDirection":0,"ColorTeam1":"#FFFF0000","ColorTeam2":"#FF0000FF",)"
    R"("Sex":null,"WarmupDuration":0,"MaxPointWin":0,"IndexGame":0,"RemoveDuration":0,"OvertimeDuration":0,)"
    R"("AttackDuration":0,"DeciderType":0,"RuleSet":0,"WinRounds":0,"CountPeriods":0,"MaxFault":0,)"
    R"("Features":null,"isCornerKickAllowed":null,"isOutAllowed":null,"GoalAutoPause":null,"MaxRemove":0})";

Request::Chat::SendChatMessageRequestContract ChatMessage()
{
    Request::Chat::SendChatMessageRequestContract message;
    // Above 2147483647, the largest signed 32-bit value. If any step kept only the low 32 bits,
    // the body would carry 705032704 instead and the row would fail.
    message.ChatId = 5000000000LL;
    message.Message = QStringLiteral("OK");
    return message;
}

Request::Chat::MarkAsReadChatMessageRequestContract ReadMark()
{
    Request::Chat::MarkAsReadChatMessageRequestContract mark;
    // Both ids need more than 32 bits and they differ from each other, so the row catches a
    // shortened id as well as the chat's id and the message's id being swapped under "xchatId" and
    // "msgId".
    mark.ChatId = 5000000001LL;
    mark.MessageId = 6000000002LL;
    return mark;
}

// The nine common game operations, called on one sport client: they go to "games" whatever the sport.
template <class Client>
QList<OperationCase> CommonGameCases(const char *client)
{
    // Joins the client's name and the operation's with a dot, for example "DartsClient" and "Undo"
    // to "DartsClient.Undo". The row name thus tells which client failed, although the expected
    // requests are the same for each client passed to this function.
    const auto name = [client](const char *operation) {
        static QList<QByteArray> names; // keeps the row names alive for the whole run
        names.append(QByteArray(client) + '.' + operation);
        // The pointer leads to the byte array's own heap buffer. That buffer stays where it is
        // when the list grows and moves its elements, so the names handed out earlier remain
        // valid.
        return names.last().constData();
    };
    // Eleven rows for the nine operations, as UpdateTicker and UpdateColor each have a second row
    // for a missing value: a null QString gives "Msg":null inside the object, while std::nullopt
    // makes the whole body the bare text null. Manage passes its id as "id" where the other paths
    // with a query use "gameID". Reading and writing do not follow the verb either: Undo and
    // Complete are sent as GET and GetUpdate as POST. The negative id in Complete must reach the
    // query as "-7".
    return {
        {name("Manage"), [] { return Probe(Client::Instance()->Manage(7)); }, "GET", "games/managegame?id=7", {}, "Manage"},
        {name("GetUpdate"), [] { return Probe(Client::Instance()->GetUpdate(1234)); }, "POST", "games/getupdate?gameID=1234", "null", "GetUpdate"},
        {name("Undo"), [] { return Probe(Client::Instance()->Undo(7)); }, "GET", "games/undolastevent?gameID=7", {}, "Undo"},
        {name("Complete"), [] { return Probe(Client::Instance()->Complete(-7)); }, "GET", "games/completegame?gameID=-7", {}, "Complete"},
        {name("UpdateTicker"), [] { return Probe(Client::Instance()->UpdateTicker(7, QStringLiteral("Гол!"))); }, "POST", "games/ticker",
         QStringLiteral(R"({"GameID":7,"Msg":"Гол!"})").toUtf8(), "UpdateTicker"},
        {name("UpdateTicker null"), [] { return Probe(Client::Instance()->UpdateTicker(7, QString())); }, "POST", "games/ticker",
         R"({"GameID":7,"Msg":null})", "UpdateTicker"},
        {name("SendMessage"), [] { return Probe(Client::Instance()->SendMessage(8, QStringLiteral("Check the clock"))); }, "POST", "games/message",
         R"({"GameID":8,"Msg":"Check the clock"})", "SendMessage"},
        {name("UpdateColor"), [] { return Probe(Client::Instance()->UpdateColor(7, Colors())); }, "POST", "games/changecolor?gameID=7", ColorsJson, "UpdateColor"},
        {name("UpdateColor null"), [] { return Probe(Client::Instance()->UpdateColor(7, std::nullopt)); }, "POST", "games/changecolor?gameID=7", "null", "UpdateColor"},
        {name("EnableDangerMode"), [] { return Probe(Client::Instance()->EnableDangerMode(7)); }, "POST", "games/danger?gameID=7", "null", "EnableDangerMode"},
        {name("DisableDangerMode"), [] { return Probe(Client::Instance()->DisableDangerMode(7)); }, "POST", "games/dangerend?gameID=7", "null", "DisableDangerMode"},
    };
}

// Both operations_data() and operations() go through this function, so an index taken from one is
// valid in the other. Rows can be added or moved freely, since an index is only used within one
// run.
const QList<OperationCase> &Cases()
{
    // A local static is built at the first call and then kept until the process ends. By that time
    // the expected JSON constants above are initialised, which matters because the rows copy them
    // while the list is being built.
    static const QList<OperationCase> cases = [] {
        // Rows for the clients that are not tied to one sport. The way ids travel varies and is
        // spelled out for each: in the path for teams and championships ("teams/7/update"), in the
        // query for the schedule ("schedule/game?id=40"), and for AddTeam in both the path and the
        // body. Removal varies as well: TeamClient.Delete uses the DELETE verb with no body,
        // whereas ScheduleClient.DeleteGame is a POST with the body null. The two GetAvailable
        // rows show that a sport is sent as its number, 0 for Unknown and 6601 for Kabaddi.
        QList<OperationCase> all = {
        {"AccountClient.Authorize", [] { return Probe(AccountClient::Instance()->Authorize(QStringLiteral("op1"), QStringLiteral("pw1"))); }, "POST", "account/auth",
         R"({"Username":"op1","Password":"pw1"})", "Authorize"},
        {"AccountClient.GetAccountInfo", [] { return Probe(AccountClient::Instance()->GetAccountInfo()); }, "GET", "account/user", {}, "GetAccountInfo"},
        {"ChatClient.Update", [] { return Probe(ChatClient::Instance()->Update()); }, "GET", "xchat/update", {}, "Update"},
        {"ChatClient.SendMessage", [] { return Probe(ChatClient::Instance()->SendMessage(ChatMessage())); }, "POST", "xchat/send",
         R"({"xchatId":5000000000,"msg":"OK"})", "SendMessage"},
        {"ChatClient.MarkAsRead", [] { return Probe(ChatClient::Instance()->MarkAsRead(ReadMark())); }, "POST", "xchat/markasread",
         R"({"xchatId":5000000001,"msgId":6000000002})", "MarkAsRead"},
        {"TeamClient.GetAll", [] { return Probe(TeamClient::Instance()->GetAll()); }, "GET", "teams", {}, "GetAll"},
        {"TeamClient.Create", [] { return Probe(TeamClient::Instance()->Create(Team())); }, "POST", "teams/create", TeamJson, "Create"},
        {"TeamClient.Update", [] { return Probe(TeamClient::Instance()->Update(7, Team())); }, "POST", "teams/7/update", TeamJson, "Update"},
        {"TeamClient.Delete", [] { return Probe(TeamClient::Instance()->Delete(7)); }, "DELETE", "teams/7/delete", {}, "Delete"},
        {"TeamClient.Delete negative", [] { return Probe(TeamClient::Instance()->Delete(-3)); }, "DELETE", "teams/-3/delete", {}, "Delete"},
        {"ChampionshipClient.GetAll", [] { return Probe(ChampionshipClient::Instance()->GetAll()); }, "GET", "championships", {}, "GetAll"},
        {"ChampionshipClient.Get", [] { return Probe(ChampionshipClient::Instance()->Get(5)); }, "GET", "championships/5", {}, "Get"},
        {"ChampionshipClient.Create", [] { return Probe(ChampionshipClient::Instance()->Create(Champ())); }, "POST", "championships/add", ChampJson, "Create"},
        {"ChampionshipClient.Update", [] { return Probe(ChampionshipClient::Instance()->Update(5, Champ())); }, "POST", "championships/5/update", ChampJson, "Update"},
        {"ChampionshipClient.Delete", [] { return Probe(ChampionshipClient::Instance()->Delete(5)); }, "DELETE", "championships/5/delete", {}, "Delete"},
        {"ChampionshipClient.GetTeams", [] { return Probe(ChampionshipClient::Instance()->GetTeams(5)); }, "GET", "championships/5/teams", {}, "GetTeams"},
        {"ChampionshipClient.AddTeam", [] { return Probe(ChampionshipClient::Instance()->AddTeam(5, 9)); }, "POST", "championships/5/teams/9/add",
         R"({"Champ_ID":5,"Team_ID":9})", "AddTeam"},
        {"ChampionshipClient.RemoveTeam", [] { return Probe(ChampionshipClient::Instance()->RemoveTeam(5, 9)); }, "DELETE", "championships/5/teams/9/delete", {}, "RemoveTeam"},
        {"ChampionshipClient.GetLeagues", [] { return Probe(ChampionshipClient::Instance()->GetLeagues(5)); }, "GET", "championships/5/subchamps", {}, "GetLeagues"},
        {"ChampionshipClient.CreateLeague", [] { return Probe(ChampionshipClient::Instance()->CreateLeague(5, League())); }, "POST", "championships/5/subchamps/add", LeagueJson, "CreateLeague"},
        {"ChampionshipClient.UpdateLeague", [] { return Probe(ChampionshipClient::Instance()->UpdateLeague(5, 3, League())); }, "POST", "championships/5/subchamps/3/update", LeagueJson, "UpdateLeague"},
        {"ChampionshipClient.DeleteLeague", [] { return Probe(ChampionshipClient::Instance()->DeleteLeague(5, 3)); }, "DELETE", "championships/5/subchamps/3/delete", {}, "DeleteLeague"},
        {"ScheduleClient.GetAvailableGames", [] { return Probe(ScheduleClient::Instance()->GetAvailableGames(12)); }, "GET", "schedule/games?champ_id=12", {}, "GetAvailableGames"},
        {"ScheduleClient.GetGameById", [] { return Probe(ScheduleClient::Instance()->GetGameById(40)); }, "GET", "schedule/game?id=40", {}, "GetGameById"},
        {"ScheduleClient.CreateGame", [] { return Probe(ScheduleClient::Instance()->CreateGame(Scheduled())); }, "POST", "schedule/addgame", ScheduledJson, "CreateGame"},
        {"ScheduleClient.EditGame", [] { return Probe(ScheduleClient::Instance()->EditGame(40, Scheduled())); }, "POST", "schedule/updategame?id=40", ScheduledJson, "EditGame"},
        {"ScheduleClient.DeleteGame", [] { return Probe(ScheduleClient::Instance()->DeleteGame(40)); }, "POST", "schedule/deletegame?id=40", "null", "DeleteGame"},
        {"GamesClient.GetAvailable", [] { return Probe(GamesClient::Instance()->GetAvailable(Sport::Unknown)); }, "GET", "games/games?typesport=0", {}, "GetAvailable"},
        {"GamesClient.GetAvailable kabaddi", [] { return Probe(GamesClient::Instance()->GetAvailable(Sport::Kabaddi)); }, "GET", "games/games?typesport=6601", {}, "GetAvailable"},
        {"GamesClient.Create", [] { return Probe(GamesClient::Instance()->Create(NewGame())); }, "POST", "games/creategame", NewGameJson, "Create"},
        };
        // The common operations are repeated on three sport clients, which adds 33 rows. The
        // expected paths are identical for the three and start with "games/", so a client that put
        // its own prefix there, such as "tennis/", would fail.
        all += CommonGameCases<TennisClient>("TennisClient");
        all += CommonGameCases<DartsClient>("DartsClient");
        all += CommonGameCases<FutsalPenaltyClient>("FutsalPenaltyClient");
        // The sport rows. Home is sent as nomPlayer=1 and Away as nomPlayer=2. Some pairs of
        // methods share a path and differ in a fixed value: GoalBullit sends result=1 and
        // MissBullit result=0, OnePoint sends value=1 and TwoPoint value=2. Game ids rise from row
        // to row, so a request built for another row cannot match; a few rows use -5 to show that
        // a negative id passes unchanged.
        all += QList<OperationCase>{
        {"HockeyClient.Start", [] { return Probe(HockeyClient::Instance()->Start(1001)); }, "POST", "hockey/start?gameID=1001", "null", "Start"},
        {"HockeyClient.Pause", [] { return Probe(HockeyClient::Instance()->Pause(1002)); }, "POST", "hockey/pause?gameID=1002", "null", "Pause"},
        {"HockeyClient.Timeout", [] { return Probe(HockeyClient::Instance()->Timeout(1003)); }, "POST", "hockey/timeout?gameID=1003", "null", "Timeout"},
        {"HockeyClient.Resume", [] { return Probe(HockeyClient::Instance()->Resume(1004)); }, "POST", "hockey/resume?gameID=1004", "null", "Resume"},
        {"HockeyClient.Break", [] { return Probe(HockeyClient::Instance()->Break(1005)); }, "POST", "hockey/break?gameID=1005", "null", "Break"},
        {"HockeyClient.ResumeBreak", [] { return Probe(HockeyClient::Instance()->ResumeBreak(1006)); }, "POST", "hockey/resumebreak?gameID=1006", "null", "ResumeBreak"},
        {"HockeyClient.BeginOvertime", [] { return Probe(HockeyClient::Instance()->BeginOvertime(1007)); }, "POST", "hockey/periodovertime?gameID=1007", "null", "BeginOvertime"},
        {"HockeyClient.BeginBullits", [] { return Probe(HockeyClient::Instance()->BeginBullits(1008)); }, "POST", "hockey/periodbullit?gameID=1008", "null", "BeginBullits"},
        {"HockeyClient.Goal", [] { return Probe(HockeyClient::Instance()->Goal(1009, OpponentSide::Home)); }, "POST", "hockey/goal?gameID=1009&nomPlayer=1", "null", "Goal"},
        {"HockeyClient.ConfirmGoal", [] { return Probe(HockeyClient::Instance()->ConfirmGoal(1010, OpponentSide::Away)); }, "POST", "hockey/goalconfirm?gameID=1010&nomPlayer=2", "null", "ConfirmGoal"},
        {"HockeyClient.GoalBullit", [] { return Probe(HockeyClient::Instance()->GoalBullit(1011, OpponentSide::Home)); }, "POST", "hockey/goalbullit?gameID=1011&nomPlayer=1&result=1", "null", "GoalBullit"},
        {"HockeyClient.MissBullit", [] { return Probe(HockeyClient::Instance()->MissBullit(1012, OpponentSide::Away)); }, "POST", "hockey/goalbullit?gameID=1012&nomPlayer=2&result=0", "null", "MissBullit"},
        {"HockeyClient.Foul", [] { return Probe(HockeyClient::Instance()->Foul(1013, OpponentSide::Home)); }, "POST", "hockey/foul?gameID=1013&nomPlayer=1", "null", "Foul"},
        {"HockeyClient.RemovePlayer", [] { return Probe(HockeyClient::Instance()->RemovePlayer(1014, OpponentSide::Away)); }, "POST", "hockey/removeplayer?gameID=1014&nomPlayer=2", "null", "RemovePlayer"},
        {"HockeyClient.Possession", [] { return Probe(HockeyClient::Instance()->Possession(1015, OpponentSide::Home)); }, "POST", "hockey/posession?gameID=1015&nomPlayer=1", "null", "Possession"},
        {"HockeyClient.EditGameTime", [] { return Probe(HockeyClient::Instance()->EditGameTime(1016, 754)); }, "POST", "hockey/changetime?gameID=1016&time=754", "null", "EditGameTime"},
        {"HockeyClient.PauseGameTimeWithoutBlock", [] { return Probe(HockeyClient::Instance()->PauseGameTimeWithoutBlock(-5)); }, "POST", "hockey/pausetime?gameID=-5", "null", "PauseGameTimeWithoutBlock"},
        {"HockeyClient.StartVAR", [] { return Probe(HockeyClient::Instance()->StartVAR(1018)); }, "POST", "hockey/varstart?gameID=1018", "null", "StartVAR"},
        {"HockeyClient.StopVAR", [] { return Probe(HockeyClient::Instance()->StopVAR(1019)); }, "POST", "hockey/varstop?gameID=1019", "null", "StopVAR"},
        {"SoccerClient.Start", [] { return Probe(SoccerClient::Instance()->Start(1020)); }, "POST", "soccer/start?gameID=1020", "null", "Start"},
        {"SoccerClient.Pause", [] { return Probe(SoccerClient::Instance()->Pause(1021)); }, "POST", "soccer/pause?gameID=1021", "null", "Pause"},
        {"SoccerClient.Resume", [] { return Probe(SoccerClient::Instance()->Resume(1022)); }, "POST", "soccer/resume?gameID=1022", "null", "Resume"},
        {"SoccerClient.CompletePeriod", [] { return Probe(SoccerClient::Instance()->CompletePeriod(1023)); }, "POST", "soccer/break?gameID=1023", "null", "CompletePeriod"},
        {"SoccerClient.StartPeriod", [] { return Probe(SoccerClient::Instance()->StartPeriod(1024)); }, "POST", "soccer/resumebreak?gameID=1024", "null", "StartPeriod"},
        {"SoccerClient.Goal", [] { return Probe(SoccerClient::Instance()->Goal(1025, OpponentSide::Home)); }, "POST", "soccer/goal?gameID=1025&nomPlayer=1", "null", "Goal"},
        {"SoccerClient.ConfirmGoal", [] { return Probe(SoccerClient::Instance()->ConfirmGoal(1026, OpponentSide::Away)); }, "POST", "soccer/goalconfirm?gameID=1026&nomPlayer=2", "null", "ConfirmGoal"},
        {"SoccerClient.Penalty", [] { return Probe(SoccerClient::Instance()->Penalty(1027, OpponentSide::Home)); }, "POST", "soccer/penalty?gameID=1027&nomPlayer=1", "null", "Penalty"},
        {"SoccerClient.Foul", [] { return Probe(SoccerClient::Instance()->Foul(1028, OpponentSide::Away)); }, "POST", "soccer/foul?gameID=1028&nomPlayer=2", "null", "Foul"},
        {"SoccerClient.RemovePlayer", [] { return Probe(SoccerClient::Instance()->RemovePlayer(1029, OpponentSide::Home, 120)); }, "POST", "soccer/removeplayer?gameID=1029&nomPlayer=1&time=120", "null", "RemovePlayer"},
        {"SoccerClient.YellowCard", [] { return Probe(SoccerClient::Instance()->YellowCard(1030, OpponentSide::Away)); }, "POST", "soccer/yellowcard?gameID=1030&nomPlayer=2", "null", "YellowCard"},
        {"SoccerClient.RedCard", [] { return Probe(SoccerClient::Instance()->RedCard(1031, OpponentSide::Home)); }, "POST", "soccer/redcard?gameID=1031&nomPlayer=1", "null", "RedCard"},
        {"SoccerClient.CornerKick", [] { return Probe(SoccerClient::Instance()->CornerKick(1032, OpponentSide::Away)); }, "POST", "soccer/cornerkick?gameID=1032&nomPlayer=2", "null", "CornerKick"},
        {"SoccerClient.StartOvertime", [] { return Probe(SoccerClient::Instance()->StartOvertime(1033)); }, "POST", "soccer/periodovertime?gameID=1033", "null", "StartOvertime"},
        {"SoccerClient.StartBullits", [] { return Probe(SoccerClient::Instance()->StartBullits(-5)); }, "POST", "soccer/periodbullit?gameID=-5", "null", "StartBullits"},
        {"SoccerClient.GoalBullit", [] { return Probe(SoccerClient::Instance()->GoalBullit(1035, OpponentSide::Home)); }, "POST", "soccer/goalbullit?gameID=1035&nomPlayer=1&result=1", "null", "GoalBullit"},
        {"SoccerClient.MissBullit", [] { return Probe(SoccerClient::Instance()->MissBullit(1036, OpponentSide::Away)); }, "POST", "soccer/goalbullit?gameID=1036&nomPlayer=2&result=0", "null", "MissBullit"},
        {"SoccerClient.Possession", [] { return Probe(SoccerClient::Instance()->Possession(1037, OpponentSide::Home)); }, "POST", "soccer/posession?gameID=1037&nomPlayer=1", "null", "Possession"},
        {"SoccerClient.EditGameTime", [] { return Probe(SoccerClient::Instance()->EditGameTime(1038, 754)); }, "POST", "soccer/changetime?gameID=1038&time=754", "null", "EditGameTime"},
        {"SoccerClient.Shot", [] { return Probe(SoccerClient::Instance()->Shot(1039, OpponentSide::Home)); }, "POST", "soccer/shot?gameID=1039&nomPlayer=1", "null", "Shot"},
        {"SoccerClient.ShotOnTarget", [] { return Probe(SoccerClient::Instance()->ShotOnTarget(1040, OpponentSide::Away)); }, "POST", "soccer/shotongoal?gameID=1040&nomPlayer=2", "null", "ShotOnTarget"},
        {"SoccerClient.Out", [] { return Probe(SoccerClient::Instance()->Out(1041, OpponentSide::Home)); }, "POST", "soccer/ballout?gameID=1041&nomPlayer=1", "null", "Out"},
        {"SoccerClient.StartVAR", [] { return Probe(SoccerClient::Instance()->StartVAR(1042)); }, "POST", "soccer/varstart?gameID=1042", "null", "StartVAR"},
        {"SoccerClient.StopVAR", [] { return Probe(SoccerClient::Instance()->StopVAR(1043)); }, "POST", "soccer/varstop?gameID=1043", "null", "StopVAR"},
        {"FutsalClient.Start", [] { return Probe(FutsalClient::Instance()->Start(1044)); }, "POST", "minisoccer/start?gameID=1044", "null", "Start"},
        {"FutsalClient.Pause", [] { return Probe(FutsalClient::Instance()->Pause(1045)); }, "POST", "minisoccer/pause?gameID=1045", "null", "Pause"},
        {"FutsalClient.Timeout", [] { return Probe(FutsalClient::Instance()->Timeout(1046)); }, "POST", "minisoccer/timeout?gameID=1046", "null", "Timeout"},
        {"FutsalClient.Resume", [] { return Probe(FutsalClient::Instance()->Resume(1047)); }, "POST", "minisoccer/resume?gameID=1047", "null", "Resume"},
        {"FutsalClient.Break", [] { return Probe(FutsalClient::Instance()->Break(1048)); }, "POST", "minisoccer/break?gameID=1048", "null", "Break"},
        {"FutsalClient.ResumeBreak", [] { return Probe(FutsalClient::Instance()->ResumeBreak(1049)); }, "POST", "minisoccer/resumebreak?gameID=1049", "null", "ResumeBreak"},
        {"FutsalClient.Goal", [] { return Probe(FutsalClient::Instance()->Goal(1050, OpponentSide::Away)); }, "POST", "minisoccer/goal?gameID=1050&nomPlayer=2", "null", "Goal"},
        {"FutsalClient.ConfirmGoal", [] { return Probe(FutsalClient::Instance()->ConfirmGoal(-5, OpponentSide::Home)); }, "POST", "minisoccer/goalconfirm?gameID=-5&nomPlayer=1", "null", "ConfirmGoal"},
        {"FutsalClient.Penalty", [] { return Probe(FutsalClient::Instance()->Penalty(1052, OpponentSide::Away)); }, "POST", "minisoccer/penalty?gameID=1052&nomPlayer=2", "null", "Penalty"},
        {"FutsalClient.Foul", [] { return Probe(FutsalClient::Instance()->Foul(1053, OpponentSide::Home)); }, "POST", "minisoccer/foul?gameID=1053&nomPlayer=1", "null", "Foul"},
        {"FutsalClient.RemovePlayer", [] { return Probe(FutsalClient::Instance()->RemovePlayer(1054, OpponentSide::Away, 120)); }, "POST", "minisoccer/removeplayer?gameID=1054&nomPlayer=2&time=120", "null", "RemovePlayer"},
        {"FutsalClient.YellowCard", [] { return Probe(FutsalClient::Instance()->YellowCard(1055, OpponentSide::Home)); }, "POST", "minisoccer/yellowcard?gameID=1055&nomPlayer=1", "null", "YellowCard"},
        {"FutsalClient.RedCard", [] { return Probe(FutsalClient::Instance()->RedCard(1056, OpponentSide::Away)); }, "POST", "minisoccer/redcard?gameID=1056&nomPlayer=2", "null", "RedCard"},
        {"FutsalClient.CornerKick", [] { return Probe(FutsalClient::Instance()->CornerKick(1057, OpponentSide::Home)); }, "POST", "minisoccer/cornerkick?gameID=1057&nomPlayer=1", "null", "CornerKick"},
        {"FutsalClient.BeginOvertime", [] { return Probe(FutsalClient::Instance()->BeginOvertime(1058)); }, "POST", "minisoccer/periodovertime?gameID=1058", "null", "BeginOvertime"},
        {"FutsalClient.BeginBullits", [] { return Probe(FutsalClient::Instance()->BeginBullits(1059)); }, "POST", "minisoccer/periodbullit?gameID=1059", "null", "BeginBullits"},
        {"FutsalClient.GoalBullit", [] { return Probe(FutsalClient::Instance()->GoalBullit(1060, OpponentSide::Away)); }, "POST", "minisoccer/goalbullit?gameID=1060&nomPlayer=2&result=1", "null", "GoalBullit"},
        {"FutsalClient.MissBullit", [] { return Probe(FutsalClient::Instance()->MissBullit(1061, OpponentSide::Home)); }, "POST", "minisoccer/goalbullit?gameID=1061&nomPlayer=1&result=0", "null", "MissBullit"},
        {"FutsalClient.Possession", [] { return Probe(FutsalClient::Instance()->Possession(1062, OpponentSide::Away)); }, "POST", "minisoccer/posession?gameID=1062&nomPlayer=2", "null", "Possession"},
        {"FutsalClient.EditGameTime", [] { return Probe(FutsalClient::Instance()->EditGameTime(1063, 754)); }, "POST", "minisoccer/changetime?gameID=1063&time=754", "null", "EditGameTime"},
        {"FutsalClient.PauseGameTimeWithoutBlock", [] { return Probe(FutsalClient::Instance()->PauseGameTimeWithoutBlock(1064)); }, "POST", "minisoccer/pausetime?gameID=1064", "null", "PauseGameTimeWithoutBlock"},
        {"FutsalClient.Shot", [] { return Probe(FutsalClient::Instance()->Shot(1065, OpponentSide::Home)); }, "POST", "minisoccer/shot?gameID=1065&nomPlayer=1", "null", "Shot"},
        {"FutsalClient.ShotOnTarget", [] { return Probe(FutsalClient::Instance()->ShotOnTarget(1066, OpponentSide::Away)); }, "POST", "minisoccer/shotongoal?gameID=1066&nomPlayer=2", "null", "ShotOnTarget"},
        {"FutsalClient.Out", [] { return Probe(FutsalClient::Instance()->Out(1067, OpponentSide::Home)); }, "POST", "minisoccer/ballout?gameID=1067&nomPlayer=1", "null", "Out"},
        {"FutsalClient.StartVAR", [] { return Probe(FutsalClient::Instance()->StartVAR(-5)); }, "POST", "minisoccer/varstart?gameID=-5", "null", "StartVAR"},
        {"FutsalClient.StopVAR", [] { return Probe(FutsalClient::Instance()->StopVAR(1069)); }, "POST", "minisoccer/varstop?gameID=1069", "null", "StopVAR"},
        {"FutsalPenaltyClient.Start", [] { return Probe(FutsalPenaltyClient::Instance()->Start(1070)); }, "POST", "penalty_ms/start?gameID=1070", "null", "Start"},
        {"FutsalPenaltyClient.Pause", [] { return Probe(FutsalPenaltyClient::Instance()->Pause(1071)); }, "POST", "penalty_ms/pause?gameID=1071", "null", "Pause"},
        {"FutsalPenaltyClient.Timeout", [] { return Probe(FutsalPenaltyClient::Instance()->Timeout(1072)); }, "POST", "penalty_ms/timeout?gameID=1072", "null", "Timeout"},
        {"FutsalPenaltyClient.Resume", [] { return Probe(FutsalPenaltyClient::Instance()->Resume(1073)); }, "POST", "penalty_ms/resume?gameID=1073", "null", "Resume"},
        {"FutsalPenaltyClient.FirstPenalty", [] { return Probe(FutsalPenaltyClient::Instance()->FirstPenalty(1074, OpponentSide::Away)); }, "POST", "penalty_ms/teampenalty?gameID=1074&nomPlayer=2", "null", "FirstPenalty"},
        {"FutsalPenaltyClient.GoalPenalty", [] { return Probe(FutsalPenaltyClient::Instance()->GoalPenalty(1075, OpponentSide::Home)); }, "POST", "penalty_ms/resultpenalty?gameID=1075&nomPlayer=1&result=1", "null", "GoalPenalty"},
        {"FutsalPenaltyClient.MissPenalty", [] { return Probe(FutsalPenaltyClient::Instance()->MissPenalty(1076, OpponentSide::Away)); }, "POST", "penalty_ms/resultpenalty?gameID=1076&nomPlayer=2&result=0", "null", "MissPenalty"},
        {"BasketballClient.Start", [] { return Probe(BasketballClient::Instance()->Start(1077)); }, "POST", "basketball/start?gameID=1077", "null", "Start"},
        {"BasketballClient.Pause", [] { return Probe(BasketballClient::Instance()->Pause(1078)); }, "POST", "basketball/pause?gameID=1078", "null", "Pause"},
        {"BasketballClient.Timeout", [] { return Probe(BasketballClient::Instance()->Timeout(1079, OpponentSide::Home)); }, "POST", "basketball/timeout?gameID=1079&nomPlayer=1", "null", "Timeout"},
        {"BasketballClient.Resume", [] { return Probe(BasketballClient::Instance()->Resume(1080)); }, "POST", "basketball/resume?gameID=1080", "null", "Resume"},
        {"BasketballClient.FreeThrow", [] { return Probe(BasketballClient::Instance()->FreeThrow(1081, OpponentSide::Home)); }, "POST", "basketball/penalty?gameID=1081&nomPlayer=1", "null", "FreeThrow"},
        {"BasketballClient.Goal", [] { return Probe(BasketballClient::Instance()->Goal(1082, OpponentSide::Away, 3)); }, "POST", "basketball/goal?gameID=1082&nomPlayer=2&point=3", "null", "Goal"},
        {"BasketballClient.Possession", [] { return Probe(BasketballClient::Instance()->Possession(1083, OpponentSide::Home)); }, "POST", "basketball/posession?gameID=1083&nomPlayer=1", "null", "Possession"},
        {"BasketballClient.StartOvertime", [] { return Probe(BasketballClient::Instance()->StartOvertime(1084)); }, "POST", "basketball/overtime?gameID=1084", "null", "StartOvertime"},
        {"BasketballClient.Break", [] { return Probe(BasketballClient::Instance()->Break(-5)); }, "POST", "basketball/break?gameId=-5", "null", "Break"},
        {"BasketballClient.ResumeBreak", [] { return Probe(BasketballClient::Instance()->ResumeBreak(1086)); }, "POST", "basketball/resumebreak?gameId=1086", "null", "ResumeBreak"},
        {"BasketballClient.EditGameTime", [] { return Probe(BasketballClient::Instance()->EditGameTime(1087, 754)); }, "POST", "basketball/changetime?gameID=1087&time=754", "null", "EditGameTime"},
        {"BasketballClient.PauseGameTimeWithoutBlock", [] { return Probe(BasketballClient::Instance()->PauseGameTimeWithoutBlock(1088)); }, "POST", "basketball/pausetime?gameID=1088", "null", "PauseGameTimeWithoutBlock"},
        {"BasketballClient.Foul", [] { return Probe(BasketballClient::Instance()->Foul(1089, OpponentSide::Home)); }, "POST", "basketball/foulteam?gameID=1089&nomPlayer=1", "null", "Foul"},
        {"BasketballClient.AddTeamFoul", [] { return Probe(BasketballClient::Instance()->AddTeamFoul(1090, OpponentSide::Away)); }, "POST", "basketball/foulteamresult?gameID=1090&nomPlayer=2", "null", "AddTeamFoul"},
        {"BasketballClient.ResumeAfterFoul", [] { return Probe(BasketballClient::Instance()->ResumeAfterFoul(1091, OpponentSide::Home)); }, "POST", "basketball/foulteamcomplete?gameID=1091&nomPlayer=1", "null", "ResumeAfterFoul"},
        {"BasketballClient.SetFreeThrowCount", [] { return Probe(BasketballClient::Instance()->SetFreeThrowCount(1092, OpponentSide::Away, 2)); }, "POST", "basketball/setfreethrow?gameID=1092&nomPlayer=2&count=2", "null", "SetFreeThrowCount"},
        {"BasketballClient.FreeThrowResult", [] { return Probe(BasketballClient::Instance()->FreeThrowResult(1093, OpponentSide::Home, 0)); }, "POST", "basketball/freethrowresult?gameID=1093&nomPlayer=1&result=0", "null", "FreeThrowResult"},
        {"BasketballClient.RemovePlayer", [] { return Probe(BasketballClient::Instance()->RemovePlayer(1094, OpponentSide::Away)); }, "POST", "basketball/removeplayer?gameID=1094&nomPlayer=2", "null", "RemovePlayer"},
        {"IceBasketballClient.Start", [] { return Probe(IceBasketballClient::Instance()->Start(1095)); }, "POST", "basketballice/start?gameID=1095", "null", "Start"},
        {"IceBasketballClient.Pause", [] { return Probe(IceBasketballClient::Instance()->Pause(1096)); }, "POST", "basketballice/pause?gameID=1096", "null", "Pause"},
        {"IceBasketballClient.Timeout", [] { return Probe(IceBasketballClient::Instance()->Timeout(1097, OpponentSide::Home)); }, "POST", "basketballice/timeout?gameID=1097&nomPlayer=1", "null", "Timeout"},
        {"IceBasketballClient.Resume", [] { return Probe(IceBasketballClient::Instance()->Resume(1098)); }, "POST", "basketballice/resume?gameID=1098", "null", "Resume"},
        {"IceBasketballClient.FreeThrow", [] { return Probe(IceBasketballClient::Instance()->FreeThrow(1099, OpponentSide::Home)); }, "POST", "basketballice/penalty?gameID=1099&nomPlayer=1", "null", "FreeThrow"},
        {"IceBasketballClient.Goal", [] { return Probe(IceBasketballClient::Instance()->Goal(1100, OpponentSide::Away, 3)); }, "POST", "basketballice/goal?gameID=1100&nomPlayer=2&point=3", "null", "Goal"},
        {"IceBasketballClient.Possession", [] { return Probe(IceBasketballClient::Instance()->Possession(1101, OpponentSide::Home)); }, "POST", "basketballice/posession?gameID=1101&nomPlayer=1", "null", "Possession"},
        {"IceBasketballClient.StartOvertime", [] { return Probe(IceBasketballClient::Instance()->StartOvertime(-5)); }, "POST", "basketballice/overtime?gameID=-5", "null", "StartOvertime"},
        {"IceBasketballClient.Break", [] { return Probe(IceBasketballClient::Instance()->Break(1103)); }, "POST", "basketballice/break?gameId=1103", "null", "Break"},
        {"IceBasketballClient.ResumeBreak", [] { return Probe(IceBasketballClient::Instance()->ResumeBreak(1104)); }, "POST", "basketballice/resumebreak?gameId=1104", "null", "ResumeBreak"},
        {"IceBasketballClient.EditGameTime", [] { return Probe(IceBasketballClient::Instance()->EditGameTime(1105, 754)); }, "POST", "basketballice/changetime?gameID=1105&time=754", "null", "EditGameTime"},
        {"IceBasketballClient.PauseGameTimeWithoutBlock", [] { return Probe(IceBasketballClient::Instance()->PauseGameTimeWithoutBlock(1106)); }, "POST", "basketballice/pausetime?gameID=1106", "null", "PauseGameTimeWithoutBlock"},
        {"IceBasketballClient.Foul", [] { return Probe(IceBasketballClient::Instance()->Foul(1107, OpponentSide::Home)); }, "POST", "basketballice/foulteam?gameID=1107&nomPlayer=1", "null", "Foul"},
        {"IceBasketballClient.AddTeamFoul", [] { return Probe(IceBasketballClient::Instance()->AddTeamFoul(1108, OpponentSide::Away)); }, "POST", "basketballice/foulteamresult?gameID=1108&nomPlayer=2", "null", "AddTeamFoul"},
        {"IceBasketballClient.ResumeAfterFoul", [] { return Probe(IceBasketballClient::Instance()->ResumeAfterFoul(1109, OpponentSide::Home)); }, "POST", "basketballice/foulteamcomplete?gameID=1109&nomPlayer=1", "null", "ResumeAfterFoul"},
        {"IceBasketballClient.SetFreeThrowCount", [] { return Probe(IceBasketballClient::Instance()->SetFreeThrowCount(1110, OpponentSide::Away, 2)); }, "POST", "basketballice/setfreethrow?gameID=1110&nomPlayer=2&count=2", "null", "SetFreeThrowCount"},
        {"IceBasketballClient.FreeThrowResult", [] { return Probe(IceBasketballClient::Instance()->FreeThrowResult(1111, OpponentSide::Home, 0)); }, "POST", "basketballice/freethrowresult?gameID=1111&nomPlayer=1&result=0", "null", "FreeThrowResult"},
        {"KabaddiClient.Start", [] { return Probe(KabaddiClient::Instance()->Start(1112)); }, "POST", "kabaddi/start?gameID=1112", "null", "Start"},
        {"KabaddiClient.Pause", [] { return Probe(KabaddiClient::Instance()->Pause(1113)); }, "POST", "kabaddi/pause?gameID=1113", "null", "Pause"},
        {"KabaddiClient.PauseGameTimeWithoutBlock", [] { return Probe(KabaddiClient::Instance()->PauseGameTimeWithoutBlock(1114)); }, "POST", "kabaddi/pausetime?gameID=1114", "null", "PauseGameTimeWithoutBlock"},
        {"KabaddiClient.Timeout", [] { return Probe(KabaddiClient::Instance()->Timeout(1115)); }, "POST", "kabaddi/timeout?gameID=1115", "null", "Timeout"},
        {"KabaddiClient.Resume", [] { return Probe(KabaddiClient::Instance()->Resume(1116)); }, "POST", "kabaddi/resume?gameID=1116", "null", "Resume"},
        {"KabaddiClient.Break", [] { return Probe(KabaddiClient::Instance()->Break(1117)); }, "POST", "kabaddi/break?gameID=1117", "null", "Break"},
        {"KabaddiClient.ResumeBreak", [] { return Probe(KabaddiClient::Instance()->ResumeBreak(1118)); }, "POST", "kabaddi/resumebreak?gameID=1118", "null", "ResumeBreak"},
        {"KabaddiClient.OnePoint", [] { return Probe(KabaddiClient::Instance()->OnePoint(-5, OpponentSide::Home)); }, "POST", "kabaddi/point?gameID=-5&nomPlayer=1&value=1", "null", "OnePoint"},
        {"KabaddiClient.TwoPoint", [] { return Probe(KabaddiClient::Instance()->TwoPoint(1120, OpponentSide::Away)); }, "POST", "kabaddi/point?gameID=1120&nomPlayer=2&value=2", "null", "TwoPoint"},
        {"KabaddiClient.Attack", [] { return Probe(KabaddiClient::Instance()->Attack(1121, OpponentSide::Home)); }, "POST", "kabaddi/attack?gameID=1121&nomPlayer=1", "null", "Attack"},
        {"KabaddiClient.StopAttack", [] { return Probe(KabaddiClient::Instance()->StopAttack(1122, OpponentSide::Away)); }, "POST", "kabaddi/stopattack?gameID=1122&nomPlayer=2", "null", "StopAttack"},
        {"KabaddiClient.RemovePlayer", [] { return Probe(KabaddiClient::Instance()->RemovePlayer(1123, OpponentSide::Home)); }, "POST", "kabaddi/removeplayer?gameID=1123&nomPlayer=1", "null", "RemovePlayer"},
        {"KabaddiClient.RestorePlayer", [] { return Probe(KabaddiClient::Instance()->RestorePlayer(1124, OpponentSide::Away)); }, "POST", "kabaddi/restoreplayer?gameID=1124&nomPlayer=2", "null", "RestorePlayer"},
        {"KabaddiClient.RestoreAllPlayers", [] { return Probe(KabaddiClient::Instance()->RestoreAllPlayers(1125, OpponentSide::Home)); }, "POST", "kabaddi/restoreallplayers?gameID=1125&nomPlayer=1", "null", "RestoreAllPlayers"},
        {"KabaddiClient.RemoveAndRestorePlayer", [] { return Probe(KabaddiClient::Instance()->RemoveAndRestorePlayer(1126, OpponentSide::Away)); }, "POST", "kabaddi/removeplayerrest?gameID=1126&nomPlayer=2", "null", "RemoveAndRestorePlayer"},
        {"CricketClient.Start", [] { return Probe(CricketClient::Instance()->Start(1127)); }, "POST", "cricket/start?gameID=1127", "null", "Start"},
        {"CricketClient.Serve", [] { return Probe(CricketClient::Instance()->Serve(1128, OpponentSide::Away)); }, "POST", "cricket/serve?gameID=1128&nomPlayer=2", "null", "Serve"},
        {"CricketClient.Rethrow", [] { return Probe(CricketClient::Instance()->Rethrow(1129, OpponentSide::Home)); }, "POST", "cricket/reserve?gameID=1129&nomPlayer=1", "null", "Rethrow"},
        {"CricketClient.Point", [] { return Probe(CricketClient::Instance()->Point(1130, OpponentSide::Away, 6)); }, "POST", "cricket/point?gameID=1130&nomPlayer=2&value=6", "null", "Point"},
        {"CricketClient.Wicket", [] { return Probe(CricketClient::Instance()->Wicket(1131, OpponentSide::Home)); }, "POST", "cricket/wicket?gameID=1131&nomPlayer=1", "null", "Wicket"},
        {"CricketClient.Out", [] { return Probe(CricketClient::Instance()->Out(1132, OpponentSide::Away)); }, "POST", "cricket/out?gameID=1132&nomPlayer=2", "null", "Out"},
        {"CricketClient.CompleteBall", [] { return Probe(CricketClient::Instance()->CompleteBall(1133)); }, "POST", "cricket/completeball?gameID=1133", "null", "CompleteBall"},
        {"CricketClient.CompleteOver", [] { return Probe(CricketClient::Instance()->CompleteOver(1134)); }, "POST", "cricket/completeover?gameID=1134", "null", "CompleteOver"},
        {"CricketClient.CompleteInning", [] { return Probe(CricketClient::Instance()->CompleteInning(1135)); }, "POST", "cricket/completeInning?gameID=1135", "null", "CompleteInning"},
        {"CricketClient.NextOver", [] { return Probe(CricketClient::Instance()->NextOver(-5)); }, "POST", "cricket/nextover?gameID=-5", "null", "NextOver"},
        {"CricketClient.Timeout", [] { return Probe(CricketClient::Instance()->Timeout(1137, OpponentSide::Home)); }, "POST", "cricket/timeout?gameID=1137&nomPlayer=1", "null", "Timeout"},
        {"CricketClient.Resume", [] { return Probe(CricketClient::Instance()->Resume(1138)); }, "POST", "cricket/resume?gameID=1138", "null", "Resume"},
        {"BoxingClient.Start", [] { return Probe(BoxingClient::Instance()->Start(1139)); }, "POST", "boxing/start?gameID=1139", "null", "Start"},
        {"BoxingClient.Pause", [] { return Probe(BoxingClient::Instance()->Pause(1140)); }, "POST", "boxing/pause?gameID=1140", "null", "Pause"},
        {"BoxingClient.Timeout", [] { return Probe(BoxingClient::Instance()->Timeout(1141)); }, "POST", "boxing/timeout?gameID=1141", "null", "Timeout"},
        {"BoxingClient.Resume", [] { return Probe(BoxingClient::Instance()->Resume(1142)); }, "POST", "boxing/resume?gameID=1142", "null", "Resume"},
        {"BoxingClient.Break", [] { return Probe(BoxingClient::Instance()->Break(1143)); }, "POST", "boxing/break?gameID=1143", "null", "Break"},
        {"BoxingClient.ResumeBreake", [] { return Probe(BoxingClient::Instance()->ResumeBreake(1144)); }, "POST", "boxing/resumebreak?gameID=1144", "null", "ResumeBreake"},
        {"BoxingClient.Points", [] { return Probe(BoxingClient::Instance()->Points(1145, OpponentSide::Home, 6)); }, "POST", "boxing/points?gameID=1145&nomPlayer=1&value=6", "null", "Points"},
        {"BoxingClient.KnockOut", [] { return Probe(BoxingClient::Instance()->KnockOut(1146, OpponentSide::Away)); }, "POST", "boxing/knockout?gameID=1146&nomPlayer=2", "null", "KnockOut"},
        {"TennisClient.Serve", [] { return Probe(TennisClient::Instance()->Serve(1147, OpponentSide::Home)); }, "POST", "tennis/serve?gameID=1147&nomPlayer=1", "null", "Serve"},
        {"TennisClient.Fault", [] { return Probe(TennisClient::Instance()->Fault(1148, OpponentSide::Away)); }, "POST", "tennis/fault?gameID=1148&nomPlayer=2", "null", "Fault"},
        {"TennisClient.Point", [] { return Probe(TennisClient::Instance()->Point(1149, OpponentSide::Home)); }, "POST", "tennis/point?gameID=1149&nomPlayer=1", "null", "Point"},
        {"TennisClient.Ace", [] { return Probe(TennisClient::Instance()->Ace(1150, OpponentSide::Away)); }, "POST", "tennis/ace?gameID=1150&nomPlayer=2", "null", "Ace"},
        {"TennisClient.StartWarmUp", [] { return Probe(TennisClient::Instance()->StartWarmUp(1151)); }, "POST", "tennis/warmup?gameID=1151", "null", "StartWarmUp"},
        {"TennisClient.StartGame", [] { return Probe(TennisClient::Instance()->StartGame(1152)); }, "POST", "tennis/start?gameID=1152", "null", "StartGame"},
        {"TennisClient.Timeout", [] { return Probe(TennisClient::Instance()->Timeout(-5)); }, "POST", "tennis/timeout?gameID=-5", "null", "Timeout"},
        {"TennisClient.Resume", [] { return Probe(TennisClient::Instance()->Resume(1154)); }, "POST", "tennis/resume?gameID=1154", "null", "Resume"},
        {"TableTennisClient.Serve", [] { return Probe(TableTennisClient::Instance()->Serve(1155, OpponentSide::Home)); }, "POST", "tennistable/serve?gameID=1155&nomPlayer=1", "null", "Serve"},
        {"TableTennisClient.Point", [] { return Probe(TableTennisClient::Instance()->Point(1156, OpponentSide::Away)); }, "POST", "tennistable/point?gameID=1156&nomPlayer=2", "null", "Point"},
        {"TableTennisClient.Start", [] { return Probe(TableTennisClient::Instance()->Start(1157)); }, "POST", "tennistable/start?gameId=1157", "null", "Start"},
        {"TableTennisClient.StartSet", [] { return Probe(TableTennisClient::Instance()->StartSet(1158)); }, "POST", "tennistable/startset?gameId=1158", "null", "StartSet"},
        {"TableTennisClient.EndSet", [] { return Probe(TableTennisClient::Instance()->EndSet(1159)); }, "POST", "tennistable/endset?gameId=1159", "null", "EndSet"},
        {"TableTennisClient.Timeout", [] { return Probe(TableTennisClient::Instance()->Timeout(1160, OpponentSide::Away)); }, "POST", "tennistable/timeout?gameId=1160&nomPlayer=2", "null", "Timeout"},
        {"TableTennisClient.Resume", [] { return Probe(TableTennisClient::Instance()->Resume(1161)); }, "POST", "tennistable/resume?gameId=1161", "null", "Resume"},
        {"VolleyballClient.Start", [] { return Probe(VolleyballClient::Instance()->Start(1162)); }, "POST", "vb/start?gameId=1162", "null", "Start"},
        {"VolleyballClient.Serve", [] { return Probe(VolleyballClient::Instance()->Serve(1163, OpponentSide::Home)); }, "POST", "vb/serve?gameId=1163&nomPlayer=1", "null", "Serve"},
        {"VolleyballClient.Point", [] { return Probe(VolleyballClient::Instance()->Point(1164, OpponentSide::Away)); }, "POST", "vb/point?gameID=1164&nomPlayer=2", "null", "Point"},
        {"VolleyballClient.Timeout", [] { return Probe(VolleyballClient::Instance()->Timeout(1165, OpponentSide::Home)); }, "POST", "vb/timeout?gameID=1165&nomPlayer=1", "null", "Timeout"},
        {"VolleyballClient.Resume", [] { return Probe(VolleyballClient::Instance()->Resume(1166)); }, "POST", "vb/resume?gameID=1166", "null", "Resume"},
        {"BadmintonClient.Serve", [] { return Probe(BadmintonClient::Instance()->Serve(1167, OpponentSide::Home)); }, "POST", "badminton/serve?gameId=1167&nomPlayer=1", "null", "Serve"},
        {"BadmintonClient.Point", [] { return Probe(BadmintonClient::Instance()->Point(1168, OpponentSide::Away)); }, "POST", "badminton/point?gameID=1168&nomPlayer=2", "null", "Point"},
        {"BadmintonClient.Timeout", [] { return Probe(BadmintonClient::Instance()->Timeout(1169, OpponentSide::Home)); }, "POST", "badminton/timeout?gameID=1169&nomPlayer=1", "null", "Timeout"},
        {"BadmintonClient.Resume", [] { return Probe(BadmintonClient::Instance()->Resume(-5)); }, "POST", "badminton/resume?gameID=-5", "null", "Resume"},
        {"BilliardClient.Serve", [] { return Probe(BilliardClient::Instance()->Serve(1171, OpponentSide::Home)); }, "POST", "billiard/serve?gameID=1171&nomPlayer=1", "null", "Serve"},
        {"BilliardClient.Point", [] { return Probe(BilliardClient::Instance()->Point(1172, OpponentSide::Away)); }, "POST", "billiard/point?gameID=1172&nomPlayer=2", "null", "Point"},
        {"BilliardClient.Miss", [] { return Probe(BilliardClient::Instance()->Miss(1173, OpponentSide::Home)); }, "POST", "billiard/miss?gameID=1173&nomPlayer=1", "null", "Miss"},
        {"DartsClient.Serve", [] { return Probe(DartsClient::Instance()->Serve(1174, OpponentSide::Away)); }, "POST", "darts/serve?gameID=1174&nomPlayer=2", "null", "Serve"},
        {"DartsClient.Point", [] { return Probe(DartsClient::Instance()->Point(1175, OpponentSide::Home, 6, 3)); }, "POST", "darts/point?gameID=1175&nomPlayer=1&points=6&multiplier=3", "null", "Point"},
        {"RoundsClient.StartGame", [] { return Probe(RoundsClient::Instance()->StartGame(1176)); }, "POST", "rounds/start?gameID=1176", "null", "StartGame"},
        {"RoundsClient.Draw", [] { return Probe(RoundsClient::Instance()->Draw(1177)); }, "POST", "rounds/draw?gameID=1177", "null", "Draw"},
        {"RoundsClient.Point", [] { return Probe(RoundsClient::Instance()->Point(1178, OpponentSide::Away)); }, "POST", "rounds/point?gameID=1178&nomPlayer=2", "null", "Point"},
        {"RoundsClient.Timeout", [] { return Probe(RoundsClient::Instance()->Timeout(1179, OpponentSide::Home)); }, "POST", "rounds/timeout?gameID=1179&nomPlayer=1", "null", "Timeout"},
        {"RoundsClient.Resume", [] { return Probe(RoundsClient::Instance()->Resume(1180)); }, "POST", "rounds/resume?gameID=1180", "null", "Resume"},
        };
        // The prefix in the path is not derived from the client's name: FutsalClient uses
        // "minisoccer", FutsalPenaltyClient "penalty_ms", VolleyballClient "vb" and
        // IceBasketballClient "basketballice". Spelling is part of the expectation too.
        // BasketballClient.Break sends "gameId" while its Start sends "gameID",
        // CricketClient.CompleteInning keeps a capital letter in "completeInning", and possession
        // is spelled "posession". Making these look uniform would make the rows fail, because
        // paths are compared as exact text.
        return all;
    }();
    return cases;
}

} // namespace

// One object serves all rows and tests, so the log capture and the server are started once and
// only emptied in between. Tests must therefore not rely on requests, replies or log lines from an
// earlier one, and each test that needs a special answer queues it itself.
class ClientsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void operations_data();
    void operations();
    void sportAnswersAreReadAsTheSportsContract();
    void instancesAreProcessWide();
    void signInLogHasNoBodies();
    void userDataLogShowsNoPassword();

private:
    // Declared before the server, so logging is already captured when the server starts and is
    // shut down only after the server has been destroyed.
    LogCapture m_log;
    ScriptedServer m_server;
};

// Qt Test calls this before each test function and, for operations(), before each of its rows. If
// the check in here fails, the test function is not run for that row, so no request goes to a
// wrong address.
void ClientsTest::init()
{
    // Clearing waits until the logging worker has rendered what was written so far. Without that
    // wait a late line from the row before could turn up in this one and upset the count of
    // records.
    m_log.Clear();
    // Drops replies that an earlier test queued but never used. A leftover reply would otherwise
    // answer the first request of this row in place of the default "OK".
    m_server.Clear();
    // The clients are process-wide and take the address from APIHttpClient, so it is set here once
    // more for each row. The port is known only at run time, because the server let the system
    // choose it.
    QVERIFY(APIHttpClient::SetServiceUrl(QUrl(m_server.BaseUrl())));
}

// Runs once before the first row of operations() and makes one row for each table entry. A failing
// entry is reported under its own name and does not keep the later ones from running.
void ClientsTest::operations_data()
{
    // The column holds only an index. An int can be stored as test data as it is, whereas an
    // OperationCase, with its std::function, would first have to be made known to Qt's type
    // system.
    QTest::addColumn<int>("index");
    for (int i = 0; i < Cases().size(); ++i)
        QTest::newRow(Cases().at(i).Name) << i;
}

// Takes one entry through the whole exchange. For "HockeyClient.Goal", Goal(1009, Home) must
// arrive as a POST to "hockey/goal?gameID=1009&nomPlayer=1" with the body null, and must leave one
// log record with the sender "Goal", the same relative path and no request data.
void ClientsTest::operations()
{
    QFETCH(int, index);
    // A reference into the static table, so nothing is copied and it stays valid for as long as
    // the row runs.
    const OperationCase &operation = Cases().at(index);

    // waitFor runs an event loop until the task has finished. That is essential here, because the
    // server lives on the same thread and can only receive and answer while the loop runs. No
    // reply is queued, so the server sends its default envelope, whose status is "OK"; any other
    // text means that the answer was lost or misread.
    QCOMPARE(QCoro::waitFor(operation.Call()), QStringLiteral("OK"));

    // Exactly one request: a repeated or an additional call would fail here. The check also
    // protects the next line, since a failed QCOMPARE leaves the function and first() must not be
    // called on an empty list.
    QCOMPARE(m_server.Received().size(), 1);
    const auto &received = m_server.Received().first();
    QCOMPARE(received.Method, operation.Verb);
    QCOMPARE(received.Path, operation.Path);
    // The expected body selects one of three comparisons. GET and DELETE must send no bytes at
    // all, a POST without an object must send the literal null, and any other POST is compared as
    // JSON.
    if (operation.Verb != "POST") {
        QVERIFY(received.Body.isEmpty());
    } else if (operation.Body == "null") {
        // Compared as raw bytes, because QJsonDocument represents an object or an array and is no
        // help with a bare null. It also tells null apart from an empty body, which the first
        // branch would accept.
        QCOMPARE(received.Body, QByteArray("null"));
    } else {
        QJsonParseError error{};
        const QJsonDocument sent = QJsonDocument::fromJson(received.Body, &error);
        // Checked on its own so that malformed JSON is reported as a parse error, and not as a
        // puzzling difference between a null document and the expected one.
        QCOMPARE(error.error, QJsonParseError::NoError);
        // Comparing documents ignores the order of keys and the spacing, but not names, types or
        // values: "Logo" for "LogoID" fails, and so does 0 where null is expected. A typing error
        // in the table's own JSON fails as well, as it parses to a null document.
        QCOMPARE(sent, QJsonDocument::fromJson(operation.Body));
        // Parsing hides whitespace, so compactness needs a test on the raw bytes. It can only
        // judge bodies whose expected text has no space: TeamJson is checked, but "Check the
        // clock" contains spaces of its own, so for that row the condition holds whatever the
        // client sent.
        QVERIFY(!received.Body.contains(' ') || operation.Body.contains(' ')); // compact
    }

    // One request record, naming the operation and the relative path as built.
    const QList<QJsonObject> events = m_log.HttpEvents();
    // HttpEvents() waits for the logging worker before it reads, so the record is there although
    // it is rendered on another thread. As above, the count has to be checked before first() is
    // used.
    QCOMPARE(events.size(), 1);
    const QJsonObject record = events.first().value(QStringLiteral("request")).toObject();
    QCOMPARE(record.value(QStringLiteral("method")).toString(), QString::fromLatin1(operation.Verb));
    QCOMPARE(record.value(QStringLiteral("sender")).toString(), operation.Sender);
    // The logged address is the relative path together with its query, not the full address. It
    // can therefore be compared with the same text as the request that reached the server.
    QCOMPARE(record.value(QStringLiteral("url")).toString(), operation.Path);
    // Bodies are logged except the sign-in's (credentials) and the chat's (what operators write).
    const bool loggedBody = operation.Verb == "POST" && operation.Body != "null" && operation.Sender != "Authorize"
                            && !operation.Path.startsWith(QLatin1String("xchat/"));
    // Checks both directions, so a body that is missing from the log fails just like one that
    // should not be there. TeamClient.Create expects "request_data"; ScheduleClient.DeleteGame
    // does not, because its body is null. The chat is recognised by its path and not by the
    // sender, since TennisClient.SendMessage has the same sender as the chat's SendMessage but
    // goes to "games/message", where the body is logged.
    QCOMPARE(record.contains(QStringLiteral("request_data")), loggedBody);
}

// Tests the part that the table cannot show, because its default answer has no data: two clients
// send an identical request, yet each must turn the answer into its own type. The answer holds
// fields for both sports at once, so what is read depends on the client alone.
void ClientsTest::sportAnswersAreReadAsTheSportsContract()
{
    // The same common request on two sport clients; each reads the answer as its own contract.
    const QByteArray answer = R"({"Status":"OK","Data":{"ID":7,"Type":4,"Point1":3,"Points1":40,"CountThrow1":2}})";
    // Queued twice because each request uses up one reply. With a single entry the second client
    // would get the default envelope, whose Data is null, and the check for data below would fail.
    m_server.Enqueue(ScriptedServer::Reply::With(200, "OK", answer));
    m_server.Enqueue(ScriptedServer::Reply::With(200, "OK", answer));

    // The calls run one after the other, each to its end, so the tennis request is the first in
    // the server's list and the darts request the second.
    const auto tennis = QCoro::waitFor(TennisClient::Instance()->GetUpdate(7));
    const auto darts = QCoro::waitFor(DartsClient::Instance()->GetUpdate(7));

    QCOMPARE(m_server.Received().size(), 2);
    // Shows that the service cannot tell the two clients apart: both send
    // "games/getupdate?gameID=7" with the same body. Any difference in the results must therefore
    // come from how the answer is read.
    QCOMPARE(m_server.Received().at(0).Path, m_server.Received().at(1).Path);
    QCOMPARE(m_server.Received().at(0).Body, m_server.Received().at(1).Body);
    // Tests the two answers and their data before the lines below look inside them; a failed
    // QVERIFY returns, so an empty optional is never dereferenced.
    QVERIFY(tennis && tennis->Data && darts && darts->Data);
    QCOMPARE(tennis->Data->ID, 7);
    // Tennis takes its value from "Point1", which is 3. The similar key "Points1" holds 40 in the
    // same answer, so mixing up the two keys would be noticed.
    QCOMPARE(tennis->Data->Point1, 3);
    // Darts takes "Points1" as PointsHome, giving 40, and "CountThrow1" as ThrowCountHome, giving
    // 2. The numbers in the answer all differ, so a value read from the wrong key cannot pass by
    // chance.
    QCOMPARE(darts->Data->PointsHome, 40);
    QCOMPARE(darts->Data->ThrowCountHome, 2);
}

// Compares pointers and sends no request. Code may reach a sport client through GamesClient or
// through the client's own Instance(), and both ways must lead to the same object; otherwise any
// state kept in a client would exist twice.
void ClientsTest::instancesAreProcessWide()
{
    // The games client's sport properties hand out the clients' own instances, whichever is read first.
    GamesClient *games = GamesClient::Instance();
    QCOMPARE(games->Hockey(), HockeyClient::Instance());
    QCOMPARE(HockeyClient::Instance(), games->Hockey());
    QCOMPARE(BoxingClient::Instance(), games->Boxing());
    QCOMPARE(games->Tennis(), TennisClient::Instance());
    QCOMPARE(games->TableTennis(), TableTennisClient::Instance());
    QCOMPARE(games->Volleyball(), VolleyballClient::Instance());
    QCOMPARE(games->Futsal(), FutsalClient::Instance());
    QCOMPARE(games->FutsalPenalty(), FutsalPenaltyClient::Instance());
    QCOMPARE(games->Basketball(), BasketballClient::Instance());
    QCOMPARE(games->Billiard(), BilliardClient::Instance());
    QCOMPARE(games->Badminton(), BadmintonClient::Instance());
    QCOMPARE(games->Darts(), DartsClient::Instance());
    QCOMPARE(games->Rounds(), RoundsClient::Instance());
    // Asking again must return the object obtained at the start of this test, after all the sport
    // properties have been read.
    QCOMPARE(GamesClient::Instance(), games);
    QCOMPARE(AccountClient::Instance(), AccountClient::Instance());
}

// The sign-in carries credentials in the request and a token in the answer, so neither body may be
// logged. The test looks at the structured record first and then at the raw text of all captured
// lines, which also covers loggers other than "http".
void ClientsTest::signInLogHasNoBodies()
{
    // The scripted token and the password passed in the call below both contain the word "secret".
    // One search for that word in the log therefore covers the request as well as the answer.
    m_server.Enqueue(ScriptedServer::Reply::With(
        200, "OK", R"({"Status":"OK","Data":{"Access_token":"token-secret","Username":"op1"}})"));
    const auto answer =
        QCoro::waitFor(AccountClient::Instance()->Authorize(QStringLiteral("op1"), QStringLiteral("pw-secret")));

    QVERIFY(answer && answer->Data);
    // Proves that the token really arrived and was read. Without this, a clean log could simply
    // mean that the answer never contained the value being searched for.
    QCOMPARE(answer->Data->AccessToken, QStringLiteral("token-secret"));
    // The record itself must exist with its path: the exchange is still logged, only without its
    // bodies. The list is known to hold this test's events alone, because init() cleared the
    // capture.
    const QJsonObject record = m_log.HttpEvents().last().value(QStringLiteral("request")).toObject();
    QCOMPARE(record.value(QStringLiteral("url")).toString(), QStringLiteral("account/auth"));
    QVERIFY(!record.contains(QStringLiteral("request_data")));
    QVERIFY(!record.contains(QStringLiteral("response_data")));
    for (const QByteArray &line : m_log.Lines()) {
        // Searches the rendered bytes and not the parsed fields, so a value that slipped into a
        // message, an error text or some unexpected field is found too.
        QVERIFY(!line.contains("secret"));
        // The user name counts as sign-in data as well. It is part of both the request and the
        // answer, so a single line containing it means that one of the bodies was written.
        QVERIFY(!line.contains("op1"));
    }
}

// Here the answer's body is logged, unlike at sign-in, but the password inside it must be masked.
// The test checks both halves: the secret is gone, and the rest of the data can still be read in
// the log.
void ClientsTest::userDataLogShowsNoPassword()
{
    // The account data comes with the password under "Pass", next to ordinary fields. Its value is
    // a distinctive text that appears nowhere else in the answer, so finding it in the log can
    // only mean that the masking failed.
    m_server.Enqueue(ScriptedServer::Reply::With(
        200, "OK",
        R"({"Status":"OK","Data":{"ID":12,"FirstName":"Anna","LastName":"Li","Login":"anna","Pass":"user-secret","Role":"operator"}})"));
    const auto answer = QCoro::waitFor(AccountClient::Instance()->GetAccountInfo());

    // Makes sure that the answer was parsed before its fields are used. The id and the login below
    // then show that the caller gets the real values from the answer that is logged.
    QVERIFY(answer && answer->Data);
    QCOMPARE(answer->Data->ID, 12);
    QCOMPARE(answer->Data->Login, QStringLiteral("anna"));
    // Walks from the event to "request", then to "response_data", and then to the "Data" object of
    // the answer. A missing step yields an empty object and not a failure at this point, so it
    // would show up below as an empty string where "***" is expected.
    const QJsonObject user = m_log.HttpEvents()
                                 .last()
                                 .value(QStringLiteral("request"))
                                 .toObject()
                                 .value(QStringLiteral("response_data"))
                                 .toObject()
                                 .value(QStringLiteral("Data"))
                                 .toObject();
    // The key stays and only its value is replaced. Removing the field altogether would also hide
    // the password, but it would fail here.
    QCOMPARE(user.value(QStringLiteral("Pass")).toString(), QStringLiteral("***"));
    // Guards against masking too much: a neighbouring field of the same object must keep its
    // value.
    QCOMPARE(user.value(QStringLiteral("Login")).toString(), QStringLiteral("anna"));
    // Goes over all captured lines, because the masked field alone does not rule out that the raw
    // answer was also written somewhere else.
    for (const QByteArray &line : m_log.Lines())
        QVERIFY(!line.contains("user-secret"));
}

// Runs the tests under a QCoreApplication, which supplies the event loop that the server, the
// network requests and waitFor need, without requiring a display.
QTEST_GUILESS_MAIN(ClientsTest)
#include "tst_clients.moc"
