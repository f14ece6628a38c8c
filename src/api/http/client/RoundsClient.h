/*
 * Sends commands for games played in rounds. Point and Resume are base methods made public; the
 * others give their path here or, for Timeout, forward to the base. Instance creates the shared
 * client on first use.
 */
#pragma once

#include "api/datacontract/response/RoundsGameContract.h"
#include "api/http/client/SportGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of games played in rounds on the "rounds" route; each answers with the whole game state.
class RoundsClient final : public SportGameClient<DataContract::Response::RoundsGameContract>
{
public:
    RoundsClient()
        : SportGameClient(ROUTE)
    {
    }

    [[nodiscard]] static RoundsClient *Instance()
    {
        if (!_instance)
            _instance = new RoundsClient();
        return _instance;
    }

    using SportGameClient::Point;
    using SportGameClient::Resume;

    QCoro::Task<Answer> StartGame(int gameID)
    {
        // Takes the game id alone; the path word is "start", while the command name is
        // "StartGame".
        return Command(QStringLiteral("{0}/start?gameID={1}"), QStringLiteral("StartGame"), gameID);
    }

    QCoro::Task<Answer> Draw(int gameID)
    {
        // No side is sent, since a draw belongs to neither.
        return Command(QStringLiteral("{0}/draw?gameID={1}"), QStringLiteral("Draw"), gameID);
    }

    QCoro::Task<Answer> Timeout(int gameID, Enums::OpponentSide side) { return TeamTimeout(gameID, side); }

private:
    static constexpr const char *ROUTE = "rounds";

    static inline RoundsClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
