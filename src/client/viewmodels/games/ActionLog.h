#pragma once

#include "utils/logging/Log.h"
#include "utils/logging/model/ActionLogMessage.h"

#include <source_location>

// One Info user-action record on the "app" logger, written with the caller's member, file and line.
#define KELVANE_LOG_ACTION(view, type, target, param)                                                      \
    KLOG_INFO(::Kelvane::Utils::Logging::LogHelper::Loggers().APP)                                         \
        .Property(::Kelvane::Utils::Logging::LogHelper::Properties().ACTION,                               \
                  ::Kelvane::Utils::Logging::Model::ActionLogMessage{                                      \
                      ::Kelvane::Utils::Logging::Model::ActionType::type, (view), (target), (param)})      \
        .Write()

namespace Kelvane::Client::ViewModels {

// The same record under a member name of the caller's choosing (the command or flow it belongs to,
// where the record's member is not the function that writes it).
inline void WriteActionRecord(const QString &view, const QString &member, ::Kelvane::Utils::Logging::Model::ActionType type,
                              const QString &target, const QString &param,
                              std::source_location where = std::source_location::current())
{
    using namespace ::Kelvane::Utils::Logging;
    LogEventBuilder(LogHelper::Loggers().APP, LogLevel::Info, where)
        .Property(LogHelper::Properties().ACTION, ::Kelvane::Utils::Logging::Model::ActionLogMessage{type, view, target, param})
        .Member(member)
        .Write();
}

} // namespace Kelvane::Client::ViewModels
