#pragma once

#include <QString>

namespace Kelvane::Utils::Logging::Helpers {

// The logger names.
struct LoggerNameHelper
{
    const QString HTTP = QStringLiteral("http"); // one event per request to the league service
    const QString APP = QStringLiteral("app");   // everything else
};

} // namespace Kelvane::Utils::Logging::Helpers
