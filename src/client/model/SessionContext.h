#pragma once

#include <QString>

namespace Kelvane::Client::Model {

class AppSettingsModel;
namespace Data {
class User;
}

// What the records read of the session: the settings model and the signed-in user. The first
// settings model and the first account model of the process offer themselves; Set replaces them
// outright. Until then the defaults below apply.
class SessionContext
{
public:
    static void SetAppSettings(const AppSettingsModel *settings);
    static void SetUser(const Data::User *user);
    // Taken only when none is set; withdrawn when it is the one set.
    static void OfferAppSettings(const AppSettingsModel *settings);
    static void WithdrawAppSettings(const AppSettingsModel *settings);
    static void OfferUser(const Data::User *user);

    // TeamNameDisplayMode of the settings model; Short (2) without one.
    [[nodiscard]] static int TeamNameDisplayMode();
    // The signed-in user's ID; 0 without one.
    [[nodiscard]] static int SignedInUserID();
    // The interface language's code.
    [[nodiscard]] static QString LanguageCode();
    // True when LanguageCode is "en".
    [[nodiscard]] static bool IsEnglish();
};

} // namespace Kelvane::Client::Model
