/*
 * Declares the game, set, serve and point commands for a sport without a clock. The class
 * implements none of the small game interfaces, so callers need this type itself to reach them.
 * The typed base sends the requests and copies good answers into the record.
 */
#pragma once

#include "api/http/client/TableTennisClient.h"
#include "client/model/data/TableTennisGame.h"
#include "client/model/gameservices/GameService.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed table tennis or teqball game on the "tennistable" route; no clock.
class TableTennisService
    : public TypedGameService<Data::TableTennisGame, Api::Http::Client::TableTennisClient, GameService>
{
    Q_OBJECT

public:
    explicit TableTennisService(Data::TableTennisGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~TableTennisService() override;

    void StartGame();
    void StartSet();
    void CompleteSet();
    void Serve(OpponentSide side);
    void Point(OpponentSide side);
    void Timeout(OpponentSide side);
    void Resume();
};

} // namespace Kelvane::Client::Model::GameServices
