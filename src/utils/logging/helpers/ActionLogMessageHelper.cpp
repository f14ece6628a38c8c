/*
 * Maps each action type to the text that log records carry for it. The constructor fills a hash
 * from one fixed table, and GetAction then only reads that hash, so lookups change no state.
 * ActionLogMessage gets its "type" text from here.
 */
#include "utils/logging/helpers/ActionLogMessageHelper.h"

namespace Kelvane::Utils::Logging::Helpers {

using Model::ActionType;

// The rows pair each enumerator with its text by name, so renumbering the enum does not shift the
// texts as long as the numbers stay distinct. An enumerator without a row still compiles, but its
// records then carry an empty type.
ActionLogMessageHelper::ActionLogMessageHelper()
{
    const std::pair<ActionType, const char *> rows[] = {
        {ActionType::None, ""},
        {ActionType::AppLaunched, "app_launched"},
        {ActionType::AppSuspended, "app_suspended"},
        {ActionType::AppResumed, "app_resumed"},
        {ActionType::Click, "click"},
        {ActionType::NavigatedTo, "navigated_to"},
        {ActionType::GameSelected, "game_selected"},
        {ActionType::GamesUpdated, "games_list_updated"},
        {ActionType::SelectNonActiveGameConfirmed, "non_active_game_select_confirmed"},
        {ActionType::SelectNonActiveGameCancelled, "non_active_game_select_cancelled"},
        {ActionType::GoBackConfirmed, "go_back_confirmed"},
        {ActionType::GoBackCancelled, "go_back_cancelled"},
        {ActionType::CompleteGameConfirmed, "complete_confirmed"},
        {ActionType::CompleteGameCancelled, "complete_cancelled"},
        {ActionType::TickerTextConfirmed, "ticker_confirmed"},
        {ActionType::TickerTextCancelled, "ticker_cancelled"},
        {ActionType::TechMessageConfirmed, "techMessage_confirmed"},
        {ActionType::TechMessageCancelled, "techMessage_cancelled"},
        {ActionType::ColorChangeConfirmed, "color_confirmed"},
        {ActionType::ColorChangeCancelled, "color_cancelled"},
        {ActionType::TimeEditConfirmed, "timeEdit_confirmed"},
        {ActionType::TimeEditCancelled, "timeEdit_cancelled"},
        {ActionType::PeriodBreakBeforeTime, "period_break_before_time"},
        {ActionType::PeriodBreakConfirmed, "period_break_confirmed"},
        {ActionType::PeriodBreakCancelled, "period_break_cancelled"},
        {ActionType::EmptyFieldsOnCreate, "empty_fields_on_create"},
        {ActionType::GoalAfterTime, "goal_after_time"},
        {ActionType::GoalAfterTimeConfirmed, "goal_after_time_confirmed"},
        {ActionType::GoalAfterTimeCancelled, "goal_after_time_cancelled"},
        {ActionType::DeleteConfirmed, "delete_confirmed"},
        {ActionType::DeleteCancelled, "delete_cancelled"},
        {ActionType::Unauthorized, "unauthorized"},
        {ActionType::LoggedIn, "logged_in"},
        {ActionType::LoggedOut, "logged_out"},
    };
    // The hash is keyed by the enum's number. Two rows with the same number would leave only the
    // later text, since insert replaces an existing entry.
    for (const auto &[type, text] : rows)
        m_texts.insert(static_cast<int>(type), QString::fromLatin1(text));
}

QString ActionLogMessageHelper::GetAction(Model::ActionType type) const
{
    // The fallback is empty but not null, which matters to callers because the JSON records leave
    // out null texts and write empty ones.
    return m_texts.value(static_cast<int>(type), QStringLiteral(""));
}

} // namespace Kelvane::Utils::Logging::Helpers
