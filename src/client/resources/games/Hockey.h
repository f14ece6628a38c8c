#pragma once

#include "client/resources/TextAccessor.h"

namespace Kelvane::Client::Resources::Games {

// Texts of the "Hockey" file, by key, in the current interface language.
class Hockey : public QObject
{
    Q_OBJECT
    KELVANE_TEXT_FILE("Hockey")
    KELVANE_TEXT(CompletePeriod)
    KELVANE_TEXT(Foul)
    KELVANE_TEXT(Goal)
    KELVANE_TEXT(Info_Fouls)
    KELVANE_TEXT(Miss)
    KELVANE_TEXT(NonBlockingPause)
    KELVANE_TEXT(Pause)
    KELVANE_TEXT(Period_Bullits)
    KELVANE_TEXT(Possession)
    KELVANE_TEXT(RemovePlayer)
    KELVANE_TEXT(ResumeGame)
    KELVANE_TEXT(StartBullits)
    KELVANE_TEXT(StartGame)
    KELVANE_TEXT(StartOvertime)
    KELVANE_TEXT(StartPeriod)
    KELVANE_TEXT(Status_Period)
    KELVANE_TEXT(Timeout)
};

} // namespace Kelvane::Client::Resources::Games
