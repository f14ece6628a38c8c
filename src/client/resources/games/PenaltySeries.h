#pragma once

#include "client/resources/TextAccessor.h"

namespace Kelvane::Client::Resources::Games {

// Texts of the "PenaltySeries" file, by key, in the current interface language.
class PenaltySeries : public QObject
{
    Q_OBJECT
    KELVANE_TEXT_FILE("PenaltySeries")
    KELVANE_TEXT(FirstShoot)
    KELVANE_TEXT(Goal)
    KELVANE_TEXT(Miss)
};

} // namespace Kelvane::Client::Resources::Games
