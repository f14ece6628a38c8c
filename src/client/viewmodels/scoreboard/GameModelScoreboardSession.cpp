/*
 * Relays the games model to the boards without owning it: once the model is deleted, m_games turns
 * null and there is no active game.
 */
#include "client/viewmodels/scoreboard/GameModelScoreboardSession.h"

#include "client/model/GameModel.h"
#include "client/model/data/Game.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

GameModelScoreboardSession::GameModelScoreboardSession(Model::GameModel *games, QObject *parent)
    : IScoreboardSession(parent)
    , m_games(games)
{
    // A null model is allowed; the session then relays no updates.
    if (games)
        connect(games, &Model::GameModel::ActiveGameUpdated, this, [this] { Q_EMIT ActiveGameUpdated(); });
}

Model::BaseDataModel *GameModelScoreboardSession::ActiveGame() const
{
    return m_games ? m_games->ActiveGame().get() : nullptr;
}

} // namespace Kelvane::Client::ViewModels::Scoreboard
