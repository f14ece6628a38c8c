/*
 * Builds cricket commands from path patterns and hands them to Command of the sport base, with the
 * game id first and the side next where one is needed. Start, Serve and Resume are base methods
 * made public here. The class isn't final, unlike the darts and boxing clients, so it can be
 * derived from. Instance hands out one shared object, created on first use.
 */
#pragma once

#include "api/datacontract/response/CricketGameContract.h"
#include "api/http/client/SportGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of cricket games on the "cricket" route; each answers with the whole game state.
class CricketClient : public SportGameClient<DataContract::Response::CricketGameContract>
{
public:
    CricketClient()
        : SportGameClient(ROUTE)
    {
    }

    [[nodiscard]] static CricketClient *Instance()
    {
        if (!_instance)
            _instance = new CricketClient();
        return _instance;
    }

    using SportGameClient::Start;
    using SportGameClient::Serve;
    using SportGameClient::Resume;

    QCoro::Task<Answer> Rethrow(int gameId, Enums::OpponentSide side)
    {
        // The route word is "reserve"; "Rethrow" serves as the command name only.
        return Command(QStringLiteral("{0}/reserve?gameID={1}&nomPlayer={2}"), QStringLiteral("Rethrow"), gameId, side);
    }

    QCoro::Task<Answer> Point(int gameId, Enums::OpponentSide side, int points)
    {
        // Game 7, a side with integer value 1 and 4 points give
        // "cricket/point?gameID=7&nomPlayer=1&value=4".
        return Command(QStringLiteral("{0}/point?gameID={1}&nomPlayer={2}&value={3}"), QStringLiteral("Point"), gameId,
                       side, points);
    }

    QCoro::Task<Answer> Wicket(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/wicket?gameID={1}&nomPlayer={2}"), QStringLiteral("Wicket"), gameId, side);
    }

    // Cricket's route calls it "out", not "ballout".
    QCoro::Task<Answer> Out(int gameId, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/out?gameID={1}&nomPlayer={2}"), QStringLiteral("Out"), gameId, side);
    }

    QCoro::Task<Answer> CompleteBall(int gameId)
    {
        return Command(QStringLiteral("{0}/completeball?gameID={1}"), QStringLiteral("CompleteBall"), gameId);
    }

    QCoro::Task<Answer> CompleteOver(int gameId)
    {
        return Command(QStringLiteral("{0}/completeover?gameID={1}"), QStringLiteral("CompleteOver"), gameId);
    }

    QCoro::Task<Answer> CompleteInning(int gameId)
    {
        return Command(QStringLiteral("{0}/completeInning?gameID={1}"), QStringLiteral("CompleteInning"), gameId);
    }

    QCoro::Task<Answer> NextOver(int gameId)
    {
        return Command(QStringLiteral("{0}/nextover?gameID={1}"), QStringLiteral("NextOver"), gameId);
    }

    // Hides any base method called Timeout, so calls on this class must name the side.
    QCoro::Task<Answer> Timeout(int gameId, Enums::OpponentSide side) { return TeamTimeout(gameId, side); }

private:
    static constexpr const char *ROUTE = "cricket";

    static inline CricketClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
