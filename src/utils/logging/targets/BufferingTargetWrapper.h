#pragma once

#include "utils/logging/targets/BufferedLogEvent.h"

#include <QObject>
#include <QTimer>

#include <vector>

namespace Kelvane::Utils::Logging::Targets {

class ElasticSearchTarget;

// "elasticBuffered": collects events and hands them to the search-server target as one batch when
// BufferSize are waiting or FlushTimeoutMs after the last one was added (the timer restarts with
// every event). Lives on the outlet's worker thread.
class BufferingTargetWrapper : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultBufferSize = 100;
    static constexpr int DefaultFlushTimeoutMs = 3000;

    BufferingTargetWrapper(ElasticSearchTarget &target, int bufferSize = DefaultBufferSize,
                           int flushTimeoutMs = DefaultFlushTimeoutMs, QObject *parent = nullptr);

    void Write(AsyncLogEvent event);
    void Flush();
    [[nodiscard]] int Pending() const { return int(m_pending.size()); }

private:
    ElasticSearchTarget &m_target;
    int m_bufferSize;
    QTimer m_timer;
    std::vector<AsyncLogEvent> m_pending;
};

} // namespace Kelvane::Utils::Logging::Targets
