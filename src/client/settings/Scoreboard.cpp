/*
 * Reads and writes one scoreboard look per sport, each under its own key. The public methods only
 * pair a key with a fallback; the two file-local helpers do the conversion between the enum and
 * the int that the shared store keeps.
 */
#include "client/settings/Scoreboard.h"

#include "client/settings/Storage.h"

namespace Kelvane::Client::Settings {

using Enums::ScoreboardType;

namespace {

// The fallback serves for an absent key and also for an entry that ReadInt rejects, such as text
// or a number beyond int.
ScoreboardType Read(const QString &key, ScoreboardType fallback)
{
    return static_cast<ScoreboardType>(Storage::ReadInt(key).value_or(static_cast<int>(fallback)));
}

// Written as an int because Read gets it back through ReadInt, which takes an entry of another
// type as absent.
void Write(const QString &key, ScoreboardType value)
{
    Storage::Write(key, static_cast<int>(value));
}

} // namespace

Platform::LocalSettingsStore &Scoreboard::Storage()
{
    return Settings::Storage::Container();
}

// The fallback belongs to the sport: Scaled for basketball and volleyball, Colorful for beach
// volleyball and teqvoly, TennisPro for tennis. Changing one alters the board of everybody who has
// not saved a choice.
ScoreboardType Scoreboard::Basketball() { return Read(BASKET_TYPE_KEY, ScoreboardType::Scaled); }
void Scoreboard::SetBasketball(ScoreboardType value) { Write(BASKET_TYPE_KEY, value); }
ScoreboardType Scoreboard::Volleyball() { return Read(VOLLEY_TYPE_KEY, ScoreboardType::Scaled); }
void Scoreboard::SetVolleyball(ScoreboardType value) { Write(VOLLEY_TYPE_KEY, value); }
ScoreboardType Scoreboard::BeachVolleyball() { return Read(BEACH_VOLLEY_TYPE_KEY, ScoreboardType::Colorful); }
void Scoreboard::SetBeachVolleyball(ScoreboardType value) { Write(BEACH_VOLLEY_TYPE_KEY, value); }
ScoreboardType Scoreboard::Teqvoly() { return Read(TEQVOLY_TYPE_KEY, ScoreboardType::Colorful); }
void Scoreboard::SetTeqvoly(ScoreboardType value) { Write(TEQVOLY_TYPE_KEY, value); }
ScoreboardType Scoreboard::Tennis() { return Read(TENNIS_TYPE_KEY, ScoreboardType::TennisPro); }
void Scoreboard::SetTennis(ScoreboardType value) { Write(TENNIS_TYPE_KEY, value); }

} // namespace Kelvane::Client::Settings
