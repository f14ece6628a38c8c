/*
 * Collects the machine's identity from DMI text files and from two values the caller may pass in.
 * Read fills a DeviceInfo in one go; an id file that is missing or unreadable leaves its field
 * empty, and the other fields are still filled.
 */
#include "platform/systeminfo/DeviceInfo.h"

#include <QDir>
#include <QFile>

namespace Kelvane::Platform {

QString ProcessorArchitectureName(ProcessorArchitecture architecture)
{
    switch (architecture) {
    case ProcessorArchitecture::X86: return QStringLiteral("X86");
    case ProcessorArchitecture::Arm: return QStringLiteral("Arm");
    case ProcessorArchitecture::X64: return QStringLiteral("X64");
    case ProcessorArchitecture::Neutral: return QStringLiteral("Neutral");
    case ProcessorArchitecture::Arm64: return QStringLiteral("Arm64");
    case ProcessorArchitecture::X86OnArm64: return QStringLiteral("X86OnArm64");
    case ProcessorArchitecture::Unknown: return QStringLiteral("Unknown");
    }
    return QStringLiteral("Unknown");
}

// Matches exactly, case included; a name not listed, such as riscv64, gives Unknown. Neutral and
// X86OnArm64 are never returned here.
ProcessorArchitecture ProcessorArchitectureFrom(const QString &cpuArchitecture)
{
    if (cpuArchitecture == QLatin1String("x86_64"))
        return ProcessorArchitecture::X64;
    if (cpuArchitecture == QLatin1String("i386"))
        return ProcessorArchitecture::X86;
    if (cpuArchitecture == QLatin1String("arm64"))
        return ProcessorArchitecture::Arm64;
    if (cpuArchitecture == QLatin1String("arm"))
        return ProcessorArchitecture::Arm;
    return ProcessorArchitecture::Unknown;
}

namespace {

QString readId(const QString &root, const char *name)
{
    // The path has no leading slash: QDir::filePath returns an absolute name unchanged, which
    // would bypass root.
    QFile file(QDir(root).filePath(QStringLiteral("sys/class/dmi/id/") + QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The kernel ends the value with a newline, which trimmed removes.
    return QString::fromUtf8(file.read(1024)).trimmed();
}

} // namespace

DeviceInfo DeviceInfo::Read(const QString &root, const QString &cpuArchitecture, const QString &timeZone)
{
    DeviceInfo info;
    info.Manufacturer = readId(root, "sys_vendor");
    info.Model = readId(root, "product_name");
    info.Family = readId(root, "product_family");
    info.Architecture = ProcessorArchitectureFrom(cpuArchitecture);
    info.TimeZone = timeZone;
    return info;
}

} // namespace Kelvane::Platform
