/*
 * Moves the settings page's values between the settings store and memory, where edits stay until
 * Save. Language and debug mode are read from their source on each call instead.
 */
#include "client/model/AppSettingsModel.h"

#include "client/model/SessionContext.h"
#include "client/resources/StringService.h"
#include "client/settings/Debug.h"
#include "client/settings/Games.h"

namespace Kelvane::Client::Model {

AppSettingsModel::AppSettingsModel()
{
    Load();
    // Comes after Load, so that whoever reads the offered settings finds stored values, not the
    // defaults.
    SessionContext::OfferAppSettings(this);
}

AppSettingsModel::~AppSettingsModel()
{
    SessionContext::WithdrawAppSettings(this);
}

QString AppSettingsModel::Language() const
{
    return Services::StringService::LanguageCode();
}

bool AppSettingsModel::IsDebugMode() const
{
    return Settings::Debug::IsDebugMode;
}

void AppSettingsModel::Load()
{
    const int mode = Settings::Games::TeamNameDisplayMode();
    // A stored 0 or -1 gives 2, while 1 or 3 is kept; a following Save writes the 2 back.
    TeamNameDisplayMode = mode > 0 ? mode : 2;
    IsMultiActiveGame = Settings::Debug::IsMultiActiveGame();
    IsSkipLeaveIncompleteGameConfirm = Settings::Debug::IsSkipLeaveIncompleteGameConfirm();
}

void AppSettingsModel::Save() const
{
    Settings::Games::SetTeamNameDisplayMode(TeamNameDisplayMode);
    Settings::Debug::SetIsMultiActiveGame(IsMultiActiveGame);
    Settings::Debug::SetIsSkipLeaveIncompleteGameConfirm(IsSkipLeaveIncompleteGameConfirm);
}

} // namespace Kelvane::Client::Model
