/*
 * Declares an all-static front to the saved game choices, with no instance or cached state behind
 * it. Each getter and setter pair shares one key of the local settings store, so a value set in
 * one place is what the next read elsewhere returns. The poll periods are compile-time constants
 * and do not pass through the store.
 */
#pragma once

#include "api/datacontract/request/GameConfigContract.h"
#include "api/enums/Sport.h"
#include "client/enums/Enums.h"
#include "platform/LocalSettingsStore.h"

#include <QString>

#include <chrono>
#include <optional>

namespace Kelvane::Client::Settings {

// The game creation form's last choices, the default game configuration and the poll periods.
class Games
{
public:
    // The key texts name entries in existing settings: changing one makes the value saved under it
    // read as absent.
    static inline const QString LAST_SPORT_KEY = QStringLiteral("USR_LAST_SPORT");
    static inline const QString LAST_GAME_TYPE_KEY = QStringLiteral("USR_LAST_GAME_TYPE");
    static inline const QString LAST_GAME_CHAMP_ID_KEY = QStringLiteral("USR_LAST_GAME_CHAMP_ID");
    // Separate from the live game's key, so choosing a championship for the schedule leaves the
    // other choice alone.
    static inline const QString LAST_SCHEDULE_CHAMP_ID_KEY = QStringLiteral("USR_LAST_SCHEDULE_CHAMP_ID");
    static inline const QString GAMES_TEAM_NAME_DISPLAY_MODE_KEY = QStringLiteral("GAMES_TEAM_NAME_DISPLAY_MODE_KEY");
    static inline const QString DEFAULT_GAME_CONFIG_KEY = QStringLiteral("USR_DEFAULT_GAME_CONFIG");

    [[nodiscard]] static Platform::LocalSettingsStore &Storage();

    // Gives the member numbered 0 until a sport was saved.
    [[nodiscard]] static Api::Enums::Sport LastSport();
    static void SetLastSport(Api::Enums::Sport value);
    // Championship until a type was saved.
    [[nodiscard]] static Enums::GameType GameType();
    static void SetGameType(Enums::GameType value);
    [[nodiscard]] static int LastLiveGameChampID();
    static void SetLastLiveGameChampID(int value);
    [[nodiscard]] static int LastScheduleChampID();
    static void SetLastScheduleChampID(int value);
    // 0 until a mode was saved.
    [[nodiscard]] static int TeamNameDisplayMode();
    static void SetTeamNameDisplayMode(int value);
    // None when absent, empty or not a configuration.
    [[nodiscard]] static std::optional<Api::DataContract::Request::GameConfigContract> SavedUserGameConfig();
    // Passing no value replaces the saved configuration instead of leaving it as it was.
    static void SetSavedUserGameConfig(const std::optional<Api::DataContract::Request::GameConfigContract> &value);

    // The chrono type carries the unit and converts to milliseconds without a cast: 10 s becomes
    // 10000 ms, 1 s becomes 1000 ms.
    static constexpr std::chrono::seconds DataUpdateInterval{10};
    static constexpr std::chrono::seconds FastDataUpdateInterval{1};
};

} // namespace Kelvane::Client::Settings
