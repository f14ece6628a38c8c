/*
 * Gives the base class the scores of a volleyball-like game. Each parser only picks a part of the
 * score string by its index and passes on the result of Game's helper; the history comes back as
 * maps, the other two as a pair of texts.
 */
#include "client/model/data/VolleyballLikeGame.h"

namespace Kelvane::Client::Model::Data {

VolleyballLikeGame::VolleyballLikeGame(QObject *parent)
    : Game(parent)
{
}

VolleyballLikeGame::~VolleyballLikeGame() = default;

// Part 0: sets won; part 1: the finished sets; part 2: the running set.
bool VolleyballLikeGame::TryParseScore(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 2, home, away);
}

bool VolleyballLikeGame::TryParseMatchScore(const QString &score, QString &home, QString &away)
{
    return TryParsePairPart(score, 0, home, away);
}

bool VolleyballLikeGame::TryParseScoreHistory(const QString &score, ScoreMap &home, ScoreMap &away)
{
    return TryParseHistoryPart(score, 1, 0, home, away);
}

} // namespace Kelvane::Client::Model::Data
