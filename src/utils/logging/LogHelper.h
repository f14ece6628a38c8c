#pragma once

#include "utils/logging/ElasticSearchConfigHelper.h"
#include "utils/logging/JsonLayout.h"
#include "utils/logging/LaunchLoggingSettings.h"
#include "utils/logging/helpers/ActionLogMessageHelper.h"
#include "utils/logging/helpers/LoggerNameHelper.h"
#include "utils/logging/helpers/PropertyLogMessageHelper.h"

#include <QString>

#include <spdlog/common.h>

#include <chrono>
#include <memory>

namespace Kelvane::Utils::Logging {

namespace Targets {
class ElasticOutlet;
}

// The static entry of the logging: the name tables, the search-server settings, the log folder, the
// configuration and its variables. Writing events: see Log.h.
class LogHelper
{
public:
    [[nodiscard]] static const Helpers::ActionLogMessageHelper &Actions();
    [[nodiscard]] static const Helpers::PropertyLogMessageHelper &Properties();
    [[nodiscard]] static const Helpers::LoggerNameHelper &Loggers();

    // Read and written by the shell at launch, before ConfigureNLog. Not for concurrent use.
    [[nodiscard]] static ElasticSearchConfigHelper &ElasticSearch();
    [[nodiscard]] static QString LogsFolder();
    static void SetLogsFolder(const QString &folder);

    // Builds the layout and the outlets (debugger, rolling files, search server) and makes them the
    // active configuration, replacing any previous one. An outlet without its address or folder is off,
    // with one warning line in the internal diagnostics.
    static void ConfigureNLog();

    [[nodiscard]] static std::shared_ptr<const JsonLayout> BuildLayout();
    [[nodiscard]] static std::shared_ptr<const JsonLayout> BuildSessionLayout();
    [[nodiscard]] static spdlog::sink_ptr BuildDebuggerTarget();
    // Null when LogsFolder is empty.
    [[nodiscard]] static spdlog::sink_ptr BuildFileTarget();
    // The search-server chain from ElasticSearch(); null when its settings turn it off.
    [[nodiscard]] static std::shared_ptr<Targets::ElasticOutlet> BuildElasticTarget();

    // A configuration variable read by the session object ("session_id", "app_ver", "operator", "user",
    // "app_type", "device_id", "os_ver"); a null or empty value makes its member disappear.
    static void SetVariable(const QString &name, const QString &value);
    [[nodiscard]] static QString Variable(const QString &name);

    // The logging's own diagnostics file.
    static void SetInternalLogFile(const QString &path);
    static constexpr const char *InternalLogFileName = "logging-internals.txt";

    // The launch-time set-up in one guarded block: search-server settings (data-stream mode on), the
    // internal diagnostics file <LocalFolder>/logs/logging-internals.txt, LogsFolder <LocalFolder>/logs,
    // ConfigureNLog, then the variables "app_ver", "session_id", "app_type" ("1"), "device_id", "os_ver".
    // A failure skips the rest of the block and gives false; it never throws.
    static bool TryConfigureAtLaunch(const LaunchLoggingSettings &settings) noexcept;

    // Hands on everything buffered (the search-server batch) and waits, at most timeout.
    static bool Flush(std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));
    // Flushes, stops the outlets and deactivates logging (application quit).
    static void Shutdown(std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));
};

} // namespace Kelvane::Utils::Logging
