#pragma once

#include "client/viewmodels/games/IGameManageSession.h"

#include <QPointer>

namespace Kelvane::Client::Model {
class AppModel;
}

namespace Kelvane::Client::ViewModels::Games {

// The management view models' session over the application model: its side-swap requests and
// the managed game's chat.
class AppModelGameManageSession : public IGameManageSession
{
    Q_OBJECT

public:
    explicit AppModelGameManageSession(Model::AppModel *app, QObject *parent = nullptr);

    void RaiseRotateGame() override;
    void RaiseRotateScoreboard() override;
    [[nodiscard]] int UnreadMessagesCount() const override;
    [[nodiscard]] bool HasActiveChat() const override;
    [[nodiscard]] bool IsScoreboardRotated() const override;

private:
    QPointer<Model::AppModel> m_app;
};

} // namespace Kelvane::Client::ViewModels::Games
