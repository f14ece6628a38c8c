/*
 * Declares a game service whose own commands each concern one side; it builds on GameService
 * directly and so has no one-second timer to start or stop.
 */
#pragma once

#include "api/http/client/BilliardClient.h"
#include "client/model/data/BilliardGame.h"
#include "client/model/gameservices/GameService.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed billiards game on the "billiard" route; no clock.
class BilliardService
    : public TypedGameService<Data::BilliardGame, Api::Http::Client::BilliardClient, GameService>
{
    Q_OBJECT

public:
    // Without a chat, changes of the record's ChatID are ignored.
    explicit BilliardService(Data::BilliardGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~BilliardService() override;

    void Serve(OpponentSide side);
    void Point(OpponentSide side);
    void Miss(OpponentSide side);
};

} // namespace Kelvane::Client::Model::GameServices
