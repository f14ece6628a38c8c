#include "client/model/data/VolleyballGame.h"

namespace Kelvane::Client::Model::Data {

using Api::Enums::OpponentSide;

VolleyballGame::VolleyballGame(QObject *parent)
    : Game(parent)
{
    VolleyballGame::Reset();
}

VolleyballGame::VolleyballGame(const GameContract *contract, QObject *parent)
    : VolleyballGame(parent)
{
    Game::Update(contract);
}

VolleyballGame::~VolleyballGame() = default;

void VolleyballGame::setGameStatus(Status value)
{
    if (Set(m_GameStatus, value, "GameStatus"))
        Notify("IsTimeout");
}

// Part 0: sets won; part 1: the finished sets; part 2: the running set.
bool VolleyballGame::TryParseScore(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 2, home, away);
}

bool VolleyballGame::TryParseMatchScore(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 0, home, away);
}

bool VolleyballGame::TryParseScoreHistory(const QString &score, ScoreMap &home, ScoreMap &away)
{
    return TryParseHistoryPart(score, 1, 0, home, away);
}

void VolleyballGame::Update(const Contract *contract)
{
    if (!contract)
        return;
    Game::Update(contract);
    setServePlayer(contract->ServeSide);
    setIsTieBreak(contract->IsShortSet);
    setGameStatus(contract->GameStatus);
    OnUpdated();
}

void VolleyballGame::Update(const VolleyballGame *other)
{
    if (!other)
        return;
    Game::Update(other);
    setServePlayer(other->m_ServePlayer);
    setIsTieBreak(other->m_IsTieBreak);
    setGameStatus(other->m_GameStatus);
    OnUpdated();
}

void VolleyballGame::Reset()
{
    Game::Reset();
    setServePlayer(OpponentSide::Unknown);
    setIsTieBreak(false);
    setGameStatus(Status::Unknown);
    OnUpdated();
}

} // namespace Kelvane::Client::Model::Data
