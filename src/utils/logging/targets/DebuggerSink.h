#pragma once

#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>

#include <cstdio>
#include <mutex>

namespace Kelvane::Utils::Logging::Targets {

// The "debugger" outlet: each rendered line on standard error (where a debugger or the terminal sees it).
class DebuggerSink final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    explicit DebuggerSink(std::FILE *stream = stderr);

protected:
    void sink_it_(const spdlog::details::log_msg &msg) override;
    void flush_() override;

private:
    std::FILE *m_stream;
};

} // namespace Kelvane::Utils::Logging::Targets
