/*
 * Copies each message's payload and a newline to a C stream, which the sink never closes.
 */
#include "utils/logging/targets/DebuggerSink.h"

#include <string>

namespace Kelvane::Utils::Logging::Targets {

DebuggerSink::DebuggerSink(std::FILE *stream)
    : m_stream(stream)
{
}

void DebuggerSink::sink_it_(const spdlog::details::log_msg &msg)
{
    // One write per line: standard error is unbuffered.
    std::string line;
    // The extra byte is for the newline, so adding it does not reallocate.
    line.reserve(msg.payload.size() + 1);
    line.append(msg.payload.data(), msg.payload.size());
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), m_stream);
}

void DebuggerSink::flush_()
{
    std::fflush(m_stream);
}

} // namespace Kelvane::Utils::Logging::Targets
