#pragma once

#include <QList>
#include <QMap>

#include <utility>

namespace Kelvane::Client::Helpers {

// In-place merge of a per-set score map. The maps belong to one thread: a scoreboard window gets
// its own copy of a record through a queued call, so no reader runs during a merge.
class ISortedListExtensions
{
public:
    // Removes the target's keys that the source lacks, then writes every source entry into the
    // target (present values are overwritten, even when equal). Nothing happens when either is
    // absent; the target object is never replaced.
    static void UpdateItems(QMap<int, int> *target, const QMap<int, int> *source);
    // The same from a sequence of pairs with distinct keys (taken into a map first).
    static void UpdateItems(QMap<int, int> *target, const QList<std::pair<int, int>> *source);
};

} // namespace Kelvane::Client::Helpers
