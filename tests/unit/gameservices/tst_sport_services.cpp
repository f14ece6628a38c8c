/*
 * Runs one operator command at a time on a sport's game service and checks the HTTP request that
 * reaches a scripted league server. Each sport has a _data function, whose rows pair a command
 * with the expected path, and a test function that hands the rows to Check(). Check() builds a new
 * record and service for the row, issues the command, compares path, method and body, and then
 * waits until the answer has been copied into the record. The league server and its default answer
 * are set up once in initTestCase() and shared by the rows, so Check() clears the received
 * requests before it sends anything.
 */
#include "ScriptedLeague.h"

#include "api/http/APIHttpClient.h"
#include "client/model/gameservices/HockeyService.h"
#include "client/model/gameservices/BoxingService.h"
#include "client/model/gameservices/BilliardService.h"
#include "client/model/gameservices/SoccerService.h"
#include "client/model/gameservices/FutsalService.h"
#include "client/model/gameservices/BasketballService.h"
#include "client/model/gameservices/IceBasketballService.h"
#include "client/model/gameservices/FutsalPenaltyService.h"
#include "client/model/gameservices/KabaddiService.h"
#include "client/model/gameservices/DartsService.h"
#include "client/model/gameservices/CricketService.h"
#include "client/model/gameservices/TennisService.h"
#include "client/model/gameservices/TableTennisService.h"
#include "client/model/gameservices/VolleyballService.h"
#include "client/model/gameservices/BadmintonService.h"
#include "client/model/gameservices/RoundsService.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QtTest>

#include <functional>

using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Api::Http::APIHttpClient;
using Kelvane::Client::Model::GameServices::GameService;
namespace Data = Kelvane::Client::Model::Data;
using namespace Kelvane::Client::Model::GameServices;

namespace {

// Short names keep the rows readable. In the expected paths Home appears as nomPlayer=1 and Away
// as nomPlayer=2.
constexpr auto H = OpponentSide::Home;
constexpr auto A = OpponentSide::Away;

// One operator command given to the sport's service.
using Action = std::function<void(GameService *)>;

// Wraps a lambda written for one service type in an Action, so that one test column can hold
// commands for different services. Service must be named by the caller, while F is deduced from
// the lambda.
template <class Service, class F>
Action Act(F f)
{
    // The cast is not checked at run time: the Service named in a row must be the one that the
    // sport's test passes to Check(), otherwise the behaviour is undefined. The lambda is captured
    // by value because the row outlives the _data function.
    return [f](GameService *service) { f(*static_cast<Service *>(service)); };
}

} // namespace

// Every command of every sport's service, as the league service receives it.
class SportServicesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test; if a check in it fails, the tests are not
    // run.
    void initTestCase();
    // Qt Test pairs a slot with the slot of the same name plus _data and calls it once for each
    // row, so renaming one of the two means renaming both.
    void hockey_data();
    void hockey();
    void boxing_data();
    void boxing();
    void billiard_data();
    void billiard();
    void soccer_data();
    void soccer();
    void futsal_data();
    void futsal();
    void basketball_data();
    void basketball();
    void iceBasketball_data();
    void iceBasketball();
    void penaltySeries_data();
    void penaltySeries();
    void kabaddi_data();
    void kabaddi();
    void darts_data();
    void darts();
    void cricket_data();
    void cricket();
    void tennis_data();
    void tennis();
    void tableTennis_data();
    void tableTennis();
    void volleyball_data();
    void volleyball();
    void badminton_data();
    void badminton();
    void rounds_data();
    void rounds();

private:
    // Every _data function calls this before its first row, since Qt Test needs the columns to be
    // defined before data is added. Names and types must match the QFETCH lines in Check().
    static void Columns()
    {
        QTest::addColumn<Action>("command");
        QTest::addColumn<QString>("path");
    }

    // Runs the current row for one sport. Service is the class under test and Record the game type
    // its constructor takes. An empty path means that the command must send nothing; otherwise
    // exactly one request is expected, and its answer must reach the record.
    template <class Service, class Record>
    void Check()
    {
        QFETCH(Action, command);
        QFETCH(QString, path);
        // Declared before the service, so that the service gets manual timers and the factory
        // outlives it. With real timers a poll could add a request of its own to the one being
        // checked.
        Kelvane::Platform::ManualDispatcherTimerFactory timers;
        Record game;
        // The ID is what appears as gameID=7 or gameId=7 in the expected paths.
        game.setID(7);
        Service service(&game);
        // The league is shared between rows, and the checks below look at the first request, which
        // must therefore be this row's.
        m_league->Clear();
        command(&service);
        // Nothing can be waited for when no request is due, so the event loop is given one turn
        // and the list must still be empty. Returning here also skips the wait for an answer that
        // would never come.
        if (path.isEmpty()) {
            QTest::qWait(0);
            QVERIFY(m_league->Received().isEmpty());
            return;
        }
        // Requests travel through the event loop, so the call above returns before the league has
        // seen anything; this waits until it has.
        QTRY_COMPARE(m_league->Received().size(), 1);
        QCOMPARE(m_league->Received().at(0).Path, path);
        // Commands are expected as POST except for the three named here, which are GET. The poll,
        // games/getupdate, is not among them and so must be a POST as well.
        const bool get = path.contains(QLatin1String("managegame")) || path.contains(QLatin1String("undolastevent"))
            || path.contains(QLatin1String("completegame"));
        QCOMPARE(m_league->Received().at(0).Method, get ? QByteArray("GET") : QByteArray("POST"));
        // A POST whose arguments are all in the path carries the JSON literal null as its body.
        // The ticker is left out because its text is not part of the path.
        if (!get && !path.startsWith(QLatin1String("games/ticker")))
            QCOMPARE(m_league->Received().at(0).Body, QByteArray("null"));
        // The answer is copied before the next command.
        QTRY_COMPARE(game.Time(), 33);
    }

    // Created once and kept for all the rows; the service address points at it for the whole run.
    std::unique_ptr<ScriptedLeague> m_league;
};

void SportServicesTest::initTestCase()
{
    m_league = std::make_unique<ScriptedLeague>();
    // Time 33 differs from the 0 of a new record, so seeing 33 in the record proves that the
    // answer was copied. The ID matches the one that Check() sets. No other answer is scripted, so
    // each command gets this one.
    m_league->SetDefault(ScriptedLeague::Good(QJsonObject{{QStringLiteral("ID"), 7}, {QStringLiteral("Time"), 33}}));
    QVERIFY(APIHttpClient::SetServiceUrl(QUrl(m_league->BaseUrl())));
}

