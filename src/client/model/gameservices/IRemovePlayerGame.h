#pragma once

#include "api/enums/OpponentSide.h"

namespace Kelvane::Client::Model::GameServices {

// Games that remove a player of a side for a time.
// Each operation starts its command and returns at once.
class IRemovePlayerGame
{
public:
    virtual ~IRemovePlayerGame() = default;

    virtual void RemovePlayer(Api::Enums::OpponentSide side, qint32 minutes) = 0;
};

} // namespace Kelvane::Client::Model::GameServices
