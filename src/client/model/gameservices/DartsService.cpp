/*
 * Sends darts serves and throws for one side; a miss has no client call of its own here and
 * travels as a throw.
 */
#include "client/model/gameservices/DartsService.h"

namespace Kelvane::Client::Model::GameServices {

DartsService::DartsService(Data::DartsGame *game, ChatService *chat, QObject *parent)
    : TypedGameService(game, chat, parent)
{
}

DartsService::~DartsService() = default;

void DartsService::Serve(OpponentSide side)
{
    RunForSide(side, "Serve", [&] { return API()->Serve(GameID(), side); });
}

void DartsService::Point(OpponentSide side, int points, int multiplier)
{
    RunForSide(side, "Point", [&] { return API()->Point(GameID(), side, points, multiplier); });
}

void DartsService::Miss(OpponentSide side)
{
    // Uses the client's Point but passes its own name, so RunForSide can tell them apart.
    RunForSide(side, "Miss", [&] { return API()->Point(GameID(), side, 0, 1); });
}

} // namespace Kelvane::Client::Model::GameServices
