/*
 * Sums up the machine's batteries from small text files, one folder per power supply. GetReport
 * filters the folders, reads the status and capacities of each battery left, and adds them up. The
 * file helpers turn a missing or unreadable file into an empty value, so a gap in the data leaves
 * a field out instead of failing the report.
 */
#include "platform/systeminfo/BatteryInfo.h"

#include <QDir>
#include <QFile>

namespace Kelvane::Platform {

QString BatteryStatusName(BatteryStatus status)
{
    switch (status) {
    case BatteryStatus::NotPresent: return QStringLiteral("NotPresent");
    case BatteryStatus::Discharging: return QStringLiteral("Discharging");
    case BatteryStatus::Idle: return QStringLiteral("Idle");
    case BatteryStatus::Charging: return QStringLiteral("Charging");
    }
    // Reached just by a value outside the enumerators, such as one cast from an int.
    return QString();
}

namespace {

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(4096)).trimmed();
}

// Zero is a valid reading, as of an empty battery; a missing file, other text or a negative number
// gives nullopt.
std::optional<qint64> readNumber(const QString &path)
{
    bool ok = false;
    const qint64 value = readText(path).toLongLong(&ok);
    return ok && value >= 0 ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

std::optional<BatteryReport> BatteryInfo::GetReport(const QString &root)
{
    const QDir folder(root);
    if (!folder.exists())
        return std::nullopt;

    BatteryReport report;
    bool any = false;
    bool charging = false;
    bool discharging = false;
    qint64 remaining = 0;
    qint64 full = 0;
    bool knowRemaining = false;
    bool knowFull = false;

    const QStringList entries = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        const QString base = folder.filePath(entry) + QLatin1Char('/');
        if (readText(base + QStringLiteral("type")) != QLatin1String("Battery"))
            continue;
        // The scope and present files may be missing: the empty text then matches neither test and
        // the battery counts.
        if (readText(base + QStringLiteral("scope")) == QLatin1String("Device"))
            continue;
        if (readText(base + QStringLiteral("present")) == QLatin1String("0"))
            continue;
        any = true;
        // Another status, such as Full, sets neither flag and ends as Idle when no other battery
        // sets one.
        const QString status = readText(base + QStringLiteral("status"));
        charging = charging || status == QLatin1String("Charging");
        discharging = discharging || status == QLatin1String("Discharging");

        // Energy in µWh, or charge in µAh times the design voltage in µV.
        std::optional<qint64> now = readNumber(base + QStringLiteral("energy_now"));
        std::optional<qint64> capacity = readNumber(base + QStringLiteral("energy_full"));
        if (!now || !capacity) {
            // For example 3000000 µAh at 11400000 µV is 34200000 µWh, added below as 34200 mWh.
            // The present voltage, which moves with load and charge, is used just when the design
            // voltage is missing; a value already read as energy is kept.
            std::optional<qint64> volts = readNumber(base + QStringLiteral("voltage_min_design"));
            if (!volts)
                volts = readNumber(base + QStringLiteral("voltage_now"));
            const auto chargeNow = readNumber(base + QStringLiteral("charge_now"));
            const auto chargeFull = readNumber(base + QStringLiteral("charge_full"));
            if (volts && !now && chargeNow)
                now = *chargeNow * *volts / 1000000;
            if (volts && !capacity && chargeFull)
                capacity = *chargeFull * *volts / 1000000;
        }
        // A battery without this value adds nothing, so the sum covers just those that report it;
        // knowRemaining tells an unknown total from a real 0.
        if (now) {
            remaining += *now / 1000;
            knowRemaining = true;
        }
        if (capacity) {
            full += *capacity / 1000;
            knowFull = true;
        }
    }

    if (!any)
        return report;
    report.Status = charging ? BatteryStatus::Charging
                             : (discharging ? BatteryStatus::Discharging : BatteryStatus::Idle);
    if (knowRemaining)
        report.RemainingCapacityInMilliwattHours = remaining;
    if (knowFull)
        report.FullChargeCapacityInMilliwattHours = full;
    return report;
}

} // namespace Kelvane::Platform
