#pragma once

#include "utils/logging/LogLevel.h"
#include "utils/logging/LogPropertyValue.h"

#include <QDateTime>
#include <QString>

#include <utility>
#include <vector>

namespace Kelvane::Utils::Logging {

// One log event as the layouts see it. A null Message or Exception is left out of the JSON.
struct LogEvent
{
    QDateTime Time;
    QString LoggerName;
    LogLevel Level = LogLevel::Info;
    QString Message;
    QString Exception;
    // In the order they were attached.
    std::vector<std::pair<QString, LogPropertyValue>> Properties;
};

} // namespace Kelvane::Utils::Logging
