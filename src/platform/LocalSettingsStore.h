#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace Kelvane::Platform {

// The application's local settings: a persistent map from text keys to values, kept across runs
// in one file of the user's config folder. Text, booleans and integers read back with the type
// they were written with (integers as int when they fit in 32 bits), also after a restart. Every
// write reaches the file at once. Used on the UI thread.
class LocalSettingsStore
{
public:
    explicit LocalSettingsStore(const QString &filePath);
    ~LocalSettingsStore();
    LocalSettingsStore(const LocalSettingsStore &) = delete;
    LocalSettingsStore &operator=(const LocalSettingsStore &) = delete;

    // The stored value, or defaultValue when the key is absent.
    [[nodiscard]] QVariant Read(const QString &key, const QVariant &defaultValue = {}) const;
    // Stores text, a boolean, an integer or a real number. Other types, an invalid value and an
    // empty key are refused (false), as is a write the file did not take.
    bool Write(const QString &key, const QVariant &value);
    // Removes the key; false only when the file could not be written.
    bool Remove(const QString &key);
    [[nodiscard]] bool Contains(const QString &key) const;
    [[nodiscard]] QString FilePath() const;

    // The process's store, reached by the settings accessors. It lives in DefaultFilePath()
    // unless UseFile pointed it elsewhere.
    [[nodiscard]] static LocalSettingsStore &Current();
    // Points the process's store at another file (tests); an empty path restores the default.
    static void UseFile(const QString &filePath);
    // <user config folder>/Kelvane/settings.json
    [[nodiscard]] static QString DefaultFilePath();
    // The application's local data folder: <user data folder>/Kelvane.
    [[nodiscard]] static QString LocalDataFolder();
    // Where the log files go: <local data folder>/logs.
    [[nodiscard]] static QString LogsFolder();

private:
    void Open(const QString &filePath);
    bool Flush();

    std::unique_ptr<QSettings> m_settings;
};

} // namespace Kelvane::Platform
