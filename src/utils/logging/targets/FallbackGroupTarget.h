#pragma once

#include "utils/logging/targets/BufferedLogEvent.h"

namespace Kelvane::Utils::Logging::Targets {

class BufferingTargetWrapper;
class MemoryTarget;

// "elasticWithFallback": each event goes to the buffered search-server target; an event whose
// write fails goes to the memory fallback instead.
class FallbackGroupTarget
{
public:
    FallbackGroupTarget(BufferingTargetWrapper &first, MemoryTarget &fallback);

    void Write(const BufferedLogEvent &event);

private:
    BufferingTargetWrapper &m_first;
    MemoryTarget &m_fallback;
};

} // namespace Kelvane::Utils::Logging::Targets
