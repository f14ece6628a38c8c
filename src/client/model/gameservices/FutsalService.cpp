/*
 * Adds breaks, overtime and bullits to the soccer-like service, and raises signals where the
 * operator has to decide first.
 */
#include "client/model/gameservices/FutsalService.h"

namespace Kelvane::Client::Model::GameServices {

FutsalService::FutsalService(Data::FutsalGame *game, ChatService *chat, QObject *parent)
    : SoccerLikeService(game, chat, parent)
{
}

FutsalService::~FutsalService() = default;

void FutsalService::PauseGameTimeWithoutBlock()
{
    Send(API()->PauseGameTimeWithoutBlock(GameID()));
}

void FutsalService::ResumeGame()
{
    Send(API()->Resume(GameID()));
}

void FutsalService::Timeout(OpponentSide)
{
    Send(API()->Timeout(GameID()));
}

void FutsalService::Break(bool isConfirmed)
{
    // With isConfirmed false and the period still running, only the signal goes out; a second call
    // with true sends the break. Without a game record there is nothing to compare, so the break
    // is sent unasked.
    if (!isConfirmed && Game() && !Game()->IsPeriodEnded()) {
        Q_EMIT PeriodBreakBeforeTimeEnds();
        return;
    }
    Send(API()->Break(GameID()));
}

void FutsalService::ResumeBreak()
{
    Send(API()->ResumeBreak(GameID()));
}

void FutsalService::StartOvertime()
{
    Send(API()->BeginOvertime(GameID()));
}

void FutsalService::SrartBullits()
{
    Send(API()->BeginBullits(GameID()));
}

void FutsalService::OnGoalAfterTime(OpponentSide side)
{
    Q_EMIT GoalAfterTime(side);
}

} // namespace Kelvane::Client::Model::GameServices
