#pragma once

#include "api/http/client/BoxingClient.h"
#include "client/model/data/BoxingGame.h"
#include "client/model/gameservices/GameWithTimerService.h"
#include "client/model/gameservices/IBreakGame.h"
#include "client/model/gameservices/ITimeGame.h"
#include "client/model/gameservices/ITimeoutGame.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed boxing bout on the "boxing" route; its clock runs a round of a fixed three minutes.
class BoxingService
    : public TypedGameService<Data::BoxingGame, Api::Http::Client::BoxingClient, GameWithTimerService>,
      public ITimeoutGame,
      public IBreakGame,
      public ITimeGame
{
    Q_OBJECT

public:
    explicit BoxingService(Data::BoxingGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~BoxingService() override;

    void Start() override;
    void Pause() override;
    void ResumeGame() override;
    // The side is not sent.
    void Timeout(OpponentSide side) override;
    // Sent at once: a round is ended whatever the clock shows.
    void Break(bool isConfirmed) override;
    void ResumeBreak() override;
    void Points(OpponentSide side, int value);
    void KnockOut(OpponentSide side);

    void OnGameTimerTick() override;

    // The round length of the clock, whatever the configured period length.
    const int RoundDurationMinutes = 3;
};

} // namespace Kelvane::Client::Model::GameServices
