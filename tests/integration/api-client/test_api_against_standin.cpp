// The client libraries against the league stand-in, in process on a loopback port.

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
#include "api/utils/ApiHelper.h"

#include "core/SeedLoader.h"
#include "core/StandinServer.h"

#include <QCoro/QCoroTask>

#include <QtTest>

#include <functional>
#include <memory>

using namespace Kelvane::Api::Http::Client;
using Kelvane::Api::DataContract::APIResponse;
using Kelvane::Api::Enums::ErrorType;
using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Api::Enums::Sport;
using Kelvane::Api::Http::APIHttpClient;
using Kelvane::Api::Utils::ApiHelper;
namespace Request = Kelvane::Api::DataContract::Request;

namespace {

// What a request came back as: whether the service's logic answered it (an envelope that is not the
// transport's failure), and the game it named.
struct Result
{
    // Stays false when the client handed back an empty optional; the other fields then keep their
    // defaults and say nothing about the service.
    bool Present = false;
    QString Status;
    // Starts as Unknown rather than Any, because the route test treats Any as the mark of a
    // transport failure and a default must not look like one.
    ErrorType Code = ErrorType::Unknown;
    QString Error;
    // Stays 0 when the answer has no data or when its data type is not a GameContract, so 0 means
    // that no game was named.
    int GameID = 0;
};

// Reduces the differently typed answers of the sport clients to one Result, so that all their
// commands can sit in a single table. The task is taken by value and lives in this coroutine's own
// frame, which keeps it alive across the suspension.
template <class T>
QCoro::Task<Result> Outcome(QCoro::Task<std::optional<APIResponse<T>>> task)
{
    // A QCoro task can be moved but not copied, so the parameter is given up here. The answer is
    // then a local copy that no longer depends on the client.
    const auto answer = co_await std::move(task);
    Result result;
    // Without an envelope there is nothing to read, and going on would dereference an empty
    // optional. The caller sees this case as Present being false.
    if (!answer)
        co_return result;
    result.Present = true;
    result.Status = answer->Status;
    result.Code = answer->ErrorCode;
    result.Error = answer->Error;
    // Decided while compiling: for a data type that does not derive from GameContract, the read of
    // ID is not instantiated, so such a type need not have that member at all.
    if constexpr (std::is_base_of_v<Kelvane::Api::DataContract::Response::GameContract, T>) {
        if (answer->Data)
            result.GameID = answer->Data->ID;
    }
    co_return result;
}

// Shared by the UpdateColor commands and by the game created in resources(). It returns a new
// object at each call, so a caller can add fields, as resources() does, without changing what the
// other callers send.
Request::GameConfigContract Colors()
{
    Request::GameConfigContract config;
    config.TeamColorHome = QStringLiteral("#FFFF0000");
    config.TeamColorAway = QStringLiteral("#FF0000FF");
    return config;
}

// One table entry: a label for messages together with a deferred request. Building the table sends
// nothing; the request starts when Call is invoked, by which time init() has set the service
// address and the token.
struct Command
{
    // More than a label: the test compares it with "Manage" and "GetUpdate" to decide which
    // commands must succeed, so those two spellings have to be kept when entries are added or
    // renamed.
    const char *Name;
    // Returns a new task at each call. The lambdas in the table capture nothing, so they can be
    // stored in a static list and run later without depending on any local variable.
    std::function<QCoro::Task<Result>()> Call;
};

// The commands of one client with the game they all act on. Each entry becomes one row of the
// data-driven test, so a failure in one sport does not keep the others from running.
struct SportGame
{
    // Used as the name of the data row and as the start of each failure message. It is a string
    // literal, so the bare pointer stays valid for the whole run.
    const char *Client;
    // Must equal the number written inside each lambda of the same entry. The lambdas do not read
    // this field; the test compares it with the ID in the answer, so changing only one of the two
    // makes every successful command of the entry fail.
    int GameID;
    QList<Command> Commands;
};

// Every sport client's operations on a seeded game of its sport, taken over first. The soccer removal
// is left out until the stand-in has that route.
const QList<SportGame> &SportGames()
{
    // Built on the first call and kept until the program ends. The order inside an entry matters,
    // because the commands run one after another on the same game: Manage comes first to take the
    // game over, and Complete comes last so that the commands before it do not meet a game which
    // this list has already ended. A new command belongs between the two.
    static const QList<SportGame> games = {
    {"HockeyClient", 102, {
        {"Manage", [] { return Outcome(HockeyClient::Instance()->Manage(102)); }},
        {"Start", [] { return Outcome(HockeyClient::Instance()->Start(102)); }},
        {"Pause", [] { return Outcome(HockeyClient::Instance()->Pause(102)); }},
        {"Timeout", [] { return Outcome(HockeyClient::Instance()->Timeout(102)); }},
        {"Resume", [] { return Outcome(HockeyClient::Instance()->Resume(102)); }},
        {"Break", [] { return Outcome(HockeyClient::Instance()->Break(102)); }},
        {"ResumeBreak", [] { return Outcome(HockeyClient::Instance()->ResumeBreak(102)); }},
        {"BeginOvertime", [] { return Outcome(HockeyClient::Instance()->BeginOvertime(102)); }},
        {"BeginBullits", [] { return Outcome(HockeyClient::Instance()->BeginBullits(102)); }},
        {"Goal", [] { return Outcome(HockeyClient::Instance()->Goal(102, OpponentSide::Home)); }},
        {"ConfirmGoal", [] { return Outcome(HockeyClient::Instance()->ConfirmGoal(102, OpponentSide::Home)); }},
        {"GoalBullit", [] { return Outcome(HockeyClient::Instance()->GoalBullit(102, OpponentSide::Home)); }},
        {"MissBullit", [] { return Outcome(HockeyClient::Instance()->MissBullit(102, OpponentSide::Home)); }},
        {"Foul", [] { return Outcome(HockeyClient::Instance()->Foul(102, OpponentSide::Home)); }},
        {"RemovePlayer", [] { return Outcome(HockeyClient::Instance()->RemovePlayer(102, OpponentSide::Home)); }},
        {"Possession", [] { return Outcome(HockeyClient::Instance()->Possession(102, OpponentSide::Home)); }},
        {"EditGameTime", [] { return Outcome(HockeyClient::Instance()->EditGameTime(102, 300)); }},
        {"PauseGameTimeWithoutBlock", [] { return Outcome(HockeyClient::Instance()->PauseGameTimeWithoutBlock(102)); }},
        {"StartVAR", [] { return Outcome(HockeyClient::Instance()->StartVAR(102)); }},
        {"StopVAR", [] { return Outcome(HockeyClient::Instance()->StopVAR(102)); }},
        {"GetUpdate", [] { return Outcome(HockeyClient::Instance()->GetUpdate(102)); }},
        {"Undo", [] { return Outcome(HockeyClient::Instance()->Undo(102)); }},
        {"UpdateTicker", [] { return Outcome(HockeyClient::Instance()->UpdateTicker(102, QStringLiteral("Ticker"))); }},
        {"SendMessage", [] { return Outcome(HockeyClient::Instance()->SendMessage(102, QStringLiteral("Technical note"))); }},
        {"UpdateColor", [] { return Outcome(HockeyClient::Instance()->UpdateColor(102, Colors())); }},
        {"EnableDangerMode", [] { return Outcome(HockeyClient::Instance()->EnableDangerMode(102)); }},
        {"DisableDangerMode", [] { return Outcome(HockeyClient::Instance()->DisableDangerMode(102)); }},
        {"Complete", [] { return Outcome(HockeyClient::Instance()->Complete(102)); }},
    }},
    {"SoccerClient", 101, {
        {"Manage", [] { return Outcome(SoccerClient::Instance()->Manage(101)); }},
        {"Start", [] { return Outcome(SoccerClient::Instance()->Start(101)); }},
        {"Pause", [] { return Outcome(SoccerClient::Instance()->Pause(101)); }},
        {"Resume", [] { return Outcome(SoccerClient::Instance()->Resume(101)); }},
        {"CompletePeriod", [] { return Outcome(SoccerClient::Instance()->CompletePeriod(101)); }},
        {"StartPeriod", [] { return Outcome(SoccerClient::Instance()->StartPeriod(101)); }},
        {"Goal", [] { return Outcome(SoccerClient::Instance()->Goal(101, OpponentSide::Home)); }},
        {"ConfirmGoal", [] { return Outcome(SoccerClient::Instance()->ConfirmGoal(101, OpponentSide::Home)); }},
        {"Penalty", [] { return Outcome(SoccerClient::Instance()->Penalty(101, OpponentSide::Home)); }},
        {"Foul", [] { return Outcome(SoccerClient::Instance()->Foul(101, OpponentSide::Home)); }},
        {"YellowCard", [] { return Outcome(SoccerClient::Instance()->YellowCard(101, OpponentSide::Home)); }},
        {"RedCard", [] { return Outcome(SoccerClient::Instance()->RedCard(101, OpponentSide::Home)); }},
        {"CornerKick", [] { return Outcome(SoccerClient::Instance()->CornerKick(101, OpponentSide::Home)); }},
        {"StartOvertime", [] { return Outcome(SoccerClient::Instance()->StartOvertime(101)); }},
        {"StartBullits", [] { return Outcome(SoccerClient::Instance()->StartBullits(101)); }},
        {"GoalBullit", [] { return Outcome(SoccerClient::Instance()->GoalBullit(101, OpponentSide::Home)); }},
        {"MissBullit", [] { return Outcome(SoccerClient::Instance()->MissBullit(101, OpponentSide::Home)); }},
        {"Possession", [] { return Outcome(SoccerClient::Instance()->Possession(101, OpponentSide::Home)); }},
        {"EditGameTime", [] { return Outcome(SoccerClient::Instance()->EditGameTime(101, 300)); }},
        {"Shot", [] { return Outcome(SoccerClient::Instance()->Shot(101, OpponentSide::Home)); }},
        {"ShotOnTarget", [] { return Outcome(SoccerClient::Instance()->ShotOnTarget(101, OpponentSide::Home)); }},
        {"Out", [] { return Outcome(SoccerClient::Instance()->Out(101, OpponentSide::Home)); }},
        {"StartVAR", [] { return Outcome(SoccerClient::Instance()->StartVAR(101)); }},
        {"StopVAR", [] { return Outcome(SoccerClient::Instance()->StopVAR(101)); }},
        {"RemovePlayer", [] { return Outcome(SoccerClient::Instance()->RemovePlayer(101, OpponentSide::Home, 120)); }},
        {"GetUpdate", [] { return Outcome(SoccerClient::Instance()->GetUpdate(101)); }},
        {"Undo", [] { return Outcome(SoccerClient::Instance()->Undo(101)); }},
        {"UpdateTicker", [] { return Outcome(SoccerClient::Instance()->UpdateTicker(101, QStringLiteral("Ticker"))); }},
        {"SendMessage", [] { return Outcome(SoccerClient::Instance()->SendMessage(101, QStringLiteral("Technical note"))); }},
        {"UpdateColor", [] { return Outcome(SoccerClient::Instance()->UpdateColor(101, Colors())); }},
        {"EnableDangerMode", [] { return Outcome(SoccerClient::Instance()->EnableDangerMode(101)); }},
        {"DisableDangerMode", [] { return Outcome(SoccerClient::Instance()->DisableDangerMode(101)); }},
        {"Complete", [] { return Outcome(SoccerClient::Instance()->Complete(101)); }},
    }},
    {"FutsalClient", 115, {
        {"Manage", [] { return Outcome(FutsalClient::Instance()->Manage(115)); }},
        {"Start", [] { return Outcome(FutsalClient::Instance()->Start(115)); }},
        {"Pause", [] { return Outcome(FutsalClient::Instance()->Pause(115)); }},
        {"Timeout", [] { return Outcome(FutsalClient::Instance()->Timeout(115)); }},
        {"Resume", [] { return Outcome(FutsalClient::Instance()->Resume(115)); }},
        {"Break", [] { return Outcome(FutsalClient::Instance()->Break(115)); }},
        {"ResumeBreak", [] { return Outcome(FutsalClient::Instance()->ResumeBreak(115)); }},
        {"Goal", [] { return Outcome(FutsalClient::Instance()->Goal(115, OpponentSide::Home)); }},
        {"ConfirmGoal", [] { return Outcome(FutsalClient::Instance()->ConfirmGoal(115, OpponentSide::Home)); }},
        {"Penalty", [] { return Outcome(FutsalClient::Instance()->Penalty(115, OpponentSide::Home)); }},
        {"Foul", [] { return Outcome(FutsalClient::Instance()->Foul(115, OpponentSide::Home)); }},
        {"RemovePlayer", [] { return Outcome(FutsalClient::Instance()->RemovePlayer(115, OpponentSide::Home, 120)); }},
        {"YellowCard", [] { return Outcome(FutsalClient::Instance()->YellowCard(115, OpponentSide::Home)); }},
        {"RedCard", [] { return Outcome(FutsalClient::Instance()->RedCard(115, OpponentSide::Home)); }},
        {"CornerKick", [] { return Outcome(FutsalClient::Instance()->CornerKick(115, OpponentSide::Home)); }},
        {"BeginOvertime", [] { return Outcome(FutsalClient::Instance()->BeginOvertime(115)); }},
        {"BeginBullits", [] { return Outcome(FutsalClient::Instance()->BeginBullits(115)); }},
        {"GoalBullit", [] { return Outcome(FutsalClient::Instance()->GoalBullit(115, OpponentSide::Home)); }},
        {"MissBullit", [] { return Outcome(FutsalClient::Instance()->MissBullit(115, OpponentSide::Home)); }},
        {"Possession", [] { return Outcome(FutsalClient::Instance()->Possession(115, OpponentSide::Home)); }},
        {"EditGameTime", [] { return Outcome(FutsalClient::Instance()->EditGameTime(115, 300)); }},
        {"PauseGameTimeWithoutBlock", [] { return Outcome(FutsalClient::Instance()->PauseGameTimeWithoutBlock(115)); }},
        {"Shot", [] { return Outcome(FutsalClient::Instance()->Shot(115, OpponentSide::Home)); }},
        {"ShotOnTarget", [] { return Outcome(FutsalClient::Instance()->ShotOnTarget(115, OpponentSide::Home)); }},
        {"Out", [] { return Outcome(FutsalClient::Instance()->Out(115, OpponentSide::Home)); }},
        {"StartVAR", [] { return Outcome(FutsalClient::Instance()->StartVAR(115)); }},
        {"StopVAR", [] { return Outcome(FutsalClient::Instance()->StopVAR(115)); }},
        {"GetUpdate", [] { return Outcome(FutsalClient::Instance()->GetUpdate(115)); }},
        {"Undo", [] { return Outcome(FutsalClient::Instance()->Undo(115)); }},
        {"UpdateTicker", [] { return Outcome(FutsalClient::Instance()->UpdateTicker(115, QStringLiteral("Ticker"))); }},
        {"SendMessage", [] { return Outcome(FutsalClient::Instance()->SendMessage(115, QStringLiteral("Technical note"))); }},
        {"UpdateColor", [] { return Outcome(FutsalClient::Instance()->UpdateColor(115, Colors())); }},
        {"EnableDangerMode", [] { return Outcome(FutsalClient::Instance()->EnableDangerMode(115)); }},
        {"DisableDangerMode", [] { return Outcome(FutsalClient::Instance()->DisableDangerMode(115)); }},
        {"Complete", [] { return Outcome(FutsalClient::Instance()->Complete(115)); }},
    }},
    {"FutsalPenaltyClient", 122, {
        {"Manage", [] { return Outcome(FutsalPenaltyClient::Instance()->Manage(122)); }},
        {"Start", [] { return Outcome(FutsalPenaltyClient::Instance()->Start(122)); }},
        {"Pause", [] { return Outcome(FutsalPenaltyClient::Instance()->Pause(122)); }},
        {"Timeout", [] { return Outcome(FutsalPenaltyClient::Instance()->Timeout(122)); }},
        {"Resume", [] { return Outcome(FutsalPenaltyClient::Instance()->Resume(122)); }},
        {"FirstPenalty", [] { return Outcome(FutsalPenaltyClient::Instance()->FirstPenalty(122, OpponentSide::Home)); }},
        {"GoalPenalty", [] { return Outcome(FutsalPenaltyClient::Instance()->GoalPenalty(122, OpponentSide::Home)); }},
        {"MissPenalty", [] { return Outcome(FutsalPenaltyClient::Instance()->MissPenalty(122, OpponentSide::Home)); }},
        {"GetUpdate", [] { return Outcome(FutsalPenaltyClient::Instance()->GetUpdate(122)); }},
        {"Undo", [] { return Outcome(FutsalPenaltyClient::Instance()->Undo(122)); }},
        {"UpdateTicker", [] { return Outcome(FutsalPenaltyClient::Instance()->UpdateTicker(122, QStringLiteral("Ticker"))); }},
        {"SendMessage", [] { return Outcome(FutsalPenaltyClient::Instance()->SendMessage(122, QStringLiteral("Technical note"))); }},
        {"UpdateColor", [] { return Outcome(FutsalPenaltyClient::Instance()->UpdateColor(122, Colors())); }},
        {"EnableDangerMode", [] { return Outcome(FutsalPenaltyClient::Instance()->EnableDangerMode(122)); }},
        {"DisableDangerMode", [] { return Outcome(FutsalPenaltyClient::Instance()->DisableDangerMode(122)); }},
        {"Complete", [] { return Outcome(FutsalPenaltyClient::Instance()->Complete(122)); }},
    }},
    {"BasketballClient", 103, {
        {"Manage", [] { return Outcome(BasketballClient::Instance()->Manage(103)); }},
        {"Start", [] { return Outcome(BasketballClient::Instance()->Start(103)); }},
        {"Pause", [] { return Outcome(BasketballClient::Instance()->Pause(103)); }},
        {"Timeout", [] { return Outcome(BasketballClient::Instance()->Timeout(103, OpponentSide::Home)); }},
        {"Resume", [] { return Outcome(BasketballClient::Instance()->Resume(103)); }},
        {"FreeThrow", [] { return Outcome(BasketballClient::Instance()->FreeThrow(103, OpponentSide::Home)); }},
        {"Goal", [] { return Outcome(BasketballClient::Instance()->Goal(103, OpponentSide::Home, 2)); }},
        {"Possession", [] { return Outcome(BasketballClient::Instance()->Possession(103, OpponentSide::Home)); }},
        {"StartOvertime", [] { return Outcome(BasketballClient::Instance()->StartOvertime(103)); }},
        {"Break", [] { return Outcome(BasketballClient::Instance()->Break(103)); }},
        {"ResumeBreak", [] { return Outcome(BasketballClient::Instance()->ResumeBreak(103)); }},
        {"EditGameTime", [] { return Outcome(BasketballClient::Instance()->EditGameTime(103, 300)); }},
        {"PauseGameTimeWithoutBlock", [] { return Outcome(BasketballClient::Instance()->PauseGameTimeWithoutBlock(103)); }},
        {"Foul", [] { return Outcome(BasketballClient::Instance()->Foul(103, OpponentSide::Home)); }},
        {"AddTeamFoul", [] { return Outcome(BasketballClient::Instance()->AddTeamFoul(103, OpponentSide::Home)); }},
        {"ResumeAfterFoul", [] { return Outcome(BasketballClient::Instance()->ResumeAfterFoul(103, OpponentSide::Home)); }},
        {"SetFreeThrowCount", [] { return Outcome(BasketballClient::Instance()->SetFreeThrowCount(103, OpponentSide::Home, 2)); }},
        {"FreeThrowResult", [] { return Outcome(BasketballClient::Instance()->FreeThrowResult(103, OpponentSide::Home, 1)); }},
        {"RemovePlayer", [] { return Outcome(BasketballClient::Instance()->RemovePlayer(103, OpponentSide::Home)); }},
        {"GetUpdate", [] { return Outcome(BasketballClient::Instance()->GetUpdate(103)); }},
        {"Undo", [] { return Outcome(BasketballClient::Instance()->Undo(103)); }},
        {"UpdateTicker", [] { return Outcome(BasketballClient::Instance()->UpdateTicker(103, QStringLiteral("Ticker"))); }},
        {"SendMessage", [] { return Outcome(BasketballClient::Instance()->SendMessage(103, QStringLiteral("Technical note"))); }},
        {"UpdateColor", [] { return Outcome(BasketballClient::Instance()->UpdateColor(103, Colors())); }},
        {"EnableDangerMode", [] { return Outcome(BasketballClient::Instance()->EnableDangerMode(103)); }},
        {"DisableDangerMode", [] { return Outcome(BasketballClient::Instance()->DisableDangerMode(103)); }},
        {"Complete", [] { return Outcome(BasketballClient::Instance()->Complete(103)); }},
    }},
    {"IceBasketballClient", 124, {
        {"Manage", [] { return Outcome(IceBasketballClient::Instance()->Manage(124)); }},
        {"Start", [] { return Outcome(IceBasketballClient::Instance()->Start(124)); }},
        {"Pause", [] { return Outcome(IceBasketballClient::Instance()->Pause(124)); }},
        {"Timeout", [] { return Outcome(IceBasketballClient::Instance()->Timeout(124, OpponentSide::Home)); }},
        {"Resume", [] { return Outcome(IceBasketballClient::Instance()->Resume(124)); }},
        {"FreeThrow", [] { return Outcome(IceBasketballClient::Instance()->FreeThrow(124, OpponentSide::Home)); }},
        {"Goal", [] { return Outcome(IceBasketballClient::Instance()->Goal(124, OpponentSide::Home, 2)); }},
        {"Possession", [] { return Outcome(IceBasketballClient::Instance()->Possession(124, OpponentSide::Home)); }},
        {"StartOvertime", [] { return Outcome(IceBasketballClient::Instance()->StartOvertime(124)); }},
        {"Break", [] { return Outcome(IceBasketballClient::Instance()->Break(124)); }},
        {"ResumeBreak", [] { return Outcome(IceBasketballClient::Instance()->ResumeBreak(124)); }},
        {"EditGameTime", [] { return Outcome(IceBasketballClient::Instance()->EditGameTime(124, 300)); }},
        {"PauseGameTimeWithoutBlock", [] { return Outcome(IceBasketballClient::Instance()->PauseGameTimeWithoutBlock(124)); }},
        {"Foul", [] { return Outcome(IceBasketballClient::Instance()->Foul(124, OpponentSide::Home)); }},
        {"AddTeamFoul", [] { return Outcome(IceBasketballClient::Instance()->AddTeamFoul(124, OpponentSide::Home)); }},
        {"ResumeAfterFoul", [] { return Outcome(IceBasketballClient::Instance()->ResumeAfterFoul(124, OpponentSide::Home)); }},
        {"SetFreeThrowCount", [] { return Outcome(IceBasketballClient::Instance()->SetFreeThrowCount(124, OpponentSide::Home, 2)); }},
        {"FreeThrowResult", [] { return Outcome(IceBasketballClient::Instance()->FreeThrowResult(124, OpponentSide::Home, 1)); }},
        {"GetUpdate", [] { return Outcome(IceBasketballClient::Instance()->GetUpdate(124)); }},
        {"Undo", [] { return Outcome(IceBasketballClient::Instance()->Undo(124)); }},
        {"UpdateTicker", [] { return Outcome(IceBasketballClient::Instance()->UpdateTicker(124, QStringLiteral("Ticker"))); }},
        {"SendMessage", [] { return Outcome(IceBasketballClient::Instance()->SendMessage(124, QStringLiteral("Technical note"))); }},
        {"UpdateColor", [] { return Outcome(IceBasketballClient::Instance()->UpdateColor(124, Colors())); }},
        {"EnableDangerMode", [] { return Outcome(IceBasketballClient::Instance()->EnableDangerMode(124)); }},
        {"DisableDangerMode", [] { return Outcome(IceBasketballClient::Instance()->DisableDangerMode(124)); }},
        {"Complete", [] { return Outcome(IceBasketballClient::Instance()->Complete(124)); }},
    }},
    {"KabaddiClient", 125, {
        {"Manage", [] { return Outcome(KabaddiClient::Instance()->Manage(125)); }},
        {"Start", [] { return Outcome(KabaddiClient::Instance()->Start(125)); }},
        {"Pause", [] { return Outcome(KabaddiClient::Instance()->Pause(125)); }},
        {"PauseGameTimeWithoutBlock", [] { return Outcome(KabaddiClient::Instance()->PauseGameTimeWithoutBlock(125)); }},
        {"Timeout", [] { return Outcome(KabaddiClient::Instance()->Timeout(125)); }},
        {"Resume", [] { return Outcome(KabaddiClient::Instance()->Resume(125)); }},
        {"Break", [] { return Outcome(KabaddiClient::Instance()->Break(125)); }},
        {"ResumeBreak", [] { return Outcome(KabaddiClient::Instance()->ResumeBreak(125)); }},
        {"OnePoint", [] { return Outcome(KabaddiClient::Instance()->OnePoint(125, OpponentSide::Home)); }},
        {"TwoPoint", [] { return Outcome(KabaddiClient::Instance()->TwoPoint(125, OpponentSide::Home)); }},
        {"Attack", [] { return Outcome(KabaddiClient::Instance()->Attack(125, OpponentSide::Home)); }},
        {"StopAttack", [] { return Outcome(KabaddiClient::Instance()->StopAttack(125, OpponentSide::Home)); }},
        {"RemovePlayer", [] { return Outcome(KabaddiClient::Instance()->RemovePlayer(125, OpponentSide::Home)); }},
        {"RestorePlayer", [] { return Outcome(KabaddiClient::Instance()->RestorePlayer(125, OpponentSide::Home)); }},
        {"RestoreAllPlayers", [] { return Outcome(KabaddiClient::Instance()->RestoreAllPlayers(125, OpponentSide::Home)); }},
        {"RemoveAndRestorePlayer", [] { return Outcome(KabaddiClient::Instance()->RemoveAndRestorePlayer(125, OpponentSide::Home)); }},
        {"GetUpdate", [] { return Outcome(KabaddiClient::Instance()->GetUpdate(125)); }},
        {"Undo", [] { return Outcome(KabaddiClient::Instance()->Undo(125)); }},
        {"UpdateTicker", [] { return Outcome(KabaddiClient::Instance()->UpdateTicker(125, QStringLiteral("Ticker"))); }},
        {"SendMessage", [] { return Outcome(KabaddiClient::Instance()->SendMessage(125, QStringLiteral("Technical note"))); }},
        {"UpdateColor", [] { return Outcome(KabaddiClient::Instance()->UpdateColor(125, Colors())); }},
        {"EnableDangerMode", [] { return Outcome(KabaddiClient::Instance()->EnableDangerMode(125)); }},
        {"DisableDangerMode", [] { return Outcome(KabaddiClient::Instance()->DisableDangerMode(125)); }},
        {"Complete", [] { return Outcome(KabaddiClient::Instance()->Complete(125)); }},
    }},
    {"CricketClient", 118, {
        {"Manage", [] { return Outcome(CricketClient::Instance()->Manage(118)); }},
        {"Start", [] { return Outcome(CricketClient::Instance()->Start(118)); }},
        {"Serve", [] { return Outcome(CricketClient::Instance()->Serve(118, OpponentSide::Home)); }},
        {"Rethrow", [] { return Outcome(CricketClient::Instance()->Rethrow(118, OpponentSide::Home)); }},
        {"Point", [] { return Outcome(CricketClient::Instance()->Point(118, OpponentSide::Home, 4)); }},
        {"Wicket", [] { return Outcome(CricketClient::Instance()->Wicket(118, OpponentSide::Home)); }},
        {"Out", [] { return Outcome(CricketClient::Instance()->Out(118, OpponentSide::Home)); }},
        {"CompleteBall", [] { return Outcome(CricketClient::Instance()->CompleteBall(118)); }},
        {"CompleteOver", [] { return Outcome(CricketClient::Instance()->CompleteOver(118)); }},
        {"CompleteInning", [] { return Outcome(CricketClient::Instance()->CompleteInning(118)); }},
        {"NextOver", [] { return Outcome(CricketClient::Instance()->NextOver(118)); }},
        {"Timeout", [] { return Outcome(CricketClient::Instance()->Timeout(118, OpponentSide::Home)); }},
        {"Resume", [] { return Outcome(CricketClient::Instance()->Resume(118)); }},
        {"GetUpdate", [] { return Outcome(CricketClient::Instance()->GetUpdate(118)); }},
        {"Undo", [] { return Outcome(CricketClient::Instance()->Undo(118)); }},
        {"UpdateTicker", [] { return Outcome(CricketClient::Instance()->UpdateTicker(118, QStringLiteral("Ticker"))); }},
        {"SendMessage", [] { return Outcome(CricketClient::Instance()->SendMessage(118, QStringLiteral("Technical note"))); }},
        {"UpdateColor", [] { return Outcome(CricketClient::Instance()->UpdateColor(118, Colors())); }},
        {"EnableDangerMode", [] { return Outcome(CricketClient::Instance()->EnableDangerMode(118)); }},
        {"DisableDangerMode", [] { return Outcome(CricketClient::Instance()->DisableDangerMode(118)); }},
        {"Complete", [] { return Outcome(CricketClient::Instance()->Complete(118)); }},
    }},
    {"BoxingClient", 111, {
        {"Manage", [] { return Outcome(BoxingClient::Instance()->Manage(111)); }},
        {"Start", [] { return Outcome(BoxingClient::Instance()->Start(111)); }},
        {"Pause", [] { return Outcome(BoxingClient::Instance()->Pause(111)); }},
        {"Timeout", [] { return Outcome(BoxingClient::Instance()->Timeout(111)); }},
        {"Resume", [] { return Outcome(BoxingClient::Instance()->Resume(111)); }},
        {"Break", [] { return Outcome(BoxingClient::Instance()->Break(111)); }},
        {"ResumeBreake", [] { return Outcome(BoxingClient::Instance()->ResumeBreake(111)); }},
        {"Points", [] { return Outcome(BoxingClient::Instance()->Points(111, OpponentSide::Home, 4)); }},
        {"KnockOut", [] { return Outcome(BoxingClient::Instance()->KnockOut(111, OpponentSide::Home)); }},
        {"GetUpdate", [] { return Outcome(BoxingClient::Instance()->GetUpdate(111)); }},
        {"Undo", [] { return Outcome(BoxingClient::Instance()->Undo(111)); }},
        {"UpdateTicker", [] { return Outcome(BoxingClient::Instance()->UpdateTicker(111, QStringLiteral("Ticker"))); }},
        {"SendMessage", [] { return Outcome(BoxingClient::Instance()->SendMessage(111, QStringLiteral("Technical note"))); }},
        {"UpdateColor", [] { return Outcome(BoxingClient::Instance()->UpdateColor(111, Colors())); }},
        {"EnableDangerMode", [] { return Outcome(BoxingClient::Instance()->EnableDangerMode(111)); }},
        {"DisableDangerMode", [] { return Outcome(BoxingClient::Instance()->DisableDangerMode(111)); }},
        {"Complete", [] { return Outcome(BoxingClient::Instance()->Complete(111)); }},
    }},
    {"TennisClient", 104, {
        {"Manage", [] { return Outcome(TennisClient::Instance()->Manage(104)); }},
        {"Serve", [] { return Outcome(TennisClient::Instance()->Serve(104, OpponentSide::Home)); }},
        {"Fault", [] { return Outcome(TennisClient::Instance()->Fault(104, OpponentSide::Home)); }},
        {"Point", [] { return Outcome(TennisClient::Instance()->Point(104, OpponentSide::Home)); }},
        {"Ace", [] { return Outcome(TennisClient::Instance()->Ace(104, OpponentSide::Home)); }},
        {"StartWarmUp", [] { return Outcome(TennisClient::Instance()->StartWarmUp(104)); }},
        {"StartGame", [] { return Outcome(TennisClient::Instance()->StartGame(104)); }},
        {"Timeout", [] { return Outcome(TennisClient::Instance()->Timeout(104)); }},
        {"Resume", [] { return Outcome(TennisClient::Instance()->Resume(104)); }},
        {"GetUpdate", [] { return Outcome(TennisClient::Instance()->GetUpdate(104)); }},
        {"Undo", [] { return Outcome(TennisClient::Instance()->Undo(104)); }},
        {"UpdateTicker", [] { return Outcome(TennisClient::Instance()->UpdateTicker(104, QStringLiteral("Ticker"))); }},
        {"SendMessage", [] { return Outcome(TennisClient::Instance()->SendMessage(104, QStringLiteral("Technical note"))); }},
        {"UpdateColor", [] { return Outcome(TennisClient::Instance()->UpdateColor(104, Colors())); }},
        {"EnableDangerMode", [] { return Outcome(TennisClient::Instance()->EnableDangerMode(104)); }},
        {"DisableDangerMode", [] { return Outcome(TennisClient::Instance()->DisableDangerMode(104)); }},
        {"Complete", [] { return Outcome(TennisClient::Instance()->Complete(104)); }},
    }},
    {"TableTennisClient", 112, {
        {"Manage", [] { return Outcome(TableTennisClient::Instance()->Manage(112)); }},
        {"Serve", [] { return Outcome(TableTennisClient::Instance()->Serve(112, OpponentSide::Home)); }},
        {"Point", [] { return Outcome(TableTennisClient::Instance()->Point(112, OpponentSide::Home)); }},
        {"Start", [] { return Outcome(TableTennisClient::Instance()->Start(112)); }},
        {"StartSet", [] { return Outcome(TableTennisClient::Instance()->StartSet(112)); }},
        {"EndSet", [] { return Outcome(TableTennisClient::Instance()->EndSet(112)); }},
        {"Timeout", [] { return Outcome(TableTennisClient::Instance()->Timeout(112, OpponentSide::Home)); }},
        {"Resume", [] { return Outcome(TableTennisClient::Instance()->Resume(112)); }},
        {"GetUpdate", [] { return Outcome(TableTennisClient::Instance()->GetUpdate(112)); }},
        {"Undo", [] { return Outcome(TableTennisClient::Instance()->Undo(112)); }},
        {"UpdateTicker", [] { return Outcome(TableTennisClient::Instance()->UpdateTicker(112, QStringLiteral("Ticker"))); }},
        {"SendMessage", [] { return Outcome(TableTennisClient::Instance()->SendMessage(112, QStringLiteral("Technical note"))); }},
        {"UpdateColor", [] { return Outcome(TableTennisClient::Instance()->UpdateColor(112, Colors())); }},
        {"EnableDangerMode", [] { return Outcome(TableTennisClient::Instance()->EnableDangerMode(112)); }},
        {"DisableDangerMode", [] { return Outcome(TableTennisClient::Instance()->DisableDangerMode(112)); }},
        {"Complete", [] { return Outcome(TableTennisClient::Instance()->Complete(112)); }},
    }},
    {"VolleyballClient", 107, {
        {"Manage", [] { return Outcome(VolleyballClient::Instance()->Manage(107)); }},
        {"Start", [] { return Outcome(VolleyballClient::Instance()->Start(107)); }},
        {"Serve", [] { return Outcome(VolleyballClient::Instance()->Serve(107, OpponentSide::Home)); }},
        {"Point", [] { return Outcome(VolleyballClient::Instance()->Point(107, OpponentSide::Home)); }},
        {"Timeout", [] { return Outcome(VolleyballClient::Instance()->Timeout(107, OpponentSide::Home)); }},
        {"Resume", [] { return Outcome(VolleyballClient::Instance()->Resume(107)); }},
        {"GetUpdate", [] { return Outcome(VolleyballClient::Instance()->GetUpdate(107)); }},
        {"Undo", [] { return Outcome(VolleyballClient::Instance()->Undo(107)); }},
        {"UpdateTicker", [] { return Outcome(VolleyballClient::Instance()->UpdateTicker(107, QStringLiteral("Ticker"))); }},
        {"SendMessage", [] { return Outcome(VolleyballClient::Instance()->SendMessage(107, QStringLiteral("Technical note"))); }},
        {"UpdateColor", [] { return Outcome(VolleyballClient::Instance()->UpdateColor(107, Colors())); }},
        {"EnableDangerMode", [] { return Outcome(VolleyballClient::Instance()->EnableDangerMode(107)); }},
        {"DisableDangerMode", [] { return Outcome(VolleyballClient::Instance()->DisableDangerMode(107)); }},
        {"Complete", [] { return Outcome(VolleyballClient::Instance()->Complete(107)); }},
    }},
    {"BadmintonClient", 116, {
        {"Manage", [] { return Outcome(BadmintonClient::Instance()->Manage(116)); }},
        {"Serve", [] { return Outcome(BadmintonClient::Instance()->Serve(116, OpponentSide::Home)); }},
        {"Point", [] { return Outcome(BadmintonClient::Instance()->Point(116, OpponentSide::Home)); }},
        {"Timeout", [] { return Outcome(BadmintonClient::Instance()->Timeout(116, OpponentSide::Home)); }},
        {"Resume", [] { return Outcome(BadmintonClient::Instance()->Resume(116)); }},
        {"GetUpdate", [] { return Outcome(BadmintonClient::Instance()->GetUpdate(116)); }},
        {"Undo", [] { return Outcome(BadmintonClient::Instance()->Undo(116)); }},
        {"UpdateTicker", [] { return Outcome(BadmintonClient::Instance()->UpdateTicker(116, QStringLiteral("Ticker"))); }},
        {"SendMessage", [] { return Outcome(BadmintonClient::Instance()->SendMessage(116, QStringLiteral("Technical note"))); }},
        {"UpdateColor", [] { return Outcome(BadmintonClient::Instance()->UpdateColor(116, Colors())); }},
        {"EnableDangerMode", [] { return Outcome(BadmintonClient::Instance()->EnableDangerMode(116)); }},
        {"DisableDangerMode", [] { return Outcome(BadmintonClient::Instance()->DisableDangerMode(116)); }},
        {"Complete", [] { return Outcome(BadmintonClient::Instance()->Complete(116)); }},
    }},
    {"BilliardClient", 114, {
        {"Manage", [] { return Outcome(BilliardClient::Instance()->Manage(114)); }},
        {"Serve", [] { return Outcome(BilliardClient::Instance()->Serve(114, OpponentSide::Home)); }},
        {"Point", [] { return Outcome(BilliardClient::Instance()->Point(114, OpponentSide::Home)); }},
        {"Miss", [] { return Outcome(BilliardClient::Instance()->Miss(114, OpponentSide::Home)); }},
        {"GetUpdate", [] { return Outcome(BilliardClient::Instance()->GetUpdate(114)); }},
        {"Undo", [] { return Outcome(BilliardClient::Instance()->Undo(114)); }},
        {"UpdateTicker", [] { return Outcome(BilliardClient::Instance()->UpdateTicker(114, QStringLiteral("Ticker"))); }},
        {"SendMessage", [] { return Outcome(BilliardClient::Instance()->SendMessage(114, QStringLiteral("Technical note"))); }},
        {"UpdateColor", [] { return Outcome(BilliardClient::Instance()->UpdateColor(114, Colors())); }},
        {"EnableDangerMode", [] { return Outcome(BilliardClient::Instance()->EnableDangerMode(114)); }},
        {"DisableDangerMode", [] { return Outcome(BilliardClient::Instance()->DisableDangerMode(114)); }},
        {"Complete", [] { return Outcome(BilliardClient::Instance()->Complete(114)); }},
    }},
    {"DartsClient", 117, {
        {"Manage", [] { return Outcome(DartsClient::Instance()->Manage(117)); }},
        {"Serve", [] { return Outcome(DartsClient::Instance()->Serve(117, OpponentSide::Home)); }},
        {"Point", [] { return Outcome(DartsClient::Instance()->Point(117, OpponentSide::Home, 4, 1)); }},
        {"GetUpdate", [] { return Outcome(DartsClient::Instance()->GetUpdate(117)); }},
        {"Undo", [] { return Outcome(DartsClient::Instance()->Undo(117)); }},
        {"UpdateTicker", [] { return Outcome(DartsClient::Instance()->UpdateTicker(117, QStringLiteral("Ticker"))); }},
        {"SendMessage", [] { return Outcome(DartsClient::Instance()->SendMessage(117, QStringLiteral("Technical note"))); }},
        {"UpdateColor", [] { return Outcome(DartsClient::Instance()->UpdateColor(117, Colors())); }},
        {"EnableDangerMode", [] { return Outcome(DartsClient::Instance()->EnableDangerMode(117)); }},
        {"DisableDangerMode", [] { return Outcome(DartsClient::Instance()->DisableDangerMode(117)); }},
        {"Complete", [] { return Outcome(DartsClient::Instance()->Complete(117)); }},
    }},
    {"RoundsClient", 123, {
        {"Manage", [] { return Outcome(RoundsClient::Instance()->Manage(123)); }},
        {"StartGame", [] { return Outcome(RoundsClient::Instance()->StartGame(123)); }},
        {"Draw", [] { return Outcome(RoundsClient::Instance()->Draw(123)); }},
        {"Point", [] { return Outcome(RoundsClient::Instance()->Point(123, OpponentSide::Home)); }},
        {"Timeout", [] { return Outcome(RoundsClient::Instance()->Timeout(123, OpponentSide::Home)); }},
        {"Resume", [] { return Outcome(RoundsClient::Instance()->Resume(123)); }},
        {"GetUpdate", [] { return Outcome(RoundsClient::Instance()->GetUpdate(123)); }},
        {"Undo", [] { return Outcome(RoundsClient::Instance()->Undo(123)); }},
        {"UpdateTicker", [] { return Outcome(RoundsClient::Instance()->UpdateTicker(123, QStringLiteral("Ticker"))); }},
        {"SendMessage", [] { return Outcome(RoundsClient::Instance()->SendMessage(123, QStringLiteral("Technical note"))); }},
        {"UpdateColor", [] { return Outcome(RoundsClient::Instance()->UpdateColor(123, Colors())); }},
        {"EnableDangerMode", [] { return Outcome(RoundsClient::Instance()->EnableDangerMode(123)); }},
        {"DisableDangerMode", [] { return Outcome(RoundsClient::Instance()->DisableDangerMode(123)); }},
        {"Complete", [] { return Outcome(RoundsClient::Instance()->Complete(123)); }},
    }},
    };
    // Handing out a reference is fine because the list is static. The data function and the test
    // function both index this same list, which is why an index stored by one can be used by the
    // other.
    return games;
}

} // namespace

