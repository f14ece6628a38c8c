#pragma once

#include <QString>
#include <QSysInfo>
#include <QTimeZone>

namespace Kelvane::Platform {

enum class ProcessorArchitecture {
    X86,
    Arm,
    X64,
    Neutral,
    Arm64,
    X86OnArm64,
    Unknown,
};

// "X86", "Arm", "X64", "Neutral", "Arm64", "X86OnArm64" or "Unknown".
[[nodiscard]] QString ProcessorArchitectureName(ProcessorArchitecture architecture);
// From a Qt CPU architecture name ("x86_64", "i386", "arm64", "arm", ...).
[[nodiscard]] ProcessorArchitecture ProcessorArchitectureFrom(const QString &cpuArchitecture);

// The machine: maker, model and family from the DMI ids, processor architecture and local time zone.
struct DeviceInfo
{
    QString Manufacturer;
    QString Model;
    QString Family;
    ProcessorArchitecture Architecture = ProcessorArchitecture::Unknown;
    QString TimeZone;

    // Reads <root>/sys/class/dmi/id/{sys_vendor,product_name,product_family}.
    [[nodiscard]] static DeviceInfo Read(const QString &root = QStringLiteral("/"),
                                         const QString &cpuArchitecture = QSysInfo::currentCpuArchitecture(),
                                         const QString &timeZone = QString::fromUtf8(QTimeZone::systemTimeZoneId()));
};

} // namespace Kelvane::Platform
