#include "client/model/gameservices/BasketballService.h"

namespace Kelvane::Client::Model::GameServices {

BasketballService::BasketballService(Data::BasketballGame *game, ChatService *chat, QObject *parent)
    : TypedGameService(game, chat, parent)
{
}

BasketballService::~BasketballService() = default;

void BasketballService::Start()
{
    Run(API()->Start(GameID()));
}

void BasketballService::Pause()
{
    Run(API()->Pause(GameID()));
}

void BasketballService::PauseGameTimeWithoutBlock()
{
    Run(API()->PauseGameTimeWithoutBlock(GameID()));
}

void BasketballService::ResumeGame()
{
    Run(API()->Resume(GameID()));
}

void BasketballService::Timeout(OpponentSide side)
{
    RunForSide(side, "Timeout", [&] { return API()->Timeout(GameID(), side); });
}

void BasketballService::OnePoint(OpponentSide side)
{
    RunForSide(side, "OnePoint", [&] { return API()->Goal(GameID(), side, 1); });
}

void BasketballService::TwoPoint(OpponentSide side)
{
    RunForSide(side, "TwoPoint", [&] { return API()->Goal(GameID(), side, 2); });
}

void BasketballService::ThreePoint(OpponentSide side)
{
    RunForSide(side, "ThreePoint", [&] { return API()->Goal(GameID(), side, 3); });
}

void BasketballService::Foul(OpponentSide side)
{
    RunForSide(side, "Foul", [&] { return API()->Foul(GameID(), side); });
}

void BasketballService::AddTeamFoul(OpponentSide side)
{
    RunForSide(side, "AddTeamFoul", [&] { return API()->AddTeamFoul(GameID(), side); });
}

void BasketballService::BackInGame(OpponentSide side)
{
    RunForSide(side, "BackInGame", [&] { return API()->ResumeAfterFoul(GameID(), side); });
}

void BasketballService::OneFreeThrow(OpponentSide side)
{
    RunForSide(side, "OneFreeThrow", [&] { return API()->SetFreeThrowCount(GameID(), side, 1); });
}

void BasketballService::TwoFreeThrow(OpponentSide side)
{
    RunForSide(side, "TwoFreeThrow", [&] { return API()->SetFreeThrowCount(GameID(), side, 2); });
}

void BasketballService::ThreeFreeThrow(OpponentSide side)
{
    RunForSide(side, "ThreeFreeThrow", [&] { return API()->SetFreeThrowCount(GameID(), side, 3); });
}

void BasketballService::PointFreeThrow(OpponentSide side)
{
    RunForSide(side, "PointFreeThrow", [&] { return API()->FreeThrowResult(GameID(), side, 1); });
}

void BasketballService::MissFreeThrow(OpponentSide side)
{
    RunForSide(side, "MissFreeThrow", [&] { return API()->FreeThrowResult(GameID(), side, 0); });
}

void BasketballService::RemovePlayer(OpponentSide side)
{
    RunForSide(side, "RemovePlayer", [&] { return API()->RemovePlayer(GameID(), side); });
}

void BasketballService::Possession(OpponentSide side)
{
    RunForSide(side, "Possession", [&] { return API()->Possession(GameID(), side); });
}

void BasketballService::Break(bool isConfirmed)
{
    if (!isConfirmed && Game() && !Game()->IsPeriodEnded()) {
        Q_EMIT PeriodBreakBeforeTimeEnds();
        return;
    }
    Run(API()->Break(GameID()));
}

void BasketballService::ResumeBreak()
{
    Run(API()->ResumeBreak(GameID()));
}

void BasketballService::StartOvertime()
{
    Run(API()->StartOvertime(GameID()));
}

void BasketballService::EditGameTime(int time)
{
    Run(API()->EditGameTime(GameID(), time));
}

void BasketballService::OnGameTimerTick()
{
    auto *game = Game();
    if (!game)
        return;
    TickUntil(game->Time(), game->IsOvertime() ? game->OvertimeDuration() : game->PeriodDuration(), [game] { game->TickGameTimer(); });
}

} // namespace Kelvane::Client::Model::GameServices