// Each test gets its own in-process server, while the HTTP client is one instance shared by all of
// them. init() therefore starts the server, points the client at it and signs in, and cleanup()
// takes both back. With QVERIFY or QCOMPARE a failed check returns from the current method, so the
// checks below also act as guards for the dereferences that follow them.
class ApiAgainstStandinTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and, for a data-driven one, before each row.
    // Every sport therefore starts from freshly seeded games, whatever the previous row did to
    // them.
    void init();
    // Called after each test function and after each data row, as the counterpart of init().
    void cleanup();
    void signIn();
    // Qt Test finds this by the _data suffix and runs it to fill the table for the function of the
    // same name. Renaming one of the two without the other would leave the test without its rows.
    void everySportCommandReachesItsRoute_data();
    void everySportCommandReachesItsRoute();
    void resources();
    void rejectedTokenRaisesUnauthorized();
    void faults();

private:
    // Owned here and replaced by each init(). Changes to teams, games and faults are made on this
    // object's server, so they go away with it and tests cannot see one another's data.
    std::unique_ptr<Standin::StandinServer> m_server;
    // Not owned. The instance outlives each server, so the address, token and timeout set on it
    // carry over to the next test unless init() or cleanup() sets them again.
    APIHttpClient *m_client = APIHttpClient::Instance();
};

