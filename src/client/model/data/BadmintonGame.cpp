#include "client/model/data/BadmintonGame.h"

namespace Kelvane::Client::Model::Data {

using Api::Enums::OpponentSide;

BadmintonGame::BadmintonGame(QObject *parent)
    : Game(parent)
{
    BadmintonGame::Reset();
}

BadmintonGame::BadmintonGame(const GameContract *contract, QObject *parent)
    : BadmintonGame(parent)
{
    Game::Update(contract);
}

BadmintonGame::~BadmintonGame() = default;

void BadmintonGame::setGameStatus(Status value)
{
    if (Set(m_GameStatus, value, "GameStatus"))
        Notify("IsTimeout");
}

// Part 0: sets won; part 1: the finished sets; part 2: the running set.
bool BadmintonGame::TryParseScore(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 2, home, away);
}

bool BadmintonGame::TryParseMatchScore(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 0, home, away);
}

bool BadmintonGame::TryParseScoreHistory(const QString &score, ScoreMap &home, ScoreMap &away)
{
    return TryParseHistoryPart(score, 1, 0, home, away);
}

void BadmintonGame::Update(const Contract *contract)
{
    if (!contract)
        return;
    Game::Update(contract);
    setServePlayer(contract->ServeSide);
    setIsTieBreak(contract->IsShortSet);
    setGameStatus(contract->GameStatus);
    OnUpdated();
}

void BadmintonGame::Update(const BadmintonGame *other)
{
    if (!other)
        return;
    Game::Update(other);
    setServePlayer(other->m_ServePlayer);
    setIsTieBreak(other->m_IsTieBreak);
    setGameStatus(other->m_GameStatus);
    OnUpdated();
}

void BadmintonGame::Reset()
{
    Game::Reset();
    setServePlayer(OpponentSide::Unknown);
    setIsTieBreak(false);
    setGameStatus(Status::Unknown);
    OnUpdated();
}

} // namespace Kelvane::Client::Model::Data
