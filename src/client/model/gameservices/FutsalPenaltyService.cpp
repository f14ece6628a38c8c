/*
 * Runs a penalty series by sending each command to the penalty client. Start, pause, resume and
 * timeout concern the whole game, while the first shot, a goal and a miss go through RunForSide
 * with their side.
 */
#include "client/model/gameservices/FutsalPenaltyService.h"

namespace Kelvane::Client::Model::GameServices {

FutsalPenaltyService::FutsalPenaltyService(Data::FutsalGame *game, ChatService *chat, QObject *parent)
    : TypedGameService(game, chat, parent)
{
}

FutsalPenaltyService::~FutsalPenaltyService() = default;

void FutsalPenaltyService::Start()
{
    Send(API()->Start(GameID()));
}

void FutsalPenaltyService::Pause()
{
    Send(API()->Pause(GameID()));
}

void FutsalPenaltyService::ResumeGame()
{
    Send(API()->Resume(GameID()));
}

void FutsalPenaltyService::Timeout(OpponentSide)
{
    // The override's signature brings a side, but the client call takes only the game's id.
    Send(API()->Timeout(GameID()));
}

void FutsalPenaltyService::FirstShoot(OpponentSide side)
{
    RunForSide(side, "FirstShoot", [&] { return API()->FirstPenalty(GameID(), side); });
}

void FutsalPenaltyService::GoalPenalty(OpponentSide side)
{
    RunForSide(side, "GoalPenalty", [&] { return API()->GoalPenalty(GameID(), side); });
}

void FutsalPenaltyService::MissPenalty(OpponentSide side)
{
    RunForSide(side, "MissPenalty", [&] { return API()->MissPenalty(GameID(), side); });
}

} // namespace Kelvane::Client::Model::GameServices
