#pragma once

#include "client/resources/TextAccessor.h"

namespace Kelvane::Client::Resources::Games {

// Texts of the "Kabaddi" file, by key, in the current interface language.
class Kabaddi : public QObject
{
    Q_OBJECT
    KELVANE_TEXT_FILE("Kabaddi")
    KELVANE_TEXT(Attack)
    KELVANE_TEXT(CompletePeriod)
    KELVANE_TEXT(Info_Players)
    KELVANE_TEXT(NonBlockingPause)
    KELVANE_TEXT(OnePoint)
    KELVANE_TEXT(Pause)
    KELVANE_TEXT(RemovePlayer)
    KELVANE_TEXT(ResumeGame)
    KELVANE_TEXT(StartGame)
    KELVANE_TEXT(StartPeriod)
    KELVANE_TEXT(Status_Period)
    KELVANE_TEXT(Status_PeriodBreak)
    KELVANE_TEXT(StopAttack)
    KELVANE_TEXT(Timeout)
    KELVANE_TEXT(TwoPoint)
};

} // namespace Kelvane::Client::Resources::Games
