#pragma once

#include "client/resources/TextAccessor.h"

namespace Kelvane::Client::Resources::Games {

// Texts of the "Volley" file, by key, in the current interface language.
class Volley : public QObject
{
    Q_OBJECT
    KELVANE_TEXT_FILE("Volley")
    KELVANE_TEXT(Point)
    KELVANE_TEXT(ResumeGame)
    KELVANE_TEXT(Serve)
    KELVANE_TEXT(StartGame)
    KELVANE_TEXT(Timeout)
};

} // namespace Kelvane::Client::Resources::Games
