#pragma once

#include "client/resources/TextAccessor.h"

namespace Kelvane::Client::Resources {

// Texts of the "Scoreboard" file, by key, in the current interface language.
class Scoreboard : public QObject
{
    Q_OBJECT
    KELVANE_TEXT_FILE("Scoreboard")
    KELVANE_TEXT(Bullit)
    KELVANE_TEXT(Fouls)
    KELVANE_TEXT(FreeThrow)
    KELVANE_TEXT(Info_BasketPeriod)
    KELVANE_TEXT(Info_Bullit)
    KELVANE_TEXT(Info_Fouls)
    KELVANE_TEXT(Info_FreeThrow)
    KELVANE_TEXT(Info_FutsalPeriod)
    KELVANE_TEXT(Info_HockeyPeriod)
    KELVANE_TEXT(Info_Penalty)
    KELVANE_TEXT(Info_Versus)
    KELVANE_TEXT(MatchComplete)
    KELVANE_TEXT(MatchPaused)
    KELVANE_TEXT(Overtime)
    KELVANE_TEXT(Penalty)
    KELVANE_TEXT(Timeout)
};

} // namespace Kelvane::Client::Resources
