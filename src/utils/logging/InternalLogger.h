#pragma once

#include <QString>

namespace Kelvane::Utils::Logging {

// The logging's own diagnostics (a failing outlet, a record that cannot be written). One line per
// message to the file set with SetLogFile, or to standard error while none is set.
// Never given a credential.
class InternalLogger
{
public:
    static void SetLogFile(const QString &path);
    [[nodiscard]] static QString LogFile();

    static void Info(const QString &message);
    static void Warn(const QString &message);
    static void Error(const QString &message, const QString &exception = QString());
};

} // namespace Kelvane::Utils::Logging
