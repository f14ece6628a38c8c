#pragma once

#include "utils/logging/LogEvent.h"

#include <chrono>
#include <memory>
#include <source_location>

namespace Kelvane::Utils::Logging {

class LoggingConfiguration;

// The process-wide active configuration. Events written while none is active are dropped.
class LogManager
{
public:
    // Makes configuration the active one; the previous one is flushed briefly and stopped.
    static void Activate(std::shared_ptr<LoggingConfiguration> configuration);
    [[nodiscard]] static bool IsActive();
    [[nodiscard]] static std::shared_ptr<LoggingConfiguration> Active();

    // Hands the event to the active configuration's worker; see LoggingConfiguration::Write.
    static void Write(LogEvent &&event);
    static void Write(LogEvent &&event, const std::source_location &caller);
    // Hands on everything buffered and waits for it, at most timeout.
    static bool Flush(std::chrono::milliseconds timeout);
    // Flushes (at most timeout), stops every outlet and deactivates the configuration.
    static void Shutdown(std::chrono::milliseconds timeout = std::chrono::milliseconds(2000));
};

} // namespace Kelvane::Utils::Logging
