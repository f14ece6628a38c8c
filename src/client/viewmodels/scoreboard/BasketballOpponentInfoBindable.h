/*
 * Adds a foul count, kept as text, to the side of a board.
 */
#pragma once

#include "client/viewmodels/scoreboard/BaseScoreboardOpponent.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

// A basketball side of a board.
class BasketballOpponentInfoBindable : public BaseScoreboardOpponent
{
    Q_OBJECT
    KELVANE_PROPERTY(QString, Fouls)

public:
    using BaseScoreboardOpponent::BaseScoreboardOpponent;
    void Reset() override
    {
        // The base clears name, score and colour; only the fouls are left to set here.
        BaseScoreboardOpponent::Reset();
        setFouls(QStringLiteral("0"));
    }
};

} // namespace Kelvane::Client::ViewModels::Scoreboard
