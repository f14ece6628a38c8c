/*
 * Maintains the penalty and removed-player lists that sport records show. Removals arrive either
 * as one contract list for both teams or as another record's list, and both forms are handed to
 * GameServiceHelper for the merge. Between refreshes, the tick counts the remaining times down.
 */
#include "client/model/data/GameLists.h"

#include "client/helpers/UI.h"
#include "client/model/data/GameServiceHelper.h"
#include "client/model/data/GameDetail.h"
#include "client/model/data/GameIncludes.h"

namespace Kelvane::Client::Model::Data::GameLists {

using Api::Enums::OpponentSide;
using Api::Enums::PenaltyShootResult;
using Model::Data::GameServiceHelper;

void ResetBullits(PenaltyList *list)
{
    list->Clear();
    // Five open attempts with the IDs 0 to 4. Each entry is filled before it is appended, so the
    // list never shows a half-set one.
    for (int i = 0; i < 5; ++i) {
        auto *entry = new PenaltyResult();
        entry->setID(i);
        entry->setResult(PenaltyShootResult::Unknown);
        list->Append(entry);
    }
}

void MergeRemovedPlayers(RemovedList *home, RemovedList *away, const RemovedContracts *removals)
{
    RemovedContracts homeSide;
    RemovedContracts awaySide;
    // With no removals both side lists stay empty but are still passed on, unlike the overload
    // below, where a null source leaves the target alone.
    if (removals) {
        for (const auto &removal : *removals) {
            // An entry whose team is neither Home nor Away goes to no list.
            if (removal.Team == OpponentSide::Home)
                homeSide.append(removal);
            else if (removal.Team == OpponentSide::Away)
                awaySide.append(removal);
        }
    }
    GameServiceHelper::UpdateRemovedPlayers(home, &homeSide);
    GameServiceHelper::UpdateRemovedPlayers(away, &awaySide);
}

void MergeRemovedPlayers(RemovedList *target, const RemovedList *source)
{
    if (!source)
        return;
    QList<const RemovedPlayer *> entries;
    for (int i = 0; i < source->Size(); ++i)
        entries.append(source->At(i));
    GameServiceHelper::UpdateRemovedPlayers(target, &entries);
}

void TickRemovedPlayers(RemovedList *home, RemovedList *away)
{
    // Completed entries go before the countdown, so one that this call brings from 1 to 0 is still
    // listed when the call ends.
    GameServiceHelper::RemoveCompletedPlayersTimers(home);
    GameServiceHelper::RemoveCompletedPlayersTimers(away);
    for (RemovedList *list : {home, away}) {
        for (int i = 0; i < list->Size(); ++i) {
            RemovedPlayer *entry = list->At(i);
            entry->setTime(GameDetail::PreviousSecond(entry->Time()));
        }
    }
}

QString FirstRemovalTime(const RemovedList *list)
{
    // The text is that of the first entry in list order, which need not be the shortest time left.
    if (!list || list->IsEmpty())
        return QStringLiteral("");
    return Helpers::UI::FormatTime(list->At(0)->Time());
}

} // namespace Kelvane::Client::Model::Data::GameLists
