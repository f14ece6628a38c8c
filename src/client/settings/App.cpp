/*
 * Keeps the device id as one entry of the shared settings store; it does not make an id itself.
 */
#include "client/settings/App.h"

#include "client/settings/Storage.h"

namespace Kelvane::Client::Settings {

Platform::LocalSettingsStore &App::Storage()
{
    return Settings::Storage::Container();
}

QString App::HardwareID()
{
    // Read as a raw variant, not through ReadText, so a value stored with another type still comes
    // back as text.
    const QVariant value = Storage().Read(HARDWARE_GUID_KEY);
    return value.isValid() ? value.toString() : QStringLiteral("");
}

void App::SetHardwareID(const QString &value)
{
    Settings::Storage::Write(HARDWARE_GUID_KEY, value);
}

} // namespace Kelvane::Client::Settings
