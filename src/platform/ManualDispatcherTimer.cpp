/*
 * Drives the tick signal by hand: Fire gives one tick at once, Advance gives those that fit in a
 * stretch of virtual time. Both work on m_elapsed, the time already run towards the next tick,
 * which a start, a stop, an interval change or a tick sets back to zero.
 */
#include "platform/ManualDispatcherTimer.h"

#include <QPointer>

namespace Kelvane::Platform {

ManualDispatcherTimer::ManualDispatcherTimer(QObject *parent)
    : DispatcherTimer(parent)
{
}

std::chrono::milliseconds ManualDispatcherTimer::Interval() const
{
    return m_interval;
}

void ManualDispatcherTimer::SetInterval(std::chrono::milliseconds interval)
{
    m_interval = interval.count() < 0 ? std::chrono::milliseconds::zero() : interval;
    m_elapsed = std::chrono::milliseconds::zero();
    ++m_intervalChangeCount;
}

void ManualDispatcherTimer::Start()
{
    m_enabled = true;
    m_elapsed = std::chrono::milliseconds::zero();
    ++m_startCount;
}

void ManualDispatcherTimer::Stop()
{
    m_enabled = false;
    m_elapsed = std::chrono::milliseconds::zero();
    ++m_stopCount;
}

bool ManualDispatcherTimer::IsEnabled() const
{
    return m_enabled;
}

bool ManualDispatcherTimer::Fire()
{
    if (!m_enabled) {
        return false;
    }
    // The state is settled before the signal, so a handler may stop, restart or delete the timer;
    // no member is touched afterwards.
    m_elapsed = std::chrono::milliseconds::zero();
    ++m_tickCount;
    Q_EMIT Tick();
    return true;
}

int ManualDispatcherTimer::Advance(std::chrono::milliseconds elapsed)
{
    int ticks = 0;
    auto remaining = elapsed;
    // A tick handler may delete this timer; the guard ends the loop before a member is read again.
    const QPointer<ManualDispatcherTimer> self(this);
    // A zero interval would tick without end; the real timer's "every loop pass" has no
    // meaning in virtual time, so such a timer does not tick here.
    while (m_enabled && m_interval.count() > 0 && m_elapsed + remaining >= m_interval) {
        // Uses up just the time missing to the next tick. With a 100 ms interval and 30 ms already
        // run, Advance(250) ticks after 70 and 170 ms and leaves 80 ms in m_elapsed.
        remaining -= m_interval - m_elapsed;
        m_elapsed = std::chrono::milliseconds::zero();
        ++m_tickCount;
        ++ticks;
        Q_EMIT Tick();
        if (!self) {
            return ticks;
        }
    }
    if (m_enabled) {
        m_elapsed += remaining;
    }
    return ticks;
}

int ManualDispatcherTimer::StartCount() const
{
    return m_startCount;
}

int ManualDispatcherTimer::StopCount() const
{
    return m_stopCount;
}

int ManualDispatcherTimer::IntervalChangeCount() const
{
    return m_intervalChangeCount;
}

int ManualDispatcherTimer::TickCount() const
{
    return m_tickCount;
}

std::chrono::milliseconds ManualDispatcherTimer::Elapsed() const
{
    return m_elapsed;
}

} // namespace Kelvane::Platform
