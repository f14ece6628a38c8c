#pragma once

#include "LiveGameState.h"

#include <QList>

namespace Standin {

class GameEngine;

// A live game of the store: its state, the states before its last events, and the engine of its sport.
struct LiveGame
{
    LiveGameState state;
    QList<LiveGameState> undo;
    const GameEngine *engine = nullptr;
    qint64 lastAdvanceMs = -1;
    qint64 holder = -1; // the operator who manages the game, -1 for none
};

} // namespace Standin
