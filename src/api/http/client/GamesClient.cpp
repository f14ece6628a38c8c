/*
 * Lists, creates and asks to manage games through the shared APIHttpClient, passing its tasks on
 * to the caller unawaited. Paths that carry a value are filled by RoutePath. Instance creates the
 * shared client on first use.
 */
#include "api/http/client/GamesClient.h"

#include "api/http/client/RoutePath.h"

namespace Kelvane::Api::Http::Client {

using DataContract::Request::GameRequest;
using DataContract::Response::GameContract;

namespace {
GamesClient *s_instance = nullptr;
}

GamesClient *GamesClient::Instance()
{
    if (!s_instance)
        s_instance = new GamesClient();
    return s_instance;
}

QCoro::Task<APIHttpClient::Answer<QList<GameContract>>> GamesClient::GetAvailable(Enums::Sport sport)
{
    // The enum is written as its integer: a sport of value 3 gives "games/games?typesport=3".
    return APIHttpClient::Instance()->GetAsync<QList<GameContract>>(
        RoutePath::Format(QStringLiteral("{0}/games?typesport={1}"), QString::fromLatin1(ROUTE), sport),
        QStringLiteral("GetAvailable"));
}

QCoro::Task<APIHttpClient::Answer<GameContract>> GamesClient::Create(GameRequest game)
{
    return APIHttpClient::Instance()->PostAsync<GameRequest, GameContract>(
        QStringLiteral("games/creategame"), std::move(game), QStringLiteral("Create"));
}

QCoro::Task<APIHttpClient::Answer<GameContract>> GamesClient::Manage(int gameID)
{
    // Goes through GetCommandAsync, not the GetAsync of the list; the id travels in the query.
    return APIHttpClient::Instance()->GetCommandAsync<GameContract>(
        RoutePath::Format(QStringLiteral("{0}/managegame?id={1}"), QString::fromLatin1(ROUTE), gameID),
        QStringLiteral("Manage"));
}

} // namespace Kelvane::Api::Http::Client
