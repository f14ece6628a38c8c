#pragma once

#include "client/resources/TextAccessor.h"

namespace Kelvane::Client::Resources {

// Texts of the "Sport" file, by key, in the current interface language.
class Sport : public QObject
{
    Q_OBJECT
    KELVANE_TEXT_FILE("Sport")
    KELVANE_TEXT(Badminton)
    KELVANE_TEXT(Basketball)
    KELVANE_TEXT(Basketball_FreeThrow)
    KELVANE_TEXT(BeachVolleyball)
    KELVANE_TEXT(Billiard)
    KELVANE_TEXT(Boxing)
    KELVANE_TEXT(Cricket)
    KELVANE_TEXT(CyberCricket)
    KELVANE_TEXT(Darts)
    KELVANE_TEXT(Futsal)
    KELVANE_TEXT(Futsal_Penalty)
    KELVANE_TEXT(Handball)
    KELVANE_TEXT(Hockey)
    KELVANE_TEXT(Hockey_Bullits)
    KELVANE_TEXT(IceBasketball)
    KELVANE_TEXT(Kabaddi)
    KELVANE_TEXT(Rounds)
    KELVANE_TEXT(Soccer)
    KELVANE_TEXT(TableTennis)
    KELVANE_TEXT(Tennis)
    KELVANE_TEXT(Tennis_TieBreak)
    KELVANE_TEXT(Teqball)
    KELVANE_TEXT(TeqVolly)
    KELVANE_TEXT(TouchTennis)
    KELVANE_TEXT(Volleyball)
};

} // namespace Kelvane::Client::Resources
