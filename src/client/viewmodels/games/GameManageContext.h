#pragma once

namespace Kelvane::Client::Model {
class ChatService;
}

namespace Kelvane::Client::ViewModels::Games {

class IGameManageShell;
class IGameManageSession;

// The shell and the session a management view model talks to; the application installs the
// session once (the shell defaults to the application's own services), tests hand fakes.
struct GameManageContext
{
    IGameManageShell *Shell = nullptr;
    IGameManageSession *Session = nullptr;
    // Follows the managed game's chat; none leaves the chat alone.
    Model::ChatService *Chat = nullptr;

    [[nodiscard]] static GameManageContext Current();
    static void SetCurrent(GameManageContext context);
};

} // namespace Kelvane::Client::ViewModels::Games
