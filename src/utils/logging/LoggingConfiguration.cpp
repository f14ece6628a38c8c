#include "utils/logging/LoggingConfiguration.h"

#include "utils/logging/targets/ElasticOutlet.h"

#include <spdlog/sinks/sink.h>

#include <mutex>

namespace Kelvane::Utils::Logging {

namespace {

spdlog::level::level_enum toSpdlog(LogLevel level)
{
    switch (level) {
    case LogLevel::Trace: return spdlog::level::trace;
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warn: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Fatal: return spdlog::level::critical;
    }
    return spdlog::level::info;
}

} // namespace

LoggingConfiguration::LoggingConfiguration(std::shared_ptr<const JsonLayout> layout)
    : m_layout(std::move(layout))
{
}

LoggingConfiguration::~LoggingConfiguration()
{
    Stop();
}

void LoggingConfiguration::AddSink(spdlog::sink_ptr sink)
{
    sink->set_level(spdlog::level::trace);
    m_sinks.push_back(std::move(sink));
}

void LoggingConfiguration::AddOutlet(std::shared_ptr<Targets::Outlet> outlet)
{
    m_outlets.push_back(std::move(outlet));
}

std::shared_ptr<spdlog::logger> LoggingConfiguration::Logger(const QString &name)
{
    const std::string key = name.toStdString();
    {
        std::shared_lock lock(m_loggersLock);
        auto it = m_loggers.find(key);
        if (it != m_loggers.end())
            return it->second;
    }
    std::unique_lock lock(m_loggersLock);
    auto &logger = m_loggers[key];
    if (!logger) {
        logger = std::make_shared<spdlog::logger>(key, m_sinks.begin(), m_sinks.end());
        logger->set_level(spdlog::level::trace);
        logger->flush_on(spdlog::level::off);
    }
    return logger;
}

void LoggingConfiguration::Write(const LogEvent &event)
{
    const QByteArray line = m_layout->Render(event);
    const auto time = spdlog::log_clock::time_point(std::chrono::duration_cast<spdlog::log_clock::duration>(
        std::chrono::milliseconds(event.Time.toMSecsSinceEpoch())));
    Logger(event.LoggerName)
        ->log(time, spdlog::source_loc{}, toSpdlog(event.Level),
              spdlog::string_view_t(line.constData(), size_t(line.size())));
}

void LoggingConfiguration::SetElastic(std::shared_ptr<Targets::ElasticOutlet> outlet)
{
    AddSink(outlet->Sink());
    AddOutlet(outlet);
    m_elastic = std::move(outlet);
}

bool LoggingConfiguration::Flush(std::chrono::milliseconds timeout)
{
    for (auto &sink : m_sinks)
        sink->flush();
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool all = true;
    for (auto &outlet : m_outlets) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        all = outlet->Flush(std::max(left, std::chrono::milliseconds(0))) && all;
    }
    return all;
}

void LoggingConfiguration::Stop()
{
    for (auto &outlet : m_outlets)
        outlet->Stop();
}

} // namespace Kelvane::Utils::Logging
