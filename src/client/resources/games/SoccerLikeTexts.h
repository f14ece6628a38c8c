#pragma once

#include "client/resources/TextAccessor.h"

// The keys that the "Soccer" and "Futsal" files both hold, each read from the file of the class
// it stands in.
#define KELVANE_SOCCER_LIKE_TEXTS()                                                                \
    KELVANE_TEXT(CompletePeriod)                                                                   \
    KELVANE_TEXT(CornerKick)                                                                       \
    KELVANE_TEXT(FirstShoot)                                                                       \
    KELVANE_TEXT(Foul)                                                                             \
    KELVANE_TEXT(Goal)                                                                             \
    KELVANE_TEXT(Miss)                                                                             \
    KELVANE_TEXT(Out)                                                                              \
    KELVANE_TEXT(Pause)                                                                            \
    KELVANE_TEXT(Penalty)                                                                          \
    KELVANE_TEXT(Popup_VAR)                                                                        \
    KELVANE_TEXT(Possession)                                                                       \
    KELVANE_TEXT(RedCard)                                                                          \
    KELVANE_TEXT(RemovePlayer)                                                                     \
    KELVANE_TEXT(ResumeGame)                                                                       \
    KELVANE_TEXT(Shot)                                                                             \
    KELVANE_TEXT(ShotOnTarget)                                                                     \
    KELVANE_TEXT(StartBullits)                                                                     \
    KELVANE_TEXT(StartGame)                                                                        \
    KELVANE_TEXT(StartOvertime)                                                                    \
    KELVANE_TEXT(StartPeriod)                                                                      \
    KELVANE_TEXT(Status_Break)                                                                     \
    KELVANE_TEXT(Status_Half)                                                                      \
    KELVANE_TEXT(Status_Overtime)                                                                  \
    KELVANE_TEXT(Status_Penalty)                                                                   \
    KELVANE_TEXT(Status_PeriodBreak)                                                               \
    KELVANE_TEXT(Status_Time)                                                                      \
    KELVANE_TEXT(Status_Waiting)                                                                   \
    KELVANE_TEXT(VAR)                                                                              \
    KELVANE_TEXT(YellowCard)
