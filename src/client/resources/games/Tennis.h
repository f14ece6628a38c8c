#pragma once

#include "client/resources/TextAccessor.h"

namespace Kelvane::Client::Resources::Games {

// Texts of the "Tennis" file, by key, in the current interface language.
class Tennis : public QObject
{
    Q_OBJECT
    KELVANE_TEXT_FILE("Tennis")
    KELVANE_TEXT(Ace)
    KELVANE_TEXT(CompleteSet)
    KELVANE_TEXT(DoubleFault)
    KELVANE_TEXT(Fault)
    KELVANE_TEXT(Point)
    KELVANE_TEXT(ResumeGame)
    KELVANE_TEXT(Serve)
    KELVANE_TEXT(StartGame)
    KELVANE_TEXT(StartSet)
    KELVANE_TEXT(Status_Period)
    KELVANE_TEXT(Timeout)
    KELVANE_TEXT(WarmUp)
};

} // namespace Kelvane::Client::Resources::Games
