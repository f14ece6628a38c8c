/*
 * Keeps a darts record whose score is the points left, counted down from the start points. A darts
 * contract runs the common part first and then computes both scores; a copy from another record
 * takes the finished score texts. Both end with the Updated signal, as does a reset.
 */
#include "client/model/data/DartsGame.h"

namespace Kelvane::Client::Model::Data {

using Api::Enums::OpponentSide;

DartsGame::DartsGame(QObject *parent)
    : Game(parent)
{
    DartsGame::Reset();
}

DartsGame::DartsGame(const GameContract *contract, QObject *parent)
    : DartsGame(parent)
{
    // Takes the match score and the history from the text; the scores stay at "0" unless the text
    // has a third part with both sides.
    Game::Update(contract);
    // Until the sport's own answer: the points left in the running leg, from the score text.
    ReadScoreFromText(contract, 2);
}

DartsGame::~DartsGame() = default;

void DartsGame::setGameStatus(Status value)
{
    // The three flags depend on the status alone, so an unchanged one announces nothing.
    if (!Set(m_GameStatus, value, "GameStatus"))
        return;
    Notify("IsWaitingForFirstThrow");
    Notify("IsWaitingForThrow");
    Notify("IsThrowing");
}

// The scores come from the points, not from the score text.
bool DartsGame::TryParseScore(const QString &, QString &home, QString &away)
{
    home = away = QString();
    return false;
}

// The legs won stand in part 0.
bool DartsGame::TryParseMatchScore(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 0, home, away);
}

bool DartsGame::TryParseScoreHistory(const QString &score, ScoreMap &home, ScoreMap &away)
{
    // The history starts at the first item of part 1, so nothing is skipped.
    return TryParseHistoryPart(score, 1, 0, home, away);
}

void DartsGame::Update(const Contract *contract)
{
    if (!contract)
        return;
    Game::Update(contract);
    // 140 points made leave 501 - 140 = 361; the subtraction is done in 64 bits.
    setScoreHome(QString::number(qint64(m_StartPoints) - contract->PointsHome));
    setScoreAway(QString::number(qint64(m_StartPoints) - contract->PointsAway));
    setServePlayer(contract->ServeSide);
    setGameStatus(contract->GameStatus);
    setThrowCountHome(contract->ThrowCountHome);
    setThrowCountAway(contract->ThrowCountAway);
    OnUpdated();
}

void DartsGame::Udpate(const DartsGame *other)
{
    if (!other)
        return;
    // Carries the scores over as text, so they aren't computed again.
    Game::Update(other);
    setServePlayer(other->m_ServePlayer);
    setGameStatus(other->m_GameStatus);
    setThrowCountHome(other->m_ThrowCountHome);
    setThrowCountAway(other->m_ThrowCountAway);
    OnUpdated();
}

void DartsGame::Reset()
{
    Game::Reset();
    setServePlayer(OpponentSide::Unknown);
    setGameStatus(Status::Unknown);
    setThrowCountHome(0);
    setThrowCountAway(0);
    OnUpdated();
}

} // namespace Kelvane::Client::Model::Data
