#include "client/model/data/BasketballFoulInfo.h"

#include "client/model/data/GameDetail.h"

namespace Kelvane::Client::Model::Data {

BasketballFoulInfo::BasketballFoulInfo(QObject *parent)
    : BaseDataModel(parent)
{
}

void BasketballFoulInfo::ReplaceResults(const QList<int> &values)
{
    m_Results.clear();
    Q_EMIT ResultsReset();
    for (int value : values) {
        m_Results.append(value);
        Q_EMIT ResultAdded(static_cast<int>(m_Results.size()) - 1, value);
    }
    Q_EMIT ResultsChanged();
}

void BasketballFoulInfo::Update(const Contract *contract)
{
    if (!contract)
        return;
    setIsActive(contract->IsActive);
    setHasFoul(contract->HasFoul == 1);
    setTotalThrows(contract->TotalThrows);
    setCurrentThrow(contract->CurrentThrow);
    QList<int> values;
    if (const auto *results = GameDetail::PresentList(contract->Results)) {
        for (const auto value : *results)
            values.append(static_cast<int>(value));
    }
    ReplaceResults(values);
}

void BasketballFoulInfo::Update(const BasketballFoulInfo *other)
{
    if (!other)
        return;
    setIsActive(other->m_IsActive);
    setHasFoul(other->m_HasFoul);
    setTotalThrows(other->m_TotalThrows);
    setCurrentThrow(other->m_CurrentThrow);
    ReplaceResults(QList<int>(other->m_Results));
}

void BasketballFoulInfo::Reset()
{
    setIsActive(false);
    setHasFoul(false);
    setTotalThrows(0);
    setCurrentThrow(0);
    if (!m_Results.isEmpty()) {
        m_Results.clear();
        Q_EMIT ResultsReset();
        Q_EMIT ResultsChanged();
    }
}

} // namespace Kelvane::Client::Model::Data
