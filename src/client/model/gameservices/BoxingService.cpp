/*
 * Sends boxing commands to the client and advances the round clock locally between answers. The
 * commands change nothing in the record themselves; only the clock tick writes to it here.
 */
#include "client/model/gameservices/BoxingService.h"

#include "client/model/data/GameDetail.h"

namespace Kelvane::Client::Model::GameServices {

BoxingService::BoxingService(Data::BoxingGame *game, ChatService *chat, QObject *parent)
    : TypedGameService(game, chat, parent)
{
}

BoxingService::~BoxingService() = default;

void BoxingService::Start()
{
    Send(API()->Start(GameID()));
}

void BoxingService::Pause()
{
    Send(API()->Pause(GameID()));
}

void BoxingService::ResumeGame()
{
    Send(API()->Resume(GameID()));
}

void BoxingService::Timeout(OpponentSide)
{
    Send(API()->Timeout(GameID()));
}

void BoxingService::Break(bool)
{
    Send(API()->Break(GameID()));
}

void BoxingService::ResumeBreak()
{
    Send(API()->ResumeBreake(GameID()));
}

void BoxingService::Points(OpponentSide side, int value)
{
    RunForSide(side, "Points", [&] { return API()->Points(GameID(), side, value); });
}

void BoxingService::KnockOut(OpponentSide side)
{
    RunForSide(side, "KnockOut", [&] { return API()->KnockOut(GameID(), side); });
}

void BoxingService::OnGameTimerTick()
{
    auto *game = Game();
    if (!game)
        return;
    // The limit of 3 minutes becomes 180 seconds: at 179 the lambda still moves the time on, at
    // 180 the clock stops and the time stays as it is.
    TickUntil(game->Time(), std::chrono::minutes(RoundDurationMinutes), [game] { game->setTime(Data::GameDetail::NextSecond(game->Time())); });
}

} // namespace Kelvane::Client::Model::GameServices
