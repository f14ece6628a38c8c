/*
 * Expected results for kabaddi page tests, held as two constant tables with no logic. One ties a
 * button's command to the action record and request it should produce; the other ties a change in
 * the game record to the names the page should raise. NotificationRow is also defined in the
 * boxing and penalty-series headers, so one source file can include only one of the three.
 */
#pragma once

// What each kabaddi button writes and sends: the action record's member and target, whether it
// carries the side, and the request it makes (%1 the game, %2 the side's number).
struct KabaddiCommandRow
{
    const char *Command;
    // True exactly in the rows whose Request contains %2, so the two must change together.
    bool HasSide;
    const char *Member;
    // Equals Member except for RemoveAndRestorePlayerCommand, whose target keeps the "Command"
    // ending.
    const char *Target;
    // For game 7 and side 1, the OnePointCommand row gives
    // kabaddi/point?gameID=7&nomPlayer=1&value=1.
    const char *Request;
};

// Member can't be derived from Command by dropping the ending: TwoPointCommand gives TwoPoints and
// StartGameCommand gives Start.
inline constexpr KabaddiCommandRow KabaddiCommands[] = {
    {"AttackCommand", true, "Attack", "Attack", "kabaddi/attack?gameID=%1&nomPlayer=%2"},
    {"StopAttackCommand", true, "StopAttack", "StopAttack", "kabaddi/stopattack?gameID=%1&nomPlayer=%2"},
    {"PauseCommand", false, "Pause", "Pause", "kabaddi/pause?gameID=%1"},
    {"PauseGameTimeWithoutBlockCommand", false, "PauseGameTimeWithoutBlock", "PauseGameTimeWithoutBlock",
     "kabaddi/pausetime?gameID=%1"},
    {"OnePointCommand", true, "OnePoint", "OnePoint", "kabaddi/point?gameID=%1&nomPlayer=%2&value=1"},
    {"TwoPointCommand", true, "TwoPoints", "TwoPoints", "kabaddi/point?gameID=%1&nomPlayer=%2&value=2"},
    {"StartPeriodCommand", false, "StartPeriod", "StartPeriod", "kabaddi/resumebreak?gameID=%1"},
    {"ResumeGameCommand", false, "ResumeGame", "ResumeGame", "kabaddi/resume?gameID=%1"},
    {"RemovePlayerCommand", true, "RemovePlayer", "RemovePlayer", "kabaddi/removeplayer?gameID=%1&nomPlayer=%2"},
    {"RemoveAndRestorePlayerCommand", true, "RemoveAndRestorePlayer", "RemoveAndRestorePlayerCommand",
     "kabaddi/removeplayerrest?gameID=%1&nomPlayer=%2"},
    {"RestorePlayerCommand", true, "RestorePlayer", "RestorePlayer", "kabaddi/restoreplayer?gameID=%1&nomPlayer=%2"},
    {"StartGameCommand", false, "Start", "Start", "kabaddi/start?gameID=%1"},
    {"TimeoutCommand", false, "Timeout", "Timeout", "kabaddi/timeout?gameID=%1"},
};

// The names the page hears, in order, when the record reports one of its own.
struct NotificationRow
{
    const char *RecordName;
    // Comma-separated without spaces; adjacent literals join into one string, so a piece that
    // continues must end with its comma or two names would merge.
    const char *Raised;
};

// Either side's player count raises both the left and right names, as the sides can be swapped on
// the page.
inline constexpr NotificationRow KabaddiNotifications[] = {
    // A finished match has no raiding side.
    {"IsComplete", "LeftPlayerControlsState,RightPlayerControlsState,GameStatusText,IsStartGameAvailable,"
                   "IsTimeoutAvailable,IsStartPeriodAvailable,IsResumeGameAvailable,IsPauseAvailable,"
                   "IsCompletePeriodAvailable,IsRemovePlayerAvailable,IsLeftPlayerInAttack,IsRightPlayerInAttack,"
                   "IsLeftPlayerAttackTimerVisible,IsRightPlayerAttackTimerVisible"},
    {"GameStatus", "LeftPlayerControlsState,RightPlayerControlsState,GameStatusText,IsStartGameAvailable,"
                   "IsTimeoutAvailable,IsStartPeriodAvailable,IsResumeGameAvailable,IsPauseAvailable,"
                   "IsCompletePeriodAvailable,IsRemovePlayerAvailable"},
    {"State", "LeftPlayerControlsState,RightPlayerControlsState,IsLeftPlayerAttackTimerVisible,"
              "IsRightPlayerAttackTimerVisible,IsTimeoutAvailable,IsPauseAvailable,IsCompletePeriodAvailable"},
    {"PlayersCountHome", "LeftPlayersInGameCount,RightPlayersInGameCount"},
    {"PlayersCountAway", "LeftPlayersInGameCount,RightPlayersInGameCount"},
    {"AttackPlayer", "IsLeftPlayerInAttack,IsRightPlayerInAttack,IsLeftPlayerAttackTimerVisible,"
                     "IsRightPlayerAttackTimerVisible"},
};
