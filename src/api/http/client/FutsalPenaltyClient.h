/*
 * Drives a penalty series with base commands made public and three commands of its own.
 * FirstPenalty has a separate path, while goal and miss share one path and differ in a fixed
 * result flag. Answers use the same contract as FutsalClient, though the route differs. Instance
 * creates the shared object on first use.
 */
#pragma once

#include "api/datacontract/response/FutsalGameContract.h"
#include "api/http/client/SportGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of penalty series (hockey and basketball shoot-outs, futsal penalties) on the "penalty_ms" route; each answers with the whole game state.
class FutsalPenaltyClient final : public SportGameClient<DataContract::Response::FutsalGameContract>
{
public:
    FutsalPenaltyClient()
        : SportGameClient(ROUTE)
    {
    }

    [[nodiscard]] static FutsalPenaltyClient *Instance()
    {
        if (!_instance)
            _instance = new FutsalPenaltyClient();
        return _instance;
    }

    using SportGameClient::Start;
    using SportGameClient::Pause;
    using SportGameClient::Timeout;
    using SportGameClient::Resume;

    QCoro::Task<Answer> FirstPenalty(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/teampenalty?gameID={1}&nomPlayer={2}"), QStringLiteral("FirstPenalty"),
                       gameId, side);
    }

    QCoro::Task<Answer> GoalPenalty(int gameId, Enums::OpponentSide side)
    {
        // The result is part of the literal, so a caller can't pass another value: game 7 and a
        // side of value 2 give "penalty_ms/resultpenalty?gameID=7&nomPlayer=2&result=1".
        return Command(QStringLiteral("{0}/resultpenalty?gameID={1}&nomPlayer={2}&result=1"),
                       QStringLiteral("GoalPenalty"), gameId, side);
    }

    QCoro::Task<Answer> MissPenalty(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/resultpenalty?gameID={1}&nomPlayer={2}&result=0"),
                       QStringLiteral("MissPenalty"), gameId, side);
    }

private:
    static constexpr const char *ROUTE = "penalty_ms";

    static inline FutsalPenaltyClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
