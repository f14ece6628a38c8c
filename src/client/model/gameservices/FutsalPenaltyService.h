#pragma once

#include "api/http/client/FutsalPenaltyClient.h"
#include "client/model/data/FutsalGame.h"
#include "client/model/gameservices/GameService.h"
#include "client/model/gameservices/ITimeGame.h"
#include "client/model/gameservices/ITimeoutGame.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed penalty series (hockey, basketball or futsal shoot-out) on the "penalty_ms" route; no clock.
class FutsalPenaltyService
    : public TypedGameService<Data::FutsalGame, Api::Http::Client::FutsalPenaltyClient, GameService>,
      public ITimeGame,
      public ITimeoutGame
{
    Q_OBJECT

public:
    explicit FutsalPenaltyService(Data::FutsalGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~FutsalPenaltyService() override;

    void Start() override;
    void Pause() override;
    void ResumeGame() override;
    // The side is not sent.
    void Timeout(OpponentSide side) override;
    void FirstShoot(OpponentSide side);
    void GoalPenalty(OpponentSide side);
    void MissPenalty(OpponentSide side);
};

} // namespace Kelvane::Client::Model::GameServices
