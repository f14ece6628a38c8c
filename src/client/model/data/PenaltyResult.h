#pragma once

#include "api/enums/PenaltyShootResult.h"
#include "client/model/BaseDataModel.h"

namespace Kelvane::Client::Model::Data {

// One attempt of a shoot-out: its place in the series (from 0) and its result.
class PenaltyResult : public BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY(int, ID, 0)
    KELVANE_PROPERTY(Kelvane::Api::Enums::PenaltyShootResult, Result, Kelvane::Api::Enums::PenaltyShootResult::Unknown)

public:
    explicit PenaltyResult(QObject *parent = nullptr);
};

} // namespace Kelvane::Client::Model::Data
