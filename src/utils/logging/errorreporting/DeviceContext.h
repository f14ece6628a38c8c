#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace Kelvane::Utils::Logging::ErrorReporting {

// The device context of an error report; unset members are not sent.
struct DeviceContext
{
    QString BatteryStatus;
    std::optional<qint16> BatteryLevel;
    std::optional<bool> IsCharging;
    QString Architecture;
    QString Brand;
    QString Model;
    QString ModelId;
    QString Family;
    QString Timezone;
    QString ScreenResolution;
    QString Orientation; // "landscape" or "portrait"

    [[nodiscard]] QJsonObject ToJson() const;
};

} // namespace Kelvane::Utils::Logging::ErrorReporting
