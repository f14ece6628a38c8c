/*
 * Saves and restores the game choices through the typed reads of the shared settings store. Enums
 * travel as ints and the default game configuration as JSON text, so each getter converts back and
 * supplies its own fallback when the read finds nothing usable. Nothing is cached: a setter writes
 * straight to the store and the next getter reads it from there.
 */
#include "client/settings/Games.h"

#include "api/json/JsonCodec.h"
#include "client/settings/Storage.h"

namespace Kelvane::Client::Settings {

using Api::DataContract::Request::GameConfigContract;

Platform::LocalSettingsStore &Games::Storage()
{
    return Settings::Storage::Container();
}

Api::Enums::Sport Games::LastSport()
{
    return static_cast<Api::Enums::Sport>(Settings::Storage::ReadInt(LAST_SPORT_KEY).value_or(0));
}

void Games::SetLastSport(Api::Enums::Sport value)
{
    // The number is what is stored, so renumbering the enum changes the meaning of values already
    // saved.
    Settings::Storage::Write(LAST_SPORT_KEY, static_cast<int>(value));
}

Enums::GameType Games::GameType()
{
    // The fallback is cast to int first because ReadInt yields an optional int; with no usable
    // entry the result is Championship, not the member numbered 0.
    return static_cast<Enums::GameType>(
        Settings::Storage::ReadInt(LAST_GAME_TYPE_KEY).value_or(static_cast<int>(Enums::GameType::Championship)));
}

void Games::SetGameType(Enums::GameType value)
{
    Settings::Storage::Write(LAST_GAME_TYPE_KEY, static_cast<int>(value));
}

int Games::LastLiveGameChampID()
{
    // The same 0 comes back for nothing saved and for a saved 0.
    return Settings::Storage::ReadInt(LAST_GAME_CHAMP_ID_KEY).value_or(0);
}

void Games::SetLastLiveGameChampID(int value)
{
    Settings::Storage::Write(LAST_GAME_CHAMP_ID_KEY, value);
}

int Games::LastScheduleChampID()
{
    return Settings::Storage::ReadInt(LAST_SCHEDULE_CHAMP_ID_KEY).value_or(0);
}

void Games::SetLastScheduleChampID(int value)
{
    Settings::Storage::Write(LAST_SCHEDULE_CHAMP_ID_KEY, value);
}

int Games::TeamNameDisplayMode()
{
    return Settings::Storage::ReadInt(GAMES_TEAM_NAME_DISPLAY_MODE_KEY).value_or(0);
}

void Games::SetTeamNameDisplayMode(int value)
{
    Settings::Storage::Write(GAMES_TEAM_NAME_DISPLAY_MODE_KEY, value);
}

std::optional<GameConfigContract> Games::SavedUserGameConfig()
{
    const auto text = Settings::Storage::ReadText(DEFAULT_GAME_CONFIG_KEY);
    if (!text || text->isEmpty())
        return std::nullopt;
    // The text goes back to UTF-8 bytes, the form WriteBytes produced before it was stored as a
    // string.
    return Api::Json::ReadBytes<GameConfigContract>(text->toUtf8());
}

void Games::SetSavedUserGameConfig(const std::optional<GameConfigContract> &value)
{
    // No configuration is saved as the JSON text null, so the key stays present but its former
    // value is gone.
    const QByteArray json = value ? Api::Json::WriteBytes(*value) : QByteArrayLiteral("null");
    Settings::Storage::Write(DEFAULT_GAME_CONFIG_KEY, QString::fromUtf8(json));
}

} // namespace Kelvane::Client::Settings
