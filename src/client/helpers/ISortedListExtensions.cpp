#include "client/helpers/ISortedListExtensions.h"

#include "client/model/data/GameDetail.h"

namespace Kelvane::Client::Helpers {

void ISortedListExtensions::UpdateItems(QMap<int, int> *target, const QMap<int, int> *source)
{
    if (!target || !source)
        return;
    Model::Data::GameDetail::MergeScoreMap(*target, *source);
}

void ISortedListExtensions::UpdateItems(QMap<int, int> *target, const QList<std::pair<int, int>> *source)
{
    if (!source)
        return;
    QMap<int, int> snapshot;
    for (const auto &[key, value] : *source)
        snapshot.insert(key, value);
    UpdateItems(target, &snapshot);
}

} // namespace Kelvane::Client::Helpers
