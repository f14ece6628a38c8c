/*
 * Starts every badminton record from its reset state; the contract constructor delegates to that
 * and then applies the given answer.
 */
#include "client/model/data/BadmintonGame.h"

namespace Kelvane::Client::Model::Data {

BadmintonGame::BadmintonGame(QObject *parent)
    : TypedVolleyballLikeGame(parent)
{
    BadmintonGame::Reset();
}

BadmintonGame::BadmintonGame(const GameContract *contract, QObject *parent)
    : BadmintonGame(parent)
{
    Game::Update(contract);
}

BadmintonGame::~BadmintonGame() = default;

} // namespace Kelvane::Client::Model::Data
