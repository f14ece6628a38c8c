#pragma once

#include "api/json/JsonCodec.h"

namespace Kelvane::Api::DataContract {

// Payload of answers that carry no data: whatever object comes under "Data" is read into it.
struct EmptyContract
{
    friend bool operator==(const EmptyContract &, const EmptyContract &) = default;
};
KELVANE_JSON_CONTRACT(EmptyContract)

} // namespace Kelvane::Api::DataContract
