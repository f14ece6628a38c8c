#pragma once

#include "api/http/client/BasketballClient.h"
#include "client/model/data/BasketballGame.h"
#include "client/model/gameservices/GameWithTimerService.h"
#include "client/model/gameservices/IBreakGame.h"
#include "client/model/gameservices/IFoulGame.h"
#include "client/model/gameservices/IOvertimeGame.h"
#include "client/model/gameservices/IPossessionGame.h"
#include "client/model/gameservices/ITimeGame.h"
#include "client/model/gameservices/ITimeoutGame.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed basketball game on the "basketball" route; asks before a period is ended early.
class BasketballService
    : public TypedGameService<Data::BasketballGame, Api::Http::Client::BasketballClient, GameWithTimerService>,
      public ITimeoutGame,
      public IFoulGame,
      public IPossessionGame,
      public IBreakGame,
      public IOvertimeGame,
      public ITimeGame
{
    Q_OBJECT

public:
    explicit BasketballService(Data::BasketballGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~BasketballService() override;

    void Start() override;
    void Pause() override;
    void PauseGameTimeWithoutBlock();
    void ResumeGame() override;
    void Timeout(OpponentSide side) override;
    void OnePoint(OpponentSide side);
    void TwoPoint(OpponentSide side);
    void ThreePoint(OpponentSide side);
    void Foul(OpponentSide side) override;
    void AddTeamFoul(OpponentSide side);
    void BackInGame(OpponentSide side);
    void OneFreeThrow(OpponentSide side);
    void TwoFreeThrow(OpponentSide side);
    void ThreeFreeThrow(OpponentSide side);
    void PointFreeThrow(OpponentSide side);
    void MissFreeThrow(OpponentSide side);
    void RemovePlayer(OpponentSide side);
    void Possession(OpponentSide side) override;
    void Break(bool isConfirmed) override;
    void ResumeBreak() override;
    void StartOvertime() override;
    void EditGameTime(int time);

    void OnGameTimerTick() override;

Q_SIGNALS:
    void PeriodBreakBeforeTimeEnds();
};

} // namespace Kelvane::Client::Model::GameServices
