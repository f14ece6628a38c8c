/*
 * Sends the tennis commands, runs the warm-up clock and chooses how often the game is polled.
 * Changes in the record arrive in Game_PropertyChanged, which starts or stops the timer or chooses
 * the polling speed again. A take-over makes the same polling choice before updates start.
 */
#include "client/model/gameservices/TennisService.h"

namespace Kelvane::Client::Model::GameServices {

using Api::Enums::TennisGameStatus;

TennisService::TennisService(Data::TennisGame *game, ChatService *chat, QObject *parent)
    : TypedGameService(game, chat, parent)
{
}

TennisService::~TennisService() = default;

void TennisService::StartWarmUp()
{
    Send(API()->StartWarmUp(GameID()));
}

void TennisService::StartGame()
{
    Send(API()->StartGame(GameID()));
}

void TennisService::Serve(OpponentSide side)
{
    RunForSide(side, "Serve", [&] { return API()->Serve(GameID(), side); });
}

void TennisService::Point(OpponentSide side)
{
    RunForSide(side, "Point", [&] { return API()->Point(GameID(), side); });
}

void TennisService::Ace(OpponentSide side)
{
    RunForSide(side, "Ace", [&] { return API()->Ace(GameID(), side); });
}

void TennisService::Fault(OpponentSide side)
{
    RunForSide(side, "Fault", [&] { return API()->Fault(GameID(), side); });
}

void TennisService::Timeout(OpponentSide)
{
    // No side check is made, so the timeout goes out whatever side is passed.
    Send(API()->Timeout(GameID()));
}

void TennisService::ResumeGame()
{
    Send(API()->Resume(GameID()));
}

void TennisService::HandleGameTimer()
{
    const auto *game = Game();
    // Completion overrides the other two conditions: a game still in WarmUp but complete stops the
    // timer, as does a missing record.
    if (game && (game->GameStatus() == TennisGameStatus::WarmUp || game->IsPlayTime()) && !game->IsComplete())
        StartGameTimer();
    else
        StopGameTimer();
}

void TennisService::OnGameTimerTick()
{
    auto *game = Game();
    if (!game)
        return;
    // Once WarmUpTime is 0 the tick stops the timer instead of advancing the record.
    if (game->WarmUpTime() > 0)
        game->TickGameTimer();
    else
        StopGameTimer();
}

void TennisService::OnTakenOver()
{
    // TakeOver calls this after the answer is copied and before StartUpdates, so the record
    // already holds the status read below.
    GameWithTimerService::OnTakenOver();
    FollowWaitingForNextGame();
}

void TennisService::Game_PropertyChanged(const QString &name)
{
    GameWithTimerService::Game_PropertyChanged(name);
    if (name == QLatin1String("IsWarmUp") || name == QLatin1String("IsComplete"))
        HandleGameTimer();
    else if (name == QLatin1String("IsWaitingForNextGame"))
        FollowWaitingForNextGame();
}

void TennisService::FollowWaitingForNextGame()
{
    // The comparison gives false for any other status, so leaving SubPeriodEnd also switches fast
    // polling off.
    if (const auto *game = Game())
        SetUseFastUpdate(game->GameStatus() == TennisGameStatus::SubPeriodEnd);
}

} // namespace Kelvane::Client::Model::GameServices
