#pragma once

#include "platform/systeminfo/BatteryReport.h"
#include "platform/systeminfo/DeviceInfo.h"
#include "platform/systeminfo/OsInfo.h"
#include "platform/systeminfo/ScreenInfo.h"
#include "utils/logging/errorreporting/Scope.h"
#include "utils/logging/sentry/SentryDisplayInformation.h"

#include <optional>

namespace Kelvane::Client::Helpers::Sentry {

// Fill the error-reporting scope with a description of the machine. None throws: a failure ends that
// function quietly, keeping what it had set. The one-argument forms read the platform; the others take
// the values (tests).
class SentryScopeExtensions
{
public:
    using Scope = Utils::Logging::ErrorReporting::Scope;

    static void TryAddBatteryInfo(Scope &scope);
    static void TryAddBatteryInfo(Scope &scope, const std::optional<Platform::BatteryReport> &report);

    static void TryAddOsInfo(Scope &scope);
    static void TryAddOsInfo(Scope &scope, const Platform::OsInfo &os);

    static void TryAddDeviceInfo(Scope &scope);
    static void TryAddDeviceInfo(Scope &scope, const Platform::DeviceInfo &device);

    static void TryAddScreenInfo(Scope &scope);
    static void TryAddScreenInfo(Scope &scope, const std::optional<Platform::ScreenInfo> &screen);

    [[nodiscard]] static SentryDisplayInformation BuildDisplayInformation(const Platform::ScreenInfo &screen);
};

} // namespace Kelvane::Client::Helpers::Sentry
