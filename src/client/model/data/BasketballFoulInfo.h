#pragma once

#include "client/model/BaseDataModel.h"
#include "client/model/data/GameIncludes.h"

#include <QList>
#include <QStringListModel>

namespace Kelvane::Client::Model::Data {

// The foul and free-throw state of one basketball team.
class BasketballFoulInfo : public BaseDataModel
{
    Q_OBJECT

    KELVANE_PROPERTY(bool, IsActive, false)
    KELVANE_PROPERTY(bool, HasFoul, false)
    KELVANE_PROPERTY(int, TotalThrows, 0)
    KELVANE_PROPERTY(int, CurrentThrow, 0)
    Q_PROPERTY(QList<int> Results READ Results NOTIFY ResultsChanged)

public:
    using Contract = Api::DataContract::Response::BasketballFoulInfoContract;

    explicit BasketballFoulInfo(QObject *parent = nullptr);

    void Update(const Contract *contract);
    void Update(const BasketballFoulInfo *other);
    void Reset() override;

    // The results of the throws taken, in order; emptied and refilled by every update.
    [[nodiscard]] const QList<int> &Results() const { return m_Results; }

Q_SIGNALS:
    void ResultsChanged();
    // Row changes of Results: one reset, then one addition per value.
    void ResultsReset();
    void ResultAdded(int index, int value);

private:
    void ReplaceResults(const QList<int> &values);

    QList<int> m_Results;
};

} // namespace Kelvane::Client::Model::Data
