/*
 * Takes the foul and free-throw state from a contract or another record through one shared Apply,
 * and rebuilds the result list with a signal for each row. The scalars are set before the results,
 * so a listener to the row signals already finds the new throw counts.
 */
#include "client/model/data/BasketballLikeFoulInfo.h"

namespace Kelvane::Client::Model::Data {

BasketballLikeFoulInfo::BasketballLikeFoulInfo(QObject *parent)
    : BaseDataModel(parent)
{
}

BasketballLikeFoulInfo::~BasketballLikeFoulInfo() = default;

void BasketballLikeFoulInfo::ReplaceResults(const QList<int> &values)
{
    m_Results.clear();
    Q_EMIT ResultsReset();
    for (int value : values) {
        m_Results.append(value);
        // The index is that of the row just appended: after the third value the size is 3 and the
        // index 2.
        Q_EMIT ResultAdded(static_cast<int>(m_Results.size()) - 1, value);
    }
    Q_EMIT ResultsChanged();
}

void BasketballLikeFoulInfo::Apply(bool isActive, bool hasFoul, int totalThrows, int currentThrow,
                                   const QList<int> &results)
{
    setIsActive(isActive);
    setHasFoul(hasFoul);
    setTotalThrows(totalThrows);
    setCurrentThrow(currentThrow);
    ReplaceResults(results);
}

void BasketballLikeFoulInfo::UpdateFromInfo(const BasketballLikeFoulInfo *other)
{
    if (!other)
        return;
    // A copy: the results may be this record's own list.
    Apply(other->m_IsActive, other->m_HasFoul, other->m_TotalThrows, other->m_CurrentThrow,
          QList<int>(other->m_Results));
}

void BasketballLikeFoulInfo::Reset()
{
    setIsActive(false);
    setHasFoul(false);
    setTotalThrows(0);
    setCurrentThrow(0);
    // An already empty list stays silent here, whereas ReplaceResults signals a reset even when
    // both lists are empty.
    if (!m_Results.isEmpty()) {
        m_Results.clear();
        Q_EMIT ResultsReset();
        Q_EMIT ResultsChanged();
    }
}

} // namespace Kelvane::Client::Model::Data
