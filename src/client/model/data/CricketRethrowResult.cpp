/*
 * Lets a list merge recognise, hand over and refresh a ball: the ID alone decides a match, and the
 * score is what a match updates.
 */
#include "client/model/data/CricketRethrowResult.h"

namespace Kelvane::Client::Model::Data {

CricketRethrowResult::CricketRethrowResult(QObject *parent)
    : BaseDataModel(parent)
{
}

bool CricketRethrowResult::Comparer(const CricketRethrowResult *target, const CricketRethrowResult *source)
{
    // A null on either side is no match.
    return target && source && target->m_ID == source->m_ID;
}

CricketRethrowResult *CricketRethrowResult::Mapper(CricketRethrowResult *source)
{
    return source;
}

void CricketRethrowResult::Updater(CricketRethrowResult *target, const CricketRethrowResult *source)
{
    if (!target || !source)
        return;
    target->setID(source->m_ID);
    target->setScore(source->m_Score);
}

} // namespace Kelvane::Client::Model::Data
