/*
 * Sends the commands of one route through the base's Command. Serve, Point, Timeout and Resume are
 * published from the base unchanged, while the commands special to this route bring their own
 * patterns. All of these spell the parameter "gameID". Instance provides the shared object.
 */
#pragma once

#include "api/datacontract/response/TennisGameContract.h"
#include "api/http/client/SportGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of tennis games (also tie-break and touch tennis) on the "tennis" route; each answers with the whole game state.
class TennisClient final : public SportGameClient<DataContract::Response::TennisGameContract>
{
public:
    TennisClient()
        : SportGameClient(ROUTE)
    {
    }

    [[nodiscard]] static TennisClient *Instance()
    {
        // Created on the first call and kept for later ones; nothing here deletes it.
        if (!_instance)
            _instance = new TennisClient();
        return _instance;
    }

    using SportGameClient::Serve;
    using SportGameClient::Point;
    using SportGameClient::Timeout;
    using SportGameClient::Resume;

    QCoro::Task<Answer> Fault(int gameId, Enums::OpponentSide side)
    {
        // For game 7 the path begins "tennis/fault?gameID=7", followed by the side as nomPlayer.
        return Command(QStringLiteral("{0}/fault?gameID={1}&nomPlayer={2}"), QStringLiteral("Fault"), gameId, side);
    }

    QCoro::Task<Answer> Ace(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/ace?gameID={1}&nomPlayer={2}"), QStringLiteral("Ace"), gameId, side);
    }

    // Posts to its own action, "warmup", apart from the "start" that StartGame uses.
    QCoro::Task<Answer> StartWarmUp(int gameId)
    {
        return Command(QStringLiteral("{0}/warmup?gameID={1}"), QStringLiteral("StartWarmUp"), gameId);
    }

    // Posts the same path as the base's Start, which stays protected here, but under the sender
    // "StartGame".
    QCoro::Task<Answer> StartGame(int gameId)
    {
        return Command(QStringLiteral("{0}/start?gameID={1}"), QStringLiteral("StartGame"), gameId);
    }

private:
    // Passed to the base constructor, which keeps its own copy.
    static constexpr const char *ROUTE = "tennis";

    static inline TennisClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