void SportServicesTest::hockey_data()
{
    Columns();
    // Hockey commands without a side carry only the game's ID.
    QTest::newRow("Start") << Act<HockeyService>([](auto &s) { s.Start(); }) << QStringLiteral("hockey/start?gameID=7");
    QTest::newRow("Pause") << Act<HockeyService>([](auto &s) { s.Pause(); }) << QStringLiteral("hockey/pause?gameID=7");
    // Stopping the clock alone has its own path, pausetime, apart from the pause above.
    QTest::newRow("PauseGameTimeWithoutBlock") << Act<HockeyService>([](auto &s) { s.PauseGameTimeWithoutBlock(); }) << QStringLiteral("hockey/pausetime?gameID=7");
    QTest::newRow("ResumeGame") << Act<HockeyService>([](auto &s) { s.ResumeGame(); }) << QStringLiteral("hockey/resume?gameID=7");
    // The side is accepted but not sent: this row and the next expect the same path.
    QTest::newRow("Timeout home") << Act<HockeyService>([](auto &s) { s.Timeout(H); }) << QStringLiteral("hockey/timeout?gameID=7");
    QTest::newRow("Timeout away") << Act<HockeyService>([](auto &s) { s.Timeout(A); }) << QStringLiteral("hockey/timeout?gameID=7");
    // The confirmed form is used because a new record's clock stands at 0. The flag itself does
    // not appear in the path.
    QTest::newRow("Break confirmed") << Act<HockeyService>([](auto &s) { s.Break(true); }) << QStringLiteral("hockey/break?gameID=7");
    QTest::newRow("ResumeBreak") << Act<HockeyService>([](auto &s) { s.ResumeBreak(); }) << QStringLiteral("hockey/resumebreak?gameID=7");
    // Overtime and the shoot-out are two separate period commands, each with its own path.
    QTest::newRow("StartOvertime") << Act<HockeyService>([](auto &s) { s.StartOvertime(); }) << QStringLiteral("hockey/periodovertime?gameID=7");
    QTest::newRow("StartBullits") << Act<HockeyService>([](auto &s) { s.StartBullits(); }) << QStringLiteral("hockey/periodbullit?gameID=7");
    // A goal and its confirmation are separate requests. The two rows use opposite sides, so both
    // values of nomPlayer are covered.
    QTest::newRow("Goal home") << Act<HockeyService>([](auto &s) { s.Goal(H); }) << QStringLiteral("hockey/goal?gameID=7&nomPlayer=1");
    QTest::newRow("ConfirmGoal away") << Act<HockeyService>([](auto &s) { s.ConfirmGoal(A); }) << QStringLiteral("hockey/goalconfirm?gameID=7&nomPlayer=2");
    QTest::newRow("Foul away") << Act<HockeyService>([](auto &s) { s.Foul(A); }) << QStringLiteral("hockey/foul?gameID=7&nomPlayer=2");
    // Paths are compared letter by letter, so posession has to be spelled here just as the service
    // sends it.
    QTest::newRow("Possession home") << Act<HockeyService>([](auto &s) { s.Possession(H); }) << QStringLiteral("hockey/posession?gameID=7&nomPlayer=1");
    // Hockey's second argument does not reach the path: 5 here and 2 in the next row give the same
    // kind of request, with only the side in it. Soccer and futsal do send theirs.
    QTest::newRow("RemovePlayer home 5") << Act<HockeyService>([](auto &s) { s.RemovePlayer(H, 5); }) << QStringLiteral("hockey/removeplayer?gameID=7&nomPlayer=1");
    QTest::newRow("RemovePlayer home 2") << Act<HockeyService>([](auto &s) { s.RemovePlayer(H, 2); }) << QStringLiteral("hockey/removeplayer?gameID=7&nomPlayer=1");
    // Scoring and missing share one path and differ only in result, 1 for a goal and 0 for a miss.
    QTest::newRow("GoalBullit away") << Act<HockeyService>([](auto &s) { s.GoalBullit(A); }) << QStringLiteral("hockey/goalbullit?gameID=7&nomPlayer=2&result=1");
    QTest::newRow("MissBullit home") << Act<HockeyService>([](auto &s) { s.MissBullit(H); }) << QStringLiteral("hockey/goalbullit?gameID=7&nomPlayer=1&result=0");
    // The time goes out as a plain number of seconds with no conversion: 754 stands for 12:34,
    // since 12 * 60 + 34 = 754.
    QTest::newRow("EditGameTime") << Act<HockeyService>([](auto &s) { s.EditGameTime(754); }) << QStringLiteral("hockey/changetime?gameID=7&time=754");
    // The start and the end of a video review are two paths, not one path with a flag.
    QTest::newRow("StartVAR") << Act<HockeyService>([](auto &s) { s.StartVAR(); }) << QStringLiteral("hockey/varstart?gameID=7");
    QTest::newRow("StopVAR") << Act<HockeyService>([](auto &s) { s.StopVAR(); }) << QStringLiteral("hockey/varstop?gameID=7");
    // The empty path selects the branch of Check() that expects silence. Soccer and futsal send a
    // request for the same call.
    QTest::newRow("EnableDangerMode sends nothing") << Act<HockeyService>([](auto &s) { s.EnableDangerMode(); }) << QStringLiteral("");
    // The ticker path carries neither the game's ID nor the text, so this row checks only the
    // path, the method and the copied answer.
    QTest::newRow("UpdateTicker") << Act<HockeyService>([](auto &s) { s.UpdateTicker(QStringLiteral("Goal!")); }) << QStringLiteral("games/ticker");
    // From here on the commands go to games/, not to the sport's own prefix. The same paths are
    // expected for the other sports, which shows that no service redirects them. Undo is one of
    // the GET requests.
    QTest::newRow("Undo") << Act<HockeyService>([](auto &s) { s.Undo(); }) << QStringLiteral("games/undolastevent?gameID=7");
    // Update() is called directly, as the poll timer is manual and does not fire in these tests.
    QTest::newRow("Poll") << Act<HockeyService>([](auto &s) { s.Update(); }) << QStringLiteral("games/getupdate?gameID=7");
    // Completing is sent as a GET, unlike the sport's own commands.
    QTest::newRow("Complete") << Act<HockeyService>([](auto &s) { s.Complete(); }) << QStringLiteral("games/completegame?gameID=7");
}

void SportServicesTest::hockey()
{
    // The record type has to fit the service's constructor, and the service has to be the one
    // named in the rows' Act<>.
    Check<HockeyService, Data::HockeyGame>();
}

void SportServicesTest::boxing_data()
{
    Columns();
    // Boxing has no rows for a possession, a foul or an overtime; its own commands are the points
    // and the knockout below.
    QTest::newRow("Start") << Act<BoxingService>([](auto &s) { s.Start(); }) << QStringLiteral("boxing/start?gameID=7");
    QTest::newRow("Pause") << Act<BoxingService>([](auto &s) { s.Pause(); }) << QStringLiteral("boxing/pause?gameID=7");
    QTest::newRow("ResumeGame") << Act<BoxingService>([](auto &s) { s.ResumeGame(); }) << QStringLiteral("boxing/resume?gameID=7");
    // As in hockey, the side given to Timeout is dropped, so home and away expect the same path.
    QTest::newRow("Timeout home") << Act<BoxingService>([](auto &s) { s.Timeout(H); }) << QStringLiteral("boxing/timeout?gameID=7");
    QTest::newRow("Timeout away") << Act<BoxingService>([](auto &s) { s.Timeout(A); }) << QStringLiteral("boxing/timeout?gameID=7");
    // Here the unconfirmed break is the one tested: boxing sends it at once although the record's
    // clock is at 0 and no confirmation was given.
    QTest::newRow("Break unconfirmed") << Act<BoxingService>([](auto &s) { s.Break(false); }) << QStringLiteral("boxing/break?gameID=7");
    QTest::newRow("ResumeBreak") << Act<BoxingService>([](auto &s) { s.ResumeBreak(); }) << QStringLiteral("boxing/resumebreak?gameID=7");
    // Points are sent as one request with the amount in value, not as one request for each point:
    // five points for away give nomPlayer=2&value=5.
    QTest::newRow("Points away 5") << Act<BoxingService>([](auto &s) { s.Points(A, 5); }) << QStringLiteral("boxing/points?gameID=7&nomPlayer=2&value=5");
    QTest::newRow("Points home 1") << Act<BoxingService>([](auto &s) { s.Points(H, 1); }) << QStringLiteral("boxing/points?gameID=7&nomPlayer=1&value=1");
    // The side passed in is the side sent: KnockOut(H) gives nomPlayer=1, with no swap to the
    // opponent.
    QTest::newRow("KnockOut home") << Act<BoxingService>([](auto &s) { s.KnockOut(H); }) << QStringLiteral("boxing/knockout?gameID=7&nomPlayer=1");
    QTest::newRow("UpdateTicker") << Act<BoxingService>([](auto &s) { s.UpdateTicker(QStringLiteral("Goal!")); }) << QStringLiteral("games/ticker");
    QTest::newRow("Undo") << Act<BoxingService>([](auto &s) { s.Undo(); }) << QStringLiteral("games/undolastevent?gameID=7");
    QTest::newRow("Poll") << Act<BoxingService>([](auto &s) { s.Update(); }) << QStringLiteral("games/getupdate?gameID=7");
    QTest::newRow("Complete") << Act<BoxingService>([](auto &s) { s.Complete(); }) << QStringLiteral("games/completegame?gameID=7");
}

void SportServicesTest::boxing()
{
    Check<BoxingService, Data::BoxingGame>();
}

void SportServicesTest::billiard_data()
{
    Columns();
    // The three billiard commands of its own all name a side, and there are no rows for a start, a
    // pause or a break.
    QTest::newRow("Serve home") << Act<BilliardService>([](auto &s) { s.Serve(H); }) << QStringLiteral("billiard/serve?gameID=7&nomPlayer=1");
    QTest::newRow("Point home") << Act<BilliardService>([](auto &s) { s.Point(H); }) << QStringLiteral("billiard/point?gameID=7&nomPlayer=1");
    // A miss has a path of its own here, whereas darts reports one as a throw worth 0 points.
    QTest::newRow("Miss away") << Act<BilliardService>([](auto &s) { s.Miss(A); }) << QStringLiteral("billiard/miss?gameID=7&nomPlayer=2");
    QTest::newRow("UpdateTicker") << Act<BilliardService>([](auto &s) { s.UpdateTicker(QStringLiteral("Goal!")); }) << QStringLiteral("games/ticker");
    QTest::newRow("Undo") << Act<BilliardService>([](auto &s) { s.Undo(); }) << QStringLiteral("games/undolastevent?gameID=7");
    QTest::newRow("Poll") << Act<BilliardService>([](auto &s) { s.Update(); }) << QStringLiteral("games/getupdate?gameID=7");
    QTest::newRow("Complete") << Act<BilliardService>([](auto &s) { s.Complete(); }) << QStringLiteral("games/completegame?gameID=7");
}

