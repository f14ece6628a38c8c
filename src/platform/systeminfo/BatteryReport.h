#pragma once

#include <QString>

#include <optional>

namespace Kelvane::Platform {

enum class BatteryStatus {
    NotPresent = 0,
    Discharging = 1,
    Idle = 2,
    Charging = 3,
};

// "NotPresent", "Discharging", "Idle" or "Charging".
[[nodiscard]] QString BatteryStatusName(BatteryStatus status);

// The aggregate state of the machine's batteries; a capacity is absent when no battery reports it.
struct BatteryReport
{
    BatteryStatus Status = BatteryStatus::NotPresent;
    std::optional<qint64> RemainingCapacityInMilliwattHours;
    std::optional<qint64> FullChargeCapacityInMilliwattHours;
};

} // namespace Kelvane::Platform
