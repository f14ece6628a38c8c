/*
 * Turns boxing commands into requests under one route, handing a path pattern, a command name and
 * the arguments to Command of the shared sport base. The using-declarations make chosen base
 * commands public here, while commands with a path pattern of their own are written out. Instance
 * creates the client on first use and returns that same object afterwards.
 */
#pragma once

#include "api/datacontract/response/BoxingGameContract.h"
#include "api/http/client/SportGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of boxing bouts on the "boxing" route; each answers with the whole game state.
class BoxingClient final : public SportGameClient<DataContract::Response::BoxingGameContract>
{
public:
    BoxingClient()
        : SportGameClient(ROUTE)
    {
    }

    [[nodiscard]] static BoxingClient *Instance()
    {
        if (!_instance)
            _instance = new BoxingClient();
        return _instance;
    }

    using SportGameClient::Start;
    using SportGameClient::Pause;
    using SportGameClient::Timeout;
    using SportGameClient::Resume;
    using SportGameClient::Break;

    QCoro::Task<Answer> ResumeBreake(int gameID)
    {
        // The path word is "resumebreak"; the method's own spelling goes only into the command
        // name.
        return Command(QStringLiteral("{0}/resumebreak?gameID={1}"), QStringLiteral("ResumeBreake"), gameID);
    }

    QCoro::Task<Answer> Points(int gameID, Enums::OpponentSide side, int points)
    {
        return Command(QStringLiteral("{0}/points?gameID={1}&nomPlayer={2}&value={3}"), QStringLiteral("Points"),
                       gameID, side, points);
    }

    QCoro::Task<Answer> KnockOut(int gameID, Enums::OpponentSide side)
    {
        return Command(QStringLiteral("{0}/knockout?gameID={1}&nomPlayer={2}"), QStringLiteral("KnockOut"), gameID,
                       side);
    }

private:
    static constexpr const char *ROUTE = "boxing";

    static inline BoxingClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
