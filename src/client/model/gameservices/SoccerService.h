#pragma once

#include "api/http/client/SoccerClient.h"
#include "client/model/data/SoccerGame.h"
#include "client/model/gameservices/GameWithTimerService.h"
#include "client/model/gameservices/IFoulGame.h"
#include "client/model/gameservices/IGoalAfterTimeConfirmGame.h"
#include "client/model/gameservices/IPeriodBreakBeforeTimeConfirmGame.h"
#include "client/model/gameservices/IPeriodGame.h"
#include "client/model/gameservices/IPossessionGame.h"
#include "client/model/gameservices/IRemovePlayerGame.h"
#include "client/model/gameservices/ITimeGame.h"
#include "client/model/gameservices/IVarGame.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed soccer game on the "soccer" route; asks before a period is ended early and holds a goal refused as after time for confirmation.
class SoccerService
    : public TypedGameService<Data::SoccerGame, Api::Http::Client::SoccerClient, GameWithTimerService>,
      public ITimeGame,
      public IPeriodGame,
      public IFoulGame,
      public IPossessionGame,
      public IRemovePlayerGame,
      public IPeriodBreakBeforeTimeConfirmGame,
      public IGoalAfterTimeConfirmGame,
      public IVarGame
{
    Q_OBJECT

public:
    explicit SoccerService(Data::SoccerGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~SoccerService() override;

    void Start() override;
    void Pause() override;
    void ResumeGame();
    void StartPeriod() override;
    void CompletePeriod(bool isConfirmed) override;
    void StartOvertime();
    void SrartBullits();
    void Goal(OpponentSide side);
    void ConfirmGoal(OpponentSide side) override;
    void Penalty(OpponentSide side);
    void YellowCard(OpponentSide side);
    void RedCard(OpponentSide side);
    void CornerKick(OpponentSide side);
    void Shot(OpponentSide side);
    void ShotOnTarget(OpponentSide side);
    void Out(OpponentSide side);
    void Foul(OpponentSide side) override;
    void Possession(OpponentSide side) override;
    // The length travels in seconds.
    void RemovePlayer(OpponentSide side, qint32 minutes) override;
    void GoalBullit(OpponentSide side);
    void MissBullit(OpponentSide side);
    void EditGameTime(int time);
    QCoro::Task<> StartVAR() override;
    QCoro::Task<> StopVAR() override;
    QCoro::Task<> EnableDangerMode() override;
    QCoro::Task<> DisableDangerMode() override;

    void OnGameTimerTick() override;

Q_SIGNALS:
    void PeriodBreakBeforeTimeEnds();
    void GoalAfterTime(Kelvane::Api::Enums::OpponentSide side);

protected:
    void OnGoalAfterTime(OpponentSide side) override;
};

} // namespace Kelvane::Client::Model::GameServices