void SportServicesTest::billiard()
{
    Check<BilliardService, Data::BilliardGame>();
}

void SportServicesTest::soccer_data()
{
    Columns();
    // Soccer's clock commands follow hockey's pattern, but there is no timeout row and no separate
    // command for stopping the clock alone.
    QTest::newRow("Start") << Act<SoccerService>([](auto &s) { s.Start(); }) << QStringLiteral("soccer/start?gameID=7");
    QTest::newRow("Pause") << Act<SoccerService>([](auto &s) { s.Pause(); }) << QStringLiteral("soccer/pause?gameID=7");
    QTest::newRow("ResumeGame") << Act<SoccerService>([](auto &s) { s.ResumeGame(); }) << QStringLiteral("soccer/resume?gameID=7");
    // The goal and its confirmation are again two requests, here tested with the sides the other
    // way round from hockey.
    QTest::newRow("Goal away") << Act<SoccerService>([](auto &s) { s.Goal(A); }) << QStringLiteral("soccer/goal?gameID=7&nomPlayer=2");
    QTest::newRow("ConfirmGoal home") << Act<SoccerService>([](auto &s) { s.ConfirmGoal(H); }) << QStringLiteral("soccer/goalconfirm?gameID=7&nomPlayer=1");
    // This penalty is an event during play with only a side. Kicks in a shoot-out go through
    // goalbullit further down.
    QTest::newRow("Penalty home") << Act<SoccerService>([](auto &s) { s.Penalty(H); }) << QStringLiteral("soccer/penalty?gameID=7&nomPlayer=1");
    // Yellow and red cards are separate paths, not one path with a colour argument.
    QTest::newRow("YellowCard away") << Act<SoccerService>([](auto &s) { s.YellowCard(A); }) << QStringLiteral("soccer/yellowcard?gameID=7&nomPlayer=2");
    QTest::newRow("RedCard home") << Act<SoccerService>([](auto &s) { s.RedCard(H); }) << QStringLiteral("soccer/redcard?gameID=7&nomPlayer=1");
    QTest::newRow("CornerKick away") << Act<SoccerService>([](auto &s) { s.CornerKick(A); }) << QStringLiteral("soccer/cornerkick?gameID=7&nomPlayer=2");
    QTest::newRow("Shot home") << Act<SoccerService>([](auto &s) { s.Shot(H); }) << QStringLiteral("soccer/shot?gameID=7&nomPlayer=1");
    // The method's name and the path differ: ShotOnTarget is sent as shotongoal, while a plain
    // Shot keeps its name.
    QTest::newRow("ShotOnTarget away") << Act<SoccerService>([](auto &s) { s.ShotOnTarget(A); }) << QStringLiteral("soccer/shotongoal?gameID=7&nomPlayer=2");
    // Out is sent as ballout, so searching the code for the path will not lead to the method's
    // name.
    QTest::newRow("Out home") << Act<SoccerService>([](auto &s) { s.Out(H); }) << QStringLiteral("soccer/ballout?gameID=7&nomPlayer=1");
    QTest::newRow("Foul away") << Act<SoccerService>([](auto &s) { s.Foul(A); }) << QStringLiteral("soccer/foul?gameID=7&nomPlayer=2");
    QTest::newRow("Possession home") << Act<SoccerService>([](auto &s) { s.Possession(H); }) << QStringLiteral("soccer/posession?gameID=7&nomPlayer=1");
    // The penalty's length is given in minutes and sent in seconds: 2 becomes 2 * 60 = 120.
    QTest::newRow("RemovePlayer away 2") << Act<SoccerService>([](auto &s) { s.RemovePlayer(A, 2); }) << QStringLiteral("soccer/removeplayer?gameID=7&nomPlayer=2&time=120");
    // Zero is sent as time=0; the argument is neither left out nor taken to mean that nothing
    // should be sent.
    QTest::newRow("RemovePlayer home 0") << Act<SoccerService>([](auto &s) { s.RemovePlayer(H, 0); }) << QStringLiteral("soccer/removeplayer?gameID=7&nomPlayer=1&time=0");
    // Scored and missed kicks share goalbullit, told apart by result=1 and result=0 as in hockey.
    QTest::newRow("GoalBullit home") << Act<SoccerService>([](auto &s) { s.GoalBullit(H); }) << QStringLiteral("soccer/goalbullit?gameID=7&nomPlayer=1&result=1");
    QTest::newRow("MissBullit away") << Act<SoccerService>([](auto &s) { s.MissBullit(A); }) << QStringLiteral("soccer/goalbullit?gameID=7&nomPlayer=2&result=0");
    // Unlike the length given to RemovePlayer, this value is already in seconds and must not be
    // multiplied: 754 stays 754.
    QTest::newRow("EditGameTime") << Act<SoccerService>([](auto &s) { s.EditGameTime(754); }) << QStringLiteral("soccer/changetime?gameID=7&time=754");
    QTest::newRow("StartVAR") << Act<SoccerService>([](auto &s) { s.StartVAR(); }) << QStringLiteral("soccer/varstart?gameID=7");
    QTest::newRow("StopVAR") << Act<SoccerService>([](auto &s) { s.StopVAR(); }) << QStringLiteral("soccer/varstop?gameID=7");
    // Danger mode is a games/ command, not a soccer/ one, and switching it on and off uses two
    // different paths.
    QTest::newRow("EnableDangerMode") << Act<SoccerService>([](auto &s) { s.EnableDangerMode(); }) << QStringLiteral("games/danger?gameID=7");
    QTest::newRow("DisableDangerMode") << Act<SoccerService>([](auto &s) { s.DisableDangerMode(); }) << QStringLiteral("games/dangerend?gameID=7");
    // Soccer names its period commands differently from the other sports but uses the same path
    // names: StartPeriod sends resumebreak and CompletePeriod sends break.
    QTest::newRow("StartPeriod") << Act<SoccerService>([](auto &s) { s.StartPeriod(); }) << QStringLiteral("soccer/resumebreak?gameID=7");
    // Confirmation is needed for a command that must go out whatever the clock says. Unconfirmed
    // and before the period's end, the service asks first and sends nothing.
    QTest::newRow("CompletePeriod confirmed") << Act<SoccerService>([](auto &s) { s.CompletePeriod(true); }) << QStringLiteral("soccer/break?gameID=7");
    QTest::newRow("StartOvertime") << Act<SoccerService>([](auto &s) { s.StartOvertime(); }) << QStringLiteral("soccer/periodovertime?gameID=7");
    // The method has to be called by this exact name, which futsal's service shares. The path is
    // the same periodbullit that hockey uses.
    QTest::newRow("SrartBullits") << Act<SoccerService>([](auto &s) { s.SrartBullits(); }) << QStringLiteral("soccer/periodbullit?gameID=7");
    QTest::newRow("UpdateTicker") << Act<SoccerService>([](auto &s) { s.UpdateTicker(QStringLiteral("Goal!")); }) << QStringLiteral("games/ticker");
    QTest::newRow("Undo") << Act<SoccerService>([](auto &s) { s.Undo(); }) << QStringLiteral("games/undolastevent?gameID=7");
    QTest::newRow("Poll") << Act<SoccerService>([](auto &s) { s.Update(); }) << QStringLiteral("games/getupdate?gameID=7");
    QTest::newRow("Complete") << Act<SoccerService>([](auto &s) { s.Complete(); }) << QStringLiteral("games/completegame?gameID=7");
}

void SportServicesTest::soccer()
{
    Check<SoccerService, Data::SoccerGame>();
}

