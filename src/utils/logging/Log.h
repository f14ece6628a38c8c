#pragma once

// The logging entry of every layer.
//
//   using namespace Kelvane::Utils::Logging;
//   KLOG_INFO(LogHelper::Loggers().APP)
//       .Property(LogHelper::Properties().ACTION,
//                 Model::ActionLogMessage{Model::ActionType::Click, QStringLiteral("GamesView"),
//                                         QStringLiteral("RefreshCommand"), {}})
//       .Write();
//   KLOG_ERROR(LogHelper::Loggers().HTTP).Exception(reply->errorString())
//       .Property(LogHelper::Properties().REQUEST, requestRecord).Write();
//   KLOG_WARN(LogHelper::Loggers().APP).Message(QStringLiteral("Plain text")).Write();
//
// Each macro captures std::source_location at the call site; Write() attaches it as the event properties
// "CallerMemberName", "CallerFilePath" and "CallerLineNumber", which are kept but never written to JSON.
// Before LogHelper::ConfigureNLog() (or after LogHelper::Shutdown()) Write() does nothing.
// Events may be written from any thread.

#include "utils/logging/LogEventBuilder.h"
#include "utils/logging/LogHelper.h"

#include <source_location>

#define KLOG_EVENT(logger, level)                                                                        \
    ::Kelvane::Utils::Logging::LogEventBuilder((logger), (level), std::source_location::current())
#define KLOG_TRACE(logger) KLOG_EVENT(logger, ::Kelvane::Utils::Logging::LogLevel::Trace)
#define KLOG_DEBUG(logger) KLOG_EVENT(logger, ::Kelvane::Utils::Logging::LogLevel::Debug)
#define KLOG_INFO(logger) KLOG_EVENT(logger, ::Kelvane::Utils::Logging::LogLevel::Info)
#define KLOG_WARN(logger) KLOG_EVENT(logger, ::Kelvane::Utils::Logging::LogLevel::Warn)
#define KLOG_ERROR(logger) KLOG_EVENT(logger, ::Kelvane::Utils::Logging::LogLevel::Error)
#define KLOG_FATAL(logger) KLOG_EVENT(logger, ::Kelvane::Utils::Logging::LogLevel::Fatal)
