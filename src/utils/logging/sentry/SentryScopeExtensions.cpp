/*
 * Fills an error-report scope with facts about the battery, operating system, device and screen.
 * Each kind has one overload that reads the platform and passes the result to a second one, which
 * copies it into the scope and can also be called with given values. Exceptions are swallowed at
 * both levels, so gathering these extras does not throw into the caller; fields set before a
 * failure keep their new values.
 */
#include "utils/logging/sentry/SentryScopeExtensions.h"

#include "platform/systeminfo/BatteryInfo.h"

#include <QLocale>

#include <cfenv>
#include <cmath>

namespace Kelvane::Client::Helpers::Sentry {

using Platform::BatteryStatus;
using Platform::DisplayOrientation;

// All four keys are written even when a text is null, unlike the device context, which leaves null
// texts out.
QJsonObject SentryDisplayInformation::ToJson() const
{
    return QJsonObject{{QStringLiteral("Scale"), Scale},
                       {QStringLiteral("Diagonal"), Diagonal},
                       {QStringLiteral("Resolution"), Resolution},
                       {QStringLiteral("LogicalResolution"), LogicalResolution}};
}

void SentryScopeExtensions::TryAddBatteryInfo(Scope &scope)
{
    // The platform read sits inside the try as well, so its exceptions also end here.
    try {
        TryAddBatteryInfo(scope, Platform::BatteryInfo::GetReport());
    } catch (...) {
    }
}

void SentryScopeExtensions::TryAddBatteryInfo(Scope &scope, const std::optional<Platform::BatteryReport> &report)
{
    try {
        auto &device = scope.Device();
        // Without a report the status is null and so left out of the JSON, while the level becomes
        // 0 and charging false.
        device.BatteryStatus = report ? Platform::BatteryStatusName(report->Status) : QString();
        // The level is a whole percentage, rounded down: 30000 of 40000 mWh gives 3000000 / 40000
        // = 75. The clamp keeps the result within qint16 before the cast.
        const qint64 remaining = report ? report->RemainingCapacityInMilliwattHours.value_or(0) : 0;
        const qint64 full = report ? report->FullChargeCapacityInMilliwattHours.value_or(1) : 1;
        // A battery that reports a full capacity of 0 gives level 0, not a division by zero.
        device.BatteryLevel = full > 0 ? qint16(std::clamp<qint64>(remaining * 100 / full, 0, 32767)) : qint16(0);
        device.IsCharging = report && report->Status == BatteryStatus::Charging;
    } catch (...) {
    }
}

void SentryScopeExtensions::TryAddOsInfo(Scope &scope)
{
    try {
        TryAddOsInfo(scope, Platform::OsInfo::Read());
    } catch (...) {
    }
}

void SentryScopeExtensions::TryAddOsInfo(Scope &scope, const Platform::OsInfo &os)
{
    try {
        // The name is stored first, so it remains if building the version text throws.
        scope.OperatingSystem().Name = os.Name;
        scope.OperatingSystem().Version = os.VersionText();
    } catch (...) {
    }
}

void SentryScopeExtensions::TryAddDeviceInfo(Scope &scope)
{
    try {
        TryAddDeviceInfo(scope, Platform::DeviceInfo::Read());
    } catch (...) {
    }
}

// Leaves the battery and screen fields alone, so the device, battery and screen steps can run in
// any order.
void SentryScopeExtensions::TryAddDeviceInfo(Scope &scope, const Platform::DeviceInfo &info)
{
    try {
        auto &device = scope.Device();
        device.Architecture = Platform::ProcessorArchitectureName(info.Architecture);
        device.Brand = info.Manufacturer;
        device.Model = info.Manufacturer;
        device.ModelId = info.Model;
        device.Family = info.Family;
        device.Timezone = info.TimeZone;
    } catch (...) {
    }
}

void SentryScopeExtensions::TryAddScreenInfo(Scope &scope)
{
    try {
        TryAddScreenInfo(scope, Platform::ScreenInfo::Current());
    } catch (...) {
    }
}

SentryDisplayInformation SentryScopeExtensions::BuildDisplayInformation(const Platform::ScreenInfo &screen)
{
    QLocale locale;
    // Without this, locales that group digits would write a width of 1920 as "1,920" or similar.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    SentryDisplayInformation display;
    // Two decimals, halves to even (the default rounding mode).
    const double diagonal = std::nearbyint(screen.DiagonalSizeInInches * 100.0) / 100.0;
    // The shortest form drops trailing zeros: 13.456 inches is rounded to 13.46, while 13.5 stays
    // "13.5" and not "13.50".
    display.Diagonal = locale.toString(diagonal, 'f', QLocale::FloatingPointShortest);
    display.Scale = QString::number(screen.ResolutionScale);
    display.Resolution = QStringLiteral("%1x%2").arg(screen.ScreenWidthInRawPixels).arg(screen.ScreenHeightInRawPixels);
    // A ratio of 0 or less counts as 1, which avoids dividing by zero and makes the logical size
    // equal the raw one. With a ratio of 1.25, 1920x1080 raw pixels become 1536x864.
    const double ratio = screen.RawPixelsPerViewPixel > 0 ? screen.RawPixelsPerViewPixel : 1.0;
    display.LogicalResolution =
        QStringLiteral("%1x%2")
            .arg(locale.toString(screen.ScreenWidthInRawPixels / ratio, 'g', QLocale::FloatingPointShortest),
                 locale.toString(screen.ScreenHeightInRawPixels / ratio, 'g', QLocale::FloatingPointShortest));
    return display;
}

void SentryScopeExtensions::TryAddScreenInfo(Scope &scope, const std::optional<Platform::ScreenInfo> &screen)
{
    try {
        // Without a screen, values set by an earlier call stay as they are.
        if (!screen)
            return;
        const SentryDisplayInformation display = BuildDisplayInformation(*screen);
        scope.SetContext(QStringLiteral("Display"), display.ToJson());
        scope.Device().ScreenResolution = display.Resolution;
        switch (screen->CurrentOrientation) {
        case DisplayOrientation::Landscape:
        case DisplayOrientation::LandscapeFlipped:
            scope.Device().Orientation = QStringLiteral("landscape");
            break;
        case DisplayOrientation::Portrait:
        case DisplayOrientation::PortraitFlipped:
            scope.Device().Orientation = QStringLiteral("portrait");
            break;
        // Other orientations leave the field unchanged, so a value from an earlier call remains.
        default:
            break;
        }
    } catch (...) {
    }
}

} // namespace Kelvane::Client::Helpers::Sentry
