/*
 * Redirects the process's settings store to a temporary file and back.
 */
#include "platform/ScopedLocalSettingsFile.h"

#include "platform/LocalSettingsStore.h"

#include <QStandardPaths>

namespace Kelvane::Platform {

ScopedLocalSettingsFile::ScopedLocalSettingsFile()
{
    // Comes before Current(), which may build the store right here and would otherwise open the
    // file in the user's own config folder.
    QStandardPaths::setTestModeEnabled(true);
    m_previous = LocalSettingsStore::Current().FilePath();
    LocalSettingsStore::UseFile(FilePath());
}

ScopedLocalSettingsFile::~ScopedLocalSettingsFile()
{
    LocalSettingsStore::UseFile(m_previous);
}

bool ScopedLocalSettingsFile::IsValid() const
{
    return m_dir.isValid();
}

QString ScopedLocalSettingsFile::FilePath() const
{
    return m_dir.filePath(QStringLiteral("settings.json"));
}

} // namespace Kelvane::Platform
