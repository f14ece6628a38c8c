/*
 * Log lines go to one buffered file per logger name, each in its own folder, and a full file is
 * renamed to a numbered archive. sink_it_ finds or makes the logger's File entry, has Open ready
 * its handle, and calls Archive first when the line would not fit. Archive leaves the handle null,
 * so Open must run again before the write. base_sink holds its mutex around sink_it_ and flush_,
 * which protects m_files and the sizes kept in it.
 */
#include "utils/logging/targets/RollingFileSink.h"

#include "utils/logging/InternalLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace Kelvane::Utils::Logging::Targets {

namespace {

QList<int> archiveNumbers(const QString &folder, const QString &name)
{
    // The name is escaped because SafeName lets dots through, and a bare dot would match any
    // character.
    const QRegularExpression pattern(QStringLiteral("^%1\\.([0-9]{3,})\\.txt$")
                                         .arg(QRegularExpression::escape(name)));
    QList<int> numbers;
    const QStringList entries = QDir(folder).entryList(QDir::Files);
    for (const QString &entry : entries) {
        const auto match = pattern.match(entry);
        if (match.hasMatch())
            numbers.append(match.captured(1).toInt());
    }
    // Sorted as numbers, because as text 1000 would come before 999.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QString archivePath(const QString &folder, const QString &name, int number)
{
    return QStringLiteral("%1/%2.%3.txt").arg(folder, name).arg(number, 3, 10, QLatin1Char('0'));
}

} // namespace

RollingFileSink::RollingFileSink(const QString &folder, qint64 maxBytes, int maxArchives)
    : m_folder(folder)
    , m_maxBytes(maxBytes)
    , m_maxArchives(maxArchives)
{
}

RollingFileSink::~RollingFileSink()
{
    for (auto &[key, file] : m_files) {
        if (file.Handle)
            std::fclose(file.Handle);
    }
}

QString RollingFileSink::SafeName(const QString &loggerName)
{
    QString safe;
    for (const QChar c : loggerName) {
        const bool ok = c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')
                        || c == QLatin1Char('.');
        safe.append(ok ? c : QLatin1Char('_'));
    }
    // A name such as ".." would otherwise lead out of the log folder; it becomes "_..".
    if (safe.isEmpty() || safe.startsWith(QLatin1Char('.')))
        safe.prepend(QLatin1Char('_'));
    return safe;
}

bool RollingFileSink::Open(File &file)
{
    if (file.Handle)
        return true;
    QDir().mkpath(file.Folder);
    const QString path = QStringLiteral("%1/%2.txt").arg(file.Folder, file.Name);
    file.Handle = std::fopen(QFile::encodeName(path).constData(), "ab");
    if (!file.Handle) {
        InternalLogger::Error(QStringLiteral("File: cannot open %1").arg(path));
        return false;
    }
    // setvbuf must come before any other operation on the stream.
    std::setvbuf(file.Handle, nullptr, _IOFBF, 64 * 1024);
    // Lines are appended, so counting starts from the bytes already there.
    file.Size = QFileInfo(path).size();
    const QList<int> numbers = archiveNumbers(file.Folder, file.Name);
    file.NextArchive = numbers.isEmpty() ? 0 : numbers.last() + 1;
    return true;
}

void RollingFileSink::Archive(File &file)
{
    // Closing writes out the buffered lines, and Windows would refuse to rename a file that is
    // still open.
    std::fclose(file.Handle);
    file.Handle = nullptr;
    const QString current = QStringLiteral("%1/%2.txt").arg(file.Folder, file.Name);
    // Never overwrite an archive that appeared meanwhile.
    QList<int> numbers = archiveNumbers(file.Folder, file.Name);
    if (!numbers.isEmpty())
        file.NextArchive = std::max(file.NextArchive, numbers.last() + 1);
    if (!QFile::rename(current, archivePath(file.Folder, file.Name, file.NextArchive)))
        InternalLogger::Error(QStringLiteral("File: cannot archive %1").arg(current));
    ++file.NextArchive;
    numbers = archiveNumbers(file.Folder, file.Name);
    // With a limit of 5 and archives 000 to 005, six are found and 000 is removed.
    while (numbers.size() > m_maxArchives) {
        QFile::remove(archivePath(file.Folder, file.Name, numbers.takeFirst()));
    }
}

void RollingFileSink::sink_it_(const spdlog::details::log_msg &msg)
{
    const std::string key(msg.logger_name.data(), msg.logger_name.size());
    auto it = m_files.find(key);
    if (it == m_files.end()) {
        File file;
        file.Name = SafeName(QString::fromUtf8(msg.logger_name.data(), qsizetype(msg.logger_name.size())));
        file.Folder = QStringLiteral("%1/%2").arg(m_folder, file.Name);
        it = m_files.emplace(key, std::move(file)).first;
    }
    File &file = it->second;
    if (!Open(file))
        return;
    const qint64 length = qint64(msg.payload.size()) + 1;
    // An empty file takes even an oversized line. With a limit of 100 and 95 bytes written, a
    // payload of 5 counts as 6 with its newline, makes 101 and is archived first.
    if (file.Size > 0 && file.Size + length > m_maxBytes) {
        Archive(file);
        if (!Open(file))
            return;
    }
    // Buffered: the logging worker flushes once per batch of events, not once per line.
    std::fwrite(msg.payload.data(), 1, msg.payload.size(), file.Handle);
    std::fputc('\n', file.Handle);
    file.Size += length;
}

void RollingFileSink::flush_()
{
    for (auto &[key, file] : m_files) {
        if (file.Handle)
            std::fflush(file.Handle);
    }
}

} // namespace Kelvane::Utils::Logging::Targets
