/*
 * Passes each event to the buffer with a callback that stores its line and id in memory if sending
 * fails.
 */
#include "utils/logging/targets/FallbackGroupTarget.h"

#include "utils/logging/targets/BufferingTargetWrapper.h"
#include "utils/logging/targets/MemoryTarget.h"

namespace Kelvane::Utils::Logging::Targets {

FallbackGroupTarget::FallbackGroupTarget(BufferingTargetWrapper &first, MemoryTarget &fallback)
    : m_first(first)
    , m_fallback(fallback)
{
}

void FallbackGroupTarget::Write(const BufferedLogEvent &event)
{
    MemoryTarget *fallback = &m_fallback;
    // The callback holds its own copies and not this; only the memory target must outlive it.
    m_first.Write(AsyncLogEvent{event, [fallback, line = event.Line, id = event.Id](bool sent) {
                                    if (!sent)
                                        fallback->Write(line, id);
                                }});
}

} // namespace Kelvane::Utils::Logging::Targets
