/*
 * Holds the one active configuration and routes writes, flushes and shutdown to it. A mutex guards
 * the pointer, and callers work on their own shared_ptr copy outside the lock, so a configuration
 * replaced in the middle of a call stays alive until that call ends.
 */
#include "utils/logging/LogManager.h"

#include "utils/logging/LoggingConfiguration.h"

#include <atomic>
#include <mutex>

namespace Kelvane::Utils::Logging {

namespace {

struct State
{
    std::mutex Lock;
    std::shared_ptr<LoggingConfiguration> Active;
    // Mirrors Active != nullptr so that the check made for each event needs no lock.
    std::atomic<bool> IsActive{false};
};

State &state()
{
    static State s;
    return s;
}

} // namespace

void LogManager::Activate(std::shared_ptr<LoggingConfiguration> configuration)
{
    std::shared_ptr<LoggingConfiguration> previous;
    {
        std::lock_guard lock(state().Lock);
        previous = std::exchange(state().Active, std::move(configuration));
        state().IsActive = state().Active != nullptr;
    }
    // Runs after the lock is released: the flush may take a second, and writers can already use
    // the new configuration meanwhile.
    if (previous) {
        previous->Flush(std::chrono::milliseconds(1000));
        previous->Stop();
    }
}

bool LogManager::IsActive()
{
    // Relaxed is enough because this is only an early hint; Write fetches the pointer under the
    // lock and tests it again.
    return state().IsActive.load(std::memory_order_relaxed);
}

std::shared_ptr<LoggingConfiguration> LogManager::Active()
{
    std::lock_guard lock(state().Lock);
    return state().Active;
}

void LogManager::Write(LogEvent &&event)
{
    if (auto configuration = Active())
        configuration->Write(std::move(event));
}

void LogManager::Write(LogEvent &&event, const std::source_location &caller)
{
    if (auto configuration = Active())
        configuration->Write(std::move(event), caller);
}

bool LogManager::Flush(std::chrono::milliseconds timeout)
{
    auto configuration = Active();
    // With no configuration nothing is waiting, which counts as success.
    return configuration ? configuration->Flush(timeout) : true;
}

void LogManager::Shutdown(std::chrono::milliseconds timeout)
{
    std::shared_ptr<LoggingConfiguration> previous;
    {
        std::lock_guard lock(state().Lock);
        previous = std::exchange(state().Active, nullptr);
        state().IsActive = false;
    }
    if (previous) {
        previous->Flush(timeout);
        previous->Stop();
    }
}

} // namespace Kelvane::Utils::Logging
