/*
 * Builds the runs of an over and gives list merges their matching and copying rules. Runs match by
 * ID, and updating one also merges its balls, so a change travels down both levels without
 * replacing the run that matched.
 */
#include "client/model/data/CricketRunResult.h"

#include "client/helpers/IListExtensions.h"

namespace Kelvane::Client::Model::Data {

CricketRunResult::CricketRunResult(const QList<CricketRethrowResult *> &rethrows, QObject *parent)
    : BaseDataModel(parent)
    , m_Rethrows(new RethrowList(this))
{
    for (CricketRethrowResult *rethrow : rethrows) {
        // Null entries are dropped.
        if (rethrow)
            m_Rethrows->Append(rethrow);
    }
}

bool CricketRunResult::Comparer(const CricketRunResult *target, const CricketRunResult *source)
{
    return target && source && target->m_ID == source->m_ID;
}

CricketRunResult *CricketRunResult::Mapper(CricketRunResult *source)
{
    return source;
}

void CricketRunResult::Updater(CricketRunResult *target, const CricketRunResult *source)
{
    if (!target || !source)
        return;
    target->setID(source->m_ID);
    target->setScore(source->m_Score);
    // The source's balls stay with the source: new ones are copies.
    const QList<CricketRethrowResult *> balls = source->m_Rethrows->Items();
    // MergeRuns deletes a run that only updated an existing one, together with its balls, so the
    // target needs balls of its own.
    Helpers::IListExtensions::UpdateItems(
        target->m_Rethrows, &balls, &CricketRethrowResult::Comparer,
        [](CricketRethrowResult *ball) {
            auto *copy = new CricketRethrowResult();
            CricketRethrowResult::Updater(copy, ball);
            return copy;
        },
        &CricketRethrowResult::Updater);
}

} // namespace Kelvane::Client::Model::Data
