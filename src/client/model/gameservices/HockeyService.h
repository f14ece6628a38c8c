/*
 * Declares the operator's commands for a hockey game, its clock tick and two questions put to the
 * operator as signals. The typed base supplies the request path: its Run copies a good answer into
 * the game record and hands a goal refused as after time to OnGoalAfterTime. The void commands
 * give their caller no result, while the two VAR calls return a task that can be awaited.
 */
#pragma once

#include "api/http/client/HockeyClient.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/gameservices/GameWithTimerService.h"
#include "client/model/gameservices/IAfterTimeBullitsGame.h"
#include "client/model/gameservices/IBreakGame.h"
#include "client/model/gameservices/IFoulGame.h"
#include "client/model/gameservices/IGoalAfterTimeConfirmGame.h"
#include "client/model/gameservices/IOvertimeGame.h"
#include "client/model/gameservices/IPossessionGame.h"
#include "client/model/gameservices/IRemovePlayerGame.h"
#include "client/model/gameservices/ITimeGame.h"
#include "client/model/gameservices/ITimeoutGame.h"
#include "client/model/gameservices/IVarGame.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed hockey game on the "hockey" route; asks before an early break and holds a goal
// refused as after time for confirmation.
class HockeyService
    : public TypedGameService<Data::HockeyGame, Api::Http::Client::HockeyClient, GameWithTimerService>,
      public ITimeGame,
      public ITimeoutGame,
      public IBreakGame,
      public IOvertimeGame,
      public IFoulGame,
      public IRemovePlayerGame,
      public IPossessionGame,
      public IAfterTimeBullitsGame,
      public IGoalAfterTimeConfirmGame,
      public IVarGame
{
    Q_OBJECT

public:
    explicit HockeyService(Data::HockeyGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~HockeyService() override;

    void Start() override;
    void Pause() override;
    void PauseGameTimeWithoutBlock();
    void ResumeGame() override;
    // A timeout of the game: the side is not sent.
    void Timeout(OpponentSide side) override;
    // Pass false on the first request, and true once the operator has agreed to break before the
    // time is up.
    void Break(bool isConfirmed) override;
    void ResumeBreak() override;
    void StartOvertime() override;
    void StartBullits() override;
    void Goal(OpponentSide side);
    void ConfirmGoal(OpponentSide side) override;
    void Foul(OpponentSide side) override;
    void Possession(OpponentSide side) override;
    // The league service decides the length: the minutes are not sent.
    void RemovePlayer(OpponentSide side, qint32 minutes) override;
    void GoalBullit(OpponentSide side);
    void MissBullit(OpponentSide side);
    void EditGameTime(int time);
    QCoro::Task<> StartVAR() override;
    QCoro::Task<> StopVAR() override;

    void OnGameTimerTick() override;

Q_SIGNALS:
    void PeriodBreakBeforeTimeEnds();
    // The parameter type carries its full namespace because Qt's meta-object system keeps it as
    // text, and string-based connections compare that text.
    void GoalAfterTime(Kelvane::Api::Enums::OpponentSide side);

protected:
    // Run calls this in place of its error report and then ends, so the refused answer changes
    // nothing in the record.
    void OnGoalAfterTime(OpponentSide side) override;
};

} // namespace Kelvane::Client::Model::GameServices
