#pragma once

#include <QJsonObject>
#include <QString>

namespace Kelvane::Utils::Logging::ErrorReporting {

// The operating-system context of an error report; unset members are not sent.
struct OperatingSystemContext
{
    QString Name;
    QString Version;

    [[nodiscard]] QJsonObject ToJson() const;
};

} // namespace Kelvane::Utils::Logging::ErrorReporting
