#pragma once

#include <QObject>
#include <QPointer>

namespace Kelvane::Client::Model::Data {

class Game;

// The copy of the managed game that a scoreboard window keeps. Follow only queues the copy: it is
// made on the copy's thread between two events, so the board never reads the managed record while
// that record is halfway through an update. Updates that arrive before the copy runs are merged
// into one copy of the latest state.
class GameCopy : public QObject
{
    Q_OBJECT

public:
    // The target belongs to the board; the copy only writes into it.
    explicit GameCopy(Game *target, QObject *parent = nullptr);

    [[nodiscard]] Game *Target() const { return m_Target; }

    // Queues a copy of source into the target. Safe to call from the source's thread.
    void Follow(Game *source);

    // Copies source into target with the update of their record class; records of different
    // classes share only the common fields (false then).
    static bool CopyRecord(Game *target, const Game *source);

Q_SIGNALS:
    // After each copy made.
    void Copied();

private:
    void ApplyPending();

    QPointer<Game> m_Target;
    QPointer<Game> m_Pending;
    bool m_Queued = false;
};

} // namespace Kelvane::Client::Model::Data
