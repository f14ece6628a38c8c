#pragma once

#include "api/enums/OpponentSide.h"

namespace Kelvane::Client::Model::GameServices {

// Games with timeouts; some sports send the side, others only the game.
// Each operation starts its command and returns at once.
class ITimeoutGame
{
public:
    virtual ~ITimeoutGame() = default;

    virtual void Timeout(Api::Enums::OpponentSide side) = 0;
    virtual void ResumeGame() = 0;
};

} // namespace Kelvane::Client::Model::GameServices
