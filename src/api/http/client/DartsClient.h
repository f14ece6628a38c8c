#pragma once

#include "api/datacontract/response/DartsGameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/http/client/BaseGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of darts games on the "darts" route; each answers with the whole game state.
class DartsClient final : public BaseGameClient<DataContract::Response::DartsGameContract>
{
public:
    DartsClient() = default;

    [[nodiscard]] static DartsClient *Instance()
    {
        if (!_instance)
            _instance = new DartsClient();
        return _instance;
    }

    QCoro::Task<Answer> Serve(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/serve?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Serve"));
    }

    QCoro::Task<Answer> Point(int gameId, Enums::OpponentSide side, int points, int multiplier)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/point?gameID={1}&nomPlayer={2}&points={3}&multiplier={4}"), Route(), gameId, side, points, multiplier),
                    QStringLiteral("Point"));
    }

private:
    static constexpr const char *ROUTE = "darts";

    static QString Route() { return QString::fromLatin1(ROUTE); }

    static inline DartsClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
