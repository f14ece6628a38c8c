#pragma once

#include "api/datacontract/request/GameRequest.h"
#include "api/datacontract/response/GameContract.h"
#include "api/enums/Sport.h"
#include "api/http/APIHttpClient.h"
#include "api/http/client/BadmintonClient.h"
#include "api/http/client/BasketballClient.h"
#include "api/http/client/BilliardClient.h"
#include "api/http/client/BoxingClient.h"
#include "api/http/client/DartsClient.h"
#include "api/http/client/FutsalClient.h"
#include "api/http/client/FutsalPenaltyClient.h"
#include "api/http/client/HockeyClient.h"
#include "api/http/client/RoundsClient.h"
#include "api/http/client/TableTennisClient.h"
#include "api/http/client/TennisClient.h"
#include "api/http/client/VolleyballClient.h"

#include <QList>

namespace Kelvane::Api::Http::Client {

// The live games as a whole: list and create; also hands out twelve of the sport clients.
class GamesClient
{
public:
    GamesClient() = default;

    [[nodiscard]] static GamesClient *Instance();

    // The list holds common game contracts; the caller picks the record class by each one's sport.
    QCoro::Task<APIHttpClient::Answer<QList<DataContract::Response::GameContract>>> GetAvailable(Enums::Sport sport);
    QCoro::Task<APIHttpClient::Answer<DataContract::Response::GameContract>> Create(
        DataContract::Request::GameRequest game);
    // Asks to manage a game, whatever its sport: the answer holds its common part only (the sport's
    // own client reads the whole of it).
    QCoro::Task<APIHttpClient::Answer<DataContract::Response::GameContract>> Manage(int gameID);

    [[nodiscard]] TennisClient *Tennis() const { return TennisClient::Instance(); }
    [[nodiscard]] TableTennisClient *TableTennis() const { return TableTennisClient::Instance(); }
    [[nodiscard]] VolleyballClient *Volleyball() const { return VolleyballClient::Instance(); }
    [[nodiscard]] FutsalClient *Futsal() const { return FutsalClient::Instance(); }
    [[nodiscard]] FutsalPenaltyClient *FutsalPenalty() const { return FutsalPenaltyClient::Instance(); }
    [[nodiscard]] BasketballClient *Basketball() const { return BasketballClient::Instance(); }
    [[nodiscard]] HockeyClient *Hockey() const { return HockeyClient::Instance(); }
    [[nodiscard]] BilliardClient *Billiard() const { return BilliardClient::Instance(); }
    [[nodiscard]] BadmintonClient *Badminton() const { return BadmintonClient::Instance(); }
    [[nodiscard]] DartsClient *Darts() const { return DartsClient::Instance(); }
    [[nodiscard]] BoxingClient *Boxing() const { return BoxingClient::Instance(); }
    [[nodiscard]] RoundsClient *Rounds() const { return RoundsClient::Instance(); }

private:
    static constexpr const char *ROUTE = "games";
};

} // namespace Kelvane::Api::Http::Client
