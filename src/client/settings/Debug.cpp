/*
 * Keeps two debug switches as bools in the shared settings store; each reads as off while its key
 * is absent, and neither reader looks at IsDebugMode itself.
 */
#include "client/settings/Debug.h"

#include "client/settings/Storage.h"

namespace Kelvane::Client::Settings {

Platform::LocalSettingsStore &Debug::Storage()
{
    return Settings::Storage::Container();
}

bool Debug::IsMultiActiveGame()
{
    // Only a real bool counts: a stored 1 or "true" reads as absent and gives false.
    return Settings::Storage::ReadBool(DEBUG_MULTI_ACTIVE_GAME_KEY).value_or(false);
}

void Debug::SetIsMultiActiveGame(bool value)
{
    Settings::Storage::Write(DEBUG_MULTI_ACTIVE_GAME_KEY, value);
}

bool Debug::IsSkipLeaveIncompleteGameConfirm()
{
    return Settings::Storage::ReadBool(DEBUG_SKIP_LEAVE_INCOMPLETE_GAME_CONFIRM_KEY).value_or(false);
}

void Debug::SetIsSkipLeaveIncompleteGameConfirm(bool value)
{
    Settings::Storage::Write(DEBUG_SKIP_LEAVE_INCOMPLETE_GAME_CONFIRM_KEY, value);
}

} // namespace Kelvane::Client::Settings