// The steps build on one another: seed, running server, address, sign-in, token. If one fails, its
// check returns at once and Qt Test does not run the test function that would have followed.
void ApiAgainstStandinTest::init()
{
    // The built-in seed supplies the games whose IDs are written into SportGames(), such as 102
    // for hockey and 101 for soccer. Assigning a new server here also gives the test a set of
    // faults of its own.
    m_server = std::make_unique<Standin::StandinServer>(Standin::SeedLoader::builtIn());
    // Checked before the start, so that broken seed data is reported here and not later as a
    // puzzling failure of some request.
    QVERIFY(m_server->seedError().isEmpty());
    // A result of 0 counts as failure. The call has to come before baseUrl() is read, so that the
    // client is given the address of a server that is already running.
    QVERIFY(m_server->start() != 0);
    QVERIFY(APIHttpClient::SetServiceUrl(m_server->baseUrl()));
    // Set again for each test because faults() lowers the value to 150 ms on the shared client.
    // Without this line a test that runs after it would inherit the short limit and could fail on
    // a slow machine.
    m_client->SetTransferTimeout(std::chrono::milliseconds(30000));
    // QCoro::waitFor runs an event loop until the task has finished, so a plain test slot can use
    // a coroutine and go on with its result. The loop also lets network events be handled in the
    // meantime.
    const auto auth = QCoro::waitFor(AccountClient::Instance()->Authorize(QStringLiteral("demo"), QStringLiteral("demo")));
    // CheckBadResponse answers true for a bad result, hence the negation here and throughout. It
    // comes before the next line because that line dereferences the answer.
    QVERIFY(!ApiHelper::CheckBadResponse(auth));
    // A good envelope may still come without data, so Data is tested first; the && keeps the token
    // from being read when there is none.
    QVERIFY(auth->Data && !auth->Data->AccessToken.isEmpty());
    // From here on the requests of the test are made as the signed-in user. signIn() relies on
    // this, and rejectedTokenRaisesUnauthorized() starts by replacing it.
    m_client->SetAuthToken(auth->Data->AccessToken);
}

