#include "client/model/data/TableTennisGame.h"

namespace Kelvane::Client::Model::Data {

using Api::Enums::OpponentSide;

TableTennisGame::TableTennisGame(QObject *parent)
    : Game(parent)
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

// Part 0: sets won; part 1: the finished sets; part 2: the running set.
bool TableTennisGame::TryParseScore(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 2, home, away);
}

bool TableTennisGame::TryParseMatchScore(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 0, home, away);
}

bool TableTennisGame::TryParseScoreHistory(const QString &score, ScoreMap &home, ScoreMap &away)
{
    return TryParseHistoryPart(score, 1, 0, home, away);
}

void TableTennisGame::Update(const Contract *contract)
{
    if (!contract)
        return;
    Game::Update(contract);
    setServePlayer(contract->ServePlayer);
    setGameStatus(contract->GameStatus);
    OnUpdated();
}

void TableTennisGame::Update(const TableTennisGame *other)
{
    if (!other)
        return;
    Game::Update(other);
    setServePlayer(other->m_ServePlayer);
    setGameStatus(other->m_GameStatus);
    OnUpdated();
}

void TableTennisGame::Reset()
{
    Game::Reset();
    setServePlayer(OpponentSide::Unknown);
    setGameStatus(Status::Unknown);
    setMatchScoreHome(QStringLiteral("0"));
    setMatchScoreAway(QStringLiteral("0"));
    OnUpdated();
}

} // namespace Kelvane::Client::Model::Data
