#include "utils/logging/EventClock.h"

#include <QTimeZone>

#include <atomic>

namespace Kelvane::Utils::Logging {

namespace {

// second since the epoch << 20 | (offset in seconds + 2^19), in one word so that readers see a pair.
std::atomic<qint64> g_cache{-1};

} // namespace

QDateTime EventClock::Now()
{
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const qint64 second = ms / 1000;
    const qint64 cached = g_cache.load(std::memory_order_relaxed);
    int offset = 0;
    if (cached >= 0 && (cached >> 20) == second) {
        offset = int((cached & 0xFFFFF) - (1 << 19));
    } else {
        offset = QDateTime::fromMSecsSinceEpoch(ms).offsetFromUtc();
        g_cache.store((second << 20) | (qint64(offset) + (1 << 19)), std::memory_order_relaxed);
    }
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset);
}

} // namespace Kelvane::Utils::Logging
