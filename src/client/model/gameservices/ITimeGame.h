#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameServices {

// Games whose play is started and paused by the operator.
// Each operation starts its command and returns at once.
class ITimeGame
{
public:
    virtual ~ITimeGame() = default;

    virtual void Start() = 0;
    virtual void Pause() = 0;
};

} // namespace Kelvane::Client::Model::GameServices