// Also has to cope with an init() that stopped half-way, which is why it uses nothing but the
// shared client and a pointer that may be null.
void ApiAgainstStandinTest::cleanup()
{
    // The client is kept for the next test, so the token is dropped here. It belongs to the server
    // that is about to go, and the next init() signs in to a new one.
    m_client->SetAuthToken(QString());
    // Destroys the server now and not at the next init(), so none is left running between tests.
    // On a null pointer reset() does nothing.
    m_server.reset();
}

// Covers a refused and an accepted user. The refused attempt only looks at its answer and never
// calls SetAuthToken, so the token from init() is still in place for the second half.
void ApiAgainstStandinTest::signIn()
{
    const auto wrong =
        QCoro::waitFor(AccountClient::Instance()->Authorize(QStringLiteral("demo"), QStringLiteral("not-it")));
    // A bad response can be an envelope that reports an error or no envelope at all, so this check
    // alone does not allow the answer to be dereferenced.
    QVERIFY(ApiHelper::CheckBadResponse(wrong));
    // Shows that the refusal came as an envelope, which the next line needs in order to read its
    // code.
    QVERIFY(wrong);
    // The specific code matters: it tells a refusal of the credentials apart from Any, the code
    // the tests below expect for transport failures.
    QCOMPARE(wrong->ErrorCode, ErrorType::UserNotFound);

    // Sent with the token from init(), so success also shows that the failed sign-in just before
    // did not end the existing session.
    const auto user = QCoro::waitFor(AccountClient::Instance()->GetAccountInfo());
    QVERIFY(!ApiHelper::CheckBadResponse(user));
    QVERIFY(user->Data);
    // The login has to be the one init() used, which ties the token to the right account and not
    // merely to some account.
    QCOMPARE(user->Data->Login, QStringLiteral("demo"));
    // An ID of 0 would be what an integer field left at zero looks like, so a positive value is
    // asked for as a sign that the field was really read from the answer.
    QVERIFY(user->Data->ID > 0);
}

