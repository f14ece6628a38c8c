#pragma once

#include "platform/systeminfo/BatteryReport.h"

#include <QString>

#include <optional>

namespace Kelvane::Platform {

// Reads the system batteries from the power-supply class of sysfs (or a copy of it under a test root).
class BatteryInfo
{
public:
    [[nodiscard]] static QString DefaultRoot() { return QStringLiteral("/sys/class/power_supply"); }

    // The aggregate report of every system battery (device batteries such as a mouse's are ignored):
    // capacities summed, Charging when any charges, else Discharging when any discharges, else Idle;
    // NotPresent without a battery. No report when the power-supply folder does not exist.
    [[nodiscard]] static std::optional<BatteryReport> GetReport(const QString &root = DefaultRoot());
};

} // namespace Kelvane::Platform
