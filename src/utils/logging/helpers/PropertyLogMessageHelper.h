#pragma once

#include <QString>

namespace Kelvane::Utils::Logging::Helpers {

// The event property keys of the three log records.
struct PropertyLogMessageHelper
{
    const QString REQUEST = QStringLiteral("request"); // an HttpRequestLogMessage
    const QString ACTION = QStringLiteral("action");   // an ActionLogMessage
    const QString ERROR = QStringLiteral("error");     // an ErrorLogMessage
};

} // namespace Kelvane::Utils::Logging::Helpers
