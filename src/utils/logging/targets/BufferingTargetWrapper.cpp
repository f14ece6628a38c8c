/*
 * Gathers events until a full count or a quiet spell hands them to the target as one batch. Both
 * routes end in Flush, which callers may also use directly.
 */
#include "utils/logging/targets/BufferingTargetWrapper.h"

#include "utils/logging/targets/ElasticSearchTarget.h"

namespace Kelvane::Utils::Logging::Targets {

BufferingTargetWrapper::BufferingTargetWrapper(ElasticSearchTarget &target, int bufferSize, int flushTimeoutMs,
                                               QObject *parent)
    : QObject(parent)
    , m_target(target)
    , m_bufferSize(std::max(1, bufferSize))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(flushTimeoutMs);
    connect(&m_timer, &QTimer::timeout, this, &BufferingTargetWrapper::Flush);
}

void BufferingTargetWrapper::Write(AsyncLogEvent event)
{
    m_pending.push_back(std::move(event));
    if (int(m_pending.size()) >= m_bufferSize)
        Flush();
    else
        m_timer.start();
}

void BufferingTargetWrapper::Flush()
{
    m_timer.stop();
    if (m_pending.empty())
        return;
    // m_pending is emptied before the target runs, so an event written from a Done callback starts
    // a new batch.
    m_target.WriteAsyncLogEvents(std::exchange(m_pending, {}));
}

} // namespace Kelvane::Utils::Logging::Targets
