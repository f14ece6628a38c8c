#pragma once

#include <QString>

#include <spdlog/sinks/base_sink.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace Kelvane::Utils::Logging::Targets {

// The "file" outlet: one file per logger, <folder>/<logger>/<logger>.txt. When a line would make the file
// grow above the size limit, the file becomes the archive <logger>.NNN.txt, NNN the next number
// (three digits at least, ascending, never reused), and a new file is begun. Past the archive limit the
// lowest-numbered archives are deleted.
class RollingFileSink final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    static constexpr qint64 DefaultMaxBytes = 5242880;
    static constexpr int DefaultMaxArchives = 5;

    explicit RollingFileSink(const QString &folder, qint64 maxBytes = DefaultMaxBytes,
                             int maxArchives = DefaultMaxArchives);
    ~RollingFileSink() override;

    // The folder part made from a logger name: characters unsafe in a path become '_'.
    [[nodiscard]] static QString SafeName(const QString &loggerName);

protected:
    void sink_it_(const spdlog::details::log_msg &msg) override;
    void flush_() override;

private:
    struct File
    {
        std::FILE *Handle = nullptr;
        qint64 Size = 0;
        QString Folder;
        QString Name;
        int NextArchive = 0;
    };

    bool Open(File &file);
    void Archive(File &file);

    QString m_folder;
    qint64 m_maxBytes;
    int m_maxArchives;
    std::map<std::string, File> m_files;
};

} // namespace Kelvane::Utils::Logging::Targets
