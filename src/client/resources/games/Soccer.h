#pragma once

#include "client/resources/games/SoccerLikeTexts.h"

namespace Kelvane::Client::Resources::Games {

// Texts of the "Soccer" file, by key, in the current interface language.
class Soccer : public QObject
{
    Q_OBJECT
    KELVANE_TEXT_FILE("Soccer")
    KELVANE_SOCCER_LIKE_TEXTS()
    KELVANE_TEXT(Status_PenaltySeries)
};

} // namespace Kelvane::Client::Resources::Games
