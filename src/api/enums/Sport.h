#pragma once

#include <QtGlobal>

namespace Kelvane::Api::Enums {

// The sport of a game; an integer on the wire, and a number without a member is kept as it came.
enum class Sport : qint32 {
    Unknown = 0,
    Soccer = 1,
    Hockey = 2,
    Basketball = 3,
    Tennis = 4,
    Volleyball = 6,
    Handball = 8,
    Boxing = 9,
    TableTennis = 10,
    Billiard = 12,
    Futsal = 14,
    Badminton = 16,
    Darts = 21,
    BeachVolleyball = 29,
    SkeetShooting = 1025,
    Teqball = 1027,
    Cricket = 66,
    CyberCricket = 661,
    FutsalPenalty = 1401,
    HockeyBullits = 201,
    BasketballShootout = 301,
    IceBasketball = 3001,
    TennisTieBreak = 4001,
    TouchTennis = 4002,
    TeqVoly = 601,
    Rounds = 609,
    Kabaddi = 6601,
};

} // namespace Kelvane::Api::Enums
