#pragma once

#include "api/datacontract/response/FutsalGameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/http/client/BaseGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of penalty series (hockey and basketball shoot-outs, futsal penalties) on the "penalty_ms" route; each answers with the whole game state.
class FutsalPenaltyClient final : public BaseGameClient<DataContract::Response::FutsalGameContract>
{
public:
    FutsalPenaltyClient() = default;

    [[nodiscard]] static FutsalPenaltyClient *Instance()
    {
        if (!_instance)
            _instance = new FutsalPenaltyClient();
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

    QCoro::Task<Answer> FirstPenalty(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/teampenalty?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("FirstPenalty"));
    }

    QCoro::Task<Answer> GoalPenalty(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/resultpenalty?gameID={1}&nomPlayer={2}&result=1"), Route(), gameId, side),
                    QStringLiteral("GoalPenalty"));
    }

    QCoro::Task<Answer> MissPenalty(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/resultpenalty?gameID={1}&nomPlayer={2}&result=0"), Route(), gameId, side),
                    QStringLiteral("MissPenalty"));
    }

private:
    static constexpr const char *ROUTE = "penalty_ms";

    static QString Route() { return QString::fromLatin1(ROUTE); }

    static inline FutsalPenaltyClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
