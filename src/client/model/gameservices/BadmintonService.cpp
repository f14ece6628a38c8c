/*
 * Turns badminton commands into requests for the managed game. Commands for a side hand RunForSide
 * a name and a lambda, so the request is made only when that helper calls it. Resuming concerns no
 * side and is sent directly.
 */
#include "client/model/gameservices/BadmintonService.h"

namespace Kelvane::Client::Model::GameServices {

BadmintonService::BadmintonService(Data::BadmintonGame *game, ChatService *chat, QObject *parent)
    : TypedGameService(game, chat, parent)
{
}

BadmintonService::~BadmintonService() = default;

void BadmintonService::Serve(OpponentSide side)
{
    RunForSide(side, "Serve", [&] { return API()->Serve(GameID(), side); });
}

void BadmintonService::Point(OpponentSide side)
{
    RunForSide(side, "Point", [&] { return API()->Point(GameID(), side); });
}

void BadmintonService::Timeout(OpponentSide side)
{
    RunForSide(side, "Timeout", [&] { return API()->Timeout(GameID(), side); });
}

void BadmintonService::ResumeGame()
{
    Send(API()->Resume(GameID()));
}

} // namespace Kelvane::Client::Model::GameServices
