#pragma once

#include "client/resources/games/SoccerLikeTexts.h"

namespace Kelvane::Client::Resources::Games {

// Texts of the "Futsal" file, by key, in the current interface language.
class Futsal : public QObject
{
    Q_OBJECT
    KELVANE_TEXT_FILE("Futsal")
    KELVANE_SOCCER_LIKE_TEXTS()
    KELVANE_TEXT(Bullit)
    KELVANE_TEXT(Info_CornerKicks)
    KELVANE_TEXT(Info_Fouls)
    KELVANE_TEXT(Info_YellowCards)
    KELVANE_TEXT(Status_Bullit)
    KELVANE_TEXT(Status_Bullits)
    KELVANE_TEXT(Timeout)
};

} // namespace Kelvane::Client::Resources::Games
