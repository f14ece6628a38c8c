/*
 * Turns serve, point and miss presses into one client call each, carrying the game's id and the
 * side.
 */
#include "client/model/gameservices/BilliardService.h"

namespace Kelvane::Client::Model::GameServices {

BilliardService::BilliardService(Data::BilliardGame *game, ChatService *chat, QObject *parent)
    : TypedGameService(game, chat, parent)
{
}

BilliardService::~BilliardService() = default;

void BilliardService::Serve(OpponentSide side)
{
    // The request is built inside the lambda, so RunForSide decides whether it is made at all.
    RunForSide(side, "Serve", [&] { return API()->Serve(GameID(), side); });
}

void BilliardService::Point(OpponentSide side)
{
    RunForSide(side, "Point", [&] { return API()->Point(GameID(), side); });
}

void BilliardService::Miss(OpponentSide side)
{
    RunForSide(side, "Miss", [&] { return API()->Miss(GameID(), side); });
}

} // namespace Kelvane::Client::Model::GameServices
