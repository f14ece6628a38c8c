/*
 * Turns the commands of a game in rounds into client requests. Point and Timeout pass through
 * RunForSide, so a side that is neither home nor away sends nothing; start, draw and resume
 * concern the whole game and go straight to Send.
 */
#include "client/model/gameservices/RoundsService.h"

namespace Kelvane::Client::Model::GameServices {

RoundsService::RoundsService(Data::RoundsGame *game, ChatService *chat, QObject *parent)
    : TypedGameService(game, chat, parent)
{
}

RoundsService::~RoundsService() = default;

void RoundsService::StartGame()
{
    Send(API()->StartGame(GameID()));
}

void RoundsService::Point(OpponentSide side)
{
    RunForSide(side, "Point", [&] { return API()->Point(GameID(), side); });
}

void RoundsService::Draw()
{
    Send(API()->Draw(GameID()));
}

void RoundsService::Timeout(OpponentSide side)
{
    RunForSide(side, "Timeout", [&] { return API()->Timeout(GameID(), side); });
}

void RoundsService::ResumeGame()
{
    Send(API()->Resume(GameID()));
}

} // namespace Kelvane::Client::Model::GameServices