// Makes one row for each entry of SportGames(). The rows carry the client's name, so a single
// sport can be picked on the command line and is named in the report.
void ApiAgainstStandinTest::everySportCommandReachesItsRoute_data()
{
    // The row holds the position in the list and not the entry itself, because int is a type Qt
    // Test can already store and print. The column name must match the variable in QFETCH.
    QTest::addColumn<int>("index");
    for (int i = 0; i < SportGames().size(); ++i)
        QTest::newRow(SportGames().at(i).Client) << i;
}

// Plays one client's whole command list against its game and checks three levels: each command
// must be answered by the service, each success must name the right game, and Manage and GetUpdate
// must succeed. Other commands may be refused by the rules of the game, since the subject here is
// the route and the form of the request, not the course of play.
void ApiAgainstStandinTest::everySportCommandReachesItsRoute()
{
    QFETCH(int, index);
    // A reference into the static list, so neither the entry nor its callbacks are copied for the
    // row.
    const SportGame &game = SportGames().at(index);
    // Strictly one after another: each command waits for its answer before the next is sent. The
    // state of the game thus builds up in the order of the table, and the first failed check ends
    // the row.
    for (const Command &command : game.Commands) {
        // Invoking Call is what sends the request; waitFor then blocks this loop until Outcome has
        // turned the answer into a Result.
        const Result result = QCoro::waitFor(command.Call());
        // Put together before the checks so that each of them can show it. A goal refused with
        // status Error begins "HockeyClient.Goal: Error", followed by the number of the code and
        // the error text. It is a named variable because constData() points into it and must stay
        // valid while a check reports.
        const QByteArray what = QByteArray(game.Client) + '.' + command.Name + ": " + result.Status.toUtf8() + ' '
            + QByteArray::number(static_cast<int>(result.Code)) + ' ' + result.Error.toUtf8();
        // Answered by the service itself: never a refused route, query or body (the transport's code 1).
        QVERIFY2(result.Present, what.constData());
        // Any other code passes, even with a status that is not OK: such an answer shows that the
        // request got as far as the service's own logic.
        QVERIFY2(result.Code != ErrorType::Any, what.constData());
        // The game is compared only on success, because a refusal may carry no data and would
        // leave GameID at 0. The same 0 makes a successful answer without a game fail here: for
        // the hockey entry 0 is not 102.
        if (result.Status.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0)
            QVERIFY2(result.GameID == game.GameID, what.constData());
        // These two have to succeed whatever the rules say: Manage is the takeover that the later
        // commands build on, and GetUpdate only reads. qstrcmp compares the characters, where ==
        // would compare two pointers. Unlike the check above, this one wants the exact spelling
        // "OK".
        if (qstrcmp(command.Name, "Manage") == 0 || qstrcmp(command.Name, "GetUpdate") == 0)
            QVERIFY2(result.Status == QLatin1String("OK"), what.constData());
    }
}

