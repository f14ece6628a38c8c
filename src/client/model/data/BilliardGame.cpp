/*
 * Resets each new billiard record first; the contract constructor reuses that through delegation
 * and then applies the answer it was given.
 */
#include "client/model/data/BilliardGame.h"

namespace Kelvane::Client::Model::Data {

BilliardGame::BilliardGame(QObject *parent)
    : TypedSetsAndServeGame(parent)
{
    BilliardGame::Reset();
}

BilliardGame::BilliardGame(const GameContract *contract, QObject *parent)
    : BilliardGame(parent)
{
    Game::Update(contract);
}

BilliardGame::~BilliardGame() = default;

} // namespace Kelvane::Client::Model::Data
