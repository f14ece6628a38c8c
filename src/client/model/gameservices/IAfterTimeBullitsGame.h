#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameServices {

// Games decided by a shoot-out after time.
// Each operation starts its command and returns at once.
class IAfterTimeBullitsGame
{
public:
    virtual ~IAfterTimeBullitsGame() = default;

    virtual void StartBullits() = 0;
};

} // namespace Kelvane::Client::Model::GameServices
