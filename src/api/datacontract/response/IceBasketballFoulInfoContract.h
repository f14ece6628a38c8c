#pragma once

#include "api/datacontract/response/BasketballLikeFoulInfoContract.h"

namespace Kelvane::Api::DataContract::Response {

// The foul and free-throw state of one ice basketball team.
struct IceBasketballFoulInfoContract : BasketballLikeFoulInfoContract
{
    friend bool operator==(const IceBasketballFoulInfoContract &, const IceBasketballFoulInfoContract &) = default;
};
KELVANE_JSON_CONTRACT_DERIVED(IceBasketballFoulInfoContract, BasketballLikeFoulInfoContract)

} // namespace Kelvane::Api::DataContract::Response
