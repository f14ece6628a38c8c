#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameServices {

// Games whose periods are ended and started by the operator.
// Each operation starts its command and returns at once.
class IPeriodGame
{
public:
    virtual ~IPeriodGame() = default;

    virtual void StartPeriod() = 0;
    virtual void CompletePeriod(bool isConfirmed) = 0;
};

} // namespace Kelvane::Client::Model::GameServices
