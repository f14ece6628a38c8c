#pragma once

#include <chrono>

namespace Kelvane::Utils::Logging::Targets {

// An outlet that works in the background and must be emptied and stopped with its configuration.
class Outlet
{
public:
    virtual ~Outlet() = default;
    // Hands on what is buffered and waits for it, at most timeout; true when everything was handed on.
    virtual bool Flush(std::chrono::milliseconds timeout) = 0;
    // Stops the background work; nothing is accepted afterwards.
    virtual void Stop() = 0;
};

} // namespace Kelvane::Utils::Logging::Targets