// Takes teams, championships, leagues, scheduled games, live games and chat through one connected
// story. IDs returned by earlier steps feed later ones, so the blocks cannot be reordered freely:
// the new team is entered into the championship, and both the league and the scheduled game hang
// on that championship.
void ApiAgainstStandinTest::resources()
{
    // Kept for later as well: the two opponents of the scheduled game are taken from this list. It
    // is read before the new team is created, so that team is not in it.
    const auto teams = QCoro::waitFor(TeamClient::Instance()->GetAll());
    QVERIFY(!ApiHelper::CheckBadResponse(teams));
    QVERIFY(teams->Data && !teams->Data->isEmpty());

    // The same request object serves for creating and for updating. Between the two calls only the
    // short name is changed.
    Request::TeamDetailsRequest team;
    team.Name = QStringLiteral("Harbour Lions");
    team.ShortName = QStringLiteral("HLI");
    team.Sport = Sport::Hockey;
    // The answer is expected to carry the stored team and not just a success mark, since the next
    // lines read its name and ID.
    const auto created = QCoro::waitFor(TeamClient::Instance()->Create(team));
    QVERIFY(!ApiHelper::CheckBadResponse(created));
    QCOMPARE(created->Data->Name, team.Name);
    // The ID is chosen by the service, so it has to be taken from the answer; the update, the
    // championship entry and the final removal all use it.
    const int teamId = created->Data->ID;
    // Shortened from "HLI" to "HL" so that the comparison after the update cannot be met by the
    // value sent when the team was created.
    team.ShortName = QStringLiteral("HL");
    const auto updated = QCoro::waitFor(TeamClient::Instance()->Update(teamId, team));
    QVERIFY(!ApiHelper::CheckBadResponse(updated));
    // Compares the value in the answer to the update, so an answer that still showed the old team
    // would fail.
    QCOMPARE(updated->Data->ShortName, QStringLiteral("HL"));

    const auto champs = QCoro::waitFor(ChampionshipClient::Instance()->GetAll());
    QVERIFY(!ApiHelper::CheckBadResponse(champs));
    // At least one championship has to exist already, because this test creates none and
    // everything down to the scheduled game needs its ID.
    QVERIFY(champs->Data && !champs->Data->isEmpty());
    const int champId = champs->Data->first().ID;
    // Fetches the same championship singly, so that the route for one item is covered next to the
    // route for the list.
    QVERIFY(!ApiHelper::CheckBadResponse(QCoro::waitFor(ChampionshipClient::Instance()->Get(champId))));
    // Enters the team created above. It is a new team, so the championship cannot have held it
    // before and the search below cannot succeed by accident.
    const auto added = QCoro::waitFor(ChampionshipClient::Instance()->AddTeam(champId, teamId));
    QVERIFY(!ApiHelper::CheckBadResponse(added));
    // The list is read anew because the answer to AddTeam was only checked for success; this shows
    // that the entry was really stored.
    const auto entered = QCoro::waitFor(ChampionshipClient::Instance()->GetTeams(champId));
    QVERIFY(!ApiHelper::CheckBadResponse(entered));
    // Looks for the ID anywhere in the list, so the test depends neither on the order of the teams
    // nor on how many others the championship has.
    QVERIFY(std::any_of(entered->Data->begin(), entered->Data->end(), [teamId](const auto &t) { return t.ID == teamId; }));
    // Takes the entry back at once, so the team is no longer listed in the championship when it is
    // deleted further down.
    QVERIFY(!ApiHelper::CheckBadResponse(QCoro::waitFor(ChampionshipClient::Instance()->RemoveTeam(champId, teamId))));

    Request::LeagueDetailsRequest league;
    // The championship is named twice, here in the body and again as an argument of CreateLeague,
    // and both use the same ID.
    league.ChampinshipId = champId;
    // Cyrillic on purpose in effect: the comparison after creation holds only if the text survives
    // the encoding in both directions. Plain ASCII would pass even where the encoding was wrong.
    league.Name = QStringLiteral("Север");
    league.NameEN = QStringLiteral("North");
    const auto newLeague = QCoro::waitFor(ChampionshipClient::Instance()->CreateLeague(champId, league));
    QVERIFY(!ApiHelper::CheckBadResponse(newLeague));
    QCOMPARE(newLeague->Data->Name, league.Name);
    // Needed for the update and the removal below, which address a league by the championship's ID
    // together with its own.
    const int leagueId = newLeague->Data->ID;
    // The whole request is sent again with one field changed, in the same way as for the team
    // above. Here only the success of the call is checked, not the new text.
    league.NameEN = QStringLiteral("North-East");
    QVERIFY(!ApiHelper::CheckBadResponse(QCoro::waitFor(ChampionshipClient::Instance()->UpdateLeague(champId, leagueId, league))));
    const auto leagues = QCoro::waitFor(ChampionshipClient::Instance()->GetLeagues(champId));
    QVERIFY(!ApiHelper::CheckBadResponse(leagues));
    // Comes after the list has been read, so GetLeagues ran while the new league still existed.
    QVERIFY(!ApiHelper::CheckBadResponse(QCoro::waitFor(ChampionshipClient::Instance()->DeleteLeague(champId, leagueId))));

    Request::ScheduleGameRequest scheduled;
    // The time is given in UTC, so the moment meant does not depend on the time zone of the
    // machine that runs the test.
    scheduled.StartAt = QDateTime(QDate(2027, 3, 1), QTime(15, 30), Qt::UTC);
    scheduled.ChampionshipID = champId;
    // Both opponents come from the list read at the start and thus existed before this test. The
    // team created above plays no part in the game, so it can be deleted later without touching
    // the schedule.
    scheduled.OpponentHomeID = teams->Data->at(0).ID;
    // The second entry is used so that the two sides differ, which makes at least two teams in the
    // seed a precondition of this step.
    scheduled.OpponentAwayID = teams->Data->at(1).ID;
    const auto planned = QCoro::waitFor(ScheduleClient::Instance()->CreateGame(scheduled));
    // On failure the service's own error text is shown. The conditional is needed because the
    // answer itself may be missing, and then there is no Error to read.
    QVERIFY2(!ApiHelper::CheckBadResponse(planned), planned ? planned->Error.toUtf8().constData() : "no envelope");
    const int plannedId = planned->Data->ID;
    // QDateTime compares moments, not their written form: 15:30 UTC and 18:30 at three hours ahead
    // count as equal. A time that was sent or read in the wrong zone would differ and fail.
    QCOMPARE(planned->Data->StartAt, scheduled.StartAt);
    QVERIFY(!ApiHelper::CheckBadResponse(QCoro::waitFor(ScheduleClient::Instance()->GetGameById(plannedId))));
    // Sends the request unchanged. The point is that the edit route accepts the ID and the body;
    // no field is expected to be different afterwards.
    QVERIFY(!ApiHelper::CheckBadResponse(QCoro::waitFor(ScheduleClient::Instance()->EditGame(plannedId, scheduled))));
    QVERIFY(!ApiHelper::CheckBadResponse(QCoro::waitFor(ScheduleClient::Instance()->GetAvailableGames(champId))));
    // The answer to a deletion carries a list of games, so the effect can be checked from it
    // directly and no further request is needed.
    const auto afterDelete = QCoro::waitFor(ScheduleClient::Instance()->DeleteGame(plannedId));
    QVERIFY(!ApiHelper::CheckBadResponse(afterDelete));
    // Guards the two iterators below. Without it a missing list would be dereferenced.
    QVERIFY(afterDelete->Data);
    // An empty list passes as well, since none_of is true when there is nothing to look at. That
    // is right here: the deleted game is then certainly not listed.
    QVERIFY(std::none_of(afterDelete->Data->begin(), afterDelete->Data->end(),
                         [plannedId](const auto &g) { return g.ID == plannedId; }));

    // The team goes last among the steps that use its ID; AddTeam and RemoveTeam had to find it
    // still there.
    QVERIFY(!ApiHelper::CheckBadResponse(QCoro::waitFor(TeamClient::Instance()->Delete(teamId))));

    // With Sport::Unknown as the argument the answer must still list at least one game. The
    // request comes before the creation below, so the new game cannot be the one that satisfies
    // the check.
    const auto live = QCoro::waitFor(GamesClient::Instance()->GetAvailable(Sport::Unknown));
    QVERIFY(!ApiHelper::CheckBadResponse(live));
    QVERIFY(live->Data && !live->Data->isEmpty());
    Request::GameRequest game;
    game.Sport = Sport::Hockey;
    game.ChampionshipName = QStringLiteral("Friendly");
    // The opponents are given as plain names and not as team IDs, unlike in the scheduled game
    // above.
    game.Opponent1 = QStringLiteral("A");
    game.Opponent2 = QStringLiteral("B");
    // Starts from the common colors and adds the period settings to this copy only; the
    // UpdateColor commands keep sending the colors alone.
    Request::GameConfigContract config = Colors();
    config.PeriodDuration = 20;
    config.PeriodsCount = 3;
    // Assigned after the fields are filled in. The request takes a copy, so a later change to
    // config would not reach it.
    game.Config = config;
    const auto newGame = QCoro::waitFor(GamesClient::Instance()->Create(game));
    // Works like the check on the scheduled game: it shows the service's reason, or a fixed text
    // when no envelope came back.
    QVERIFY2(!ApiHelper::CheckBadResponse(newGame), newGame ? newGame->Error.toUtf8().constData() : "no envelope");
    // The sport is read back from the answer, so a value that was lost or mapped to another sport
    // on the way would be noticed.
    QCOMPARE(newGame->Data->Sport, Sport::Hockey);

    const auto chat = QCoro::waitFor(ChatClient::Instance()->Update());
    QVERIFY(!ApiHelper::CheckBadResponse(chat));
    Request::Chat::SendChatMessageRequestContract message;
    // The message is expected to be accepted for this ID, so the number has to go along with the
    // chats the server knows.
    message.ChatId = 7001;
    // Text outside ASCII again, this time in a message body. Only the success of the sending is
    // checked; the text is not read back.
    message.Message = QStringLiteral("Привет");
    QVERIFY(!ApiHelper::CheckBadResponse(QCoro::waitFor(ChatClient::Instance()->SendMessage(message))));
}

