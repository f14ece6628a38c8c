#pragma once

#include "api/json/JsonCodec.h"

namespace Kelvane::Api::DataContract::Request {

// Optional features of a sport, carried in a game configuration.
struct FeatureListRequest
{
    bool TableTennisManualSets = false;

    friend bool operator==(const FeatureListRequest &, const FeatureListRequest &) = default;
};
KELVANE_JSON_CONTRACT(FeatureListRequest,
    (TableTennisManualSets, "TableTennisManualSets"))

} // namespace Kelvane::Api::DataContract::Request
