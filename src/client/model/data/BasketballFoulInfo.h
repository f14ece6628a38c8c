#pragma once

#include "client/model/data/BasketballLikeFoulInfo.h"

namespace Kelvane::Client::Model::Data {

// The foul and free-throw state of one basketball team.
class BasketballFoulInfo : public BasketballLikeFoulInfo
{
    Q_OBJECT

public:
    using Contract = Api::DataContract::Response::BasketballFoulInfoContract;

    explicit BasketballFoulInfo(QObject *parent = nullptr);

    void Update(const Contract *contract) { UpdateFromContract(contract); }
    void Update(const BasketballFoulInfo *other) { UpdateFromInfo(other); }
};

} // namespace Kelvane::Client::Model::Data
