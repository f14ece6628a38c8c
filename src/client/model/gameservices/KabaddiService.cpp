/*
 * Turns the operator's kabaddi commands into client requests and advances the game clock. Point,
 * raid and player commands go through RunForSide, while the commands for the whole game hand their
 * request straight to Send. Both paths return before the answer arrives, and Run then copies a
 * good answer into the record.
 */
#include "client/model/gameservices/KabaddiService.h"

namespace Kelvane::Client::Model::GameServices {

KabaddiService::KabaddiService(Data::KabaddiGame *game, ChatService *chat, QObject *parent)
    : TypedGameService(game, chat, parent)
{
}

KabaddiService::~KabaddiService() = default;

void KabaddiService::Attack(OpponentSide side)
{
    // RunForSide calls the lambda before it returns, so the captured side still exists when the
    // request is made.
    RunForSide(side, "Attack", [&] { return API()->Attack(GameID(), side); });
}

void KabaddiService::StopAttack(OpponentSide side)
{
    RunForSide(side, "StopAttack", [&] { return API()->StopAttack(GameID(), side); });
}

void KabaddiService::OnePoint(OpponentSide side)
{
    RunForSide(side, "OnePoint", [&] { return API()->OnePoint(GameID(), side); });
}

void KabaddiService::TwoPoint(OpponentSide side)
{
    RunForSide(side, "TwoPoint", [&] { return API()->TwoPoint(GameID(), side); });
}

void KabaddiService::RemovePlayer(OpponentSide side)
{
    RunForSide(side, "RemovePlayer", [&] { return API()->RemovePlayer(GameID(), side); });
}

void KabaddiService::RemoveAndRestorePlayer(OpponentSide side)
{
    RunForSide(side, "RemoveAndRestorePlayer", [&] { return API()->RemoveAndRestorePlayer(GameID(), side); });
}

void KabaddiService::RestorePlayer(OpponentSide side)
{
    RunForSide(side, "RestorePlayer", [&] { return API()->RestorePlayer(GameID(), side); });
}

void KabaddiService::RestoreAllPlayers(OpponentSide side)
{
    RunForSide(side, "RestoreAllPlayers", [&] { return API()->RestoreAllPlayers(GameID(), side); });
}

void KabaddiService::Start()
{
    Send(API()->Start(GameID()));
}

void KabaddiService::Pause()
{
    Send(API()->Pause(GameID()));
}

void KabaddiService::PauseGameTimeWithoutBlock()
{
    Send(API()->PauseGameTimeWithoutBlock(GameID()));
}

void KabaddiService::ResumeGame()
{
    Send(API()->Resume(GameID()));
}

void KabaddiService::Timeout(OpponentSide)
{
    // No side check is made here, so the timeout goes out whatever side the caller passes.
    Send(API()->Timeout(GameID()));
}

void KabaddiService::Break(bool isConfirmed)
{
    // An unconfirmed break before the period has ended only raises the signal. With no record
    // there is no clock to check, and the request goes out at once.
    if (!isConfirmed && Game() && !Game()->IsPeriodEnded()) {
        Q_EMIT PeriodBreakBeforeTimeEnds();
        return;
    }
    Send(API()->Break(GameID()));
}

void KabaddiService::ResumeBreak()
{
    Send(API()->ResumeBreak(GameID()));
}

void KabaddiService::OnGameTimerTick()
{
    auto *game = Game();
    if (!game)
        return;
    // TickUntil gets the current time, the period length as its limit and the step that advances
    // the record.
    TickUntil(game->Time(), game->PeriodDuration(), [game] { game->TickGameTimer(); });
}

} // namespace Kelvane::Client::Model::GameServices
