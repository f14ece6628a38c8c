#pragma once

#include "api/datacontract/response/BasketballGameContract.h"
#include "api/http/client/BasketballLikeClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of basketball games on the "basketball" route; each answers with the whole game state.
class BasketballClient final : public BasketballLikeClient<DataContract::Response::BasketballGameContract>
{
public:
    BasketballClient()
        : BasketballLikeClient(ROUTE)
    {
    }

    [[nodiscard]] static BasketballClient *Instance()
    {
        if (!_instance)
            _instance = new BasketballClient();
        return _instance;
    }

    using BasketballLikeClient::RemovePlayer;

private:
    static constexpr const char *ROUTE = "basketball";

    static inline BasketballClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
