/*
 * Reads the three parts of a score text for sports counted in sets: part 2 gives the current
 * score, part 0 the match score and part 1 the history. Reset clears the side to serve after the
 * Game step and does not call OnUpdated, which is left to the derived class.
 */
#include "client/model/data/SetsAndServeGame.h"

namespace Kelvane::Client::Model::Data {

SetsAndServeGame::SetsAndServeGame(QObject *parent)
    : Game(parent)
{
}

SetsAndServeGame::~SetsAndServeGame() = default;

void SetsAndServeGame::Reset()
{
    Game::Reset();
    setServePlayer(Api::Enums::OpponentSide::Unknown);
}

// Part 0: the match; part 1: the finished sets (frames); part 2: the running one.
bool SetsAndServeGame::TryParseScore(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 2, home, away);
}

bool SetsAndServeGame::TryParseMatchScore(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 0, home, away);
}

bool SetsAndServeGame::TryParseScoreHistory(const QString &score, ScoreMap &home, ScoreMap &away)
{
    return TryParseHistoryPart(score, 1, 0, home, away);
}

} // namespace Kelvane::Client::Model::Data
