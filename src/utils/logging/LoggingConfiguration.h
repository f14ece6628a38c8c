#pragma once

#include "utils/logging/JsonLayout.h"
#include "utils/logging/targets/Outlet.h"

#include <QString>

#include <spdlog/logger.h>

#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Kelvane::Utils::Logging {

namespace Targets {
class ElasticOutlet;
}

// One set of outlets with the event layout: every event of every logger and level is rendered once
// and goes to every sink.
class LoggingConfiguration
{
public:
    explicit LoggingConfiguration(std::shared_ptr<const JsonLayout> layout);
    ~LoggingConfiguration();

    void AddSink(spdlog::sink_ptr sink);
    void AddOutlet(std::shared_ptr<Targets::Outlet> outlet);
    // The search-server outlet (also added as an outlet), so that a later configuration can take over
    // the lines its memory fallback still holds.
    void SetElastic(std::shared_ptr<Targets::ElasticOutlet> outlet);
    [[nodiscard]] std::shared_ptr<Targets::ElasticOutlet> Elastic() const { return m_elastic; }

    [[nodiscard]] const JsonLayout &Layout() const { return *m_layout; }
    [[nodiscard]] std::shared_ptr<spdlog::logger> Logger(const QString &name);

    void Write(const LogEvent &event);
    bool Flush(std::chrono::milliseconds timeout);
    void Stop();

private:
    std::shared_ptr<const JsonLayout> m_layout;
    std::vector<spdlog::sink_ptr> m_sinks;
    std::vector<std::shared_ptr<Targets::Outlet>> m_outlets;
    std::shared_ptr<Targets::ElasticOutlet> m_elastic;
    std::shared_mutex m_loggersLock;
    std::unordered_map<std::string, std::shared_ptr<spdlog::logger>> m_loggers;
};

} // namespace Kelvane::Utils::Logging
