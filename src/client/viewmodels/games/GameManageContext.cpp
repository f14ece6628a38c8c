#include "client/viewmodels/games/GameManageContext.h"

namespace Kelvane::Client::ViewModels::Games {

namespace {
GameManageContext current;
}

GameManageContext GameManageContext::Current()
{
    return current;
}

void GameManageContext::SetCurrent(GameManageContext context)
{
    current = context;
}

} // namespace Kelvane::Client::ViewModels::Games
