#pragma once

#include "api/datacontract/response/FutsalGameContract.h"
#include "api/http/client/SoccerLikeClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of futsal and handball games on the "minisoccer" route; each answers with the whole game state.
class FutsalClient final : public SoccerLikeClient<DataContract::Response::FutsalGameContract>
{
public:
    FutsalClient()
        : SoccerLikeClient(ROUTE)
    {
    }

    [[nodiscard]] static FutsalClient *Instance()
    {
        if (!_instance)
            _instance = new FutsalClient();
        return _instance;
    }

    using SoccerLikeClient::Timeout;
    using SoccerLikeClient::Break;
    using SoccerLikeClient::ResumeBreak;
    using SoccerLikeClient::BeginOvertime;
    using SoccerLikeClient::BeginBullits;
    using SoccerLikeClient::PauseGameTimeWithoutBlock;

private:
    static constexpr const char *ROUTE = "minisoccer";

    static inline FutsalClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
