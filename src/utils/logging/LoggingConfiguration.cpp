/*
 * Queues events from any thread and renders them on one worker thread, which passes each line to
 * the sinks through a spdlog logger named after the event's logger. Enqueue counts events in and
 * Run counts them out under the same queue lock, and Flush compares the two counts to know when
 * its events are through. Sinks and outlets must be added before the first event, as their lists
 * are read without a lock. Stop drains the queue before it stops the outlets.
 */
#include "utils/logging/LoggingConfiguration.h"

#include "utils/logging/InternalLogger.h"
#include "utils/logging/LogEventBuilder.h"
#include "utils/logging/targets/ElasticOutlet.h"

#include <spdlog/sinks/sink.h>

#include <exception>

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
    // A value outside the enum is logged as info.
    return spdlog::level::info;
}

} // namespace

LoggingConfiguration::LoggingConfiguration(std::shared_ptr<const JsonLayout> layout)
    : m_layout(std::move(layout))
{
}

LoggingConfiguration::~LoggingConfiguration()
{
    // The worker uses the members, so it has to end before they go; destroying a std::thread that
    // is still joinable would also terminate the process.
    Stop();
}

void LoggingConfiguration::AddSink(spdlog::sink_ptr sink)
{
    // Lets every level through, so no sink filters events by a level of its own.
    sink->set_level(spdlog::level::trace);
    m_sinks.push_back(std::move(sink));
}

void LoggingConfiguration::AddOutlet(std::shared_ptr<Targets::Outlet> outlet)
{
    m_outlets.push_back(std::move(outlet));
}

// The usual case finds the logger under a shared lock. Between releasing that lock and gaining the
// exclusive one another thread may have created it, so the entry is tested again; operator[]
// yields a null pointer for a new key.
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
        // Stops spdlog from flushing after single lines, since Run flushes once for each batch.
        logger->flush_on(spdlog::level::off);
    }
    return logger;
}

void LoggingConfiguration::Write(LogEvent &&event)
{
    // The variables are captured on the writing thread, so a change made before the worker gets to
    // the event does not alter its line.
    Enqueue(Pending{std::move(event), LogVariables::Take(), {}, false});
}

void LoggingConfiguration::Write(LogEvent &&event, const std::source_location &caller)
{
    Enqueue(Pending{std::move(event), LogVariables::Take(), caller, true});
}

void LoggingConfiguration::Enqueue(Pending &&pending)
{
    bool wake = false;
    {
        std::lock_guard lock(m_queueLock);
        if (m_stopping)
            return;
        // The thread starts with the first event, so a configuration that never logs has none.
        // Testing under the queue lock keeps two first writers from starting two.
        if (!m_worker.joinable())
            m_worker = std::thread([this] { Run(); });
        m_queue.push_back(std::move(pending));
        ++m_enqueued;
        // Waking the worker costs the writer tens of microseconds: the worker looks for events by
        // itself every DrainDelay and is woken only for a burst.
        wake = m_workerWaiting && m_queue.size() >= WakeAtQueued;
        // Cleared so that later writers in the same burst do not notify again. With 511 events
        // queued nobody is woken; the 512th append does it once.
        if (wake)
            m_workerWaiting = false;
    }
    if (wake)
        m_wake.notify_one();
}

void LoggingConfiguration::Run()
{
    std::deque<Pending> batch;
    QByteArray line;
    line.reserve(1024);
    std::unique_lock lock(m_queueLock);
    for (;;) {
        while (m_queue.empty() && !m_stopping) {
            // Set again on each turn, because whoever wakes the worker clears it.
            m_workerWaiting = true;
            m_wake.wait_for(lock, DrainDelay);
        }
        m_workerWaiting = false;
        // Tested after the wait instead of m_stopping, so events queued before Stop are still
        // written.
        if (m_queue.empty())
            break; // stopping, and everything is written
        // Leaves writers an empty queue, and rendering then runs without the lock.
        batch.swap(m_queue);
        lock.unlock();

        for (Pending &pending : batch)
            Render(pending, line);
        const auto count = batch.size();
        batch.clear();
        // Once per batch rather than per line: a burst costs one write.
        for (auto &sink : m_sinks) {
            try {
                sink->flush();
            } catch (const std::exception &error) {
                InternalLogger::Error(QStringLiteral("Logging: a sink failed to flush"), QString::fromUtf8(error.what()));
            }
        }

        lock.lock();
        // Counted only after the sinks were flushed, so a Flush waiting on m_done also covers that
        // step. An event that failed to render counts too, or the wait would never be met.
        m_done += count;
        m_written.notify_all();
    }
}

