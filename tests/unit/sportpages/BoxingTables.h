#pragma once

// What each boxing button writes and sends: the action record's target (also its member), its
// parameter (%2 the side's name) and the request it makes (%1 the game, %3 the side's number).
struct BoxingCommandRow
{
    const char *Command;
    bool HasSide;
    const char *Target;
    const char *Parameter;
    const char *Request;
};

inline constexpr BoxingCommandRow BoxingCommands[] = {
    {"StartGameCommand", false, "Start", "", "boxing/start?gameID=%1"},
    {"PauseCommand", false, "Pause", "", "boxing/pause?gameID=%1"},
    {"TimeoutCommand", false, "Timeout", "", "boxing/timeout?gameID=%1"},
    {"ResumeCommand", false, "Resume", "", "boxing/resume?gameID=%1"},
    {"CompletePeriodCommand", false, "CompletePeriod", "", "boxing/break?gameID=%1"},
    {"StartPeriodCommand", false, "StartPeriod", "", "boxing/resumebreak?gameID=%1"},
    {"OnePointCommand", true, "Points", "%2:1", "boxing/points?gameID=%1&nomPlayer=%3&value=1"},
    {"TwoPointCommand", true, "Points", "%2:2", "boxing/points?gameID=%1&nomPlayer=%3&value=2"},
    {"FivePointCommand", true, "Points", "%2:5", "boxing/points?gameID=%1&nomPlayer=%3&value=5"},
    {"KnockOutCommand", true, "KnockOut", "%2", "boxing/knockout?gameID=%1&nomPlayer=%3"},
};

// The names the page hears, in order, when the record reports one of its own.
struct NotificationRow
{
    const char *RecordName;
    const char *Raised;
};

inline constexpr NotificationRow BoxingNotifications[] = {
    {"GameStatus", "LeftPlayerState,RightPlayerState,IsStartGameAvailable,IsPauseAvailable,IsTimeoutAvailable,"
                   "IsResumeAvailable,IsCompletePeriodAvailable,IsStartPeriodAvailable,GameStatusText"},
    // The next round is offered up to the bout's last one.
    {"Period", "IsStartPeriodAvailable"},
    {"IsPlayer1Win", "GameStatusText,LeftPlayerState,RightPlayerState"},
    {"IsPlayer2Win", "GameStatusText,LeftPlayerState,RightPlayerState"},
    // Completion also hides the flow buttons: they all test it.
    {"IsComplete", "LeftPlayerState,RightPlayerState,GameStatusText,IsPauseAvailable,IsTimeoutAvailable,"
                   "IsResumeAvailable,IsCompletePeriodAvailable,IsStartPeriodAvailable"},
};
