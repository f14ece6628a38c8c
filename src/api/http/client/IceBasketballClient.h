#pragma once

#include "api/datacontract/response/IceBasketballGameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/http/client/BaseGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of ice basketball games on the "basketballice" route; each answers with the whole game state.
class IceBasketballClient final : public BaseGameClient<DataContract::Response::IceBasketballGameContract>
{
public:
    IceBasketballClient() = default;

    [[nodiscard]] static IceBasketballClient *Instance()
    {
        if (!_instance)
            _instance = new IceBasketballClient();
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

    QCoro::Task<Answer> Timeout(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/timeout?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Timeout"));
    }

    QCoro::Task<Answer> Resume(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/resume?gameID={1}"), Route(), gameId),
                    QStringLiteral("Resume"));
    }

    QCoro::Task<Answer> FreeThrow(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/penalty?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("FreeThrow"));
    }

    QCoro::Task<Answer> Goal(int gameId, Enums::OpponentSide side, int point)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/goal?gameID={1}&nomPlayer={2}&point={3}"), Route(), gameId, side, point),
                    QStringLiteral("Goal"));
    }

    QCoro::Task<Answer> Possession(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/posession?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Possession"));
    }

    QCoro::Task<Answer> StartOvertime(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/overtime?gameID={1}"), Route(), gameId),
                    QStringLiteral("StartOvertime"));
    }

    QCoro::Task<Answer> Break(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/break?gameId={1}"), Route(), gameId),
                    QStringLiteral("Break"));
    }

    QCoro::Task<Answer> ResumeBreak(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/resumebreak?gameId={1}"), Route(), gameId),
                    QStringLiteral("ResumeBreak"));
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

    QCoro::Task<Answer> Foul(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/foulteam?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Foul"));
    }

    QCoro::Task<Answer> AddTeamFoul(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/foulteamresult?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("AddTeamFoul"));
    }

    QCoro::Task<Answer> ResumeAfterFoul(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/foulteamcomplete?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("ResumeAfterFoul"));
    }

    QCoro::Task<Answer> SetFreeThrowCount(int gameId, Enums::OpponentSide side, int count)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/setfreethrow?gameID={1}&nomPlayer={2}&count={3}"), Route(), gameId, side, count),
                    QStringLiteral("SetFreeThrowCount"));
    }

    QCoro::Task<Answer> FreeThrowResult(int gameId, Enums::OpponentSide side, int result)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/freethrowresult?gameID={1}&nomPlayer={2}&result={3}"), Route(), gameId, side, result),
                    QStringLiteral("FreeThrowResult"));
    }

private:
    static constexpr const char *ROUTE = "basketballice";

    static QString Route() { return QString::fromLatin1(ROUTE); }

    static inline IceBasketballClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