// Failures are caught for each event, so a bad one costs its own line and the rest of the batch
// goes on.
void LoggingConfiguration::Render(Pending &pending, QByteArray &line)
{
    LogEvent &event = pending.Event;
    try {
        if (pending.HasCaller) {
            event.Properties.emplace_back(QStringLiteral("CallerMemberName"),
                                          LogEventBuilder::MemberName(pending.Caller.function_name()));
            event.Properties.emplace_back(QStringLiteral("CallerFilePath"),
                                          QString::fromUtf8(pending.Caller.file_name()));
            event.Properties.emplace_back(QStringLiteral("CallerLineNumber"),
                                          static_cast<qint64>(pending.Caller.line()));
        }
        line.clear();
        {
            // The inner scope ends the snapshot right after rendering, before the sinks run.
            LogVariables::ScopedSnapshot variables(pending.Variables);
            m_layout->RenderTo(line, event);
        }
        const auto time = spdlog::log_clock::time_point(std::chrono::duration_cast<spdlog::log_clock::duration>(
            std::chrono::milliseconds(event.Time.toMSecsSinceEpoch())));
        // The line goes in as a ready string view, not a format string, so the braces of the JSON
        // are left alone.
        Logger(event.LoggerName)
            ->log(time, spdlog::source_loc{}, toSpdlog(event.Level),
                  spdlog::string_view_t(line.constData(), size_t(line.size())));
    } catch (const std::exception &error) {
        InternalLogger::Error(QStringLiteral("Logging: an event could not be written"), QString::fromUtf8(error.what()));
    }
}

void LoggingConfiguration::SetElastic(std::shared_ptr<Targets::ElasticOutlet> outlet)
{
    // The sink receives the rendered lines, while the outlet entry gives Flush and Stop something
    // to act on; both are needed.
    AddSink(outlet->Sink());
    AddOutlet(outlet);
    m_elastic = std::move(outlet);
}

bool LoggingConfiguration::Flush(std::chrono::milliseconds timeout)
{
    // One deadline covers all waiting stages: with a timeout of 3000 ms and 2900 ms spent on the
    // queue, the outlets share the last 100 ms.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool all = true;
    {
        std::unique_lock lock(m_queueLock);
        // Fixed at entry, so events arriving during the wait do not prolong it. With 10 enqueued
        // and 7 done, it waits for m_done to reach 10.
        const std::uint64_t target = m_enqueued;
        // Without this wake-up an idle worker could sleep for the rest of DrainDelay first.
        if (m_workerWaiting) {
            m_workerWaiting = false;
            m_wake.notify_one();
        }
        if (m_worker.joinable())
            all = m_written.wait_until(lock, deadline, [&] { return m_done >= target; });
    }
    for (auto &sink : m_sinks)
        sink->flush();
    for (auto &outlet : m_outlets) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The call stands before "&& all" so that an earlier failure does not skip the remaining
        // outlets. Time already overrun is passed as 0, not as a negative value.
        all = outlet->Flush(std::max(left, std::chrono::milliseconds(0))) && all;
    }
    return all;
}

void LoggingConfiguration::Stop()
{
    // Makes concurrent callers take turns, as two threads must not join the same worker. A
    // repeated call finds nothing left to join and only stops the outlets again.
    std::lock_guard stop(m_stopLock);
    {
        std::lock_guard lock(m_queueLock);
        // Set under the queue lock, so after this no writer can append an event or start a worker.
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_worker.joinable()) {
        // A thread cannot join itself, so a call made on the worker detaches it instead.
        if (m_worker.get_id() != std::this_thread::get_id())
            m_worker.join();
        else
            m_worker.detach();
    }
    // Comes after the join, so the lines from the worker's last batch reach outlets that are still
    // running.
    for (auto &outlet : m_outlets)
        outlet->Stop();
}

} // namespace Kelvane::Utils::Logging
