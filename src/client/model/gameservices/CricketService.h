/*
 * Declares the commands of a cricket game: steps of the whole game, events of one side, and a
 * score with its runs. None returns a result, so callers learn the outcome from the signals
 * inherited from GameService.
 */
#pragma once

#include "api/http/client/CricketClient.h"
#include "client/model/data/CricketGame.h"
#include "client/model/gameservices/GameService.h"
#include "client/model/gameservices/TypedGameService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed cricket or cyber cricket game on the "cricket" route; no clock.
class CricketService
    : public TypedGameService<Data::CricketGame, Api::Http::Client::CricketClient, GameService>
{
    Q_OBJECT

public:
    explicit CricketService(Data::CricketGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~CricketService() override;

    void Start();
    void Serve(OpponentSide side);
    void Rethrow(OpponentSide side);
    void Point(OpponentSide side, int runs);
    void Wicket(OpponentSide side);
    void Out(OpponentSide side);
    void CompleteBall();
    void CompleteOver();
    void CompleteInning();
    void NextOver();
    void Timeout(OpponentSide side);
    // Hides the protected GameService::Resume, which watches the record again after a stop; this
    // one sends a command.
    void Resume();
};

} // namespace Kelvane::Client::Model::GameServices
