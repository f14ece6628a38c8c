#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Kelvane::Platform {

// The deployment's configuration, read once at start-up: the league service's address, the
// search server's address, account and index, and the error-reporting address and key. It comes
// from an INI file ($KELVANE_CONFIG, else <user config folder>/Kelvane/kelvane.ini); an
// environment variable that is set (even to nothing) overrides its one value. Nothing has a
// built-in value. Addresses must be absolute https ones (plain http only to this machine);
// anything else counts as not set. Secret values are never part of a message.
class AppConfiguration
{
public:
    // How the window's scene is drawn ([Window] SceneGraph, KELVANE_SCENE_GRAPH): "software" or
    // "opengl" force one; nothing, or "auto", lets the machine decide (see SceneGraphSelection).
    enum class SceneGraph { Automatic, Software, OpenGL };

    // Nothing set.
    AppConfiguration() = default;

    [[nodiscard]] static AppConfiguration Load(
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    [[nodiscard]] static QString DefaultFilePath();

    // The league service's base address, always ending in "/" so that routes resolve below it;
    // empty when not set or not usable.
    [[nodiscard]] QUrl ServiceUrl() const;
    [[nodiscard]] QUrl SearchUrl() const;
    [[nodiscard]] QString SearchLogin() const;
    [[nodiscard]] QString SearchPassword() const;
    [[nodiscard]] QString SearchIndex() const;
    [[nodiscard]] QUrl ErrorReportingUrl() const;
    [[nodiscard]] QString ErrorReportingKey() const;

    [[nodiscard]] SceneGraph SceneGraphChoice() const;

    [[nodiscard]] bool IsServiceUrlSet() const;
    // The search-server log outlet can run: a usable address and an index.
    [[nodiscard]] bool IsSearchConfigured() const;
    // Error reports can be sent: a usable address and a key.
    [[nodiscard]] bool IsErrorReportingConfigured() const;

    // The file the values were looked for in, and whether it was there and read.
    [[nodiscard]] QString FilePath() const;
    [[nodiscard]] bool IsFileRead() const;
    // What is missing or unusable, one line each, naming keys but never values.
    [[nodiscard]] QStringList Problems() const;

private:
    QString m_filePath;
    bool m_fileRead = false;
    QUrl m_serviceUrl;
    QUrl m_searchUrl;
    QString m_searchLogin;
    QString m_searchPassword;
    QString m_searchIndex;
    QUrl m_errorReportingUrl;
    QString m_errorReportingKey;
    SceneGraph m_sceneGraph = SceneGraph::Automatic;
    QStringList m_problems;
};

} // namespace Kelvane::Platform
