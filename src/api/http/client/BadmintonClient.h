#pragma once

#include "api/datacontract/response/BadmintonGameContract.h"
#include "api/http/client/VolleyballLikeClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of badminton games on the "badminton" route; each answers with the whole game state.
class BadmintonClient final : public VolleyballLikeClient<DataContract::Response::BadmintonGameContract>
{
public:
    BadmintonClient()
        : VolleyballLikeClient(ROUTE)
    {
    }

    [[nodiscard]] static BadmintonClient *Instance()
    {
        if (!_instance)
            _instance = new BadmintonClient();
        return _instance;
    }

private:
    static constexpr const char *ROUTE = "badminton";

    static inline BadmintonClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
