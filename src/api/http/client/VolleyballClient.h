#pragma once

#include "api/datacontract/response/VolleyballGameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/http/client/BaseGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of volleyball games (also beach volleyball and TeqVoly) on the "vb" route; each answers with the whole game state.
class VolleyballClient final : public BaseGameClient<DataContract::Response::VolleyballGameContract>
{
public:
    VolleyballClient() = default;

    [[nodiscard]] static VolleyballClient *Instance()
    {
        if (!_instance)
            _instance = new VolleyballClient();
        return _instance;
    }

    QCoro::Task<Answer> Start(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/start?gameId={1}"), Route(), gameId),
                    QStringLiteral("Start"));
    }

    QCoro::Task<Answer> Serve(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/serve?gameId={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Serve"));
    }

    QCoro::Task<Answer> Point(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/point?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Point"));
    }

    QCoro::Task<Answer> Timeout(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/timeout?gameID={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Timeout"));
    }

    QCoro::Task<Answer> Resume(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/resume?gameID={1}"), Route(), gameId),
                    QStringLiteral("Resume"));
    }

private:
    static constexpr const char *ROUTE = "vb";

    static QString Route() { return QString::fromLatin1(ROUTE); }

    static inline VolleyballClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
