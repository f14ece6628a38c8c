#pragma once

#include <QString>
#include <QTemporaryDir>

namespace Kelvane::Platform {

// For tests: while it lives, the process's settings store is a fresh file in a temporary folder,
// and the standard folders are Qt's test folders, so that no test reaches the user's own settings
// and no two tests share one. Points the store back at its previous file when it goes.
class ScopedLocalSettingsFile
{
public:
    ScopedLocalSettingsFile();
    ~ScopedLocalSettingsFile();
    ScopedLocalSettingsFile(const ScopedLocalSettingsFile &) = delete;
    ScopedLocalSettingsFile &operator=(const ScopedLocalSettingsFile &) = delete;

    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] QString FilePath() const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace Kelvane::Platform