void SportServicesTest::futsal_data()
{
    Columns();
    // Futsal sends its commands under minisoccer/, so the sport's name in the code does not appear
    // in the path. Apart from that prefix, many rows repeat soccer's.
    QTest::newRow("Start") << Act<FutsalService>([](auto &s) { s.Start(); }) << QStringLiteral("minisoccer/start?gameID=7");
    QTest::newRow("Pause") << Act<FutsalService>([](auto &s) { s.Pause(); }) << QStringLiteral("minisoccer/pause?gameID=7");
    QTest::newRow("ResumeGame") << Act<FutsalService>([](auto &s) { s.ResumeGame(); }) << QStringLiteral("minisoccer/resume?gameID=7");
    QTest::newRow("Goal away") << Act<FutsalService>([](auto &s) { s.Goal(A); }) << QStringLiteral("minisoccer/goal?gameID=7&nomPlayer=2");
    // Confirmation has its own path in futsal too, so a goal and its confirmation cannot be
    // mistaken for each other in the received requests.
    QTest::newRow("ConfirmGoal home") << Act<FutsalService>([](auto &s) { s.ConfirmGoal(H); }) << QStringLiteral("minisoccer/goalconfirm?gameID=7&nomPlayer=1");
    QTest::newRow("Penalty home") << Act<FutsalService>([](auto &s) { s.Penalty(H); }) << QStringLiteral("minisoccer/penalty?gameID=7&nomPlayer=1");
    QTest::newRow("YellowCard away") << Act<FutsalService>([](auto &s) { s.YellowCard(A); }) << QStringLiteral("minisoccer/yellowcard?gameID=7&nomPlayer=2");
    QTest::newRow("RedCard home") << Act<FutsalService>([](auto &s) { s.RedCard(H); }) << QStringLiteral("minisoccer/redcard?gameID=7&nomPlayer=1");
    QTest::newRow("CornerKick away") << Act<FutsalService>([](auto &s) { s.CornerKick(A); }) << QStringLiteral("minisoccer/cornerkick?gameID=7&nomPlayer=2");
    QTest::newRow("Shot home") << Act<FutsalService>([](auto &s) { s.Shot(H); }) << QStringLiteral("minisoccer/shot?gameID=7&nomPlayer=1");
    // The same renaming as in soccer: ShotOnTarget becomes shotongoal and, in the next row, Out
    // becomes ballout.
    QTest::newRow("ShotOnTarget away") << Act<FutsalService>([](auto &s) { s.ShotOnTarget(A); }) << QStringLiteral("minisoccer/shotongoal?gameID=7&nomPlayer=2");
    QTest::newRow("Out home") << Act<FutsalService>([](auto &s) { s.Out(H); }) << QStringLiteral("minisoccer/ballout?gameID=7&nomPlayer=1");
    QTest::newRow("Foul away") << Act<FutsalService>([](auto &s) { s.Foul(A); }) << QStringLiteral("minisoccer/foul?gameID=7&nomPlayer=2");
    QTest::newRow("Possession home") << Act<FutsalService>([](auto &s) { s.Possession(H); }) << QStringLiteral("minisoccer/posession?gameID=7&nomPlayer=1");
    // Minutes are turned into seconds as in soccer, so 2 gives time=120 and the next row's 0 gives
    // time=0.
    QTest::newRow("RemovePlayer away 2") << Act<FutsalService>([](auto &s) { s.RemovePlayer(A, 2); }) << QStringLiteral("minisoccer/removeplayer?gameID=7&nomPlayer=2&time=120");
    QTest::newRow("RemovePlayer home 0") << Act<FutsalService>([](auto &s) { s.RemovePlayer(H, 0); }) << QStringLiteral("minisoccer/removeplayer?gameID=7&nomPlayer=1&time=0");
    // One path for both outcomes: result=1 for a goal and result=0 for the miss in the next row.
    QTest::newRow("GoalBullit home") << Act<FutsalService>([](auto &s) { s.GoalBullit(H); }) << QStringLiteral("minisoccer/goalbullit?gameID=7&nomPlayer=1&result=1");
    QTest::newRow("MissBullit away") << Act<FutsalService>([](auto &s) { s.MissBullit(A); }) << QStringLiteral("minisoccer/goalbullit?gameID=7&nomPlayer=2&result=0");
    // Sent unchanged in seconds, in contrast to the minutes that RemovePlayer converts.
    QTest::newRow("EditGameTime") << Act<FutsalService>([](auto &s) { s.EditGameTime(754); }) << QStringLiteral("minisoccer/changetime?gameID=7&time=754");
    QTest::newRow("StartVAR") << Act<FutsalService>([](auto &s) { s.StartVAR(); }) << QStringLiteral("minisoccer/varstart?gameID=7");
    QTest::newRow("StopVAR") << Act<FutsalService>([](auto &s) { s.StopVAR(); }) << QStringLiteral("minisoccer/varstop?gameID=7");
    // Shared with soccer, prefix included: the path is games/danger and not minisoccer/danger.
    QTest::newRow("EnableDangerMode") << Act<FutsalService>([](auto &s) { s.EnableDangerMode(); }) << QStringLiteral("games/danger?gameID=7");
    QTest::newRow("DisableDangerMode") << Act<FutsalService>([](auto &s) { s.DisableDangerMode(); }) << QStringLiteral("games/dangerend?gameID=7");
    // Futsal has commands that soccer's rows do not: stopping the clock alone, and the timeouts
    // below.
    QTest::newRow("PauseGameTimeWithoutBlock") << Act<FutsalService>([](auto &s) { s.PauseGameTimeWithoutBlock(); }) << QStringLiteral("minisoccer/pausetime?gameID=7");
    // The side is not part of the request, so both timeout rows expect one path.
    QTest::newRow("Timeout home") << Act<FutsalService>([](auto &s) { s.Timeout(H); }) << QStringLiteral("minisoccer/timeout?gameID=7");
    QTest::newRow("Timeout away") << Act<FutsalService>([](auto &s) { s.Timeout(A); }) << QStringLiteral("minisoccer/timeout?gameID=7");
    // Futsal calls these Break and ResumeBreak where soccer has CompletePeriod and StartPeriod,
    // but the last part of the path is the same for both sports.
    QTest::newRow("Break confirmed") << Act<FutsalService>([](auto &s) { s.Break(true); }) << QStringLiteral("minisoccer/break?gameID=7");
    QTest::newRow("ResumeBreak") << Act<FutsalService>([](auto &s) { s.ResumeBreak(); }) << QStringLiteral("minisoccer/resumebreak?gameID=7");
    QTest::newRow("StartOvertime") << Act<FutsalService>([](auto &s) { s.StartOvertime(); }) << QStringLiteral("minisoccer/periodovertime?gameID=7");
    // A shoot-out inside a futsal game. A match that is only a penalty series has its own service
    // and its own rows further down.
    QTest::newRow("SrartBullits") << Act<FutsalService>([](auto &s) { s.SrartBullits(); }) << QStringLiteral("minisoccer/periodbullit?gameID=7");
    QTest::newRow("UpdateTicker") << Act<FutsalService>([](auto &s) { s.UpdateTicker(QStringLiteral("Goal!")); }) << QStringLiteral("games/ticker");
    QTest::newRow("Undo") << Act<FutsalService>([](auto &s) { s.Undo(); }) << QStringLiteral("games/undolastevent?gameID=7");
    QTest::newRow("Poll") << Act<FutsalService>([](auto &s) { s.Update(); }) << QStringLiteral("games/getupdate?gameID=7");
    QTest::newRow("Complete") << Act<FutsalService>([](auto &s) { s.Complete(); }) << QStringLiteral("games/completegame?gameID=7");
}

void SportServicesTest::futsal()
{
    Check<FutsalService, Data::FutsalGame>();
}

