#pragma once

#include "api/http/client/IceBasketballClient.h"
#include "client/model/data/IceBasketballGame.h"
#include "client/model/gameservices/BasketballLikeService.h"

namespace Kelvane::Client::Model::GameServices {

// One managed ice basketball game on the "basketballice" route; asks before a period is ended early.
class IceBasketballService : public BasketballLikeService<Data::IceBasketballGame, Api::Http::Client::IceBasketballClient>
{
    Q_OBJECT

public:
    explicit IceBasketballService(Data::IceBasketballGame *game, ChatService *chat = nullptr, QObject *parent = nullptr);
    ~IceBasketballService() override;

    void FourPoint(OpponentSide side);

Q_SIGNALS:
    void PeriodBreakBeforeTimeEnds();

protected:
    void OnPeriodBreakBeforeTimeEnds() override;
};

} // namespace Kelvane::Client::Model::GameServices
