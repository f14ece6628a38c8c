/*
 * Stores the layout variables as an immutable table behind a shared pointer. Writers copy the
 * table, change the copy and publish it atomically, so readers take no WriteLock and a snapshot
 * already taken keeps its values. A thread-local pointer lets the logging worker read an event's
 * own snapshot instead.
 */
#include "utils/logging/LogVariables.h"

#include <atomic>
#include <mutex>

namespace Kelvane::Utils::Logging {

namespace {

struct Store
{
    std::mutex WriteLock; // writers copy the table and publish the copy
    LogVariables::Snapshot Values = std::make_shared<const QHash<QString, QString>>();
};

Store &store()
{
    static Store s;
    return s;
}

thread_local const QHash<QString, QString> *t_installed = nullptr;

} // namespace

void LogVariables::Set(const QString &name, const QString &value)
{
    std::lock_guard lock(store().WriteLock);
    // WriteLock spans copy and publish; otherwise two writers could start from the same table and
    // one change would be lost.
    auto next = std::make_shared<QHash<QString, QString>>(*std::atomic_load(&store().Values));
    // An empty but non-null value is stored, not removed.
    if (value.isNull())
        next->remove(name);
    else
        next->insert(name, value);
    std::atomic_store(&store().Values, Snapshot(std::move(next)));
}

QString LogVariables::Get(const QString &name)
{
    // No fallback to the current table: a name absent from the snapshot gives a null string.
    if (t_installed)
        return t_installed->value(name);
    return std::atomic_load(&store().Values)->value(name);
}

void LogVariables::Clear()
{
    std::lock_guard lock(store().WriteLock);
    std::atomic_store(&store().Values, std::make_shared<const QHash<QString, QString>>());
}

LogVariables::Snapshot LogVariables::Take()
{
    return std::atomic_load(&store().Values);
}

LogVariables::ScopedSnapshot::ScopedSnapshot(Snapshot snapshot)
    : m_snapshot(std::move(snapshot))
    , m_previous(t_installed)
{
    // A null snapshot leaves the thread's earlier choice in force.
    if (m_snapshot)
        t_installed = m_snapshot.get();
}

LogVariables::ScopedSnapshot::~ScopedSnapshot()
{
    // Restores the outer snapshot, so nested scopes must end in reverse order on the thread that
    // opened them.
    t_installed = m_previous;
}

} // namespace Kelvane::Utils::Logging