void SportServicesTest::basketball_data()
{
    Columns();
    QTest::newRow("Start") << Act<BasketballService>([](auto &s) { s.Start(); }) << QStringLiteral("basketball/start?gameID=7");
    QTest::newRow("Pause") << Act<BasketballService>([](auto &s) { s.Pause(); }) << QStringLiteral("basketball/pause?gameID=7");
    // As in hockey, stopping only the clock goes to pausetime and the full pause to pause.
    QTest::newRow("PauseGameTimeWithoutBlock") << Act<BasketballService>([](auto &s) { s.PauseGameTimeWithoutBlock(); }) << QStringLiteral("basketball/pausetime?gameID=7");
    QTest::newRow("ResumeGame") << Act<BasketballService>([](auto &s) { s.ResumeGame(); }) << QStringLiteral("basketball/resume?gameID=7");
    // Basketball does send the side that took the timeout, unlike hockey, boxing and futsal.
    QTest::newRow("Timeout home") << Act<BasketballService>([](auto &s) { s.Timeout(H); }) << QStringLiteral("basketball/timeout?gameID=7&nomPlayer=1");
    // The three scoring methods share one path, and the method chosen decides point: OnePoint
    // gives 1, TwoPoint 2 and ThreePoint 3.
    QTest::newRow("OnePoint away") << Act<BasketballService>([](auto &s) { s.OnePoint(A); }) << QStringLiteral("basketball/goal?gameID=7&nomPlayer=2&point=1");
    QTest::newRow("TwoPoint away") << Act<BasketballService>([](auto &s) { s.TwoPoint(A); }) << QStringLiteral("basketball/goal?gameID=7&nomPlayer=2&point=2");
    QTest::newRow("ThreePoint home") << Act<BasketballService>([](auto &s) { s.ThreePoint(H); }) << QStringLiteral("basketball/goal?gameID=7&nomPlayer=1&point=3");
    // A foul uses three paths: foulteam for the foul, foulteamresult for adding it to the team's
    // count, and foulteamcomplete for going back to play. Each names the side.
    QTest::newRow("Foul home") << Act<BasketballService>([](auto &s) { s.Foul(H); }) << QStringLiteral("basketball/foulteam?gameID=7&nomPlayer=1");
    QTest::newRow("AddTeamFoul away") << Act<BasketballService>([](auto &s) { s.AddTeamFoul(A); }) << QStringLiteral("basketball/foulteamresult?gameID=7&nomPlayer=2");
    QTest::newRow("BackInGame home") << Act<BasketballService>([](auto &s) { s.BackInGame(H); }) << QStringLiteral("basketball/foulteamcomplete?gameID=7&nomPlayer=1");
    // Awarding free throws sends their number in count. How each throw ended is reported
    // separately through freethrowresult.
    QTest::newRow("OneFreeThrow") << Act<BasketballService>([](auto &s) { s.OneFreeThrow(A); }) << QStringLiteral("basketball/setfreethrow?gameID=7&nomPlayer=2&count=1");
    QTest::newRow("TwoFreeThrow") << Act<BasketballService>([](auto &s) { s.TwoFreeThrow(A); }) << QStringLiteral("basketball/setfreethrow?gameID=7&nomPlayer=2&count=2");
    QTest::newRow("ThreeFreeThrow") << Act<BasketballService>([](auto &s) { s.ThreeFreeThrow(H); }) << QStringLiteral("basketball/setfreethrow?gameID=7&nomPlayer=1&count=3");
    // The outcome of one free throw, with 1 for a point and 0 for a miss. The number of points is
    // not sent here.
    QTest::newRow("PointFreeThrow") << Act<BasketballService>([](auto &s) { s.PointFreeThrow(H); }) << QStringLiteral("basketball/freethrowresult?gameID=7&nomPlayer=1&result=1");
    QTest::newRow("MissFreeThrow") << Act<BasketballService>([](auto &s) { s.MissFreeThrow(A); }) << QStringLiteral("basketball/freethrowresult?gameID=7&nomPlayer=2&result=0");
    // Only the side is given, with no length of time, so the request has no time argument as
    // soccer's has.
    QTest::newRow("RemovePlayer away") << Act<BasketballService>([](auto &s) { s.RemovePlayer(A); }) << QStringLiteral("basketball/removeplayer?gameID=7&nomPlayer=2");
    QTest::newRow("Possession away") << Act<BasketballService>([](auto &s) { s.Possession(A); }) << QStringLiteral("basketball/posession?gameID=7&nomPlayer=2");
    // Both break commands spell the argument gameId, while the rest of basketball's paths use
    // gameID. The comparison is case-sensitive, so the difference has to be kept.
    QTest::newRow("Break confirmed") << Act<BasketballService>([](auto &s) { s.Break(true); }) << QStringLiteral("basketball/break?gameId=7");
    QTest::newRow("ResumeBreak") << Act<BasketballService>([](auto &s) { s.ResumeBreak(); }) << QStringLiteral("basketball/resumebreak?gameId=7");
    // The path is overtime here, not the periodovertime of hockey, soccer and futsal.
    QTest::newRow("StartOvertime") << Act<BasketballService>([](auto &s) { s.StartOvertime(); }) << QStringLiteral("basketball/overtime?gameID=7");
    // Sent in seconds: 125 stands for 2:05.
    QTest::newRow("EditGameTime") << Act<BasketballService>([](auto &s) { s.EditGameTime(125); }) << QStringLiteral("basketball/changetime?gameID=7&time=125");
    QTest::newRow("UpdateTicker") << Act<BasketballService>([](auto &s) { s.UpdateTicker(QStringLiteral("Goal!")); }) << QStringLiteral("games/ticker");
    QTest::newRow("Undo") << Act<BasketballService>([](auto &s) { s.Undo(); }) << QStringLiteral("games/undolastevent?gameID=7");
    QTest::newRow("Poll") << Act<BasketballService>([](auto &s) { s.Update(); }) << QStringLiteral("games/getupdate?gameID=7");
    QTest::newRow("Complete") << Act<BasketballService>([](auto &s) { s.Complete(); }) << QStringLiteral("games/completegame?gameID=7");
}

void SportServicesTest::basketball()
{
    Check<BasketballService, Data::BasketballGame>();
}

void SportServicesTest::iceBasketball_data()
{
    Columns();
    // The same command set as basketball under the prefix basketballice, with one more scoring
    // method and no row for removing a player.
    QTest::newRow("Start") << Act<IceBasketballService>([](auto &s) { s.Start(); }) << QStringLiteral("basketballice/start?gameID=7");
    QTest::newRow("Pause") << Act<IceBasketballService>([](auto &s) { s.Pause(); }) << QStringLiteral("basketballice/pause?gameID=7");
    QTest::newRow("PauseGameTimeWithoutBlock") << Act<IceBasketballService>([](auto &s) { s.PauseGameTimeWithoutBlock(); }) << QStringLiteral("basketballice/pausetime?gameID=7");
    QTest::newRow("ResumeGame") << Act<IceBasketballService>([](auto &s) { s.ResumeGame(); }) << QStringLiteral("basketballice/resume?gameID=7");
    // The side is sent with the timeout, as in basketball.
    QTest::newRow("Timeout home") << Act<IceBasketballService>([](auto &s) { s.Timeout(H); }) << QStringLiteral("basketballice/timeout?gameID=7&nomPlayer=1");
    QTest::newRow("OnePoint away") << Act<IceBasketballService>([](auto &s) { s.OnePoint(A); }) << QStringLiteral("basketballice/goal?gameID=7&nomPlayer=2&point=1");
    QTest::newRow("TwoPoint away") << Act<IceBasketballService>([](auto &s) { s.TwoPoint(A); }) << QStringLiteral("basketballice/goal?gameID=7&nomPlayer=2&point=2");
    QTest::newRow("ThreePoint home") << Act<IceBasketballService>([](auto &s) { s.ThreePoint(H); }) << QStringLiteral("basketballice/goal?gameID=7&nomPlayer=1&point=3");
    // The extra scoring method uses the same goal path with point=4, so the value is the only
    // thing that sets it apart from the three rows above.
    QTest::newRow("FourPoint away") << Act<IceBasketballService>([](auto &s) { s.FourPoint(A); }) << QStringLiteral("basketballice/goal?gameID=7&nomPlayer=2&point=4");
    // The foul goes through the same three steps as in basketball, each with its own path under
    // this sport's prefix.
    QTest::newRow("Foul home") << Act<IceBasketballService>([](auto &s) { s.Foul(H); }) << QStringLiteral("basketballice/foulteam?gameID=7&nomPlayer=1");
    QTest::newRow("AddTeamFoul away") << Act<IceBasketballService>([](auto &s) { s.AddTeamFoul(A); }) << QStringLiteral("basketballice/foulteamresult?gameID=7&nomPlayer=2");
    QTest::newRow("BackInGame home") << Act<IceBasketballService>([](auto &s) { s.BackInGame(H); }) << QStringLiteral("basketballice/foulteamcomplete?gameID=7&nomPlayer=1");
    // The method chosen fixes count at 1, 2 or 3; there is no row for a fourth free throw to go
    // with the four-point shot.
    QTest::newRow("OneFreeThrow") << Act<IceBasketballService>([](auto &s) { s.OneFreeThrow(A); }) << QStringLiteral("basketballice/setfreethrow?gameID=7&nomPlayer=2&count=1");
    QTest::newRow("TwoFreeThrow") << Act<IceBasketballService>([](auto &s) { s.TwoFreeThrow(A); }) << QStringLiteral("basketballice/setfreethrow?gameID=7&nomPlayer=2&count=2");
    QTest::newRow("ThreeFreeThrow") << Act<IceBasketballService>([](auto &s) { s.ThreeFreeThrow(H); }) << QStringLiteral("basketballice/setfreethrow?gameID=7&nomPlayer=1&count=3");
    // Reports a single throw, so after ThreeFreeThrow it would be one of these requests for each
    // throw, not one for the three together.
    QTest::newRow("PointFreeThrow") << Act<IceBasketballService>([](auto &s) { s.PointFreeThrow(H); }) << QStringLiteral("basketballice/freethrowresult?gameID=7&nomPlayer=1&result=1");
    QTest::newRow("MissFreeThrow") << Act<IceBasketballService>([](auto &s) { s.MissFreeThrow(A); }) << QStringLiteral("basketballice/freethrowresult?gameID=7&nomPlayer=2&result=0");
    QTest::newRow("Possession away") << Act<IceBasketballService>([](auto &s) { s.Possession(A); }) << QStringLiteral("basketballice/posession?gameID=7&nomPlayer=2");
    // The gameId spelling of the two break commands is carried over from basketball, again against
    // gameID elsewhere.
    QTest::newRow("Break confirmed") << Act<IceBasketballService>([](auto &s) { s.Break(true); }) << QStringLiteral("basketballice/break?gameId=7");
    QTest::newRow("ResumeBreak") << Act<IceBasketballService>([](auto &s) { s.ResumeBreak(); }) << QStringLiteral("basketballice/resumebreak?gameId=7");
    // Sent as overtime, matching basketball and not the other timed sports.
    QTest::newRow("StartOvertime") << Act<IceBasketballService>([](auto &s) { s.StartOvertime(); }) << QStringLiteral("basketballice/overtime?gameID=7");
    QTest::newRow("EditGameTime") << Act<IceBasketballService>([](auto &s) { s.EditGameTime(125); }) << QStringLiteral("basketballice/changetime?gameID=7&time=125");
    QTest::newRow("UpdateTicker") << Act<IceBasketballService>([](auto &s) { s.UpdateTicker(QStringLiteral("Goal!")); }) << QStringLiteral("games/ticker");
    QTest::newRow("Undo") << Act<IceBasketballService>([](auto &s) { s.Undo(); }) << QStringLiteral("games/undolastevent?gameID=7");
    QTest::newRow("Poll") << Act<IceBasketballService>([](auto &s) { s.Update(); }) << QStringLiteral("games/getupdate?gameID=7");
    QTest::newRow("Complete") << Act<IceBasketballService>([](auto &s) { s.Complete(); }) << QStringLiteral("games/completegame?gameID=7");
}

