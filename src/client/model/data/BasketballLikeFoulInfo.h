#pragma once

#include "client/model/BaseDataModel.h"
#include "client/model/data/GameDetail.h"
#include "client/model/data/GameIncludes.h"

#include <QList>

namespace Kelvane::Client::Model::Data {

// The foul and free-throw state of one team, as the basketball and ice basketball records keep it.
class BasketballLikeFoulInfo : public BaseDataModel
{
    Q_OBJECT

    KELVANE_PROPERTY(bool, IsActive, false)
    KELVANE_PROPERTY(bool, HasFoul, false)
    KELVANE_PROPERTY(int, TotalThrows, 0)
    KELVANE_PROPERTY(int, CurrentThrow, 0)
    Q_PROPERTY(QList<int> Results READ Results NOTIFY ResultsChanged)

public:
    ~BasketballLikeFoulInfo() override;

    void Reset() override;

    // The results of the throws taken, in order; emptied and refilled by every update.
    [[nodiscard]] const QList<int> &Results() const { return m_Results; }

Q_SIGNALS:
    void ResultsChanged();
    // Row changes of Results: one reset, then one addition per value.
    void ResultsReset();
    void ResultAdded(int index, int value);

protected:
    explicit BasketballLikeFoulInfo(QObject *parent);

    // Both sports' contracts have the same fields; only `HasFoul` 1 marks a foul.
    template <class TContract>
    void UpdateFromContract(const TContract *contract)
    {
        if (!contract)
            return;
        QList<int> values;
        if (const auto *results = GameDetail::PresentList(contract->Results)) {
            for (const auto value : *results)
                values.append(static_cast<int>(value));
        }
        Apply(contract->IsActive, contract->HasFoul == 1, contract->TotalThrows, contract->CurrentThrow, values);
    }
    void UpdateFromInfo(const BasketballLikeFoulInfo *other);

private:
    void Apply(bool isActive, bool hasFoul, int totalThrows, int currentThrow, const QList<int> &results);
    void ReplaceResults(const QList<int> &values);

    QList<int> m_Results;
};

} // namespace Kelvane::Client::Model::Data
