#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameServices {

// Games decided by a penalty series after time.
// Each operation starts its command and returns at once.
class IAfterTimePenaltyGame
{
public:
    virtual ~IAfterTimePenaltyGame() = default;

    virtual void StartPenalty() = 0;
};

} // namespace Kelvane::Client::Model::GameServices