void SportServicesTest::iceBasketball()
{
    Check<IceBasketballService, Data::IceBasketballGame>();
}

void SportServicesTest::penaltySeries_data()
{
    Columns();
    // A penalty series is a sport of its own for the league service, with the prefix penalty_ms.
    QTest::newRow("Start") << Act<FutsalPenaltyService>([](auto &s) { s.Start(); }) << QStringLiteral("penalty_ms/start?gameID=7");
    QTest::newRow("Pause") << Act<FutsalPenaltyService>([](auto &s) { s.Pause(); }) << QStringLiteral("penalty_ms/pause?gameID=7");
    QTest::newRow("ResumeGame") << Act<FutsalPenaltyService>([](auto &s) { s.ResumeGame(); }) << QStringLiteral("penalty_ms/resume?gameID=7");
    // The side is dropped from the timeout, as in futsal.
    QTest::newRow("Timeout away") << Act<FutsalPenaltyService>([](auto &s) { s.Timeout(A); }) << QStringLiteral("penalty_ms/timeout?gameID=7");
    // Choosing who shoots first is sent as teampenalty, with the chosen side in nomPlayer.
    QTest::newRow("FirstShoot away") << Act<FutsalPenaltyService>([](auto &s) { s.FirstShoot(A); }) << QStringLiteral("penalty_ms/teampenalty?gameID=7&nomPlayer=2");
    // Both outcomes of a kick go to resultpenalty, and result tells them apart: 1 for a goal, 0
    // for a miss.
    QTest::newRow("GoalPenalty home") << Act<FutsalPenaltyService>([](auto &s) { s.GoalPenalty(H); }) << QStringLiteral("penalty_ms/resultpenalty?gameID=7&nomPlayer=1&result=1");
    QTest::newRow("MissPenalty home") << Act<FutsalPenaltyService>([](auto &s) { s.MissPenalty(H); }) << QStringLiteral("penalty_ms/resultpenalty?gameID=7&nomPlayer=1&result=0");
    QTest::newRow("UpdateTicker") << Act<FutsalPenaltyService>([](auto &s) { s.UpdateTicker(QStringLiteral("Goal!")); }) << QStringLiteral("games/ticker");
    QTest::newRow("Undo") << Act<FutsalPenaltyService>([](auto &s) { s.Undo(); }) << QStringLiteral("games/undolastevent?gameID=7");
    QTest::newRow("Poll") << Act<FutsalPenaltyService>([](auto &s) { s.Update(); }) << QStringLiteral("games/getupdate?gameID=7");
    QTest::newRow("Complete") << Act<FutsalPenaltyService>([](auto &s) { s.Complete(); }) << QStringLiteral("games/completegame?gameID=7");
}

void SportServicesTest::penaltySeries()
{
    // There is no record type of its own here: the penalty service works on the same FutsalGame
    // that the futsal service uses.
    Check<FutsalPenaltyService, Data::FutsalGame>();
}

void SportServicesTest::kabaddi_data()
{
    Columns();
    // Starting and stopping a raid are two requests that both name a side. The two rows use
    // opposite sides to cover both numbers.
    QTest::newRow("Attack home") << Act<KabaddiService>([](auto &s) { s.Attack(H); }) << QStringLiteral("kabaddi/attack?gameID=7&nomPlayer=1");
    QTest::newRow("StopAttack away") << Act<KabaddiService>([](auto &s) { s.StopAttack(A); }) << QStringLiteral("kabaddi/stopattack?gameID=7&nomPlayer=2");
    // One and two points share a path and differ in value. Basketball calls the same kind of
    // argument point.
    QTest::newRow("OnePoint home") << Act<KabaddiService>([](auto &s) { s.OnePoint(H); }) << QStringLiteral("kabaddi/point?gameID=7&nomPlayer=1&value=1");
    QTest::newRow("TwoPoint away") << Act<KabaddiService>([](auto &s) { s.TwoPoint(A); }) << QStringLiteral("kabaddi/point?gameID=7&nomPlayer=2&value=2");
    // Removing a player and removing one while restoring another are different requests: the
    // second is a single removeplayerrest, not a removal followed by a restoreplayer.
    QTest::newRow("RemovePlayer home") << Act<KabaddiService>([](auto &s) { s.RemovePlayer(H); }) << QStringLiteral("kabaddi/removeplayer?gameID=7&nomPlayer=1");
    QTest::newRow("RemoveAndRestorePlayer away") << Act<KabaddiService>([](auto &s) { s.RemoveAndRestorePlayer(A); }) << QStringLiteral("kabaddi/removeplayerrest?gameID=7&nomPlayer=2");
    // Restoring one player and restoring the whole team have separate paths, and no number of
    // players is sent in either.
    QTest::newRow("RestorePlayer home") << Act<KabaddiService>([](auto &s) { s.RestorePlayer(H); }) << QStringLiteral("kabaddi/restoreplayer?gameID=7&nomPlayer=1");
    QTest::newRow("RestoreAllPlayers away") << Act<KabaddiService>([](auto &s) { s.RestoreAllPlayers(A); }) << QStringLiteral("kabaddi/restoreallplayers?gameID=7&nomPlayer=2");
    QTest::newRow("Start") << Act<KabaddiService>([](auto &s) { s.Start(); }) << QStringLiteral("kabaddi/start?gameID=7");
    QTest::newRow("Pause") << Act<KabaddiService>([](auto &s) { s.Pause(); }) << QStringLiteral("kabaddi/pause?gameID=7");
    // Kabaddi too keeps stopping the clock apart from pausing the game.
    QTest::newRow("PauseGameTimeWithoutBlock") << Act<KabaddiService>([](auto &s) { s.PauseGameTimeWithoutBlock(); }) << QStringLiteral("kabaddi/pausetime?gameID=7");
    QTest::newRow("ResumeGame") << Act<KabaddiService>([](auto &s) { s.ResumeGame(); }) << QStringLiteral("kabaddi/resume?gameID=7");
    // Kabaddi's timeout leaves the side out, although its raid, point and player commands send
    // one.
    QTest::newRow("Timeout home") << Act<KabaddiService>([](auto &s) { s.Timeout(H); }) << QStringLiteral("kabaddi/timeout?gameID=7");
    // Confirmed, so that it goes out with the clock at 0. Kabaddi asks first when an unconfirmed
    // break comes before the period's end.
    QTest::newRow("Break confirmed") << Act<KabaddiService>([](auto &s) { s.Break(true); }) << QStringLiteral("kabaddi/break?gameID=7");
    QTest::newRow("ResumeBreak") << Act<KabaddiService>([](auto &s) { s.ResumeBreak(); }) << QStringLiteral("kabaddi/resumebreak?gameID=7");
    QTest::newRow("UpdateTicker") << Act<KabaddiService>([](auto &s) { s.UpdateTicker(QStringLiteral("Goal!")); }) << QStringLiteral("games/ticker");
    QTest::newRow("Undo") << Act<KabaddiService>([](auto &s) { s.Undo(); }) << QStringLiteral("games/undolastevent?gameID=7");
    QTest::newRow("Poll") << Act<KabaddiService>([](auto &s) { s.Update(); }) << QStringLiteral("games/getupdate?gameID=7");
    QTest::newRow("Complete") << Act<KabaddiService>([](auto &s) { s.Complete(); }) << QStringLiteral("games/completegame?gameID=7");
}

