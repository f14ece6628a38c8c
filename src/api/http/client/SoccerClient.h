#pragma once

#include "api/datacontract/response/SoccerGameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/http/client/BaseGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of soccer games on the "soccer" route; each answers with the whole game state.
class SoccerClient final : public BaseGameClient<DataContract::Response::SoccerGameContract>
{
public:
    SoccerClient() = default;

    [[nodiscard]] static SoccerClient *Instance()
    {
        if (!_instance)
            _instance = new SoccerClient();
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

    QCoro::Task<Answer> Resume(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/resume?gameID={1}"), Route(), gameId),
                    QStringLiteral("Resume"));
    }

    QCoro::Task<Answer> CompletePeriod(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/break?gameID={1}"), Route(), gameId),
                    QStringLiteral("CompletePeriod"));
    }

    QCoro::Task<Answer> StartPeriod(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/resumebreak?gameID={1}"), Route(), gameId),
                    QStringLiteral("StartPeriod"));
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

    QCoro::Task<Answer> Penalty(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/penalty?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Penalty"));
    }

    QCoro::Task<Answer> Foul(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/foul?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Foul"));
    }

    QCoro::Task<Answer> RemovePlayer(int gameId, Enums::OpponentSide side, int timeSec)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/removeplayer?gameID={1}&nomPlayer={2}&time={3}"), Route(), gameId, side, timeSec),
                    QStringLiteral("RemovePlayer"));
    }

    QCoro::Task<Answer> YellowCard(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/yellowcard?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("YellowCard"));
    }

    QCoro::Task<Answer> RedCard(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/redcard?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("RedCard"));
    }

    QCoro::Task<Answer> CornerKick(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/cornerkick?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("CornerKick"));
    }

    QCoro::Task<Answer> StartOvertime(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/periodovertime?gameID={1}"), Route(), gameId),
                    QStringLiteral("StartOvertime"));
    }

    QCoro::Task<Answer> StartBullits(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/periodbullit?gameID={1}"), Route(), gameId),
                    QStringLiteral("StartBullits"));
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

    QCoro::Task<Answer> Shot(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/shot?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Shot"));
    }

    QCoro::Task<Answer> ShotOnTarget(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/shotongoal?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("ShotOnTarget"));
    }

    QCoro::Task<Answer> Out(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/ballout?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Out"));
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
    static constexpr const char *ROUTE = "soccer";

    static QString Route() { return QString::fromLatin1(ROUTE); }

    static inline SoccerClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
