/*
 * Reads and edits planned games through APIHttpClient, returning its tasks for the caller to
 * await. A championship or game id is filled into the query by RoutePath, while game details
 * travel as a body moved into the transport. The state kept here is the instance pointer, set by
 * the first Instance() call.
 */
#include "api/http/client/ScheduleClient.h"

#include "api/http/client/RoutePath.h"

#include <cstddef>

namespace Kelvane::Api::Http::Client {

using DataContract::Request::ScheduleGameRequest;
using DataContract::Response::ScheduleGameContract;

namespace {
ScheduleClient *s_instance = nullptr;
}

ScheduleClient *ScheduleClient::Instance()
{
    if (!s_instance)
        s_instance = new ScheduleClient();
    return s_instance;
}

QCoro::Task<APIHttpClient::Answer<QList<ScheduleGameContract>>> ScheduleClient::GetAvailableGames(int champID)
{
    // champID 5 gives "schedule/games?champ_id=5"; the key differs from the plain "id" that names
    // a game in the other paths.
    return APIHttpClient::Instance()->GetAsync<QList<ScheduleGameContract>>(
        RoutePath::Format(QStringLiteral("{0}/games?champ_id={1}"), QString::fromLatin1(ROUTE), champID),
        QStringLiteral("GetAvailableGames"));
}

QCoro::Task<APIHttpClient::Answer<ScheduleGameContract>> ScheduleClient::GetGameById(int id)
{
    return APIHttpClient::Instance()->GetAsync<ScheduleGameContract>(
        RoutePath::Format(QStringLiteral("{0}/game?id={1}"), QString::fromLatin1(ROUTE), id),
        QStringLiteral("GetGameById"));
}

QCoro::Task<APIHttpClient::Answer<ScheduleGameContract>> ScheduleClient::CreateGame(ScheduleGameRequest game)
{
    // With no id to fill in, the fixed text repeats the value of ROUTE and has to change with it.
    return APIHttpClient::Instance()->PostAsync<ScheduleGameRequest, ScheduleGameContract>(
        QStringLiteral("schedule/addgame"), std::move(game), QStringLiteral("CreateGame"));
}

QCoro::Task<APIHttpClient::Answer<ScheduleGameContract>> ScheduleClient::EditGame(int id, ScheduleGameRequest game)
{
    return APIHttpClient::Instance()->PostAsync<ScheduleGameRequest, ScheduleGameContract>(
        RoutePath::Format(QStringLiteral("{0}/updategame?id={1}"), QString::fromLatin1(ROUTE), id), std::move(game),
        QStringLiteral("EditGame"));
}

QCoro::Task<APIHttpClient::Answer<QList<ScheduleGameContract>>> ScheduleClient::DeleteGame(int id)
{
    // The request type is std::nullptr_t, so nullptr itself can be passed as the body. The answer
    // type is a list, where CreateGame and EditGame answer with one game.
    return APIHttpClient::Instance()->PostAsync<std::nullptr_t, QList<ScheduleGameContract>>(
        RoutePath::Format(QStringLiteral("{0}/deletegame?id={1}"), QString::fromLatin1(ROUTE), id), nullptr,
        QStringLiteral("DeleteGame"));
}

} // namespace Kelvane::Api::Http::Client
