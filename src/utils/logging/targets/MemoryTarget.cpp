#include "utils/logging/targets/MemoryTarget.h"

#include "utils/logging/InternalLogger.h"

namespace Kelvane::Utils::Logging::Targets {

MemoryTarget::MemoryTarget(int capacity)
    : m_capacity(std::max(1, capacity))
{
}

void MemoryTarget::Write(const QByteArray &line)
{
    bool report = false;
    {
        QMutexLocker lock(&m_lock);
        m_lines.emplace_back(m_next++, line);
        while (int(m_lines.size()) > m_capacity) {
            m_lines.pop_front();
            report = !m_dropping;
            m_dropping = true;
        }
    }
    if (report)
        InternalLogger::Warn(QStringLiteral("ElasticSearch: the memory fallback holds %1 lines; the oldest are dropped")
                                 .arg(m_capacity));
}

MemoryTarget::Snapshot MemoryTarget::Take() const
{
    QMutexLocker lock(&m_lock);
    Snapshot snapshot;
    snapshot.Lines.reserve(qsizetype(m_lines.size()));
    for (const auto &[sequence, line] : m_lines) {
        snapshot.Lines.append(line);
        snapshot.Last = sequence;
    }
    return snapshot;
}

void MemoryTarget::RemoveUpTo(quint64 last)
{
    QMutexLocker lock(&m_lock);
    while (!m_lines.empty() && m_lines.front().first <= last)
        m_lines.pop_front();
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
