#pragma once

#include <QString>

namespace Kelvane::Utils::Logging {

// The process-wide configuration variables that layouts read with "${var:NAME}". They outlive any
// configuration and keep their last value; a null text removes the variable.
class LogVariables
{
public:
    static void Set(const QString &name, const QString &value);
    [[nodiscard]] static QString Get(const QString &name);
    static void Clear();
};

} // namespace Kelvane::Utils::Logging
