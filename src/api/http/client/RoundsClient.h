#pragma once

#include "api/datacontract/response/RoundsGameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/http/client/BaseGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of games played in rounds on the "rounds" route; each answers with the whole game state.
class RoundsClient final : public BaseGameClient<DataContract::Response::RoundsGameContract>
{
public:
    RoundsClient() = default;

    [[nodiscard]] static RoundsClient *Instance()
    {
        if (!_instance)
            _instance = new RoundsClient();
        return _instance;
    }

    QCoro::Task<Answer> StartGame(int gameID)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/start?gameID={1}"), Route(), gameID),
                    QStringLiteral("StartGame"));
    }

    QCoro::Task<Answer> Draw(int gameID)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/draw?gameID={1}"), Route(), gameID),
                    QStringLiteral("Draw"));
    }

    QCoro::Task<Answer> Point(int gameID, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/point?gameID={1}&nomPlayer={2}"), Route(), gameID, side),
                    QStringLiteral("Point"));
    }

    QCoro::Task<Answer> Timeout(int gameID, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/timeout?gameID={1}&nomPlayer={2}"), Route(), gameID, side),
                    QStringLiteral("Timeout"));
    }

    QCoro::Task<Answer> Resume(int gameID)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/resume?gameID={1}"), Route(), gameID),
                    QStringLiteral("Resume"));
    }

private:
    static constexpr const char *ROUTE = "rounds";

    static QString Route() { return QString::fromLatin1(ROUTE); }

    static inline RoundsClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
