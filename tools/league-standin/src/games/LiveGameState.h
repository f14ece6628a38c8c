#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace Standin {

// One running removal of a player; its time runs with the game clock.
struct RemovalTimer
{
    int id = 0;
    int team = 0;
    qint64 remainingMs = 0;
};

// Everything that one game event can change, so that undo can put it back whole.
struct LiveGameState
{
    QJsonObject wire;            // the game contract by its wire names, as answered
    QJsonObject extra;           // counters that the contract carries only inside its "Score" text
    qint64 playMs = 0;           // played in the current period
    qint64 totalPlayedMs = 0;    // played in the periods before the current one
    bool running = false;        // the server's game clock runs
    bool resumeAfterReview = false;
    qint64 attackMs = 0;         // kabaddi: the running raid
    qint64 warmUpMs = 0;         // tennis: warm-up left
    qint64 pendingMoveAtMs = -1; // a move that the server makes on its own clock (tennis: next game)
    int previousStatus = -1;     // the sport status a timeout returns to
    QList<RemovalTimer> removals;
    QString lastCommand;         // the event that produced this state
};

} // namespace Standin
