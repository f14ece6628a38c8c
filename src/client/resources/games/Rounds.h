#pragma once

#include "client/resources/TextAccessor.h"

namespace Kelvane::Client::Resources::Games {

// Texts of the "Rounds" file, by key, in the current interface language.
class Rounds : public QObject
{
    Q_OBJECT
    KELVANE_TEXT_FILE("Rounds")
    KELVANE_TEXT(Draw)
    KELVANE_TEXT(Point)
    KELVANE_TEXT(ResumeGame)
    KELVANE_TEXT(StartGame)
    KELVANE_TEXT(Status_Map)
    KELVANE_TEXT(Timeout)
};

} // namespace Kelvane::Client::Resources::Games
