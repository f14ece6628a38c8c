#pragma once

#include <QHash>
#include <QString>

#include <memory>

namespace Kelvane::Utils::Logging {

// The process-wide configuration variables that layouts read with "${var:NAME}". They outlive any
// configuration and keep their last value; a null text removes the variable.
class LogVariables
{
public:
    // The variables as they were at one moment; never changed once taken.
    using Snapshot = std::shared_ptr<const QHash<QString, QString>>;

    static void Set(const QString &name, const QString &value);
    // The value seen by this thread: the snapshot a ScopedSnapshot installed, else the current one.
    [[nodiscard]] static QString Get(const QString &name);
    static void Clear();

    // Cheap: events take one when they are written, so that a line rendered later on the logging worker
    // shows the variables of its own moment (the operator who was signed in then).
    [[nodiscard]] static Snapshot Take();

    // While alive, Get() on this thread reads the given snapshot.
    class ScopedSnapshot
    {
    public:
        explicit ScopedSnapshot(Snapshot snapshot);
        ~ScopedSnapshot();
        ScopedSnapshot(const ScopedSnapshot &) = delete;
        ScopedSnapshot &operator=(const ScopedSnapshot &) = delete;

    private:
        Snapshot m_snapshot;
        const QHash<QString, QString> *m_previous;
    };
};

} // namespace Kelvane::Utils::Logging
