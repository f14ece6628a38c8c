/*
 * Builds a volleyball record in its reset state and optionally applies a contract; the refresh,
 * copy and reset logic is in the typed base.
 */
#include "client/model/data/VolleyballGame.h"

namespace Kelvane::Client::Model::Data {

VolleyballGame::VolleyballGame(QObject *parent)
    : TypedVolleyballLikeGame(parent)
{
    VolleyballGame::Reset();
}

VolleyballGame::VolleyballGame(const GameContract *contract, QObject *parent)
    : VolleyballGame(parent)
{
    Game::Update(contract);
}

VolleyballGame::~VolleyballGame() = default;

} // namespace Kelvane::Client::Model::Data
