/*
 * Turns the actions of a volleyball game into API requests, each addressed by GameID(). A side's
 * actions go through RunForSide with a name and a callable, while Start and ResumeGame hand their
 * request straight to Send.
 */
#include "client/model/gameservices/VolleyballService.h"

namespace Kelvane::Client::Model::GameServices {

VolleyballService::VolleyballService(Data::VolleyballGame *game, ChatService *chat, QObject *parent)
    : TypedGameService(game, chat, parent)
{
}

VolleyballService::~VolleyballService() = default;

void VolleyballService::Start()
{
    Send(API()->Start(GameID()));
}

void VolleyballService::Serve(OpponentSide side)
{
    // The lambda captures `side` by reference, so it must not outlive this call.
    RunForSide(side, "Serve", [&] { return API()->Serve(GameID(), side); });
}

void VolleyballService::Point(OpponentSide side)
{
    RunForSide(side, "Point", [&] { return API()->Point(GameID(), side); });
}

void VolleyballService::Timeout(OpponentSide side)
{
    RunForSide(side, "Timeout", [&] { return API()->Timeout(GameID(), side); });
}

void VolleyballService::ResumeGame()
{
    Send(API()->Resume(GameID()));
}

} // namespace Kelvane::Client::Model::GameServices
