#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>

#include <deque>

namespace Kelvane::Utils::Logging::Targets {

// "elasticMemoryFallback": the rendered lines the search server did not take, in order, until a later
// re-post takes them. Bounded: past the capacity the oldest lines are dropped (one diagnostic line
// each time dropping starts). Safe from any thread.
class MemoryTarget
{
public:
    static constexpr int DefaultCapacity = 10000;

    explicit MemoryTarget(int capacity = DefaultCapacity);

    void Write(const QByteArray &line);

    struct Snapshot
    {
        QList<QByteArray> Lines;
        quint64 Last = 0; // sequence number of the last line taken
    };
    // The stored lines, left in the store.
    [[nodiscard]] Snapshot Take() const;
    // Removes the lines up to the snapshot's last one; lines stored after it stay.
    void RemoveUpTo(quint64 last);

    [[nodiscard]] QList<QByteArray> Lines() const;
    [[nodiscard]] int Count() const;

private:
    mutable QMutex m_lock;
    std::deque<std::pair<quint64, QByteArray>> m_lines;
    quint64 m_next = 1;
    int m_capacity;
    bool m_dropping = false;
};

} // namespace Kelvane::Utils::Logging::Targets
