/*
 * Swaps the process's timer factory for one that makes and records manual timers. The installed
 * lambda captures this object, so it must live until its destructor puts the previous factory
 * back; nested instances have to go in reverse order of creation.
 */
#include "platform/ManualDispatcherTimerFactory.h"

#include <utility>

namespace Kelvane::Platform {

ManualDispatcherTimerFactory::ManualDispatcherTimerFactory()
{
    m_previous = DispatcherTimer::SetFactory([this](QObject *parent) -> DispatcherTimer * {
        auto *timer = new ManualDispatcherTimer(parent);
        // The QPointer only watches the timer and turns null when its owner deletes it.
        m_timers.append(timer);
        return timer;
    });
}

ManualDispatcherTimerFactory::~ManualDispatcherTimerFactory()
{
    DispatcherTimer::SetFactory(std::move(m_previous));
}

const QList<QPointer<ManualDispatcherTimer>> &ManualDispatcherTimerFactory::Timers() const
{
    return m_timers;
}

qsizetype ManualDispatcherTimerFactory::Count() const
{
    return m_timers.size();
}

ManualDispatcherTimer *ManualDispatcherTimerFactory::At(qsizetype index) const
{
    if (index < 0 || index >= m_timers.size()) {
        return nullptr;
    }
    return m_timers.at(index).data();
}

ManualDispatcherTimer *ManualDispatcherTimerFactory::Last() const
{
    return m_timers.isEmpty() ? nullptr : m_timers.last().data();
}

} // namespace Kelvane::Platform
