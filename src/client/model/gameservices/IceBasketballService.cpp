/*
 * Sends the four-point score with its value of 4, and turns the base's early-period hook into this
 * class's own signal, which the template base cannot declare.
 */
#include "client/model/gameservices/IceBasketballService.h"

namespace Kelvane::Client::Model::GameServices {

IceBasketballService::IceBasketballService(Data::IceBasketballGame *game, ChatService *chat, QObject *parent)
    : BasketballLikeService(game, chat, parent)
{
}

IceBasketballService::~IceBasketballService() = default;

void IceBasketballService::FourPoint(OpponentSide side)
{
    SendPoints(side, "FourPoint", 4);
}

void IceBasketballService::OnPeriodBreakBeforeTimeEnds()
{
    Q_EMIT PeriodBreakBeforeTimeEnds();
}

} // namespace Kelvane::Client::Model::GameServices
