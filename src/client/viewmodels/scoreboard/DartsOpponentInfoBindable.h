/*
 * Adds a serve mark and a match score to the shared side of a board, and clears them along with
 * it.
 */
#pragma once

#include "client/viewmodels/scoreboard/BaseScoreboardOpponent.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

// A darts side of a board.
class DartsOpponentInfoBindable : public BaseScoreboardOpponent
{
    Q_OBJECT
    KELVANE_PROPERTY(bool, IsServe, false)
    KELVANE_PROPERTY(QString, MatchScore)

public:
    using BaseScoreboardOpponent::BaseScoreboardOpponent;
    void Reset() override
    {
        BaseScoreboardOpponent::Reset();
        // A cleared side reads 0, not an empty text.
        setMatchScore(QStringLiteral("0"));
        setIsServe(false);
    }
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
