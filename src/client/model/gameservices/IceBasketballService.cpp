#include "client/model/gameservices/IceBasketballService.h"

namespace Kelvane::Client::Model::GameServices {

IceBasketballService::IceBasketballService(Data::IceBasketballGame *game, ChatService *chat, QObject *parent)
    : TypedGameService(game, chat, parent)
{
}

IceBasketballService::~IceBasketballService() = default;

void IceBasketballService::Start()
{
    Run(API()->Start(GameID()));
}

void IceBasketballService::Pause()
{
    Run(API()->Pause(GameID()));
}

void IceBasketballService::PauseGameTimeWithoutBlock()
{
    Run(API()->PauseGameTimeWithoutBlock(GameID()));
}

void IceBasketballService::ResumeGame()
{
    Run(API()->Resume(GameID()));
}

void IceBasketballService::Timeout(OpponentSide side)
{
    RunForSide(side, "Timeout", [&] { return API()->Timeout(GameID(), side); });
}

void IceBasketballService::OnePoint(OpponentSide side)
{
    RunForSide(side, "OnePoint", [&] { return API()->Goal(GameID(), side, 1); });
}

void IceBasketballService::TwoPoint(OpponentSide side)
{
    RunForSide(side, "TwoPoint", [&] { return API()->Goal(GameID(), side, 2); });
}

void IceBasketballService::ThreePoint(OpponentSide side)
{
    RunForSide(side, "ThreePoint", [&] { return API()->Goal(GameID(), side, 3); });
}

void IceBasketballService::FourPoint(OpponentSide side)
{
    RunForSide(side, "FourPoint", [&] { return API()->Goal(GameID(), side, 4); });
}

void IceBasketballService::Foul(OpponentSide side)
{
    RunForSide(side, "Foul", [&] { return API()->Foul(GameID(), side); });
}

void IceBasketballService::AddTeamFoul(OpponentSide side)
{
    RunForSide(side, "AddTeamFoul", [&] { return API()->AddTeamFoul(GameID(), side); });
}

void IceBasketballService::BackInGame(OpponentSide side)
{
    RunForSide(side, "BackInGame", [&] { return API()->ResumeAfterFoul(GameID(), side); });
}

void IceBasketballService::OneFreeThrow(OpponentSide side)
{
    RunForSide(side, "OneFreeThrow", [&] { return API()->SetFreeThrowCount(GameID(), side, 1); });
}

void IceBasketballService::TwoFreeThrow(OpponentSide side)
{
    RunForSide(side, "TwoFreeThrow", [&] { return API()->SetFreeThrowCount(GameID(), side, 2); });
}

void IceBasketballService::ThreeFreeThrow(OpponentSide side)
{
    RunForSide(side, "ThreeFreeThrow", [&] { return API()->SetFreeThrowCount(GameID(), side, 3); });
}

void IceBasketballService::PointFreeThrow(OpponentSide side)
{
    RunForSide(side, "PointFreeThrow", [&] { return API()->FreeThrowResult(GameID(), side, 1); });
}

void IceBasketballService::MissFreeThrow(OpponentSide side)
{
    RunForSide(side, "MissFreeThrow", [&] { return API()->FreeThrowResult(GameID(), side, 0); });
}

void IceBasketballService::Possession(OpponentSide side)
{
    RunForSide(side, "Possession", [&] { return API()->Possession(GameID(), side); });
}

void IceBasketballService::Break(bool isConfirmed)
{
    if (!isConfirmed && Game() && !Game()->IsPeriodEnded()) {
        Q_EMIT PeriodBreakBeforeTimeEnds();
        return;
    }
    Run(API()->Break(GameID()));
}

void IceBasketballService::ResumeBreak()
{
    Run(API()->ResumeBreak(GameID()));
}

void IceBasketballService::StartOvertime()
{
    Run(API()->StartOvertime(GameID()));
}

void IceBasketballService::EditGameTime(int time)
{
    Run(API()->EditGameTime(GameID(), time));
}

void IceBasketballService::OnGameTimerTick()
{
    auto *game = Game();
    if (!game)
        return;
    TickUntil(game->Time(), game->IsOvertime() ? game->OvertimeDuration() : game->PeriodDuration(), [game] { game->TickGameTimer(); });
}

} // namespace Kelvane::Client::Model::GameServices
