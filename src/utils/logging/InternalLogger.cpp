/*
 * Formats each diagnostic as a timestamped entry and appends it to the configured file, or to
 * standard error when no path is set or the file cannot be opened. The public level methods share
 * one write function. One mutex guards both the path and the file work, so entries from several
 * threads do not mix and a path change takes effect between two entries.
 */
#include "utils/logging/InternalLogger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <cstdio>

namespace Kelvane::Utils::Logging {

namespace {

// Compared before an entry is added, so a file can exceed this by its last entry.
constexpr qint64 kMaxBytes = 1048576;

struct State
{
    QMutex Lock;
    QString Path;
};

State &state()
{
    // Built on first use, which C++ makes thread-safe, so it is ready even during static
    // initialization elsewhere.
    static State s;
    return s;
}

void write(const char *level, const QString &message, const QString &exception)
{
    QByteArray line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
    line += ' ';
    line += level;
    line += ' ';
    line += message.toUtf8();
    if (!exception.isEmpty()) {
        line += " Exception: ";
        line += exception.toUtf8();
    }
    line += '\n';

    // Formatting is done before locking, so threads wait only for the output. QMutex is not
    // recursive: calling an InternalLogger method below this point would deadlock.
    QMutexLocker lock(&state().Lock);
    if (state().Path.isEmpty()) {
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        return;
    }
    QDir().mkpath(QFileInfo(state().Path).absolutePath());
    // Bounded: past the limit the file starts again, keeping one previous file.
    if (QFileInfo(state().Path).size() > kMaxBytes) {
        // QFile::rename refuses to overwrite, so the older copy has to go first.
        const QString previous = state().Path + QStringLiteral(".1");
        QFile::remove(previous);
        QFile::rename(state().Path, previous);
    }
    QFile file(state().Path);
    if (file.open(QIODevice::Append | QIODevice::WriteOnly))
        file.write(line);
    else
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

} // namespace

void InternalLogger::SetLogFile(const QString &path)
{
    QMutexLocker lock(&state().Lock);
    state().Path = path;
}

QString InternalLogger::LogFile()
{
    QMutexLocker lock(&state().Lock);
    return state().Path;
}

void InternalLogger::Info(const QString &message)
{
    write("Info", message, QString());
}

void InternalLogger::Warn(const QString &message)
{
    write("Warn", message, QString());
}

void InternalLogger::Error(const QString &message, const QString &exception)
{
    write("Error", message, exception);
}

} // namespace Kelvane::Utils::Logging
