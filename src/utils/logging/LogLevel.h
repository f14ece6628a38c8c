#pragma once

#include <QString>

namespace Kelvane::Utils::Logging {

enum class LogLevel : int {
    Trace = 0,
    Debug = 1,
    Info = 2,
    Warn = 3,
    Error = 4,
    Fatal = 5,
};

// TRACE, DEBUG, INFO, WARN, ERROR or FATAL.
[[nodiscard]] QString LogLevelName(LogLevel level);

} // namespace Kelvane::Utils::Logging
