/*
 * Exposes hockey commands without adding a path pattern of its own: the using-declarations pick
 * base commands and make them public, while this class supplies the route and the contract type. A
 * change to one of those commands therefore belongs in the base. Instance creates the shared
 * client on first use.
 */
#pragma once

#include "api/datacontract/response/HockeyGameContract.h"
#include "api/http/client/SportGameClient.h"

namespace Kelvane::Api::Http::Client {

// Commands of ice hockey games on the "hockey" route; each answers with the whole game state.
class HockeyClient final : public SportGameClient<DataContract::Response::HockeyGameContract>
{
public:
    HockeyClient()
        : SportGameClient(ROUTE)
    {
    }

    [[nodiscard]] static HockeyClient *Instance()
    {
        if (!_instance)
            _instance = new HockeyClient();
        return _instance;
    }

    using SportGameClient::Start;
    using SportGameClient::Pause;
    using SportGameClient::Timeout;
    using SportGameClient::Resume;
    using SportGameClient::Break;
    using SportGameClient::ResumeBreak;
    using SportGameClient::BeginOvertime;
    using SportGameClient::BeginBullits;
    using SportGameClient::Goal;
    using SportGameClient::ConfirmGoal;
    using SportGameClient::GoalBullit;
    using SportGameClient::MissBullit;
    using SportGameClient::Foul;
    using SportGameClient::RemovePlayer;
    using SportGameClient::Possession;
    using SportGameClient::EditGameTime;
    using SportGameClient::PauseGameTimeWithoutBlock;
    using SportGameClient::StartVAR;
    using SportGameClient::StopVAR;

private:
    // Static and constexpr, so it is ready when the constructor passes it to the base, before the
    // object's own members exist.
    static constexpr const char *ROUTE = "hockey";

    static inline HockeyClient *_instance = nullptr;
};

} // namespace Kelvane::Api::Http::Client
