#pragma once

#include "client/resources/TextAccessor.h"

namespace Kelvane::Client::Resources::Games {

// Texts of the "Billiard" file, by key, in the current interface language.
class Billiard : public QObject
{
    Q_OBJECT
    KELVANE_TEXT_FILE("Billiard")
    KELVANE_TEXT(Miss)
    KELVANE_TEXT(Point)
    KELVANE_TEXT(Serve)
};

} // namespace Kelvane::Client::Resources::Games
