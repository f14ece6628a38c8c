#include "client/model/gameservices/FutsalService.h"

namespace Kelvane::Client::Model::GameServices {

FutsalService::FutsalService(Data::FutsalGame *game, ChatService *chat, QObject *parent)
    : SoccerLikeService(game, chat, parent)
{
}

FutsalService::~FutsalService() = default;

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

void FutsalService::OnGoalAfterTime(OpponentSide side)
{
    Q_EMIT GoalAfterTime(side);
}

} // namespace Kelvane::Client::Model::GameServices
