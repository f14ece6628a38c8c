#pragma once

#include "api/enums/OpponentSide.h"

namespace Kelvane::Client::Model::GameServices {

// Games that record which side has the ball or puck.
// Each operation starts its command and returns at once.
class IPossessionGame
{
public:
    virtual ~IPossessionGame() = default;

    virtual void Possession(Api::Enums::OpponentSide side) = 0;
};

} // namespace Kelvane::Client::Model::GameServices
