/*
 * Builds a record that is reset first and, in the second constructor, then filled from a contract.
 * The setter announces the computed timeout flag only when Set reports a new status.
 */
#include "client/model/data/TableTennisGame.h"

namespace Kelvane::Client::Model::Data {

TableTennisGame::TableTennisGame(QObject *parent)
    : TypedSetsAndServeGame(parent)
{
    TableTennisGame::Reset();
}

TableTennisGame::TableTennisGame(const GameContract *contract, QObject *parent)
    : TableTennisGame(parent)
{
    Game::Update(contract);
}

TableTennisGame::~TableTennisGame() = default;

void TableTennisGame::setGameStatus(Status value)
{
    if (Set(m_GameStatus, value, "GameStatus"))
        Notify("IsTimeout");
}

} // namespace Kelvane::Client::Model::Data
