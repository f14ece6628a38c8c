/*
 * Keeps undelivered lines in a bounded queue under one mutex, each numbered in order of arrival.
 * Take copies the lines out without removing them, and the caller later removes by number those it
 * delivered, so lines that arrive in between are untouched.
 */
#include "utils/logging/targets/MemoryTarget.h"

#include "utils/logging/InternalLogger.h"

namespace Kelvane::Utils::Logging::Targets {

MemoryTarget::MemoryTarget(int capacity)
    : m_capacity(std::max(1, capacity))
{
}

void MemoryTarget::Write(const QByteArray &line, const QByteArray &id)
{
    bool report = false;
    {
        QMutexLocker lock(&m_lock);
        m_lines.push_back(Entry{m_next++, id, line});
        // A write adds one line, so this runs at most once and report keeps its value.
        while (int(m_lines.size()) > m_capacity) {
            m_lines.pop_front();
            report = !m_dropping;
            m_dropping = true;
        }
    }
    // Reported after the lock is released, so logging does not hold up other threads.
    if (report)
        InternalLogger::Warn(QStringLiteral("ElasticSearch: the memory fallback holds %1 lines; the oldest are dropped")
                                 .arg(m_capacity));
}

MemoryTarget::Snapshot MemoryTarget::Take() const
{
    QMutexLocker lock(&m_lock);
    Snapshot snapshot;
    snapshot.Lines.reserve(qsizetype(m_lines.size()));
    snapshot.Ids.reserve(qsizetype(m_lines.size()));
    snapshot.Sequences.reserve(qsizetype(m_lines.size()));
    for (const Entry &entry : m_lines) {
        snapshot.Lines.append(entry.Line);
        snapshot.Ids.append(entry.Id);
        snapshot.Sequences.append(entry.Sequence);
        // Stays 0 for an empty store; numbers start at 1, so RemoveUpTo(0) removes nothing.
        snapshot.Last = entry.Sequence;
    }
    return snapshot;
}

void MemoryTarget::RemoveUpTo(quint64 last)
{
    QMutexLocker lock(&m_lock);
    while (!m_lines.empty() && m_lines.front().Sequence <= last)
        m_lines.pop_front();
    // Room again: the next overflow is reported anew.
    if (int(m_lines.size()) < m_capacity)
        m_dropping = false;
}

void MemoryTarget::Remove(const QList<quint64> &sequences)
{
    if (sequences.isEmpty())
        return;
    QMutexLocker lock(&m_lock);
    // Both are in ascending order: one pass.
    auto wanted = sequences.cbegin();
    std::erase_if(m_lines, [&](const Entry &entry) {
        // Skips numbers already dropped: with 3 and 5 wanted and 4, 5, 6 stored, 3 is passed over
        // and 5 is removed.
        while (wanted != sequences.cend() && *wanted < entry.Sequence)
            ++wanted;
        return wanted != sequences.cend() && *wanted == entry.Sequence;
    });
    if (int(m_lines.size()) < m_capacity)
        m_dropping = false;
}

QList<QByteArray> MemoryTarget::Lines() const
{
    return Take().Lines;
}

int MemoryTarget::Count() const
{
    QMutexLocker lock(&m_lock);
    return int(m_lines.size());
}

} // namespace Kelvane::Utils::Logging::Targets
