#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>

#include <deque>

namespace Kelvane::Utils::Logging::Targets {

// "elasticMemoryFallback": the rendered lines the search server did not take, each with its document
// id, in order, until a later re-post takes them. Bounded: past the capacity the oldest lines are
// dropped (one diagnostic line each time dropping starts). Safe from any thread.
class MemoryTarget
{
public:
    static constexpr int DefaultCapacity = 10000;

    explicit MemoryTarget(int capacity = DefaultCapacity);

    void Write(const QByteArray &line, const QByteArray &id = {});

    struct Snapshot
    {
        QList<QByteArray> Lines;
        QList<QByteArray> Ids;
        QList<quint64> Sequences; // the store's own numbers of the lines, to remove them by
        quint64 Last = 0; // sequence number of the last line taken
    };
    // The stored lines, left in the store.
    [[nodiscard]] Snapshot Take() const;
    // Removes the lines up to the snapshot's last one; lines stored after it stay.
    void RemoveUpTo(quint64 last);
    // Removes exactly these lines (the ones a re-post delivered); the others stay in order.
    void Remove(const QList<quint64> &sequences);

    [[nodiscard]] QList<QByteArray> Lines() const;
    [[nodiscard]] int Count() const;

private:
    mutable QMutex m_lock;
    struct Entry
    {
        quint64 Sequence = 0;
        QByteArray Id;
        QByteArray Line;
    };
    std::deque<Entry> m_lines;
    quint64 m_next = 1;
    int m_capacity;
    bool m_dropping = false;
};

} // namespace Kelvane::Utils::Logging::Targets
