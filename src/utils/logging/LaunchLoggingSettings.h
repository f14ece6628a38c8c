#pragma once

#include <QString>

namespace Kelvane::Utils::Logging {

// What the shell knows at launch for LogHelper::TryConfigureAtLaunch.
struct LaunchLoggingSettings
{
    QString SearchUrl;      // empty: the search-server outlet is off
    QString SearchLogin;
    QString SearchPassword;
    QString SearchIndex;    // a layout text; a fixed name in practice
    QString LocalFolder;    // the application's local data folder; logs go to <LocalFolder>/logs
    QString AppVersion;     // four numbers joined by points
    QString SessionId;
    QString DeviceId;
    QString OsVersion;      // four numbers joined by points
};

} // namespace Kelvane::Utils::Logging