// Checks that a refused token is reported in two ways: as a bad answer to the caller and as a
// signal to whoever listens. The second half repeats this with another client class to show that
// the signal belongs to the shared HTTP client and not to one kind of request.
void ApiAgainstStandinTest::rejectedTokenRaisesUnauthorized()
{
    // A counter and not a flag, so that a signal raised twice for one request would also be
    // noticed.
    int raised = 0;
    // The handle is kept for the disconnect at the end. The lambda refers to the local counter, so
    // the connection may only be in use while this method runs.
    const auto connection = connect(m_client, &APIHttpClient::Unauthorized, this, [&raised] { ++raised; });
    // Replaces the valid token from init(). Nothing has to be restored here, since cleanup()
    // clears the token and the next init() signs in again.
    m_client->SetAuthToken(QStringLiteral("not-a-token"));
    const auto user = QCoro::waitFor(AccountClient::Instance()->GetAccountInfo());
    QVERIFY(ApiHelper::CheckBadResponse(user));
    // The refusal carries the same code as the transport failures in faults(). A caller that must
    // tell them apart cannot do so by the code alone, which is where the signal comes in.
    QCOMPARE(user->ErrorCode, ErrorType::Any);
    // Read straight after the wait, so the signal has to have been raised by the time the caller
    // gets the answer, not at some later turn of the event loop.
    QCOMPARE(raised, 1);
    // The token is gone: the next request is refused the same way.
    QCoro::waitFor(TeamClient::Instance()->GetAll());
    // The total moves from 1 to 2, so the signal is raised again for a later request and is not
    // limited to the first refusal. The answer itself is ignored here.
    QCOMPARE(raised, 2);
    // The counter ends with this method while the client lives on. A connection left in place
    // would let a later signal write to a variable that no longer exists.
    disconnect(connection);
}

