#pragma once

#include "api/datacontract/response/SoccerGameContract.h"
#include "api/http/client/SoccerLikeClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of soccer games on the "soccer" route; each answers with the whole game state.
class SoccerClient final : public SoccerLikeClient<DataContract::Response::SoccerGameContract>
{
public:
    SoccerClient()
        : SoccerLikeClient(ROUTE)
    {
    }

    [[nodiscard]] static SoccerClient *Instance()
    {
        if (!_instance)
            _instance = new SoccerClient();
        return _instance;
    }

    // The paths of the period commands, under the names soccer gives them.
    QCoro::Task<Answer> CompletePeriod(int gameId)
    {
        return Command(QStringLiteral("{0}/break?gameID={1}"), QStringLiteral("CompletePeriod"), gameId);
    }

    QCoro::Task<Answer> StartPeriod(int gameId)
    {
        return Command(QStringLiteral("{0}/resumebreak?gameID={1}"), QStringLiteral("StartPeriod"), gameId);
    }

    QCoro::Task<Answer> StartOvertime(int gameId)
    {
        return Command(QStringLiteral("{0}/periodovertime?gameID={1}"), QStringLiteral("StartOvertime"), gameId);
    }

    QCoro::Task<Answer> StartBullits(int gameId)
    {
        return Command(QStringLiteral("{0}/periodbullit?gameID={1}"), QStringLiteral("StartBullits"), gameId);
    }

private:
    static constexpr const char *ROUTE = "soccer";

    static inline SoccerClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
