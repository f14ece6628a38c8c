#pragma once

#include <QtGlobal>

namespace Kelvane::Client::Model::GameServices {

// Games with breaks between periods. `isConfirmed` false lets the service check the clock first.
// Each operation starts its command and returns at once.
class IBreakGame
{
public:
    virtual ~IBreakGame() = default;

    virtual void Break(bool isConfirmed) = 0;
    virtual void ResumeBreak() = 0;
};

} // namespace Kelvane::Client::Model::GameServices
