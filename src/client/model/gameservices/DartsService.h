#pragma once

#include "api/http/client/DartsClient.h"
#include "client/model/data/DartsGame.h"
#include "client/model/gameservices/GameService.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed darts game on the "darts" route; no clock.
class DartsService
    : public TypedGameService<Data::DartsGame, Api::Http::Client::DartsClient, GameService>
{
    Q_OBJECT

public:
    explicit DartsService(Data::DartsGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~DartsService() override;

    void Serve(OpponentSide side);
    void Point(OpponentSide side, int points, int multiplier);
    // A dart that scored nothing: points 0 with multiplier 1.
    void Miss(OpponentSide side);
};

} // namespace Kelvane::Client::Model::GameServices
