#pragma once

#include "api/datacontract/response/RemovedPlayerContract.h"
#include "api/enums/OpponentSide.h"
#include "client/model/BaseDataModel.h"

namespace Kelvane::Client::Model::Data {

// A player sent off for a time: the side and the seconds of removal left.
class RemovedPlayer : public BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY(int, ID, 0)
    KELVANE_PROPERTY(Kelvane::Api::Enums::OpponentSide, Team, Kelvane::Api::Enums::OpponentSide::Unknown)
    KELVANE_PROPERTY(int, Time, 0)

public:
    explicit RemovedPlayer(QObject *parent = nullptr);
    explicit RemovedPlayer(const Api::DataContract::Response::RemovedPlayerContract *contract,
                           QObject *parent = nullptr);

    void Update(const Api::DataContract::Response::RemovedPlayerContract *contract);
    void Update(const RemovedPlayer *other);
};

} // namespace Kelvane::Client::Model::Data
