#pragma once

#include "client/resources/TextAccessor.h"

namespace Kelvane::Client::Resources::Games {

// Texts of the "Darts" file, by key, in the current interface language.
class Darts : public QObject
{
    Q_OBJECT
    KELVANE_TEXT_FILE("Darts")
    KELVANE_TEXT(Miss)
    KELVANE_TEXT(Throw)
};

} // namespace Kelvane::Client::Resources::Games