// Has the server misbehave in a chosen way and looks at what the client makes of it. In each case
// an envelope has to come back, so callers can treat a broken body, an HTTP error, a rule refusal
// and a timeout in the same manner. Each fault is added just before the request it is meant for.
void ApiAgainstStandinTest::faults()
{
    using Fault = Standin::FaultInjector::Fault;
    // Fills in a Fault and registers it with the running server. A status of 0 is passed by the
    // cases that are about the body, the code or the delay and not about the HTTP status. The code
    // is optional and comes last, since only the goal case gives one.
    auto add = [this](QString route, int status, Standin::FaultInjector::BodyFault body, int delayMs,
                      std::optional<int> code = std::nullopt) {
        // A new object for each call, so no setting of an earlier fault slips into the next one.
        Fault fault;
        fault.route = std::move(route);
        fault.httpStatus = status;
        fault.body = body;
        fault.delayMs = delayMs;
        fault.codeError = code;
        // The text follows the code: a call without a code gets no error text, and the goal case
        // gets "Goal after time".
        fault.errorText = code ? QStringLiteral("Goal after time") : QString();
        m_server->faults().add(fault);
    };
    using Body = Standin::FaultInjector::BodyFault;

    // The request itself is a normal one; only the body of the answer is spoiled, so this is about
    // how the client reads it.
    add(QStringLiteral("teams"), 0, Body::Malformed, 0);
    const auto malformed = QCoro::waitFor(TeamClient::Instance()->GetAll());
    // The client must build an envelope of its own here, since none could be read from the body. A
    // missing optional would fail.
    QVERIFY(malformed);
    QCOMPARE(malformed->Status, QStringLiteral("Error"));
    QCOMPARE(malformed->ErrorCode, ErrorType::Any);
    // Only asks that there is some text. The wording is left open, unlike in the two cases that
    // follow.
    QVERIFY(!malformed->Error.isEmpty());

    // Kept apart from the malformed body because the client is expected to name this case with a
    // message of its own.
    add(QStringLiteral("teams"), 0, Body::Empty, 0);
    const auto empty = QCoro::waitFor(TeamClient::Instance()->GetAll());
    QVERIFY(empty);
    QCOMPARE(empty->Status, QStringLiteral("Error"));
    // The exact text is part of what is checked, so changing the client's wording means changing
    // this line as well.
    QCOMPARE(empty->Error, QStringLiteral("Empty answer"));

    // The body is left alone and only the status is forced, so the error has to be derived from
    // the HTTP status.
    add(QStringLiteral("teams"), 503, Body::None, 0);
    const auto unavailable = QCoro::waitFor(TeamClient::Instance()->GetAll());
    QVERIFY(unavailable);
    QCOMPARE(unavailable->ErrorCode, ErrorType::Any);
    // The text is made of the word HTTP, the number and the reason phrase. For 503 that gives
    // "HTTP 503 Service Unavailable".
    QCOMPARE(unavailable->Error, QStringLiteral("HTTP 503 Service Unavailable"));

    // A refused goal reaches the game service as GoalAfterTime.
    QVERIFY(!ApiHelper::CheckBadResponse(QCoro::waitFor(HockeyClient::Instance()->Manage(102))));
    // Added after Manage has succeeded, so the takeover is not affected. The 101 at the end is the
    // error code of the fault and has nothing to do with soccer game 101; because a code is given,
    // the error text is set too.
    add(QStringLiteral("hockey/goal"), 0, Body::None, 0, 101);
    // An ordinary goal for game 102. The refusal comes from the fault alone, so the test need not
    // bring the game to a point where the rules would refuse it.
    const auto goal = QCoro::waitFor(HockeyClient::Instance()->Goal(102, OpponentSide::Home));
    int confirmations = 0;
    // Two things are expected of the helper: it returns true to say that it recognized the case,
    // and it calls the function it was given. In this test that function only counts; it sends no
    // confirmation.
    QVERIFY(ApiHelper::HandleGoalAfterTimeResponse(goal, [&confirmations] { ++confirmations; }));
    // Exactly one call: none would mean the refusal was swallowed, and two would run the follow-up
    // action twice for a single goal.
    QCOMPARE(confirmations, 1);

    // An answer that does not come in time.
    m_client->SetTransferTimeout(std::chrono::milliseconds(150));
    // The answer is held back for 2000 ms while the client waits 150 ms, so the client must give
    // up first. Under the 30000 ms from init() the same answer would arrive in time, which is why
    // the limit was lowered. The wide gap keeps the result steady on a slow machine.
    add(QStringLiteral("teams"), 0, Body::None, 2000);
    const auto late = QCoro::waitFor(TeamClient::Instance()->GetAll());
    QVERIFY(late);
    // A timeout gets the same code as the malformed body and the 503, so callers need no separate
    // branch for it.
    QCOMPARE(late->ErrorCode, ErrorType::Any);
    // As with the malformed body, some text is required but no particular wording.
    QVERIFY(!late->Error.isEmpty());
}

// Supplies main() with a QCoreApplication, which the event loop and the network classes need, but
// without a display. The moc output is included after it because the class with Q_OBJECT is
// declared in a source file and not in a header.
QTEST_GUILESS_MAIN(ApiAgainstStandinTest)
#include "test_api_against_standin.moc"
