#pragma once

#include "client/model/BaseDataModel.h"

namespace Kelvane::Client::Model::Data {

// One re-bowled ball of an over: its position in the over and its runs.
class CricketRethrowResult : public BaseDataModel
{
    Q_OBJECT

    KELVANE_PROPERTY(int, ID, 0)
    KELVANE_PROPERTY(int, Score, 0)

public:
    explicit CricketRethrowResult(QObject *parent = nullptr);

    // The three operations of the in-place list merge.
    [[nodiscard]] static bool Comparer(const CricketRethrowResult *target, const CricketRethrowResult *source);
    [[nodiscard]] static CricketRethrowResult *Mapper(CricketRethrowResult *source);
    static void Updater(CricketRethrowResult *target, const CricketRethrowResult *source);
};

} // namespace Kelvane::Client::Model::Data
