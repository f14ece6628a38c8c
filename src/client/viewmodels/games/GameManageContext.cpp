/*
 * Keeps one process-wide context for view models to copy; Current fills a missing shell in the
 * copy only, so the stored context stays as it was set.
 */
#include "client/viewmodels/games/GameManageContext.h"

#include "client/viewmodels/games/ShellGameManageShell.h"

namespace Kelvane::Client::ViewModels::Games {

namespace {
GameManageContext current;
}

GameManageContext GameManageContext::Current()
{
    GameManageContext context = current;
    if (!context.Shell)
        context.Shell = ShellGameManageShell::Instance();
    return context;
}

void GameManageContext::SetCurrent(GameManageContext context)
{
    current = context;
}

} // namespace Kelvane::Client::ViewModels::Games
