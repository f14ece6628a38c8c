#pragma once

#include "client/resources/TextAccessor.h"

namespace Kelvane::Client::Resources {

// Texts of the "Game" file, by key, in the current interface language.
class Game : public QObject
{
    Q_OBJECT
    KELVANE_TEXT_FILE("Game")
    KELVANE_TEXT(Button_CompleteEditing)
    KELVANE_TEXT(Button_DangerMode)
    KELVANE_TEXT(Button_TimeEdit_Tooltip)
    KELVANE_TEXT(Button_TimeEditUnavailable_Tooltip)
    KELVANE_TEXT(Button_VAR)
    KELVANE_TEXT(GameStatus_Complete)
    KELVANE_TEXT(GameStatus_Overtime)
    KELVANE_TEXT(GameStatus_Timeout)
    KELVANE_TEXT(GameStatus_WaitingForStart)
    KELVANE_TEXT(Popup_Cricket_OverComplete)
    KELVANE_TEXT(Popup_GameComplete)
    KELVANE_TEXT(Popup_MatchComplete)
    KELVANE_TEXT(Popup_MatchPaused)
    KELVANE_TEXT(Popup_Timeout)
    KELVANE_TEXT(Popup_VAR)
    KELVANE_TEXT(Popup_WaitingForNextGame)
    KELVANE_TEXT(Popup_WaitingForStart)
    KELVANE_TEXT(Popup_WarmUp)
};

} // namespace Kelvane::Client::Resources