void SportServicesTest::kabaddi()
{
    Check<KabaddiService, Data::KabaddiGame>();
}

void SportServicesTest::darts_data()
{
    Columns();
    // Darts has no start row; of its own commands, only the serve and the throws are tested.
    QTest::newRow("Serve away") << Act<DartsService>([](auto &s) { s.Serve(A); }) << QStringLiteral("darts/serve?gameID=7&nomPlayer=2");
    // The number hit and its multiplier are sent separately, 20 and 3. The product, 60, is not
    // worked out on this side.
    QTest::newRow("Point triple 20") << Act<DartsService>([](auto &s) { s.Point(H, 20, 3); }) << QStringLiteral("darts/point?gameID=7&nomPlayer=1&points=20&multiplier=3");
    // A miss has no path of its own: it is sent as a throw worth 0 with multiplier 1. Both sides
    // are tested, as the method fills in those two numbers itself.
    QTest::newRow("Miss home") << Act<DartsService>([](auto &s) { s.Miss(H); }) << QStringLiteral("darts/point?gameID=7&nomPlayer=1&points=0&multiplier=1");
    QTest::newRow("Miss away") << Act<DartsService>([](auto &s) { s.Miss(A); }) << QStringLiteral("darts/point?gameID=7&nomPlayer=2&points=0&multiplier=1");
    QTest::newRow("UpdateTicker") << Act<DartsService>([](auto &s) { s.UpdateTicker(QStringLiteral("Goal!")); }) << QStringLiteral("games/ticker");
    QTest::newRow("Undo") << Act<DartsService>([](auto &s) { s.Undo(); }) << QStringLiteral("games/undolastevent?gameID=7");
    QTest::newRow("Poll") << Act<DartsService>([](auto &s) { s.Update(); }) << QStringLiteral("games/getupdate?gameID=7");
    QTest::newRow("Complete") << Act<DartsService>([](auto &s) { s.Complete(); }) << QStringLiteral("games/completegame?gameID=7");
}

void SportServicesTest::darts()
{
    Check<DartsService, Data::DartsGame>();
}

void SportServicesTest::cricket_data()
{
    Columns();
    // Cricket's own commands split into those that name a side, such as the serve, and those that
    // act on the whole game, such as completing an over.
    QTest::newRow("Start") << Act<CricketService>([](auto &s) { s.Start(); }) << QStringLiteral("cricket/start?gameID=7");
    QTest::newRow("Serve home") << Act<CricketService>([](auto &s) { s.Serve(H); }) << QStringLiteral("cricket/serve?gameID=7&nomPlayer=1");
    // Rethrow is sent as reserve, so the path does not show the method's name.
    QTest::newRow("Rethrow away") << Act<CricketService>([](auto &s) { s.Rethrow(A); }) << QStringLiteral("cricket/reserve?gameID=7&nomPlayer=2");
    // A ball without runs is still reported, with value=0, and must not be skipped as if nothing
    // had happened.
    QTest::newRow("Point 0 runs") << Act<CricketService>([](auto &s) { s.Point(H, 0); }) << QStringLiteral("cricket/point?gameID=7&nomPlayer=1&value=0");
    // The upper example: six runs are sent as one request with value=6, not as six requests.
    QTest::newRow("Point 6 runs") << Act<CricketService>([](auto &s) { s.Point(A, 6); }) << QStringLiteral("cricket/point?gameID=7&nomPlayer=2&value=6");
    // A wicket and an out are separate commands with separate paths. Both carry the side.
    QTest::newRow("Wicket home") << Act<CricketService>([](auto &s) { s.Wicket(H); }) << QStringLiteral("cricket/wicket?gameID=7&nomPlayer=1");
    QTest::newRow("Out away") << Act<CricketService>([](auto &s) { s.Out(A); }) << QStringLiteral("cricket/out?gameID=7&nomPlayer=2");
    // Ball, over and inning are each closed by a command of their own, with no side, since the
    // request only names the game.
    QTest::newRow("CompleteBall") << Act<CricketService>([](auto &s) { s.CompleteBall(); }) << QStringLiteral("cricket/completeball?gameID=7");
    QTest::newRow("CompleteOver") << Act<CricketService>([](auto &s) { s.CompleteOver(); }) << QStringLiteral("cricket/completeover?gameID=7");
    QTest::newRow("CompleteInning") << Act<CricketService>([](auto &s) { s.CompleteInning(); }) << QStringLiteral("cricket/completeInning?gameID=7");
    // Starting the next over is separate from completing the last one, so the two are sent as two
    // requests.
    QTest::newRow("NextOver") << Act<CricketService>([](auto &s) { s.NextOver(); }) << QStringLiteral("cricket/nextover?gameID=7");
    // Cricket sends the side with a timeout, so the home and away rows expect different paths
    // here.
    QTest::newRow("Timeout home") << Act<CricketService>([](auto &s) { s.Timeout(H); }) << QStringLiteral("cricket/timeout?gameID=7&nomPlayer=1");
    QTest::newRow("Timeout away") << Act<CricketService>([](auto &s) { s.Timeout(A); }) << QStringLiteral("cricket/timeout?gameID=7&nomPlayer=2");
    // The method is called Resume in cricket and table tennis, while most other sports with this
    // command call it ResumeGame.
    QTest::newRow("Resume") << Act<CricketService>([](auto &s) { s.Resume(); }) << QStringLiteral("cricket/resume?gameID=7");
    QTest::newRow("UpdateTicker") << Act<CricketService>([](auto &s) { s.UpdateTicker(QStringLiteral("Goal!")); }) << QStringLiteral("games/ticker");
    QTest::newRow("Undo") << Act<CricketService>([](auto &s) { s.Undo(); }) << QStringLiteral("games/undolastevent?gameID=7");
    QTest::newRow("Poll") << Act<CricketService>([](auto &s) { s.Update(); }) << QStringLiteral("games/getupdate?gameID=7");
    QTest::newRow("Complete") << Act<CricketService>([](auto &s) { s.Complete(); }) << QStringLiteral("games/completegame?gameID=7");
}

void SportServicesTest::cricket()
{
    Check<CricketService, Data::CricketGame>();
}

void SportServicesTest::tennis_data()
{
    Columns();
    // The warm-up and the start of the game are two commands with two paths: warmup, and start in
    // the next row.
    QTest::newRow("StartWarmUp") << Act<TennisService>([](auto &s) { s.StartWarmUp(); }) << QStringLiteral("tennis/warmup?gameID=7");
    QTest::newRow("StartGame") << Act<TennisService>([](auto &s) { s.StartGame(); }) << QStringLiteral("tennis/start?gameID=7");
    QTest::newRow("Serve home") << Act<TennisService>([](auto &s) { s.Serve(H); }) << QStringLiteral("tennis/serve?gameID=7&nomPlayer=1");
    QTest::newRow("Point away") << Act<TennisService>([](auto &s) { s.Point(A); }) << QStringLiteral("tennis/point?gameID=7&nomPlayer=2");
    // An ace and a fault each have their own path and are not sent as a point with an extra
    // argument.
    QTest::newRow("Ace home") << Act<TennisService>([](auto &s) { s.Ace(H); }) << QStringLiteral("tennis/ace?gameID=7&nomPlayer=1");
    QTest::newRow("Fault away") << Act<TennisService>([](auto &s) { s.Fault(A); }) << QStringLiteral("tennis/fault?gameID=7&nomPlayer=2");
    // Tennis drops the side from its timeout, unlike table tennis, volleyball and badminton.
    QTest::newRow("Timeout home") << Act<TennisService>([](auto &s) { s.Timeout(H); }) << QStringLiteral("tennis/timeout?gameID=7");
    QTest::newRow("ResumeGame") << Act<TennisService>([](auto &s) { s.ResumeGame(); }) << QStringLiteral("tennis/resume?gameID=7");
    QTest::newRow("UpdateTicker") << Act<TennisService>([](auto &s) { s.UpdateTicker(QStringLiteral("Goal!")); }) << QStringLiteral("games/ticker");
    QTest::newRow("Undo") << Act<TennisService>([](auto &s) { s.Undo(); }) << QStringLiteral("games/undolastevent?gameID=7");
    QTest::newRow("Poll") << Act<TennisService>([](auto &s) { s.Update(); }) << QStringLiteral("games/getupdate?gameID=7");
    QTest::newRow("Complete") << Act<TennisService>([](auto &s) { s.Complete(); }) << QStringLiteral("games/completegame?gameID=7");
}

