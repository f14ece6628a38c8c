/*
 * Binds the shared sport commands to the "billiard" route and its game contract, publishes Serve
 * and Point from the base, and adds Miss.
 */
#pragma once

#include "api/datacontract/response/BilliardGameContract.h"
#include "api/http/client/SportGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of billiard games on the "billiard" route; each answers with the whole game state.
class BilliardClient final : public SportGameClient<DataContract::Response::BilliardGameContract>
{
public:
    BilliardClient()
        : SportGameClient(ROUTE)
    {
    }

    [[nodiscard]] static BilliardClient *Instance()
    {
        // Made at the first call and not deleted here; the check takes no lock.
        if (!_instance)
            _instance = new BilliardClient();
        return _instance;
    }

    using SportGameClient::Serve;
    using SportGameClient::Point;

    QCoro::Task<Answer> Miss(int gameId, Enums::OpponentSide side)
    {
        // The base is a concrete type here, so Command needs no "this->".
        return Command(QStringLiteral("{0}/miss?gameID={1}&nomPlayer={2}"), QStringLiteral("Miss"), gameId, side);
    }

private:
    static constexpr const char *ROUTE = "billiard";

    // Being inline, this is one pointer for all sources that include the header.
    static inline BilliardClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
