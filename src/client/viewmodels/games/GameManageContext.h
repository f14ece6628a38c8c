#pragma once

namespace Kelvane::Client::ViewModels::Games {

class IGameManageShell;
class IGameManageSession;

// The shell and the session a management view model talks to; the application installs its own
// once, tests hand fakes to the view model.
struct GameManageContext
{
    IGameManageShell *Shell = nullptr;
    IGameManageSession *Session = nullptr;

    [[nodiscard]] static GameManageContext Current();
    static void SetCurrent(GameManageContext context);
};

} // namespace Kelvane::Client::ViewModels::Games
