/*
 * Follows a reset or a copy of the common fields with the Updated signal, sent after the base has
 * stored them; a null source sends none.
 */
#include "client/model/data/CommonGame.h"

namespace Kelvane::Client::Model::Data {

CommonGame::CommonGame(QObject *parent)
    : Game(parent)
{
    CommonGame::Reset();
}

CommonGame::CommonGame(const GameContract *contract, QObject *parent)
    : Game(parent)
{
    // The plain base reset, so that only the update below announces the record.
    Game::Reset();
    CommonGame::Update(contract);
}

CommonGame::~CommonGame() = default;

void CommonGame::Reset()
{
    Game::Reset();
    OnUpdated();
}

void CommonGame::Update(const Game *other)
{
    if (!other)
        return;
    Game::Update(other);
    OnUpdated();
}

void CommonGame::Update(const GameContract *contract)
{
    if (!contract)
        return;
    Game::Update(contract);
    OnUpdated();
}

} // namespace Kelvane::Client::Model::Data
