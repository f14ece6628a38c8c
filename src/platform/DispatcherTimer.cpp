/*
 * Creates timers through one process-wide factory slot, falling back to QtDispatcherTimer when the
 * slot is empty.
 */
#include "platform/DispatcherTimer.h"

#include "platform/QtDispatcherTimer.h"

#include <utility>

namespace Kelvane::Platform {

namespace {

DispatcherTimer::Factory &InstalledFactory()
{
    static DispatcherTimer::Factory factory;
    return factory;
}

} // namespace

DispatcherTimer::DispatcherTimer(QObject *parent)
    : QObject(parent)
{
}

DispatcherTimer::~DispatcherTimer() = default;

DispatcherTimer *DispatcherTimer::Create(QObject *parent)
{
    if (const auto &factory = InstalledFactory()) {
        // A factory may decline by returning nullptr; the default timer is then made.
        if (auto *timer = factory(parent)) {
            return timer;
        }
    }
    return new QtDispatcherTimer(parent);
}

DispatcherTimer *DispatcherTimer::Create(std::chrono::milliseconds interval, QObject *parent)
{
    auto *timer = Create(parent);
    timer->SetInterval(interval);
    return timer;
}

// Passing the returned factory back in undoes a replacement.
DispatcherTimer::Factory DispatcherTimer::SetFactory(Factory factory)
{
    return std::exchange(InstalledFactory(), std::move(factory));
}

} // namespace Kelvane::Platform
