/*
 * Sends darts throws as commands of the sport base and makes the base's Serve public. Instance
 * returns one shared object, created on first use.
 */
#pragma once

#include "api/datacontract/response/DartsGameContract.h"
#include "api/http/client/SportGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of darts games on the "darts" route; each answers with the whole game state.
class DartsClient final : public SportGameClient<DataContract::Response::DartsGameContract>
{
public:
    DartsClient()
        : SportGameClient(ROUTE)
    {
    }

    [[nodiscard]] static DartsClient *Instance()
    {
        if (!_instance)
            _instance = new DartsClient();
        return _instance;
    }

    using SportGameClient::Serve;

    QCoro::Task<Answer> Point(int gameId, Enums::OpponentSide side, int points, int multiplier)
    {
        // Score and multiplier travel apart, with no multiplication here: points 20 and multiplier
        // 3 are sent as "points=20&multiplier=3". The key is "points", where cricket and boxing
        // use "value".
        return Command(QStringLiteral("{0}/point?gameID={1}&nomPlayer={2}&points={3}&multiplier={4}"),
                       QStringLiteral("Point"), gameId, side, points, multiplier);
    }

private:
    static constexpr const char *ROUTE = "darts";

    static inline DartsClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
