#pragma once

#include "api/datacontract/response/TennisGameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/http/client/BaseGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of tennis games (also tie-break and touch tennis) on the "tennis" route; each answers with the whole game state.
class TennisClient final : public BaseGameClient<DataContract::Response::TennisGameContract>
{
public:
    TennisClient() = default;

    [[nodiscard]] static TennisClient *Instance()
    {
        if (!_instance)
            _instance = new TennisClient();
        return _instance;
    }

    QCoro::Task<Answer> Serve(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/serve?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Serve"));
    }

    QCoro::Task<Answer> Fault(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/fault?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Fault"));
    }

    QCoro::Task<Answer> Point(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/point?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Point"));
    }

    QCoro::Task<Answer> Ace(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/ace?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Ace"));
    }

    QCoro::Task<Answer> StartWarmUp(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/warmup?gameID={1}"), Route(), gameId),
                    QStringLiteral("StartWarmUp"));
    }

    QCoro::Task<Answer> StartGame(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/start?gameID={1}"), Route(), gameId),
                    QStringLiteral("StartGame"));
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

private:
    static constexpr const char *ROUTE = "tennis";

    static QString Route() { return QString::fromLatin1(ROUTE); }

    static inline TennisClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
