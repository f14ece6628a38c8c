#include "client/model/gameservices/SoccerService.h"

namespace Kelvane::Client::Model::GameServices {

SoccerService::SoccerService(Data::SoccerGame *game, ChatService *chat, QObject *parent)
    : TypedGameService(game, chat, parent)
{
}

SoccerService::~SoccerService() = default;

void SoccerService::Start()
{
    Run(API()->Start(GameID()));
}

void SoccerService::Pause()
{
    Run(API()->Pause(GameID()));
}

void SoccerService::ResumeGame()
{
    Run(API()->Resume(GameID()));
}

void SoccerService::StartPeriod()
{
    Run(API()->StartPeriod(GameID()));
}

void SoccerService::CompletePeriod(bool isConfirmed)
{
    if (!isConfirmed && Game() && !Game()->IsPeriodEnded()) {
        Q_EMIT PeriodBreakBeforeTimeEnds();
        return;
    }
    Run(API()->CompletePeriod(GameID()));
}

void SoccerService::StartOvertime()
{
    Run(API()->StartOvertime(GameID()));
}

void SoccerService::SrartBullits()
{
    Run(API()->StartBullits(GameID()));
}

void SoccerService::Goal(OpponentSide side)
{
    RunGoal(side, "Goal", [&] { return API()->Goal(GameID(), side); });
}

void SoccerService::ConfirmGoal(OpponentSide side)
{
    RunGoal(side, "ConfirmGoal", [&] { return API()->ConfirmGoal(GameID(), side); });
}

void SoccerService::Penalty(OpponentSide side)
{
    RunForSide(side, "Penalty", [&] { return API()->Penalty(GameID(), side); });
}

void SoccerService::YellowCard(OpponentSide side)
{
    RunForSide(side, "YellowCard", [&] { return API()->YellowCard(GameID(), side); });
}

void SoccerService::RedCard(OpponentSide side)
{
    RunForSide(side, "RedCard", [&] { return API()->RedCard(GameID(), side); });
}

void SoccerService::CornerKick(OpponentSide side)
{
    RunForSide(side, "CornerKick", [&] { return API()->CornerKick(GameID(), side); });
}

void SoccerService::Shot(OpponentSide side)
{
    RunForSide(side, "Shot", [&] { return API()->Shot(GameID(), side); });
}

void SoccerService::ShotOnTarget(OpponentSide side)
{
    RunForSide(side, "ShotOnTarget", [&] { return API()->ShotOnTarget(GameID(), side); });
}

void SoccerService::Out(OpponentSide side)
{
    RunForSide(side, "Out", [&] { return API()->Out(GameID(), side); });
}

void SoccerService::Foul(OpponentSide side)
{
    RunForSide(side, "Foul", [&] { return API()->Foul(GameID(), side); });
}

void SoccerService::Possession(OpponentSide side)
{
    RunForSide(side, "Possession", [&] { return API()->Possession(GameID(), side); });
}

void SoccerService::RemovePlayer(OpponentSide side, qint32 minutes)
{
    RunForSide(side, "RemovePlayer", [&] { return API()->RemovePlayer(GameID(), side, minutes * 60); });
}

void SoccerService::GoalBullit(OpponentSide side)
{
    RunForSide(side, "GoalBullit", [&] { return API()->GoalBullit(GameID(), side); });
}

void SoccerService::MissBullit(OpponentSide side)
{
    RunForSide(side, "MissBullit", [&] { return API()->MissBullit(GameID(), side); });
}

void SoccerService::EditGameTime(int time)
{
    Run(API()->EditGameTime(GameID(), time));
}

QCoro::Task<> SoccerService::StartVAR()
{
    co_await Run(API()->StartVAR(GameID()));
}

QCoro::Task<> SoccerService::StopVAR()
{
    co_await Run(API()->StopVAR(GameID()));
}

QCoro::Task<> SoccerService::EnableDangerMode()
{
    co_await Run(API()->EnableDangerMode(GameID()));
}

QCoro::Task<> SoccerService::DisableDangerMode()
{
    co_await Run(API()->DisableDangerMode(GameID()));
}

void SoccerService::OnGoalAfterTime(OpponentSide side)
{
    Q_EMIT GoalAfterTime(side);
}

void SoccerService::OnGameTimerTick()
{
    auto *game = Game();
    if (!game)
        return;
    TickUntil(game->Time(), game->PeriodType() == Api::Enums::PeriodType::Overtime ? game->OvertimeDuration() : game->PeriodDuration(), [game] { game->TickGameTimer(); });
}

} // namespace Kelvane::Client::Model::GameServices
