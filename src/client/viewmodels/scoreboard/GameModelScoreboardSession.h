#pragma once

#include "client/viewmodels/scoreboard/IScoreboardSession.h"

#include <QPointer>

namespace Kelvane::Client::Model {
class GameModel;
}

namespace Kelvane::Client::ViewModels::Scoreboard {

// The boards' session over the games model: its active game and that game's updates. Board
// rotations come from whoever raises them (the management pages' rotate command).
class GameModelScoreboardSession : public IScoreboardSession
{
    Q_OBJECT

public:
    explicit GameModelScoreboardSession(Model::GameModel *games, QObject *parent = nullptr);

    [[nodiscard]] Model::BaseDataModel *ActiveGame() const override;
    void RaiseRotateScoreboard() { Q_EMIT RotateScoreboard(); }

private:
    QPointer<Model::GameModel> m_games;
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
