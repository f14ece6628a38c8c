#pragma once

#include "client/resources/TextAccessor.h"

namespace Kelvane::Client::Resources::Games {

// Texts of the "Basket" file, by key, in the current interface language.
class Basket : public QObject
{
    Q_OBJECT
    KELVANE_TEXT_FILE("Basket")
    KELVANE_TEXT(AddFoul)
    KELVANE_TEXT(BackInGame)
    KELVANE_TEXT(CompleteOvertime)
    KELVANE_TEXT(CompletePeriod)
    KELVANE_TEXT(Foul)
    KELVANE_TEXT(FoulAdded)
    KELVANE_TEXT(Fouls)
    KELVANE_TEXT(FourPoint)
    KELVANE_TEXT(FreeThrow)
    KELVANE_TEXT(FreeThrowMissed)
    KELVANE_TEXT(Info_Fouls)
    KELVANE_TEXT(OnePoint)
    KELVANE_TEXT(OneThrow)
    KELVANE_TEXT(Pause)
    KELVANE_TEXT(Period_Shootout)
    KELVANE_TEXT(Point)
    KELVANE_TEXT(Possession)
    KELVANE_TEXT(PossibleFoul)
    KELVANE_TEXT(RemovePlayer)
    KELVANE_TEXT(ResumeGame)
    KELVANE_TEXT(StartGame)
    KELVANE_TEXT(StartOvertime)
    KELVANE_TEXT(StartPeriod)
    KELVANE_TEXT(Status_FreeThrow)
    KELVANE_TEXT(Status_Overtime)
    KELVANE_TEXT(Status_Period)
    KELVANE_TEXT(ThreePoint)
    KELVANE_TEXT(ThreeThrow)
    KELVANE_TEXT(ThrowsOf)
    KELVANE_TEXT(ThrowsTitle)
    KELVANE_TEXT(Timeout)
    KELVANE_TEXT(TwoPoint)
    KELVANE_TEXT(TwoThrow)
};

} // namespace Kelvane::Client::Resources::Games
