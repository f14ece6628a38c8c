#pragma once

#include "api/http/client/BasketballClient.h"
#include "client/model/data/BasketballGame.h"
#include "client/model/gameservices/BasketballLikeService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed basketball game on the "basketball" route; asks before a period is ended early.
class BasketballService : public BasketballLikeService<Data::BasketballGame, Api::Http::Client::BasketballClient>
{
    Q_OBJECT

public:
    explicit BasketballService(Data::BasketballGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~BasketballService() override;

    void RemovePlayer(OpponentSide side);

Q_SIGNALS:
    void PeriodBreakBeforeTimeEnds();

protected:
    void OnPeriodBreakBeforeTimeEnds() override;
};

} // namespace Kelvane::Client::Model::GameServices
