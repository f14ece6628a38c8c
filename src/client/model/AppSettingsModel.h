#pragma once

#include <QString>

namespace Kelvane::Client::Model {

// The settings page's values in memory; Load reads them from the settings, Save writes them back.
// The first one of the process is the one the records read (SessionContext).
class AppSettingsModel
{
public:
    AppSettingsModel();
    ~AppSettingsModel();
    AppSettingsModel(const AppSettingsModel &) = delete;
    AppSettingsModel &operator=(const AppSettingsModel &) = delete;

    // Games.TeamNameDisplayMode when above 0, else Short (2).
    int TeamNameDisplayMode = 2;
    bool IsMultiActiveGame = false;
    bool IsSkipLeaveIncompleteGameConfirm = false;

    // The interface language's two-letter code.
    [[nodiscard]] QString Language() const;
    [[nodiscard]] bool IsDebugMode() const;

    void Load();
    void Save() const;
};

} // namespace Kelvane::Client::Model
