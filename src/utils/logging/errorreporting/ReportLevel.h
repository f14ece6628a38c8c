#pragma once

#include <QString>

namespace Kelvane::Utils::Logging::ErrorReporting {

enum class ReportLevel { Debug, Info, Warning, Error, Fatal };

// "debug", "info", "warning", "error" or "fatal".
[[nodiscard]] QString ReportLevelName(ReportLevel level);

} // namespace Kelvane::Utils::Logging::ErrorReporting
