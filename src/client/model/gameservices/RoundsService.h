/*
 * Declares the commands of a game that is played in rounds. Its typed base is built on GameService
 * instead of GameWithTimerService, so there is no tick to override here; new state comes from the
 * answers that the base copies into the record.
 */
#pragma once

#include "api/http/client/RoundsClient.h"
#include "client/model/data/RoundsGame.h"
#include "client/model/gameservices/GameService.h"
#include "client/model/gameservices/ITimeoutGame.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed game played in rounds on the "rounds" route; no clock.
class RoundsService
    : public TypedGameService<Data::RoundsGame, Api::Http::Client::RoundsClient, GameService>,
      public ITimeoutGame
{
    Q_OBJECT

public:
    explicit RoundsService(Data::RoundsGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~RoundsService() override;

    void StartGame();
    void Point(OpponentSide side);
    void Draw();
    void Timeout(OpponentSide side) override;
    void ResumeGame() override;
};

} // namespace Kelvane::Client::Model::GameServices
