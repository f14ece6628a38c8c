/*
 * Builds a reset ice basketball record and, when given a game contract, loads Game's general data
 * on top of it.
 */
#include "client/model/data/IceBasketballGame.h"

namespace Kelvane::Client::Model::Data {

IceBasketballGame::IceBasketballGame(QObject *parent)
    : TypedBasketballLikeGame(parent)
{
    IceBasketballGame::Reset();
}

IceBasketballGame::IceBasketballGame(const GameContract *contract, QObject *parent)
    : IceBasketballGame(parent)
{
    Game::Update(contract);
}

IceBasketballGame::~IceBasketballGame() = default;

} // namespace Kelvane::Client::Model::Data
