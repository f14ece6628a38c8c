#include "client/model/data/BilliardGame.h"

namespace Kelvane::Client::Model::Data {

using Api::Enums::BilliardGameStatus;
using Api::Enums::OpponentSide;

BilliardGame::BilliardGame(QObject *parent)
    : Game(parent)
{
    BilliardGame::Reset();
}

BilliardGame::BilliardGame(const GameContract *contract, QObject *parent)
    : BilliardGame(parent)
{
    Game::Update(contract);
}

BilliardGame::~BilliardGame() = default;

// Part 0: the match; part 1: the finished frames; part 2: the running frame.
bool BilliardGame::TryParseScore(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 2, home, away);
}

bool BilliardGame::TryParseScoreHistory(const QString &score, ScoreMap &home, ScoreMap &away)
{
    return TryParseHistoryPart(score, 1, 0, home, away);
}

void BilliardGame::Update(const Contract *contract)
{
    if (!contract)
        return;
    Game::Update(contract);
    setServePlayer(contract->ServeSide);
    setGameStatus(contract->GameStatus);
    OnUpdated();
}

void BilliardGame::Update(const BilliardGame *other)
{
    if (!other)
        return;
    Game::Update(other);
    setServePlayer(other->m_ServePlayer);
    setGameStatus(other->m_GameStatus);
    OnUpdated();
}

void BilliardGame::Reset()
{
    Game::Reset();
    setServePlayer(OpponentSide::Unknown);
    setGameStatus(BilliardGameStatus::Unknown);
    OnUpdated();
}

} // namespace Kelvane::Client::Model::Data
