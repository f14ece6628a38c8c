/*
 * Combines the typed service base with ITimeoutGame, so that a timeout and the resume after it can
 * be requested through that interface. TypedGameService has to stay the first base, because moc
 * expects the QObject branch there.
 */
#pragma once

#include "api/http/client/VolleyballClient.h"
#include "client/model/data/VolleyballGame.h"
#include "client/model/gameservices/GameService.h"
#include "client/model/gameservices/ITimeoutGame.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed volleyball, beach volleyball or TeqVoly game on the "vb" route; no clock.
class VolleyballService
    : public TypedGameService<Data::VolleyballGame, Api::Http::Client::VolleyballClient, GameService>,
      public ITimeoutGame
{
    Q_OBJECT

public:
    // Only the game is required; chat and parent default to null.
    explicit VolleyballService(Data::VolleyballGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~VolleyballService() override;

    void Start();
    void Serve(OpponentSide side);
    void Point(OpponentSide side);
    void Timeout(OpponentSide side) override;
    void ResumeGame() override;
};

} // namespace Kelvane::Client::Model::GameServices
