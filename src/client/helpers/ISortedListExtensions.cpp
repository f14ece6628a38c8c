/*
 * Brings a score map in line with a source while keeping the same map object.
 */
#include "client/helpers/ISortedListExtensions.h"

namespace Kelvane::Client::Helpers {

void ISortedListExtensions::UpdateItems(QMap<int, int> *target, const QMap<int, int> *source)
{
    if (!target || !source)
        return;
    // The erase call returns the next position, so the iterator is advanced only past kept keys.
    // With keys 1 and 3 against a source of 1 and 2, 3 goes here and 2 arrives below.
    for (auto it = target->begin(); it != target->end();) {
        if (!source->contains(it.key()))
            it = target->erase(it);
        else
            ++it;
    }
    for (auto it = source->cbegin(); it != source->cend(); ++it)
        target->insert(it.key(), it.value());
}

void ISortedListExtensions::UpdateItems(QMap<int, int> *target, const QList<std::pair<int, int>> *source)
{
    if (!source)
        return;
    QMap<int, int> snapshot;
    for (const auto &[key, value] : *source)
        snapshot.insert(key, value);
    // A null target is caught by the map overload.
    UpdateItems(target, &snapshot);
}

} // namespace Kelvane::Client::Helpers
