#include "client/model/gameservices/FutsalService.h"

namespace Kelvane::Client::Model::GameServices {

FutsalService::FutsalService(Data::FutsalGame *game, ChatService *chat, QObject *parent)
    : TypedGameService(game, chat, parent)
{
}

FutsalService::~FutsalService() = default;

void FutsalService::Start()
{
    Run(API()->Start(GameID()));
}

void FutsalService::Pause()
{
    Run(API()->Pause(GameID()));
}

void FutsalService::PauseGameTimeWithoutBlock()
{
    Run(API()->PauseGameTimeWithoutBlock(GameID()));
}

void FutsalService::ResumeGame()
{
    Run(API()->Resume(GameID()));
}

void FutsalService::Timeout(OpponentSide)
{
    Run(API()->Timeout(GameID()));
}

void FutsalService::Break(bool isConfirmed)
{
    if (!isConfirmed && Game() && !Game()->IsPeriodEnded()) {
        Q_EMIT PeriodBreakBeforeTimeEnds();
        return;
    }
    Run(API()->Break(GameID()));
}

void FutsalService::ResumeBreak()
{
    Run(API()->ResumeBreak(GameID()));
}

void FutsalService::StartOvertime()
{
    Run(API()->BeginOvertime(GameID()));
}

void FutsalService::SrartBullits()
{
    Run(API()->BeginBullits(GameID()));
}

void FutsalService::Goal(OpponentSide side)
{
    RunGoal(side, "Goal", [&] { return API()->Goal(GameID(), side); });
}

void FutsalService::ConfirmGoal(OpponentSide side)
{
    RunGoal(side, "ConfirmGoal", [&] { return API()->ConfirmGoal(GameID(), side); });
}

void FutsalService::Penalty(OpponentSide side)
{
    RunForSide(side, "Penalty", [&] { return API()->Penalty(GameID(), side); });
}

void FutsalService::YellowCard(OpponentSide side)
{
    RunForSide(side, "YellowCard", [&] { return API()->YellowCard(GameID(), side); });
}

void FutsalService::RedCard(OpponentSide side)
{
    RunForSide(side, "RedCard", [&] { return API()->RedCard(GameID(), side); });
}

void FutsalService::CornerKick(OpponentSide side)
{
    RunForSide(side, "CornerKick", [&] { return API()->CornerKick(GameID(), side); });
}

void FutsalService::Shot(OpponentSide side)
{
    RunForSide(side, "Shot", [&] { return API()->Shot(GameID(), side); });
}

void FutsalService::ShotOnTarget(OpponentSide side)
{
    RunForSide(side, "ShotOnTarget", [&] { return API()->ShotOnTarget(GameID(), side); });
}

void FutsalService::Out(OpponentSide side)
{
    RunForSide(side, "Out", [&] { return API()->Out(GameID(), side); });
}

void FutsalService::Foul(OpponentSide side)
{
    RunForSide(side, "Foul", [&] { return API()->Foul(GameID(), side); });
}

void FutsalService::Possession(OpponentSide side)
{
    RunForSide(side, "Possession", [&] { return API()->Possession(GameID(), side); });
}

void FutsalService::RemovePlayer(OpponentSide side, qint32 minutes)
{
    RunForSide(side, "RemovePlayer", [&] { return API()->RemovePlayer(GameID(), side, minutes * 60); });
}

void FutsalService::GoalBullit(OpponentSide side)
{
    RunForSide(side, "GoalBullit", [&] { return API()->GoalBullit(GameID(), side); });
}

void FutsalService::MissBullit(OpponentSide side)
{
    RunForSide(side, "MissBullit", [&] { return API()->MissBullit(GameID(), side); });
}

void FutsalService::EditGameTime(int time)
{
    Run(API()->EditGameTime(GameID(), time));
}

QCoro::Task<> FutsalService::StartVAR()
{
    co_await Run(API()->StartVAR(GameID()));
}

QCoro::Task<> FutsalService::StopVAR()
{
    co_await Run(API()->StopVAR(GameID()));
}

QCoro::Task<> FutsalService::EnableDangerMode()
{
    co_await Run(API()->EnableDangerMode(GameID()));
}

QCoro::Task<> FutsalService::DisableDangerMode()
{
    co_await Run(API()->DisableDangerMode(GameID()));
}

void FutsalService::OnGoalAfterTime(OpponentSide side)
{
    Q_EMIT GoalAfterTime(side);
}

void FutsalService::OnGameTimerTick()
{
    auto *game = Game();
    if (!game)
        return;
    TickUntil(game->Time(), game->PeriodType() == Api::Enums::PeriodType::Overtime ? game->OvertimeDuration() : game->PeriodDuration(), [game] { game->TickGameTimer(); });
}

} // namespace Kelvane::Client::Model::GameServices
