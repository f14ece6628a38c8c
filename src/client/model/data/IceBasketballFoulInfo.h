#pragma once

#include "client/model/data/BasketballLikeFoulInfo.h"

namespace Kelvane::Client::Model::Data {

// The foul and free-throw state of one ice basketball team.
class IceBasketballFoulInfo : public BasketballLikeFoulInfo
{
    Q_OBJECT

public:
    using Contract = Api::DataContract::Response::IceBasketballFoulInfoContract;

    explicit IceBasketballFoulInfo(QObject *parent = nullptr);

    void Update(const Contract *contract) { UpdateFromContract(contract); }
    void Update(const IceBasketballFoulInfo *other) { UpdateFromInfo(other); }
};

} // namespace Kelvane::Client::Model::Data
