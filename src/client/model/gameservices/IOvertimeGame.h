#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameServices {

// Games that can go into overtime.
// Each operation starts its command and returns at once.
class IOvertimeGame
{
public:
    virtual ~IOvertimeGame() = default;

    virtual void StartOvertime() = 0;
};

} // namespace Kelvane::Client::Model::GameServices
