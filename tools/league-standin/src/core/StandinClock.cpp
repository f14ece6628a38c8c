/*
 * Adds the adjustable offset to whatever the source returns, so moving the offset shifts every
 * later reading.
 */
#include "StandinClock.h"

#include <QDateTime>

namespace Standin {

StandinClock::StandinClock()
    : m_source([] { return QDateTime::currentMSecsSinceEpoch(); })
{
}

StandinClock::StandinClock(Source source)
    : m_source(std::move(source))
{
}

qint64 StandinClock::nowMs() const
{
    return m_source() + m_offsetMs;
}

} // namespace Standin
