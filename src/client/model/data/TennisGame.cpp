/*
 * Keeps the state of a tennis match, taken from a contract or from another record, and picks the
 * parts of the score string that the base class asks for. A full update or reset runs the base's
 * step first, then the setters, and calls OnUpdated last, so that hook finds all the fields in
 * place. The setters for faults and status also announce the flags computed from them.
 */
#include "client/model/data/TennisGame.h"

#include "client/model/data/GameDetail.h"

namespace Kelvane::Client::Model::Data {

using Api::Enums::OpponentSide;

TennisGame::TennisGame(QObject *parent)
    : Game(parent)
{
    TennisGame::Reset();
}

TennisGame::TennisGame(const GameContract *contract, QObject *parent)
    : TennisGame(parent)
{
    // The delegated constructor has already reset the record, so the contract is applied on top of
    // known defaults.
    Game::Update(contract);
}

TennisGame::~TennisGame() = default;

void TennisGame::setFault(int value)
{
    // Going from 1 fault to 2 announces IsFault as well, although it stays true; only an unchanged
    // count is silent.
    if (Set(m_Fault, value, "Fault"))
        Notify("IsFault");
}

void TennisGame::setGameStatus(Status value)
{
    // An unchanged status stops here, so the four flags are announced only together with a
    // GameStatus change.
    if (!Set(m_GameStatus, value, "GameStatus"))
        return;
    Notify("IsWarmUp");
    Notify("IsTimeout");
    Notify("IsWaitingForNextGame");
    Notify("IsGameComplete");
}

// Part 0: sets won; part 1: the finished sets; part 2: the running set.
bool TennisGame::TryParseScore(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 2, home, away);
}

bool TennisGame::TryParseMatchScore(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 0, home, away);
}

bool TennisGame::TryParseScoreHistory(const QString &score, ScoreMap &home, ScoreMap &away)
{
    return TryParseHistoryPart(score, 1, 0, home, away);
}

void TennisGame::Update(const Contract *contract)
{
    if (!contract)
        return;
    Game::Update(contract);
    setServePlayer(contract->ServeSide);
    setIsTieBreak(contract->IsTieBreak);
    setFault(contract->FaultCount);
    setGameStatus(contract->GameStatus);
    setPoint1(contract->Point1);
    setPoint2(contract->Point2);
    setWarmUpTime(contract->WarmUpTime);
    OnUpdated();
}

void TennisGame::Update(const TennisGame *other)
{
    if (!other)
        return;
    Game::Update(other);
    setServePlayer(other->m_ServePlayer);
    setIsTieBreak(other->m_IsTieBreak);
    setFault(other->m_Fault);
    setGameStatus(other->m_GameStatus);
    setPoint1(other->m_Point1);
    setPoint2(other->m_Point2);
    setWarmUpTime(other->m_WarmUpTime);
    OnUpdated();
}

void TennisGame::Reset()
{
    Game::Reset();
    setServePlayer(OpponentSide::Unknown);
    setIsTieBreak(false);
    setFault(0);
    setGameStatus(Status::Unknown);
    setPoint1(0);
    setPoint2(0);
    setWarmUpTime(0);
    OnUpdated();
}

void TennisGame::TickGameTimer()
{
    setWarmUpTime(GameDetail::PreviousSecond(WarmUpTime()));
    // A tick changes a single field but ends with the same hook as a full update, so what depends
    // on that hook follows the countdown too.
    OnUpdated();
}

} // namespace Kelvane::Client::Model::Data
