/*
 * Builds the system's name and version from text files under a root folder. Read takes the name
 * from the first os-release file with a usable PRETTY_NAME, else Linux, and the version from the
 * numbers in the kernel release; a part without a number stays 0.
 */
#include "platform/systeminfo/OsInfo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>

namespace Kelvane::Platform {

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(65536) : QByteArray();
}

QString prettyName(const QString &root)
{
    for (const char *path : {"etc/os-release", "usr/lib/os-release"}) {
        const QByteArray text = readFile(QDir(root).filePath(QLatin1String(path)));
        for (const QByteArray &line : text.split('\n')) {
            if (!line.startsWith("PRETTY_NAME="))
                continue;
            // 12 is the length of PRETTY_NAME=. One matching pair of quotes is stripped; the size
            // check keeps a lone quote from counting as both ends.
            QString value = QString::fromUtf8(line.mid(12)).trimmed();
            if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
                && value.back() == value.front())
                value = value.mid(1, value.size() - 2);
            if (!value.isEmpty())
                return value;
        }
    }
    return QStringLiteral("Linux");
}

} // namespace

QString OsInfo::VersionText() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(Major).arg(Minor).arg(Build).arg(Revision);
}

OsInfo OsInfo::Read(const QString &root)
{
    OsInfo info;
    info.Name = prettyName(root);
    QString release = QString::fromUtf8(readFile(QDir(root).filePath(QStringLiteral("proc/sys/kernel/osrelease"))))
                          .trimmed();
    // Just for the real root: a test root without the file must not show the running kernel's
    // version.
    if (release.isEmpty() && root == QLatin1String("/"))
        release = QSysInfo::kernelVersion();
    static const QRegularExpression number(QStringLiteral("[0-9]+"));
    quint16 *parts[] = {&info.Major, &info.Minor, &info.Build, &info.Revision};
    int i = 0;
    // Takes the first four digit runs wherever they stand: 6.9.3-arch1-1 gives 6, 9, 3 and 1. The
    // cap turns 70000 into 65535, where the bare cast would wrap it to 4464.
    for (auto it = number.globalMatch(release); it.hasNext() && i < 4; ++i)
        *parts[i] = quint16(std::min<qulonglong>(it.next().captured().toULongLong(), 65535));
    return info;
}

} // namespace Kelvane::Platform
