/*
 * Copies one game record into another of the same class, either directly or deferred to the event
 * loop. Follow notes the latest source and posts at most one ApplyPending, which does the copy and
 * announces it. CopyRecord finds the concrete class by trying the known records in turn, so a new
 * record class with its own update needs an entry in that chain.
 */
#include "client/model/data/GameCopy.h"

#include "client/model/data/BadmintonGame.h"
#include "client/model/data/BasketballGame.h"
#include "client/model/data/BilliardGame.h"
#include "client/model/data/BoxingGame.h"
#include "client/model/data/CricketGame.h"
#include "client/model/data/DartsGame.h"
#include "client/model/data/FutsalGame.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/data/IceBasketballGame.h"
#include "client/model/data/KabaddiGame.h"
#include "client/model/data/RoundsGame.h"
#include "client/model/data/SoccerGame.h"
#include "client/model/data/TableTennisGame.h"
#include "client/model/data/TennisGame.h"
#include "client/model/data/VolleyballGame.h"

#include <QMetaObject>

namespace Kelvane::Client::Model::Data {

namespace {

// Returns false without writing when either record is not a Record, which lets the caller chain
// the attempts with ||. The cast pointers matter: overload resolution then sees the sport's own
// type instead of Game.
template <class Record> bool CopyAs(Game *target, const Game *source)
{
    auto *to = qobject_cast<Record *>(target);
    const auto *from = qobject_cast<const Record *>(source);
    if (!to || !from)
        return false;
    if constexpr (std::is_same_v<Record, DartsGame>)
        to->Udpate(from);
    else
        to->Update(from);
    return true;
}

} // namespace

GameCopy::GameCopy(Game *target, QObject *parent)
    : QObject(parent)
    , m_Target(target)
{
}

void GameCopy::Follow(Game *source)
{
    // The newest source replaces the waiting one even when a call is already posted: three calls
    // before the event runs give one copy, from the third source.
    m_Pending = source;
    if (m_Queued)
        return;
    m_Queued = true;
    QMetaObject::invokeMethod(this, &GameCopy::ApplyPending, Qt::QueuedConnection);
}

void GameCopy::ApplyPending()
{
    // Both members are cleared before the copy, so a Follow made by a handler during the copy
    // posts a new call instead of being swallowed or wiped.
    m_Queued = false;
    Game *source = m_Pending;
    m_Pending = nullptr;
    // Both are QPointers, so a record destroyed while the call was waiting reads as null here and
    // the copy is dropped.
    if (!m_Target || !source)
        return;
    CopyRecord(m_Target, source);
    Q_EMIT Copied();
}

bool GameCopy::CopyRecord(Game *target, const Game *source)
{
    if (!target || !source || target == source)
        return false;
    // Different classes share only the base fields; the qualified call bypasses the target's
    // override and runs Game's own update.
    if (target->metaObject() != source->metaObject()) {
        target->Game::Update(source);
        return false;
    }
    // The first match stops the chain. A class not listed, such as CommonGame, reaches the virtual
    // update at the end, where the comma expression makes the result true.
    return CopyAs<HockeyGame>(target, source) || CopyAs<SoccerGame>(target, source)
        || CopyAs<FutsalGame>(target, source) || CopyAs<BasketballGame>(target, source)
        || CopyAs<IceBasketballGame>(target, source) || CopyAs<TennisGame>(target, source)
        || CopyAs<VolleyballGame>(target, source) || CopyAs<TableTennisGame>(target, source)
        || CopyAs<BadmintonGame>(target, source) || CopyAs<BilliardGame>(target, source)
        || CopyAs<BoxingGame>(target, source) || CopyAs<DartsGame>(target, source)
        || CopyAs<CricketGame>(target, source) || CopyAs<KabaddiGame>(target, source)
        || CopyAs<RoundsGame>(target, source) || (target->Update(source), true);
}

} // namespace Kelvane::Client::Model::Data
