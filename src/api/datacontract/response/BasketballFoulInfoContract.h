#pragma once

#include "api/datacontract/response/BasketballLikeFoulInfoContract.h"

namespace Kelvane::Api::DataContract::Response {

// The foul and free-throw state of one basketball team.
struct BasketballFoulInfoContract : BasketballLikeFoulInfoContract
{
    friend bool operator==(const BasketballFoulInfoContract &, const BasketballFoulInfoContract &) = default;
};
KELVANE_JSON_CONTRACT_DERIVED(BasketballFoulInfoContract, BasketballLikeFoulInfoContract)

} // namespace Kelvane::Api::DataContract::Response
