/*
 * Adds soccer's period, overtime and shoot-out commands to the shared ones and raises the two
 * signals that the template base cannot declare.
 */
#include "client/model/gameservices/SoccerService.h"

namespace Kelvane::Client::Model::GameServices {

SoccerService::SoccerService(Data::SoccerGame *game, ChatService *chat, QObject *parent)
    : SoccerLikeService(game, chat, parent)
{
}

SoccerService::~SoccerService() = default;

void SoccerService::ResumeGame()
{
    Send(API()->Resume(GameID()));
}

void SoccerService::StartPeriod()
{
    Send(API()->StartPeriod(GameID()));
}

void SoccerService::CompletePeriod(bool isConfirmed)
{
    // An unconfirmed request before the period has ended only asks; CompletePeriod(true) skips
    // this test and sends.
    if (!isConfirmed && Game() && !Game()->IsPeriodEnded()) {
        Q_EMIT PeriodBreakBeforeTimeEnds();
        return;
    }
    Send(API()->CompletePeriod(GameID()));
}

void SoccerService::StartOvertime()
{
    Send(API()->StartOvertime(GameID()));
}

void SoccerService::SrartBullits()
{
    Send(API()->StartBullits(GameID()));
}

void SoccerService::OnGoalAfterTime(OpponentSide side)
{
    // The side travels with the signal so that the receiver can pass it to ConfirmGoal.
    Q_EMIT GoalAfterTime(side);
}

} // namespace Kelvane::Client::Model::GameServices
