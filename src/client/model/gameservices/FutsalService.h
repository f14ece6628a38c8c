#pragma once

#include "api/http/client/FutsalClient.h"
#include "client/model/data/FutsalGame.h"
#include "client/model/gameservices/IBreakGame.h"
#include "client/model/gameservices/ITimeoutGame.h"
#include "client/model/gameservices/SoccerLikeService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed futsal or handball game on the "minisoccer" route; asks before an early break and holds a goal refused as after time for confirmation.
class FutsalService
    : public SoccerLikeService<Data::FutsalGame, Api::Http::Client::FutsalClient>,
      public ITimeoutGame,
      public IBreakGame
{
    Q_OBJECT

public:
    explicit FutsalService(Data::FutsalGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~FutsalService() override;

    void PauseGameTimeWithoutBlock();
    void ResumeGame() override;
    // A timeout of the game: the side is not sent.
    void Timeout(OpponentSide side) override;
    void Break(bool isConfirmed) override;
    void ResumeBreak() override;
    void StartOvertime();
    void SrartBullits();

Q_SIGNALS:
    void PeriodBreakBeforeTimeEnds();
    void GoalAfterTime(Kelvane::Api::Enums::OpponentSide side);

protected:
    void OnGoalAfterTime(OpponentSide side) override;
};

} // namespace Kelvane::Client::Model::GameServices
