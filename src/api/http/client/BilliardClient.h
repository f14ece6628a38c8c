#pragma once

#include "api/datacontract/response/BilliardGameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/http/client/BaseGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of billiard games on the "billiard" route; each answers with the whole game state.
class BilliardClient final : public BaseGameClient<DataContract::Response::BilliardGameContract>
{
public:
    BilliardClient() = default;

    [[nodiscard]] static BilliardClient *Instance()
    {
        if (!_instance)
            _instance = new BilliardClient();
        return _instance;
    }

    QCoro::Task<Answer> Serve(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/serve?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Serve"));
    }

    QCoro::Task<Answer> Point(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/point?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Point"));
    }

    QCoro::Task<Answer> Miss(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/miss?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Miss"));
    }

private:
    static constexpr const char *ROUTE = "billiard";

    static QString Route() { return QString::fromLatin1(ROUTE); }

    static inline BilliardClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
