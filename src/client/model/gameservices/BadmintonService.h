/*
 * Declares the commands for one badminton game on top of the typed service, bound here to the
 * record and its client. Timeout and ResumeGame override inherited declarations and can be called
 * through a base type, while Serve and Point need this class.
 */
#pragma once

#include "api/http/client/BadmintonClient.h"
#include "client/model/data/BadmintonGame.h"
#include "client/model/gameservices/GameService.h"
#include "client/model/gameservices/ITimeoutGame.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed badminton game on the "badminton" route; no clock.
class BadmintonService
    : public TypedGameService<Data::BadmintonGame, Api::Http::Client::BadmintonClient, GameService>,
      public ITimeoutGame
{
    Q_OBJECT

public:
    explicit BadmintonService(Data::BadmintonGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~BadmintonService() override;

    void Serve(OpponentSide side);
    void Point(OpponentSide side);
    void Timeout(OpponentSide side) override;
    void ResumeGame() override;
};

} // namespace Kelvane::Client::Model::GameServices
