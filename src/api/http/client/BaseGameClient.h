/*
 * Turns the operations shared by all managed games into requests on the "games" route. Each method
 * builds a path or a body and returns the task of the shared APIHttpClient, which reads the answer
 * as T. The choice of call matters: changes sent as GET use GetCommandAsync, commands without data
 * go through Post, and the others post a contract. The class keeps no state of its own, so the
 * game is named in every call.
 */
#pragma once

#include "api/datacontract/request/GameConfigContract.h"
#include "api/datacontract/request/SendMessageContract.h"
#include "api/datacontract/request/UpdateTickerContract.h"
#include "api/datacontract/response/GameContract.h"
#include "api/http/APIHttpClient.h"
#include "api/http/client/RoutePath.h"

#include <QString>

#include <optional>
#include <type_traits>

namespace Kelvane::Api::Http::Client {

// The nine operations every managed game has, on the "games" route; the answer is read as the sport's
// own contract T.
template <class T>
class BaseGameClient
{
    // Stops a wrong T at compile time, before a request could be read into an unrelated type.
    static_assert(std::is_base_of_v<DataContract::Response::GameContract, T>,
                  "a game client answers with a game contract");

public:
    using Answer = APIHttpClient::Answer<T>;

    BaseGameClient() = default;

    QCoro::Task<Answer> Manage(int gameID)
    {
        // Sent as a command because it changes the game, so the network layer does not repeat it.
        // The parameter here is "id", not "gameID": game 7 gives "games/managegame?id=7".
        return Transport()->template GetCommandAsync<T>(
            RoutePath::Format(QStringLiteral("{0}/managegame?id={1}"), GamesRoute(), gameID),
            QStringLiteral("Manage"));
    }

    QCoro::Task<Answer> GetUpdate(int gameID)
    {
        // A POST although it is named as a read, so it too goes out exactly once.
        return Post(RoutePath::Format(QStringLiteral("{0}/getupdate?gameID={1}"), GamesRoute(), gameID),
                    QStringLiteral("GetUpdate"));
    }

    QCoro::Task<Answer> Undo(int gameID)
    {
        // Must not be a plain GET: a request repeated after a closed connection could undo two
        // events instead of one.
        return Transport()->template GetCommandAsync<T>(
            RoutePath::Format(QStringLiteral("{0}/undolastevent?gameID={1}"), GamesRoute(), gameID),
            QStringLiteral("Undo"));
    }

    QCoro::Task<Answer> Complete(int gameID)
    {
        return Transport()->template GetCommandAsync<T>(
            RoutePath::Format(QStringLiteral("{0}/completegame?gameID={1}"), GamesRoute(), gameID),
            QStringLiteral("Complete"));
    }

    QCoro::Task<Answer> UpdateTicker(int gameId, QString ticker)
    {
        DataContract::Request::UpdateTickerContract body;
        body.GameID = gameId;
        body.Ticker = std::move(ticker);
        // The game's number travels in the body, so the path is fixed and needs no formatting.
        return Transport()->template PostAsync<DataContract::Request::UpdateTickerContract, T>(
            QStringLiteral("games/ticker"), std::move(body), QStringLiteral("UpdateTicker"));
    }

    QCoro::Task<Answer> SendMessage(int gameId, QString message)
    {
        DataContract::Request::SendMessageContract body;
        body.GameID = gameId;
        body.Message = std::move(message);
        return Transport()->template PostAsync<DataContract::Request::SendMessageContract, T>(
            QStringLiteral("games/message"), std::move(body), QStringLiteral("SendMessage"));
    }

    // An empty config is sent as the body null.
    QCoro::Task<Answer> UpdateColor(int gameId, std::optional<DataContract::Request::GameConfigContract> config)
    {
        // The game's number stays in the query because the body may be null and could not carry
        // it.
        return Transport()->template PostAsync<std::optional<DataContract::Request::GameConfigContract>, T>(
            RoutePath::Format(QStringLiteral("{0}/changecolor?gameID={1}"), GamesRoute(), gameId),
            std::move(config), QStringLiteral("UpdateColor"));
    }

    QCoro::Task<Answer> EnableDangerMode(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/danger?gameID={1}"), GamesRoute(), gameId),
                    QStringLiteral("EnableDangerMode"));
    }

    QCoro::Task<Answer> DisableDangerMode(int gameId)
    {
        return Post(RoutePath::Format(QStringLiteral("{0}/dangerend?gameID={1}"), GamesRoute(), gameId),
                    QStringLiteral("DisableDangerMode"));
    }

protected:
    static constexpr const char *GAMES_ROUTE = "games";

    static APIHttpClient *Transport() { return APIHttpClient::Instance(); }
    static QString GamesRoute() { return QString::fromLatin1(GAMES_ROUTE); }

    // A command without a body object: the transport sends the JSON text null.
    static QCoro::Task<Answer> Post(QString path, QString sender)
    {
        // The body type is named explicitly, so nullptr is written as the text "null"; that text
        // is not a null QString, and HttpJsonContent accepts it.
        return Transport()->template PostAsync<std::nullptr_t, T>(std::move(path), nullptr, std::move(sender));
    }
};

} // namespace Kelvane::Api::Http::Client
