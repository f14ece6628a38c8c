#pragma once

#include "client/resources/TextAccessor.h"

namespace Kelvane::Client::Resources::Games {

// Texts of the "Boxing" file, by key, in the current interface language.
class Boxing : public QObject
{
    Q_OBJECT
    KELVANE_TEXT_FILE("Boxing")
    KELVANE_TEXT(CompletePeriod)
    KELVANE_TEXT(FivePoints)
    KELVANE_TEXT(Knockout)
    KELVANE_TEXT(OnePoint)
    KELVANE_TEXT(Pause)
    KELVANE_TEXT(ResumeGame)
    KELVANE_TEXT(StartGame)
    KELVANE_TEXT(StartPeriod)
    KELVANE_TEXT(Status_Break)
    KELVANE_TEXT(Status_Pause)
    KELVANE_TEXT(Status_Round)
    KELVANE_TEXT(Status_Timeout)
    KELVANE_TEXT(Timeout)
    KELVANE_TEXT(TwoPoints)
    KELVANE_TEXT(Win)
    KELVANE_TEXT(Win_Knockout)
    KELVANE_TEXT(Win_Points)
    KELVANE_TEXT(Win_Technical)
};

} // namespace Kelvane::Client::Resources::Games
