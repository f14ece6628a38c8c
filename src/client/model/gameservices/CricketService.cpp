/*
 * Maps each cricket command to one client call for this game. Commands about one side go through
 * RunForSide together with their name, while those about the whole game go straight to Send.
 * Nothing here writes to the record, so a press shows no effect until an answer has been copied.
 */
#include "client/model/gameservices/CricketService.h"

namespace Kelvane::Client::Model::GameServices {

CricketService::CricketService(Data::CricketGame *game, ChatService *chat, QObject *parent)
    : TypedGameService(game, chat, parent)
{
}

CricketService::~CricketService() = default;

void CricketService::Start()
{
    Send(API()->Start(GameID()));
}

void CricketService::Serve(OpponentSide side)
{
    RunForSide(side, "Serve", [&] { return API()->Serve(GameID(), side); });
}

void CricketService::Rethrow(OpponentSide side)
{
    RunForSide(side, "Rethrow", [&] { return API()->Rethrow(GameID(), side); });
}

void CricketService::Point(OpponentSide side, int runs)
{
    // The runs go out as given, with no range check at this point.
    RunForSide(side, "Point", [&] { return API()->Point(GameID(), side, runs); });
}

void CricketService::Wicket(OpponentSide side)
{
    RunForSide(side, "Wicket", [&] { return API()->Wicket(GameID(), side); });
}

void CricketService::Out(OpponentSide side)
{
    RunForSide(side, "Out", [&] { return API()->Out(GameID(), side); });
}

void CricketService::CompleteBall()
{
    Send(API()->CompleteBall(GameID()));
}

void CricketService::CompleteOver()
{
    Send(API()->CompleteOver(GameID()));
}

void CricketService::CompleteInning()
{
    Send(API()->CompleteInning(GameID()));
}

void CricketService::NextOver()
{
    Send(API()->NextOver(GameID()));
}

void CricketService::Timeout(OpponentSide side)
{
    // Unlike the boxing and futsal timeouts, this one sends its side.
    RunForSide(side, "Timeout", [&] { return API()->Timeout(GameID(), side); });
}

void CricketService::Resume()
{
    Send(API()->Resume(GameID()));
}

} // namespace Kelvane::Client::Model::GameServices
