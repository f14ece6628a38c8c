/*
 * Keeps process-wide pointers to the settings model and the signed-in user, and answers from them
 * or with a default when one is missing. It owns neither object.
 */
#include "client/model/SessionContext.h"

#include "client/model/AppSettingsModel.h"
#include "client/model/data/User.h"
#include "client/resources/StringService.h"

#include <QPointer>

namespace Kelvane::Client::Model {

namespace {
// Nothing resets this plain pointer when the model is destroyed, so the model has to be withdrawn
// or replaced before that.
const AppSettingsModel *appSettings = nullptr;
// A QPointer turns null when the user object is destroyed, after which a new offer is accepted.
QPointer<const Data::User> user;
} // namespace

void SessionContext::SetAppSettings(const AppSettingsModel *settings)
{
    appSettings = settings;
}

void SessionContext::SetUser(const Data::User *signedIn)
{
    user = signedIn;
}

void SessionContext::OfferAppSettings(const AppSettingsModel *settings)
{
    if (!appSettings)
        appSettings = settings;
}

void SessionContext::WithdrawAppSettings(const AppSettingsModel *settings)
{
    // A model that was never the one in use must not remove the one that is.
    if (appSettings == settings)
        appSettings = nullptr;
}

void SessionContext::OfferUser(const Data::User *signedIn)
{
    if (!user)
        user = signedIn;
}

int SessionContext::TeamNameDisplayMode()
{
    return appSettings ? appSettings->TeamNameDisplayMode : 2;
}

int SessionContext::SignedInUserID()
{
    return user ? user->ID() : 0;
}

QString SessionContext::LanguageCode()
{
    return Services::StringService::LanguageCode();
}

bool SessionContext::IsEnglish()
{
    return LanguageCode() == QLatin1String("en");
}

} // namespace Kelvane::Client::Model
