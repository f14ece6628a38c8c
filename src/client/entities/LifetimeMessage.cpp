/*
 * Counts a message down in one-second ticks: StartLifetime fills the time left, OnTick lowers it
 * and derives the percentage, and the tick that reaches zero stops the timer.
 */
#include "client/entities/LifetimeMessage.h"

#include "platform/DispatcherTimer.h"

#include <cmath>

namespace Kelvane::Client::Entities {

LifetimeMessage::LifetimeMessage(const QString &message, std::chrono::seconds lifetime, QObject *parent)
    : QObject(parent)
    , m_Message(message)
    , m_Lifetime(lifetime)
    , m_timer(Platform::DispatcherTimer::Create(std::chrono::seconds(1), this))
{
    connect(m_timer, &Platform::DispatcherTimer::Tick, this, &LifetimeMessage::OnTick);
}

bool LifetimeMessage::IsRunning() const
{
    return m_timer->IsEnabled();
}

void LifetimeMessage::StartLifetime()
{
    // A call while running refills the time; Progress catches up at the next tick.
    m_TimeLeft = m_Lifetime;
    if (!m_timer->IsEnabled())
        m_timer->Start();
}

void LifetimeMessage::OnTick()
{
    // Of 8 seconds, 7 left is 87.5 and gives 88, while 5 left is 62.5 and gives 62.
    m_TimeLeft -= std::chrono::seconds(1);
    // A zero lifetime has no share left to show.
    const double share = m_Lifetime.count() > 0
        ? static_cast<double>(m_TimeLeft.count()) / static_cast<double>(m_Lifetime.count()) * 100.0
        : 0.0;
    // Halves go to the even neighbour.
    const int progress = static_cast<int>(std::nearbyint(share));
    if (progress != m_Progress) {
        m_Progress = progress;
        Q_EMIT ProgressChanged();
    }
    // A zero lifetime ends here too, at -1 after its first tick.
    if (m_TimeLeft.count() <= 0)
        m_timer->Stop();
}

} // namespace Kelvane::Client::Entities
