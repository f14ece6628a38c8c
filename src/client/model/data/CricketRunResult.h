#pragma once

#include "client/model/BaseDataModel.h"
#include "client/model/data/CricketRethrowResult.h"
#include "client/model/data/RecordListModel.h"

#include <QList>

namespace Kelvane::Client::Model::Data {

// The runs of one over of a cricket side, with the over's re-bowled balls.
class CricketRunResult : public BaseDataModel
{
    Q_OBJECT

    KELVANE_PROPERTY(int, ID, 0)
    KELVANE_PROPERTY(int, Score, 0)
    Q_PROPERTY(Kelvane::Client::Model::Data::RecordListModel *Rethrows READ RethrowsModel CONSTANT)

public:
    using RethrowList = RecordList<CricketRethrowResult>;

    // The run takes ownership of the given re-bowled balls.
    explicit CricketRunResult(const QList<CricketRethrowResult *> &rethrows = {}, QObject *parent = nullptr);

    [[nodiscard]] RethrowList *Rethrows() const { return m_Rethrows; }

    // The three operations of the in-place list merge.
    [[nodiscard]] static bool Comparer(const CricketRunResult *target, const CricketRunResult *source);
    [[nodiscard]] static CricketRunResult *Mapper(CricketRunResult *source);
    static void Updater(CricketRunResult *target, const CricketRunResult *source);

private:
    [[nodiscard]] RecordListModel *RethrowsModel() const { return m_Rethrows; }

    RethrowList *m_Rethrows = nullptr;
};

} // namespace Kelvane::Client::Model::Data
