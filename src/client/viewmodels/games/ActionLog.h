#pragma once

#include "utils/logging/Log.h"
#include "utils/logging/model/ActionLogMessage.h"

// One Info user-action record on the "app" logger, written with the caller's member, file and line.
#define KELVANE_LOG_ACTION(view, type, target, param)                                                      \
    KLOG_INFO(::Kelvane::Utils::Logging::LogHelper::Loggers().APP)                                         \
        .Property(::Kelvane::Utils::Logging::LogHelper::Properties().ACTION,                               \
                  ::Kelvane::Utils::Logging::Model::ActionLogMessage{                                      \
                      ::Kelvane::Utils::Logging::Model::ActionType::type, (view), (target), (param)})      \
        .Write()
