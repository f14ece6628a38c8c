/*
 * Sends hockey commands and advances the period clock locally between answers. Whole-game commands
 * use Send, most side commands use RunForSide, and goals use RunGoal. The after-time hook becomes
 * a signal, and ConfirmGoal sends the goal through a client call of its own.
 */
#include "client/model/gameservices/HockeyService.h"

namespace Kelvane::Client::Model::GameServices {

HockeyService::HockeyService(Data::HockeyGame *game, ChatService *chat, QObject *parent)
    : TypedGameService(game, chat, parent)
{
}

HockeyService::~HockeyService() = default;

void HockeyService::Start()
{
    Send(API()->Start(GameID()));
}

void HockeyService::Pause()
{
    Send(API()->Pause(GameID()));
}

void HockeyService::PauseGameTimeWithoutBlock()
{
    Send(API()->PauseGameTimeWithoutBlock(GameID()));
}

void HockeyService::ResumeGame()
{
    Send(API()->Resume(GameID()));
}

void HockeyService::Timeout(OpponentSide)
{
    Send(API()->Timeout(GameID()));
}

void HockeyService::Break(bool isConfirmed)
{
    // Only an unconfirmed break in a running period is held back; a missing record lets the break
    // through.
    if (!isConfirmed && Game() && !Game()->IsPeriodEnded()) {
        Q_EMIT PeriodBreakBeforeTimeEnds();
        return;
    }
    Send(API()->Break(GameID()));
}

void HockeyService::ResumeBreak()
{
    Send(API()->ResumeBreak(GameID()));
}

void HockeyService::StartOvertime()
{
    Send(API()->BeginOvertime(GameID()));
}

void HockeyService::StartBullits()
{
    Send(API()->BeginBullits(GameID()));
}

void HockeyService::Goal(OpponentSide side)
{
    RunGoal(side, "Goal", [&] { return API()->Goal(GameID(), side); });
}

void HockeyService::ConfirmGoal(OpponentSide side)
{
    RunGoal(side, "ConfirmGoal", [&] { return API()->ConfirmGoal(GameID(), side); });
}

void HockeyService::Foul(OpponentSide side)
{
    RunForSide(side, "Foul", [&] { return API()->Foul(GameID(), side); });
}

void HockeyService::Possession(OpponentSide side)
{
    RunForSide(side, "Possession", [&] { return API()->Possession(GameID(), side); });
}

void HockeyService::RemovePlayer(OpponentSide side, qint32)
{
    // The second argument is dropped: the client gets only the game and the side.
    RunForSide(side, "RemovePlayer", [&] { return API()->RemovePlayer(GameID(), side); });
}

void HockeyService::GoalBullit(OpponentSide side)
{
    RunForSide(side, "GoalBullit", [&] { return API()->GoalBullit(GameID(), side); });
}

void HockeyService::MissBullit(OpponentSide side)
{
    RunForSide(side, "MissBullit", [&] { return API()->MissBullit(GameID(), side); });
}

void HockeyService::EditGameTime(int time)
{
    // Captures by value, unlike the side commands, so the lambda stays valid even if it runs after
    // this method has returned.
    SendOnce(OnceCommand::TimeChange, [this, time] { return API()->EditGameTime(GameID(), time); });
}

QCoro::Task<> HockeyService::StartVAR()
{
    // Returns a task, so the caller can wait for the request to finish before its next step.
    co_await Run(API()->StartVAR(GameID()));
}

QCoro::Task<> HockeyService::StopVAR()
{
    co_await Run(API()->StopVAR(GameID()));
}

void HockeyService::OnGameTimerTick()
{
    auto *game = Game();
    if (!game)
        return;
    // Overtime has its own length; other period types share PeriodDuration. With a period of 20
    // minutes the limit is 1200 seconds: a time of 1199 still ticks, 1200 stops the clock.
    const auto limit = game->PeriodType() == Api::Enums::PeriodType::Overtime ? game->OvertimeDuration()
                                                                             : game->PeriodDuration();
    TickUntil(game->Time(), limit, [game] { game->TickGameTimer(); });
}

void HockeyService::OnGoalAfterTime(OpponentSide side)
{
    Q_EMIT GoalAfterTime(side);
}

} // namespace Kelvane::Client::Model::GameServices
