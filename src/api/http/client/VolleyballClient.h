#pragma once

#include "api/datacontract/response/VolleyballGameContract.h"
#include "api/http/client/VolleyballLikeClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of volleyball games (also beach volleyball and TeqVoly) on the "vb" route; each answers with the whole game state.
class VolleyballClient final : public VolleyballLikeClient<DataContract::Response::VolleyballGameContract>
{
public:
    VolleyballClient()
        : VolleyballLikeClient(ROUTE)
    {
    }

    [[nodiscard]] static VolleyballClient *Instance()
    {
        if (!_instance)
            _instance = new VolleyballClient();
        return _instance;
    }

    // This route spells the parameter of its start "gameId".
    QCoro::Task<Answer> Start(int gameId)
    {
        return Command(QStringLiteral("{0}/start?gameId={1}"), QStringLiteral("Start"), gameId);
    }

private:
    static constexpr const char *ROUTE = "vb";

    static inline VolleyballClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
