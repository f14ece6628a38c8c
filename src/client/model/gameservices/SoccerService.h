#pragma once

#include "api/http/client/SoccerClient.h"
#include "client/model/data/SoccerGame.h"
#include "client/model/gameservices/IPeriodGame.h"
#include "client/model/gameservices/SoccerLikeService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed soccer game on the "soccer" route; asks before a period is ended early and holds a goal refused as after time for confirmation.
class SoccerService : public SoccerLikeService<Data::SoccerGame, Api::Http::Client::SoccerClient>, public IPeriodGame
{
    Q_OBJECT

public:
    explicit SoccerService(Data::SoccerGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~SoccerService() override;

    void ResumeGame();
    void StartPeriod() override;
    void CompletePeriod(bool isConfirmed) override;
    void StartOvertime();
    void SrartBullits();

Q_SIGNALS:
    void PeriodBreakBeforeTimeEnds();
    void GoalAfterTime(Kelvane::Api::Enums::OpponentSide side);

protected:
    void OnGoalAfterTime(OpponentSide side) override;
};

} // namespace Kelvane::Client::Model::GameServices
