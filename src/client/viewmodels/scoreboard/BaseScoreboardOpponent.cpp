/*
 * Puts one side of a board back to blank: no name, score 0, white colour.
 */
#include "client/viewmodels/scoreboard/BaseScoreboardOpponent.h"

namespace Kelvane::Client::ViewModels::Scoreboard {

void BaseScoreboardOpponent::Reset()
{
    setName(QStringLiteral(""));
    setScore(QStringLiteral("0"));
    setColor(QStringLiteral("#FFF"));
}

} // namespace Kelvane::Client::ViewModels::Scoreboard
