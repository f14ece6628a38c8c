#pragma once

#include "api/datacontract/response/HockeyGameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/http/client/BaseGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of ice hockey games on the "hockey" route; each answers with the whole game state.
class HockeyClient final : public BaseGameClient<DataContract::Response::HockeyGameContract>
{
public:
    HockeyClient() = default;

    [[nodiscard]] static HockeyClient *Instance()
    {
        if (!_instance)
            _instance = new HockeyClient();
        return _instance;
    }

    QCoro::Task<Answer> Start(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/start?gameID={1}"), Route(), gameId),
                    QStringLiteral("Start"));
    }

    QCoro::Task<Answer> Pause(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/pause?gameID={1}"), Route(), gameId),
                    QStringLiteral("Pause"));
    }

    QCoro::Task<Answer> Timeout(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/timeout?gameID={1}"), Route(), gameId),
                    QStringLiteral("Timeout"));
    }

    QCoro::Task<Answer> Resume(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/resume?gameID={1}"), Route(), gameId),
                    QStringLiteral("Resume"));
    }

    QCoro::Task<Answer> Break(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/break?gameID={1}"), Route(), gameId),
                    QStringLiteral("Break"));
    }

    QCoro::Task<Answer> ResumeBreak(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/resumebreak?gameID={1}"), Route(), gameId),
                    QStringLiteral("ResumeBreak"));
    }

    QCoro::Task<Answer> BeginOvertime(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/periodovertime?gameID={1}"), Route(), gameId),
                    QStringLiteral("BeginOvertime"));
    }

    QCoro::Task<Answer> BeginBullits(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/periodbullit?gameID={1}"), Route(), gameId),
                    QStringLiteral("BeginBullits"));
    }

    QCoro::Task<Answer> Goal(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/goal?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Goal"));
    }

    QCoro::Task<Answer> ConfirmGoal(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/goalconfirm?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("ConfirmGoal"));
    }

    QCoro::Task<Answer> GoalBullit(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/goalbullit?gameID={1}&nomPlayer={2}&result=1"), Route(), gameId, side),
                    QStringLiteral("GoalBullit"));
    }

    QCoro::Task<Answer> MissBullit(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/goalbullit?gameID={1}&nomPlayer={2}&result=0"), Route(), gameId, side),
                    QStringLiteral("MissBullit"));
    }

    QCoro::Task<Answer> Foul(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/foul?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Foul"));
    }

    QCoro::Task<Answer> RemovePlayer(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/removeplayer?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("RemovePlayer"));
    }

    QCoro::Task<Answer> Possession(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/posession?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Possession"));
    }

    QCoro::Task<Answer> EditGameTime(int gameId, int time)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/changetime?gameID={1}&time={2}"), Route(), gameId, time),
                    QStringLiteral("EditGameTime"));
    }

    QCoro::Task<Answer> PauseGameTimeWithoutBlock(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/pausetime?gameID={1}"), Route(), gameId),
                    QStringLiteral("PauseGameTimeWithoutBlock"));
    }

    QCoro::Task<Answer> StartVAR(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/varstart?gameID={1}"), Route(), gameId),
                    QStringLiteral("StartVAR"));
    }

    QCoro::Task<Answer> StopVAR(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/varstop?gameID={1}"), Route(), gameId),
                    QStringLiteral("StopVAR"));
    }

private:
    static constexpr const char *ROUTE = "hockey";

    static QString Route() { return QString::fromLatin1(ROUTE); }

    static inline HockeyClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
