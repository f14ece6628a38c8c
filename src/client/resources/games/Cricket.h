#pragma once

#include "client/resources/TextAccessor.h"

namespace Kelvane::Client::Resources::Games {

// Texts of the "Cricket" file, by key, in the current interface language.
class Cricket : public QObject
{
    Q_OBJECT
    KELVANE_TEXT_FILE("Cricket")
    KELVANE_TEXT(CompleteBall)
    KELVANE_TEXT(CompleteInning)
    KELVANE_TEXT(CompleteOver)
    KELVANE_TEXT(Info_Out)
    KELVANE_TEXT(Info_Runs)
    KELVANE_TEXT(Info_Wicket)
    KELVANE_TEXT(Out)
    KELVANE_TEXT(ResumeGame)
    KELVANE_TEXT(Rethrow)
    KELVANE_TEXT(StartGame)
    KELVANE_TEXT(StartOver)
    KELVANE_TEXT(Status_Ball)
    KELVANE_TEXT(Status_Over)
    KELVANE_TEXT(Status_OverComplete)
    KELVANE_TEXT(Throw)
    KELVANE_TEXT(Timeout)
    KELVANE_TEXT(Wicket)
};

} // namespace Kelvane::Client::Resources::Games
