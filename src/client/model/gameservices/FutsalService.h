#pragma once

#include "api/http/client/FutsalClient.h"
#include "client/model/data/FutsalGame.h"
#include "client/model/gameservices/GameWithTimerService.h"
#include "client/model/gameservices/IBreakGame.h"
#include "client/model/gameservices/IFoulGame.h"
#include "client/model/gameservices/IGoalAfterTimeConfirmGame.h"
#include "client/model/gameservices/IPeriodBreakBeforeTimeConfirmGame.h"
#include "client/model/gameservices/IPossessionGame.h"
#include "client/model/gameservices/IRemovePlayerGame.h"
#include "client/model/gameservices/ITimeGame.h"
#include "client/model/gameservices/ITimeoutGame.h"
#include "client/model/gameservices/IVarGame.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed futsal or handball game on the "minisoccer" route; asks before an early break and holds a goal refused as after time for confirmation.
class FutsalService
    : public TypedGameService<Data::FutsalGame, Api::Http::Client::FutsalClient, GameWithTimerService>,
      public ITimeGame,
      public ITimeoutGame,
      public IBreakGame,
      public IFoulGame,
      public IPossessionGame,
      public IRemovePlayerGame,
      public IPeriodBreakBeforeTimeConfirmGame,
      public IGoalAfterTimeConfirmGame,
      public IVarGame
{
    Q_OBJECT

public:
    explicit FutsalService(Data::FutsalGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~FutsalService() override;

    void Start() override;
    void Pause() override;
    void PauseGameTimeWithoutBlock();
    void ResumeGame() override;
    // A timeout of the game: the side is not sent.
    void Timeout(OpponentSide side) override;
    void Break(bool isConfirmed) override;
    void ResumeBreak() override;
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
