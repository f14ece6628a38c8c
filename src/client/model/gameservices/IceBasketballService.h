#pragma once

#include "api/http/client/IceBasketballClient.h"
#include "client/model/data/IceBasketballGame.h"
#include "client/model/gameservices/GameWithTimerService.h"
#include "client/model/gameservices/IBreakGame.h"
#include "client/model/gameservices/IFoulGame.h"
#include "client/model/gameservices/IOvertimeGame.h"
#include "client/model/gameservices/IPossessionGame.h"
#include "client/model/gameservices/ITimeGame.h"
#include "client/model/gameservices/ITimeoutGame.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed ice basketball game on the "basketballice" route; asks before a period is ended early.
class IceBasketballService
    : public TypedGameService<Data::IceBasketballGame, Api::Http::Client::IceBasketballClient, GameWithTimerService>,
      public ITimeoutGame,
      public IFoulGame,
      public IPossessionGame,
      public IBreakGame,
      public IOvertimeGame,
      public ITimeGame
{
    Q_OBJECT

public:
    explicit IceBasketballService(Data::IceBasketballGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~IceBasketballService() override;

    void Start() override;
    void Pause() override;
    void PauseGameTimeWithoutBlock();
    void ResumeGame() override;
    void Timeout(OpponentSide side) override;
    void OnePoint(OpponentSide side);
    void TwoPoint(OpponentSide side);
    void ThreePoint(OpponentSide side);
    void FourPoint(OpponentSide side);
    void Foul(OpponentSide side) override;
    void AddTeamFoul(OpponentSide side);
    void BackInGame(OpponentSide side);
    void OneFreeThrow(OpponentSide side);
    void TwoFreeThrow(OpponentSide side);
    void ThreeFreeThrow(OpponentSide side);
    void PointFreeThrow(OpponentSide side);
    void MissFreeThrow(OpponentSide side);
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
