#include "platform/QtDispatcherTimer.h"

namespace Kelvane::Platform {

QtDispatcherTimer::QtDispatcherTimer(QObject *parent)
    : DispatcherTimer(parent)
{
    // The game clock counts whole seconds on screen; a coarse timer would let it drift.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &DispatcherTimer::Tick);
}

std::chrono::milliseconds QtDispatcherTimer::Interval() const
{
    return m_timer.intervalAsDuration();
}

void QtDispatcherTimer::SetInterval(std::chrono::milliseconds interval)
{
    m_timer.setInterval(interval.count() < 0 ? std::chrono::milliseconds::zero() : interval);
}

void QtDispatcherTimer::Start()
{
    m_timer.start();
}

void QtDispatcherTimer::Stop()
{
    m_timer.stop();
}

bool QtDispatcherTimer::IsEnabled() const
{
    return m_timer.isActive();
}

} // namespace Kelvane::Platform
