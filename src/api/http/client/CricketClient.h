#pragma once

#include "api/datacontract/response/CricketGameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/http/client/BaseGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of cricket games on the "cricket" route; each answers with the whole game state.
class CricketClient : public BaseGameClient<DataContract::Response::CricketGameContract>
{
public:
    CricketClient() = default;

    [[nodiscard]] static CricketClient *Instance()
    {
        if (!_instance)
            _instance = new CricketClient();
        return _instance;
    }

    QCoro::Task<Answer> Start(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/start?gameID={1}"), Route(), gameId),
                    QStringLiteral("Start"));
    }

    QCoro::Task<Answer> Serve(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/serve?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Serve"));
    }

    QCoro::Task<Answer> Rethrow(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/reserve?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Rethrow"));
    }

    QCoro::Task<Answer> Point(int gameId, Enums::OpponentSide side, int points)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/point?gameID={1}&nomPlayer={2}&value={3}"), Route(), gameId, side, points),
                    QStringLiteral("Point"));
    }

    QCoro::Task<Answer> Wicket(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/wicket?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Wicket"));
    }

    QCoro::Task<Answer> Out(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/out?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Out"));
    }

    QCoro::Task<Answer> CompleteBall(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/completeball?gameID={1}"), Route(), gameId),
                    QStringLiteral("CompleteBall"));
    }

    QCoro::Task<Answer> CompleteOver(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/completeover?gameID={1}"), Route(), gameId),
                    QStringLiteral("CompleteOver"));
    }

    QCoro::Task<Answer> CompleteInning(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/completeInning?gameID={1}"), Route(), gameId),
                    QStringLiteral("CompleteInning"));
    }

    QCoro::Task<Answer> NextOver(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/nextover?gameID={1}"), Route(), gameId),
                    QStringLiteral("NextOver"));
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

private:
    static constexpr const char *ROUTE = "cricket";

    static QString Route() { return QString::fromLatin1(ROUTE); }

    static inline CricketClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
