#pragma once

#include <QString>

namespace Kelvane::Platform {

// The operating system: its display name and a four-part version made from the kernel release.
struct OsInfo
{
    QString Name;
    quint16 Major = 0;
    quint16 Minor = 0;
    quint16 Build = 0;
    quint16 Revision = 0;

    // "{0}.{1}.{2}.{3}"
    [[nodiscard]] QString VersionText() const;

    // Reads <root>/etc/os-release (PRETTY_NAME) and <root>/proc/sys/kernel/osrelease
    // ("6.1.0-18-amd64" gives 6.1.0.18).
    [[nodiscard]] static OsInfo Read(const QString &root = QStringLiteral("/"));
};

} // namespace Kelvane::Platform
