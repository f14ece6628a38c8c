#include "client/model/gameservices/BoxingService.h"

namespace Kelvane::Client::Model::GameServices {

BoxingService::BoxingService(Data::BoxingGame *game, ChatService *chat, QObject *parent)
    : TypedGameService(game, chat, parent)
{
}

BoxingService::~BoxingService() = default;

void BoxingService::Start()
{
    Run(API()->Start(GameID()));
}

void BoxingService::Pause()
{
    Run(API()->Pause(GameID()));
}

void BoxingService::ResumeGame()
{
    Run(API()->Resume(GameID()));
}

void BoxingService::Timeout(OpponentSide)
{
    Run(API()->Timeout(GameID()));
}

void BoxingService::Break(bool)
{
    Run(API()->Break(GameID()));
}

void BoxingService::ResumeBreak()
{
    Run(API()->ResumeBreake(GameID()));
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
    TickUntil(game->Time(), std::chrono::minutes(RoundDurationMinutes), [game] { game->setTime(game->Time() + 1); });
}

} // namespace Kelvane::Client::Model::GameServices
