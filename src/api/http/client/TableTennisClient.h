#pragma once

#include "api/datacontract/response/TableTennisGameContract.h"
#include "api/enums/OpponentSide.h"
#include "api/http/client/BaseGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of table tennis and teqball games on the "tennistable" route; each answers with the whole game state.
class TableTennisClient final : public BaseGameClient<DataContract::Response::TableTennisGameContract>
{
public:
    TableTennisClient() = default;

    [[nodiscard]] static TableTennisClient *Instance()
    {
        if (!_instance)
            _instance = new TableTennisClient();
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

    QCoro::Task<Answer> Start(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/start?gameId={1}"), Route(), gameId),
                    QStringLiteral("Start"));
    }

    QCoro::Task<Answer> StartSet(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/startset?gameId={1}"), Route(), gameId),
                    QStringLiteral("StartSet"));
    }

    QCoro::Task<Answer> EndSet(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/endset?gameId={1}"), Route(), gameId),
                    QStringLiteral("EndSet"));
    }

    QCoro::Task<Answer> Timeout(int gameId, Enums::OpponentSide side)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/timeout?gameId={1}&nomPlayer={2}"), Route(), gameId, side),
                    QStringLiteral("Timeout"));
    }

    QCoro::Task<Answer> Resume(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/resume?gameId={1}"), Route(), gameId),
                    QStringLiteral("Resume"));
    }

private:
    static constexpr const char *ROUTE = "tennistable";

    static QString Route() { return QString::fromLatin1(ROUTE); }

    static inline TableTennisClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
