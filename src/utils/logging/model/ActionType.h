/*
 * Numbers the actions that a log record can name. The number serves as the key under which
 * ActionLogMessageHelper stores the text, so each value must stay distinct.
 */
#pragma once

namespace Kelvane::Utils::Logging::Model {

// Kind of a user or lifecycle action. The number is never written; the text of
// ActionLogMessageHelper is.
enum class ActionType : int {
    // The default of a new ActionLogMessage; its text is empty.
    None = 0,
    AppLaunched = 1,
    AppSuspended = 2,
    AppResumed = 3,
    Click = 4,
    NavigatedTo = 5,
    GameSelected = 6,
    GamesUpdated = 7,
    SelectNonActiveGameConfirmed = 8,
    SelectNonActiveGameCancelled = 9,
    GoBackConfirmed = 10,
    GoBackCancelled = 11,
    CompleteGameConfirmed = 12,
    CompleteGameCancelled = 13,
    TickerTextConfirmed = 14,
    TickerTextCancelled = 15,
    TechMessageConfirmed = 16,
    TechMessageCancelled = 17,
    ColorChangeConfirmed = 18,
    ColorChangeCancelled = 19,
    TimeEditConfirmed = 20,
    TimeEditCancelled = 21,
    PeriodBreakBeforeTime = 22,
    PeriodBreakConfirmed = 23,
    PeriodBreakCancelled = 24,
    EmptyFieldsOnCreate = 25,
    GoalAfterTime = 26,
    GoalAfterTimeConfirmed = 27,
    GoalAfterTimeCancelled = 28,
    DeleteConfirmed = 29,
    DeleteCancelled = 30,
    Unauthorized = 31,
    LoggedIn = 32,
    // A value added after this one also needs a row in ActionLogMessageHelper's table, or
    // GetAction gives it an empty text.
    LoggedOut = 33,
};

} // namespace Kelvane::Utils::Logging::Model
