#pragma once

#include "client/viewmodels/games/IGameManageService.h"

namespace Kelvane::Client::ViewModels::Games {

// The hockey commands of the hockey game service.
class IHockeyGameService : public IGameManageService
{
    Q_OBJECT

public:
    using IGameManageService::IGameManageService;

    virtual QCoro::Task<> Start() = 0;
    virtual QCoro::Task<> Pause() = 0;
    virtual QCoro::Task<> Timeout() = 0;
    virtual QCoro::Task<> ResumeGame() = 0;
    // Not forced, while the period's time runs, nothing is sent and PeriodBreakBeforeTimeEnds is raised.
    virtual QCoro::Task<> Break(bool force) = 0;
    virtual QCoro::Task<> ResumeBreak() = 0;
    virtual QCoro::Task<> StartOvertime() = 0;
    virtual QCoro::Task<> StartBullits() = 0;
    virtual QCoro::Task<> PauseGameTimeWithoutBlock() = 0;
    // Elapsed seconds of the period.
    virtual QCoro::Task<> EditGameTime(int seconds) = 0;
    virtual QCoro::Task<> StartVAR() = 0;
    virtual QCoro::Task<> StopVAR() = 0;

    virtual QCoro::Task<> Goal(Api::Enums::OpponentSide side) = 0;
    virtual QCoro::Task<> GoalBullit(Api::Enums::OpponentSide side) = 0;
    virtual QCoro::Task<> MissBullit(Api::Enums::OpponentSide side) = 0;
    virtual QCoro::Task<> Foul(Api::Enums::OpponentSide side) = 0;
    virtual QCoro::Task<> RemovePlayer(Api::Enums::OpponentSide side) = 0;
    virtual QCoro::Task<> Possession(Api::Enums::OpponentSide side) = 0;
    virtual QCoro::Task<> ConfirmGoal(Api::Enums::OpponentSide side) = 0;

Q_SIGNALS:
    void PeriodBreakBeforeTimeEnds();
    // The league service refused the goal as scored after time.
    void GoalAfterTime(Kelvane::Api::Enums::OpponentSide side);
};

} // namespace Kelvane::Client::ViewModels::Games
