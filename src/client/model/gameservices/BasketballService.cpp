/*
 * Sends player removals for one side and turns the base class's early-break hook into a signal
 * that a page can answer.
 */
#include "client/model/gameservices/BasketballService.h"

namespace Kelvane::Client::Model::GameServices {

BasketballService::BasketballService(Data::BasketballGame *game, ChatService *chat, QObject *parent)
    : BasketballLikeService(game, chat, parent)
{
}

BasketballService::~BasketballService() = default;

void BasketballService::RemovePlayer(OpponentSide side)
{
    // The lambda holds side by reference, so it must run before this method returns.
    RunForSide(side, "RemovePlayer", [&] { return API()->RemovePlayer(GameID(), side); });
}

void BasketballService::OnPeriodBreakBeforeTimeEnds()
{
    Q_EMIT PeriodBreakBeforeTimeEnds();
}

} // namespace Kelvane::Client::Model::GameServices
