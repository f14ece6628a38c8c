/*
 * Sends the commands of one route through the shared Command, which fills the route into {0}.
 * Serve and Point are taken from the base as they are. The commands defined here replace or add to
 * the base's because the parameter name in their paths differs. Callers normally reach the client
 * through Instance and await the returned answer.
 */
#pragma once

#include "api/datacontract/response/TableTennisGameContract.h"
#include "api/http/client/SportGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of table tennis and teqball games on the "tennistable" route; each answers with the whole game state.
class TableTennisClient final : public SportGameClient<DataContract::Response::TableTennisGameContract>
{
public:
    TableTennisClient()
        : SportGameClient(ROUTE)
    {
    }

    [[nodiscard]] static TableTennisClient *Instance()
    {
        // The first call creates the object and later calls return the same one; nothing here
        // deletes it.
        if (!_instance)
            _instance = new TableTennisClient();
        return _instance;
    }

    using SportGameClient::Serve;
    using SportGameClient::Point;

    // The other commands of this route spell the parameter "gameId".
    QCoro::Task<Answer> Start(int gameId)
    {
        // Hides the base's Start, which would send "gameID". Game 7 gives
        // "tennistable/start?gameId=7".
        return Command(QStringLiteral("{0}/start?gameId={1}"), QStringLiteral("Start"), gameId);
    }

    // Starting and ending a set have no counterpart in the base, so both patterns are spelled out
    // here.
    QCoro::Task<Answer> StartSet(int gameId)
    {
        return Command(QStringLiteral("{0}/startset?gameId={1}"), QStringLiteral("StartSet"), gameId);
    }

    QCoro::Task<Answer> EndSet(int gameId)
    {
        return Command(QStringLiteral("{0}/endset?gameId={1}"), QStringLiteral("EndSet"), gameId);
    }

    // Takes a side, unlike the base's Timeout(int), which this declaration hides.
    QCoro::Task<Answer> Timeout(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/timeout?gameId={1}&nomPlayer={2}"), QStringLiteral("Timeout"), gameId, side);
    }

    // Publishing the base's Resume with a using line instead would change the parameter back to
    // "gameID".
    QCoro::Task<Answer> Resume(int gameId)
    {
        return Command(QStringLiteral("{0}/resume?gameId={1}"), QStringLiteral("Resume"), gameId);
    }

private:
    static constexpr const char *ROUTE = "tennistable";

    // Being inline, it is one pointer for the whole program even though the header is included in
    // several places.
    static inline TableTennisClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
