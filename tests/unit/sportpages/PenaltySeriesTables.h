#pragma once

// What each penalty-series button writes and sends: the action record's target (also its
// member), whether it carries the side, and the request it makes (%1 the game, %2 the side).
struct PenaltySeriesCommandRow
{
    const char *Command;
    bool HasSide;
    const char *Target;
    const char *Request;
};

inline constexpr PenaltySeriesCommandRow PenaltySeriesCommands[] = {
    {"StartGameCommand", false, "StartGame", "penalty_ms/start?gameID=%1"},
    {"FirstShootCommand", true, "FirstShoot", "penalty_ms/teampenalty?gameID=%1&nomPlayer=%2"},
    {"GoalPenaltyCommand", true, "GoalPenalty", "penalty_ms/resultpenalty?gameID=%1&nomPlayer=%2&result=1"},
    {"MissPenaltyCommand", true, "MissPenalty", "penalty_ms/resultpenalty?gameID=%1&nomPlayer=%2&result=0"},
    {"ResumeGameCommand", false, "ResumeGame", "penalty_ms/resume?gameID=%1"},
};

// The names the page hears, in order, when the record reports one of its own.
struct NotificationRow
{
    const char *RecordName;
    const char *Raised;
};

inline constexpr NotificationRow PenaltySeriesNotifications[] = {
    {"IsComplete", "GameStatusText,LeftPlayerState,RightPlayerState,IsResumeGameAvailable"},
    {"IsTimeout", "GameStatusText,LeftPlayerState,RightPlayerState,IsResumeGameAvailable"},
    {"IsPaused", "GameStatusText,LeftPlayerState,RightPlayerState,IsResumeGameAvailable"},
    {"IsStarted", "LeftPlayerState,RightPlayerState,IsStartGameAvailable,IsShootoutAvailable"},
    {"IsPlaying", "LeftPlayerState,RightPlayerState"},
    {"PenaltySide", "LeftPlayerState,RightPlayerState"},
};
