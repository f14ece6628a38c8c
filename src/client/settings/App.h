#pragma once

#include "platform/LocalSettingsStore.h"

#include <QString>

namespace Kelvane::Client::Settings {

// The device id: a GUID as text, stored at the first launch.
class App
{
public:
    static inline const QString HARDWARE_GUID_KEY = QStringLiteral("USR_HW_GUID");

    [[nodiscard]] static Platform::LocalSettingsStore &Storage();
    // Any stored value as its text; empty when absent.
    [[nodiscard]] static QString HardwareID();
    static void SetHardwareID(const QString &value);
};

} // namespace Kelvane::Client::Settings
