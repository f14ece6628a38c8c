#pragma once

#include "platform/LocalSettingsStore.h"

#include <QString>

namespace Kelvane::Client::Settings {

// The debug flag and the two switches that act only while it is set.
class Debug
{
public:
    static inline const QString DEBUG_MULTI_ACTIVE_GAME_KEY = QStringLiteral("DEBUG_MULTI_ACTIVE_GAME_KEY");
    static inline const QString DEBUG_SKIP_LEAVE_INCOMPLETE_GAME_CONFIRM_KEY =
        QStringLiteral("DEBUG_SKIP_LEAVE_INCOMPLETE_GAME_CONFIRM_KEY");

    static constexpr bool IsDebugMode = false;

    [[nodiscard]] static Platform::LocalSettingsStore &Storage();
    [[nodiscard]] static bool IsMultiActiveGame();
    static void SetIsMultiActiveGame(bool value);
    [[nodiscard]] static bool IsSkipLeaveIncompleteGameConfirm();
    static void SetIsSkipLeaveIncompleteGameConfirm(bool value);
};

} // namespace Kelvane::Client::Settings
