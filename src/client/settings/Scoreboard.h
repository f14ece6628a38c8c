/*
 * Declares the per-sport choice of scoreboard look as static getter and setter pairs over the
 * local settings store. Each pair has its own key, so setting one sport's look leaves the others
 * alone, and a getter gives that sport's default until a look is saved.
 */
#pragma once

#include "client/enums/Enums.h"
#include "platform/LocalSettingsStore.h"

#include <QString>

namespace Kelvane::Client::Settings {

// The saved look of the scoreboard window per sport.
class Scoreboard
{
public:
    // These texts identify the saved entries and have to stay distinct: two sports with the same
    // text would overwrite each other's look.
    static inline const QString BASKET_TYPE_KEY = QStringLiteral("SCOREBOARD_TYPE_BASKET");
    static inline const QString VOLLEY_TYPE_KEY = QStringLiteral("SCOREBOARD_TYPE_VOLLEY");
    static inline const QString BEACH_VOLLEY_TYPE_KEY = QStringLiteral("SCOREBOARD_TYPE_BEACH_VOLLEY");
    static inline const QString TEQVOLY_TYPE_KEY = QStringLiteral("SCOREBOARD_TYPE_TEQVOLY");
    static inline const QString TENNIS_TYPE_KEY = QStringLiteral("SCOREBOARD_TYPE_TENNIS");

    [[nodiscard]] static Platform::LocalSettingsStore &Storage();

    // Reads the store on each call, so a window that is already open has to ask again to learn of
    // a change.
    [[nodiscard]] static Enums::ScoreboardType Basketball();
    static void SetBasketball(Enums::ScoreboardType value);
    [[nodiscard]] static Enums::ScoreboardType Volleyball();
    static void SetVolleyball(Enums::ScoreboardType value);
    [[nodiscard]] static Enums::ScoreboardType BeachVolleyball();
    static void SetBeachVolleyball(Enums::ScoreboardType value);
    [[nodiscard]] static Enums::ScoreboardType Teqvoly();
    static void SetTeqvoly(Enums::ScoreboardType value);
    [[nodiscard]] static Enums::ScoreboardType Tennis();
    static void SetTennis(Enums::ScoreboardType value);
};

} // namespace Kelvane::Client::Settings
