#pragma once

#include "api/datacontract/response/IceBasketballGameContract.h"
#include "api/http/client/BasketballLikeClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of ice basketball games on the "basketballice" route; each answers with the whole game state.
class IceBasketballClient final : public BasketballLikeClient<DataContract::Response::IceBasketballGameContract>
{
public:
    IceBasketballClient()
        : BasketballLikeClient(ROUTE)
    {
    }

    [[nodiscard]] static IceBasketballClient *Instance()
    {
        if (!_instance)
            _instance = new IceBasketballClient();
        return _instance;
    }

private:
    static constexpr const char *ROUTE = "basketballice";

    static inline IceBasketballClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
