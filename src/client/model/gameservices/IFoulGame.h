#pragma once

#include "api/enums/OpponentSide.h"

namespace Kelvane::Client::Model::GameServices {

// Games that count a side's fouls.
// Each operation starts its command and returns at once.
class IFoulGame
{
public:
    virtual ~IFoulGame() = default;

    virtual void Foul(Api::Enums::OpponentSide side) = 0;
};

} // namespace Kelvane::Client::Model::GameServices
