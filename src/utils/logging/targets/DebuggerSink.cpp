#include "utils/logging/targets/DebuggerSink.h"

namespace Kelvane::Utils::Logging::Targets {

DebuggerSink::DebuggerSink(std::FILE *stream)
    : m_stream(stream)
{
}

void DebuggerSink::sink_it_(const spdlog::details::log_msg &msg)
{
    std::fwrite(msg.payload.data(), 1, msg.payload.size(), m_stream);
    std::fputc('\n', m_stream);
}

void DebuggerSink::flush_()
{
    std::fflush(m_stream);
}

} // namespace Kelvane::Utils::Logging::Targets