void SportServicesTest::tennis()
{
    Check<TennisService, Data::TennisGame>();
}

void SportServicesTest::tableTennis_data()
{
    Columns();
    // Table tennis goes under the prefix tennistable and mixes two spellings: gameId for starting,
    // for the sets, for the timeout and for resuming, but gameID for the serve and the point.
    QTest::newRow("StartGame") << Act<TableTennisService>([](auto &s) { s.StartGame(); }) << QStringLiteral("tennistable/start?gameId=7");
    QTest::newRow("StartSet") << Act<TableTennisService>([](auto &s) { s.StartSet(); }) << QStringLiteral("tennistable/startset?gameId=7");
    // CompleteSet is sent as endset, although its counterpart StartSet keeps its name as startset.
    QTest::newRow("CompleteSet") << Act<TableTennisService>([](auto &s) { s.CompleteSet(); }) << QStringLiteral("tennistable/endset?gameId=7");
    // The serve and the point are the two rows of this sport's own commands with gameID; copying
    // the spelling from the rows around them would make the comparison fail.
    QTest::newRow("Serve away") << Act<TableTennisService>([](auto &s) { s.Serve(A); }) << QStringLiteral("tennistable/serve?gameID=7&nomPlayer=2");
    QTest::newRow("Point home") << Act<TableTennisService>([](auto &s) { s.Point(H); }) << QStringLiteral("tennistable/point?gameID=7&nomPlayer=1");
    // The side is sent with the timeout, which tennis does not do.
    QTest::newRow("Timeout away") << Act<TableTennisService>([](auto &s) { s.Timeout(A); }) << QStringLiteral("tennistable/timeout?gameId=7&nomPlayer=2");
    QTest::newRow("Resume") << Act<TableTennisService>([](auto &s) { s.Resume(); }) << QStringLiteral("tennistable/resume?gameId=7");
    QTest::newRow("UpdateTicker") << Act<TableTennisService>([](auto &s) { s.UpdateTicker(QStringLiteral("Goal!")); }) << QStringLiteral("games/ticker");
    QTest::newRow("Undo") << Act<TableTennisService>([](auto &s) { s.Undo(); }) << QStringLiteral("games/undolastevent?gameID=7");
    QTest::newRow("Poll") << Act<TableTennisService>([](auto &s) { s.Update(); }) << QStringLiteral("games/getupdate?gameID=7");
    QTest::newRow("Complete") << Act<TableTennisService>([](auto &s) { s.Complete(); }) << QStringLiteral("games/completegame?gameID=7");
}

void SportServicesTest::tableTennis()
{
    Check<TableTennisService, Data::TableTennisGame>();
}

void SportServicesTest::volleyball_data()
{
    Columns();
    // Volleyball's prefix is shortened to vb. The start and the serve use gameId, and the rows
    // from the point onwards use gameID.
    QTest::newRow("Start") << Act<VolleyballService>([](auto &s) { s.Start(); }) << QStringLiteral("vb/start?gameId=7");
    QTest::newRow("Serve home") << Act<VolleyballService>([](auto &s) { s.Serve(H); }) << QStringLiteral("vb/serve?gameId=7&nomPlayer=1");
    QTest::newRow("Point away") << Act<VolleyballService>([](auto &s) { s.Point(A); }) << QStringLiteral("vb/point?gameID=7&nomPlayer=2");
    // The side goes with the timeout, while resuming in the next row names only the game.
    QTest::newRow("Timeout away") << Act<VolleyballService>([](auto &s) { s.Timeout(A); }) << QStringLiteral("vb/timeout?gameID=7&nomPlayer=2");
    QTest::newRow("ResumeGame") << Act<VolleyballService>([](auto &s) { s.ResumeGame(); }) << QStringLiteral("vb/resume?gameID=7");
    QTest::newRow("UpdateTicker") << Act<VolleyballService>([](auto &s) { s.UpdateTicker(QStringLiteral("Goal!")); }) << QStringLiteral("games/ticker");
    QTest::newRow("Undo") << Act<VolleyballService>([](auto &s) { s.Undo(); }) << QStringLiteral("games/undolastevent?gameID=7");
    QTest::newRow("Poll") << Act<VolleyballService>([](auto &s) { s.Update(); }) << QStringLiteral("games/getupdate?gameID=7");
    QTest::newRow("Complete") << Act<VolleyballService>([](auto &s) { s.Complete(); }) << QStringLiteral("games/completegame?gameID=7");
}

void SportServicesTest::volleyball()
{
    Check<VolleyballService, Data::VolleyballGame>();
}

void SportServicesTest::badminton_data()
{
    Columns();
    // In badminton only the serve uses gameId; the other commands use gameID. There is no row for
    // starting a game.
    QTest::newRow("Serve away") << Act<BadmintonService>([](auto &s) { s.Serve(A); }) << QStringLiteral("badminton/serve?gameId=7&nomPlayer=2");
    QTest::newRow("Point home") << Act<BadmintonService>([](auto &s) { s.Point(H); }) << QStringLiteral("badminton/point?gameID=7&nomPlayer=1");
    // The timeout carries its side, as in volleyball and table tennis.
    QTest::newRow("Timeout home") << Act<BadmintonService>([](auto &s) { s.Timeout(H); }) << QStringLiteral("badminton/timeout?gameID=7&nomPlayer=1");
    QTest::newRow("ResumeGame") << Act<BadmintonService>([](auto &s) { s.ResumeGame(); }) << QStringLiteral("badminton/resume?gameID=7");
    QTest::newRow("UpdateTicker") << Act<BadmintonService>([](auto &s) { s.UpdateTicker(QStringLiteral("Goal!")); }) << QStringLiteral("games/ticker");
    QTest::newRow("Undo") << Act<BadmintonService>([](auto &s) { s.Undo(); }) << QStringLiteral("games/undolastevent?gameID=7");
    QTest::newRow("Poll") << Act<BadmintonService>([](auto &s) { s.Update(); }) << QStringLiteral("games/getupdate?gameID=7");
    QTest::newRow("Complete") << Act<BadmintonService>([](auto &s) { s.Complete(); }) << QStringLiteral("games/completegame?gameID=7");
}

void SportServicesTest::badminton()
{
    Check<BadmintonService, Data::BadmintonGame>();
}

void SportServicesTest::rounds_data()
{
    Columns();
    // The most general of the services: a game made of rounds, each of them won by a side or
    // drawn.
    QTest::newRow("StartGame") << Act<RoundsService>([](auto &s) { s.StartGame(); }) << QStringLiteral("rounds/start?gameID=7");
    QTest::newRow("Point away") << Act<RoundsService>([](auto &s) { s.Point(A); }) << QStringLiteral("rounds/point?gameID=7&nomPlayer=2");
    // A draw belongs to neither side, so it has its own path without nomPlayer instead of a point
    // with a special number.
    QTest::newRow("Draw") << Act<RoundsService>([](auto &s) { s.Draw(); }) << QStringLiteral("rounds/draw?gameID=7");
    // Here the side is sent with the timeout, and the resume that follows it needs none.
    QTest::newRow("Timeout home") << Act<RoundsService>([](auto &s) { s.Timeout(H); }) << QStringLiteral("rounds/timeout?gameID=7&nomPlayer=1");
    QTest::newRow("ResumeGame") << Act<RoundsService>([](auto &s) { s.ResumeGame(); }) << QStringLiteral("rounds/resume?gameID=7");
    QTest::newRow("UpdateTicker") << Act<RoundsService>([](auto &s) { s.UpdateTicker(QStringLiteral("Goal!")); }) << QStringLiteral("games/ticker");
    QTest::newRow("Undo") << Act<RoundsService>([](auto &s) { s.Undo(); }) << QStringLiteral("games/undolastevent?gameID=7");
    QTest::newRow("Poll") << Act<RoundsService>([](auto &s) { s.Update(); }) << QStringLiteral("games/getupdate?gameID=7");
    QTest::newRow("Complete") << Act<RoundsService>([](auto &s) { s.Complete(); }) << QStringLiteral("games/completegame?gameID=7");
}

void SportServicesTest::rounds()
{
    Check<RoundsService, Data::RoundsGame>();
}

// A core application is enough, as the services need an event loop for HTTP but no window. The moc
// output has to be included here because the test class is defined in this source file.
QTEST_GUILESS_MAIN(SportServicesTest)
#include "tst_sport_services.moc"
