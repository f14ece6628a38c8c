#pragma once

#include "api/http/client/TennisClient.h"
#include "client/model/data/TennisGame.h"
#include "client/model/gameservices/GameWithTimerService.h"
#include "client/model/gameservices/ITimeoutGame.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed tennis, tie-break or touch tennis game on the "tennis" route. Its clock counts the
// warm-up down, and it polls every second while the game waits for its next game.
class TennisService
    : public TypedGameService<Data::TennisGame, Api::Http::Client::TennisClient, GameWithTimerService>,
      public ITimeoutGame
{
    Q_OBJECT

public:
    explicit TennisService(Data::TennisGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~TennisService() override;

    void StartWarmUp();
    void StartGame();
    void Serve(OpponentSide side);
    void Point(OpponentSide side);
    void Ace(OpponentSide side);
    void Fault(OpponentSide side);
    // The side is not sent.
    void Timeout(OpponentSide side) override;
    void ResumeGame() override;

    // Runs during the warm-up or while play time is on, never in a complete game.
    void HandleGameTimer() override;
    void OnGameTimerTick() override;

protected:
    // Also decides the poll interval from the taken-over state at once.
    void OnTakenOver() override;
    void Game_PropertyChanged(const QString &name) override;

private:
    void FollowWaitingForNextGame();
};

} // namespace Kelvane::Client::Model::GameServices
