/*
 * Turns table tennis commands into client requests. Game and set commands go to Send, while serve,
 * point and timeout go through RunForSide, which drops a side that is neither home nor away. The
 * calls return before the answer arrives.
 */
#include "client/model/gameservices/TableTennisService.h"

namespace Kelvane::Client::Model::GameServices {

TableTennisService::TableTennisService(Data::TableTennisGame *game, ChatService *chat, QObject *parent)
    : TypedGameService(game, chat, parent)
{
}

TableTennisService::~TableTennisService() = default;

void TableTennisService::StartGame()
{
    Send(API()->Start(GameID()));
}

void TableTennisService::StartSet()
{
    Send(API()->StartSet(GameID()));
}

void TableTennisService::CompleteSet()
{
    // The client's name for completing a set is EndSet.
    Send(API()->EndSet(GameID()));
}

void TableTennisService::Serve(OpponentSide side)
{
    RunForSide(side, "Serve", [&] { return API()->Serve(GameID(), side); });
}

void TableTennisService::Point(OpponentSide side)
{
    RunForSide(side, "Point", [&] { return API()->Point(GameID(), side); });
}

void TableTennisService::Timeout(OpponentSide side)
{
    RunForSide(side, "Timeout", [&] { return API()->Timeout(GameID(), side); });
}

void TableTennisService::Resume()
{
    Send(API()->Resume(GameID()));
}

} // namespace Kelvane::Client::Model::GameServices
