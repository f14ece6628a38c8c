/*
 * Keeps the status and the possible length of a game played in rounds, on top of what Game holds.
 * Both Update overloads and Reset run the Game step first, then set their own fields and finish
 * with OnUpdated. The two parsing overrides read part 1 of the score text.
 */
#include "client/model/data/RoundsGame.h"

#include "client/model/data/GameDetail.h"

#include <QStringList>

namespace Kelvane::Client::Model::Data {

RoundsGame::RoundsGame(QObject *parent)
    : Game(parent)
{
    RoundsGame::Reset();
}

RoundsGame::RoundsGame(const GameContract *contract, QObject *parent)
    : RoundsGame(parent)
{
    Game::Update(contract);
}

RoundsGame::~RoundsGame() = default;

void RoundsGame::setGameStatus(Status value)
{
    if (!Set(m_GameStatus, value, "GameStatus"))
        return;
    Notify("IsTimeout");
    Notify("IsWaitingForStart");
}

// Part 1 holds a leading item that is not a round, then one item per round played.
bool RoundsGame::TryParseAdditionalInfo(const QString &score, QString &info)
{
    info = QString();
    QString part;
    if (!TryParseScorePart(score, 1, part))
        return false;
    QStringList items = part.split(QLatin1Char(';'));
    // split gives at least one item even for an empty part, so there is one to remove: "x;a;b"
    // becomes "a b".
    items.removeFirst();
    info = items.join(QLatin1Char(' '));
    return true;
}

bool RoundsGame::TryParseScoreHistory(const QString &score, ScoreMap &home, ScoreMap &away)
{
    return TryParseHistoryPart(score, 1, 1, home, away);
}

// A series that ends at WinSet wins lasts 2 * WinSet - 1 rounds at most: 2 gives 3, and 0 or less
// gives 0. The product is formed in 64 bits so that a large WinSet does not overflow an int.
void RoundsGame::Update(const Contract *contract)
{
    if (!contract)
        return;
    Game::Update(contract);
    // An answer without a configuration keeps the rounds that the last one gave.
    if (const auto *config = GameDetail::Present(contract->Config))
        setTotalRounds(config->WinSet > 0 ? GameDetail::Saturated(2 * qint64(config->WinSet) - 1) : 0);
    setGameStatus(contract->GameStatus);
    OnUpdated();
}

void RoundsGame::Update(const RoundsGame *other)
{
    if (!other)
        return;
    Game::Update(other);
    setTotalRounds(other->m_TotalRounds);
    setGameStatus(other->m_GameStatus);
    OnUpdated();
}

void RoundsGame::Reset()
{
    Game::Reset();
    setGameStatus(Status::Unknown);
    setTotalRounds(0);
    OnUpdated();
}

} // namespace Kelvane::Client::Model::Data
