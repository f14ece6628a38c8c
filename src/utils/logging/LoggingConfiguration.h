#pragma once

#include "utils/logging/JsonLayout.h"
#include "utils/logging/targets/Outlet.h"

#include "utils/logging/LogVariables.h"

#include <QByteArray>
#include <QString>

#include <spdlog/logger.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <source_location>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Kelvane::Utils::Logging {

namespace Targets {
class ElasticOutlet;
}

// One set of outlets with the event layout: every event of every logger and level is rendered once
// and goes to every sink. Writers only hand the event over; rendering, file writes and rollovers run
// on the configuration's logging worker, one event after the other in the order they were written.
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

    // From any thread; the event is rendered later on the worker. With a caller, the worker attaches
    // "CallerMemberName", "CallerFilePath" and "CallerLineNumber" before rendering.
    void Write(LogEvent &&event);
    void Write(LogEvent &&event, const std::source_location &caller);
    // Waits until every event written before the call is in the sinks, then flushes the sinks and the
    // outlets; at most timeout in all. True when everything was handed on.
    bool Flush(std::chrono::milliseconds timeout);
    // Writes what is still waiting, ends the worker and stops the outlets. Later events are dropped.
    void Stop();

private:
    struct Pending
    {
        LogEvent Event;
        LogVariables::Snapshot Variables;
        std::source_location Caller;
        bool HasCaller = false;
    };

    void Enqueue(Pending &&pending);
    void Run();
    void Render(Pending &pending, QByteArray &line);

    std::shared_ptr<const JsonLayout> m_layout;
    std::vector<spdlog::sink_ptr> m_sinks;
    std::vector<std::shared_ptr<Targets::Outlet>> m_outlets;
    std::shared_ptr<Targets::ElasticOutlet> m_elastic;
    std::shared_mutex m_loggersLock;
    std::unordered_map<std::string, std::shared_ptr<spdlog::logger>> m_loggers;

    // How long an event may wait before the worker looks (a flush or a burst wakes it at once).
    static constexpr std::chrono::milliseconds DrainDelay{100};
    static constexpr std::size_t WakeAtQueued = 512;

    // The hand-over to the worker. The worker swaps the whole queue out at once, so a writer holds
    // the lock only for one append; a deque never moves what it holds when it grows, so no append
    // pays for the events still waiting.
    std::mutex m_queueLock;
    std::condition_variable m_wake;
    std::condition_variable m_written;
    std::deque<Pending> m_queue;
    std::uint64_t m_enqueued = 0;
    std::uint64_t m_done = 0;
    bool m_workerWaiting = false;
    bool m_stopping = false;
    std::thread m_worker;
    std::mutex m_stopLock;
};

} // namespace Kelvane::Utils::Logging
