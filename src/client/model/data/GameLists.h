#pragma once

#include "client/model/data/RecordListModel.h"

#include <QList>
#include <QString>

namespace Kelvane::Api::DataContract::Response {
struct RemovedPlayerContract;
}

namespace Kelvane::Client::Model::Data {

class PenaltyResult;
class RemovedPlayer;

// List steps that the goal-sport records share: shoot-out places, removals by side, their countdown.
namespace GameLists {

using PenaltyList = RecordList<PenaltyResult>;
using RemovedList = RecordList<RemovedPlayer>;
using RemovedContracts = QList<Api::DataContract::Response::RemovedPlayerContract>;

// Empties the list and fills it with five empty places (ID 0 to 4, Unknown).
void ResetBullits(PenaltyList *list);

// The service's removals split by side (other sides dropped) and merged into each side's list;
// no array at all counts as an empty one.
void MergeRemovedPlayers(RemovedList *home, RemovedList *away, const RemovedContracts *removals);

// Removals copied from another record's lists.
void MergeRemovedPlayers(RemovedList *target, const RemovedList *source);

// One second of the removal clocks: finished removals go first, then the others count down.
void TickRemovedPlayers(RemovedList *home, RemovedList *away);

// The time left of the list's first removal as "mm:ss"; empty for none.
QString FirstRemovalTime(const RemovedList *list);

} // namespace GameLists
} // namespace Kelvane::Client::Model::Data
