/*
 * Turns an INI file and the process environment into one AppConfiguration value, gathering
 * complaints as text instead of stopping at the first. Load picks the file, ParseIni flattens it
 * into a map, and Source lays the environment over that map. Each address then goes through
 * ParseAddress, which returns a usable QUrl or an empty one. The getters hand out what Load
 * stored, and ServiceUrlProblem finds its line again by the entry name that begins it.
 */
#include "platform/AppConfiguration.h"
#include "platform/ServiceUrlProblem.h"

#include "platform/LoopbackHost.h"

#include <QFile>
#include <QHash>
#include <QStandardPaths>


namespace Kelvane::Platform {

namespace {

// Ties a setting's place in the file to the environment variable that overrides it.
struct Entry
{
    const char *Section;
    const char *Key;
    const char *Variable;
};

// Section and Key may be spelled in any case here, since LookupName lowers them; Variable is
// looked up as written.
constexpr Entry ServiceUrlEntry{"Service", "Url", "KELVANE_SERVICE_URL"};
constexpr Entry SearchUrlEntry{"Search", "Url", "KELVANE_SEARCH_URL"};
constexpr Entry SearchLoginEntry{"Search", "Login", "KELVANE_SEARCH_LOGIN"};
constexpr Entry SearchPasswordEntry{"Search", "Password", "KELVANE_SEARCH_PASSWORD"};
constexpr Entry SearchIndexEntry{"Search", "Index", "KELVANE_SEARCH_INDEX"};
constexpr Entry ErrorReportingUrlEntry{"ErrorReporting", "Url", "KELVANE_ERROR_REPORTING_URL"};
constexpr Entry ErrorReportingKeyEntry{"ErrorReporting", "Key", "KELVANE_ERROR_REPORTING_KEY"};
constexpr Entry SceneGraphEntry{"Window", "SceneGraph", "KELVANE_SCENE_GRAPH"};

// The label used in problem lines, for example "Service.Url (KELVANE_SERVICE_URL)".
// ServiceUrlProblem matches on it as a prefix, so those lines must keep starting with it.
QString EntryName(const Entry &entry)
{
    return QStringLiteral("%1.%2 (%3)")
        .arg(QLatin1String(entry.Section), QLatin1String(entry.Key), QLatin1String(entry.Variable));
}

// ParseIni and Source both build their keys here, so "[ SERVICE ]" with "URL" in the file and the
// entry Service/Url meet at "service/url".
QString LookupName(const QString &section, const QString &key)
{
    return section.trimmed().toLower() + QLatin1Char('/') + key.trimmed().toLower();
}

// A deliberately plain reader: "[Section]", "key = value", comment lines starting with ';' or '#'.
// The value is everything after the first '=', trimmed; surrounding double quotes are taken off
// and nothing inside is interpreted. QSettings would split a value at commas and treat ';' and
// '\' specially, which breaks passwords.
QHash<QString, QString> ParseIni(const QString &text)
{
    QHash<QString, QString> values;
    QString section;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        // trimmed() does not remove U+FEFF, so a byte order mark left before "[Service]" would
        // keep that line from being seen as a header.
        if (line.startsWith(QChar(0xFEFF))) {
            line.remove(0, 1);
        }
        // Lines are split at '\n' only; trimming also drops the '\r' of Windows line endings.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const auto equals = line.indexOf(QLatin1Char('='));
        // Covers a line without '=' (-1) and one with nothing before it (0); both are skipped
        // without a problem line.
        if (equals <= 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        QString value = line.mid(equals + 1).trimmed();
        // The size check keeps a lone quote, which both starts and ends with '"', from being taken
        // for a pair. Blanks inside the quotes survive, because trimming came first.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))) {
            value = value.mid(1, value.size() - 2);
        }
        // A repeated key replaces the earlier value, so the last line wins.
        values.insert(LookupName(section, key), value);
    }
    return values;
}

// Holds the environment by reference, so it must not outlive it; Load keeps it as a local.
class Source
{
public:
    Source(QHash<QString, QString> file, const QProcessEnvironment &environment)
        : m_file(std::move(file))
        , m_environment(environment)
    {
    }

    [[nodiscard]] QString Value(const Entry &entry) const
    {
        const QString variable = QLatin1String(entry.Variable);
        // Asking contains instead of testing for text lets an empty variable hide the file's
        // value: with Url under [Search] in the file and KELVANE_SEARCH_URL empty, no search
        // address is set.
        if (m_environment.contains(variable)) {
            return m_environment.value(variable);
        }
        return m_file.value(LookupName(QLatin1String(entry.Section), QLatin1String(entry.Key)));
    }

private:
    QHash<QString, QString> m_file;
    const QProcessEnvironment &m_environment;
};

// An absolute https address; http only to this machine, so that no password, token or key
// crosses the network in clear. Anything else is not usable and yields an empty address.
QUrl ParseAddress(const QString &text, const Entry &entry, QStringList &problems, bool required)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        if (required) {
            problems << QStringLiteral("%1 is not set").arg(EntryName(entry));
        }
        return {};
    }
    // Strict mode makes malformed text invalid where the default mode would try to repair it.
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // "localhost:8080" fails here on its scheme, which parses as "localhost"; a bare host name
    // fails as relative.
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()
        || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        problems << QStringLiteral("%1 is not an absolute http(s) address").arg(EntryName(entry));
        return {};
    }
    if (scheme == QLatin1String("http") && !IsLoopbackHost(url.host())) {
        problems << QStringLiteral("%1 must use https (plain http is accepted only for this machine)")
                        .arg(EntryName(entry));
        return {};
    }
    return url;
}

} // namespace

QString AppConfiguration::DefaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Kelvane/kelvane.ini");
}

// Failures go into the problem list and loading carries on, so the caller has to consult Problems
// or the Is... checks. File problems come first, then service, search, error reporting and scene
// graph.
AppConfiguration AppConfiguration::Load(const QProcessEnvironment &environment)
{
    AppConfiguration configuration;
    const QString configVariable = QStringLiteral("KELVANE_CONFIG");
    // Unlike the value variables, KELVANE_CONFIG set to nothing counts as not set.
    const bool explicitFile = !environment.value(configVariable).isEmpty();
    configuration.m_filePath = explicitFile ? environment.value(configVariable) : DefaultFilePath();

    QHash<QString, QString> fileValues;
    QFile file(configuration.m_filePath);
    if (file.exists()) {
        if (file.open(QIODevice::ReadOnly)) {
            fileValues = ParseIni(QString::fromUtf8(file.readAll()));
            configuration.m_fileRead = true;
        } else {
            configuration.m_problems << QStringLiteral("The configuration file %1 cannot be read: %2")
                                            .arg(configuration.m_filePath, file.errorString());
        }
    } else if (explicitFile) {
        configuration.m_problems
            << QStringLiteral("The configuration file %1 named by KELVANE_CONFIG does not exist").arg(configuration.m_filePath);
    }

    const Source source(std::move(fileValues), environment);
    QStringList &problems = configuration.m_problems;

    configuration.m_serviceUrl = ParseAddress(source.Value(ServiceUrlEntry), ServiceUrlEntry, problems, true);
    // An empty QUrl is not valid, so a rejected address stays empty. Otherwise the path "/api"
    // becomes "/api/", and an empty path becomes "/".
    if (configuration.m_serviceUrl.isValid() && !configuration.m_serviceUrl.path().endsWith(QLatin1Char('/'))) {
        // Without the slash the last path segment would be replaced by every route.
        configuration.m_serviceUrl.setPath(configuration.m_serviceUrl.path() + QLatin1Char('/'));
    }

    configuration.m_searchUrl = ParseAddress(source.Value(SearchUrlEntry), SearchUrlEntry, problems, false);
    // Login and password are not trimmed here, as blanks may belong to them. The index is, so that
    // one made of blanks counts as missing.
    configuration.m_searchLogin = source.Value(SearchLoginEntry);
    configuration.m_searchPassword = source.Value(SearchPasswordEntry);
    configuration.m_searchIndex = source.Value(SearchIndexEntry).trimmed();
    // A missing index is a problem only beside a usable address; without an address, search is
    // simply off.
    if (configuration.m_searchUrl.isValid() && configuration.m_searchIndex.isEmpty()) {
        problems << QStringLiteral("%1 is not set").arg(EntryName(SearchIndexEntry));
    }

    configuration.m_errorReportingUrl =
        ParseAddress(source.Value(ErrorReportingUrlEntry), ErrorReportingUrlEntry, problems, false);
    configuration.m_errorReportingKey = source.Value(ErrorReportingKeyEntry);
    if (configuration.m_errorReportingUrl.isValid() && configuration.m_errorReportingKey.isEmpty()) {
        problems << QStringLiteral("%1 is not set").arg(EntryName(ErrorReportingKeyEntry));
    }

    // Nothing, "auto" and an unknown word all leave the default, Automatic; only the unknown word
    // adds a problem line.
    const QString sceneGraph = source.Value(SceneGraphEntry).trimmed().toLower();
    if (sceneGraph == QLatin1String("software")) {
        configuration.m_sceneGraph = SceneGraph::Software;
    } else if (sceneGraph == QLatin1String("opengl")) {
        configuration.m_sceneGraph = SceneGraph::OpenGL;
    } else if (!sceneGraph.isEmpty() && sceneGraph != QLatin1String("auto")) {
        problems << QStringLiteral("%1 is not one of software, opengl, auto; the machine decides")
                        .arg(EntryName(SceneGraphEntry));
    }
    return configuration;
}

QUrl AppConfiguration::ServiceUrl() const
{
    return m_serviceUrl;
}

QUrl AppConfiguration::SearchUrl() const
{
    return m_searchUrl;
}

QString AppConfiguration::SearchLogin() const
{
    return m_searchLogin;
}

QString AppConfiguration::SearchPassword() const
{
    return m_searchPassword;
}

QString AppConfiguration::SearchIndex() const
{
    return m_searchIndex;
}

QUrl AppConfiguration::ErrorReportingUrl() const
{
    return m_errorReportingUrl;
}

QString AppConfiguration::ErrorReportingKey() const
{
    return m_errorReportingKey;
}

AppConfiguration::SceneGraph AppConfiguration::SceneGraphChoice() const
{
    return m_sceneGraph;
}

// False both for an address never given and for one that was rejected; Problems tells them apart.
bool AppConfiguration::IsServiceUrlSet() const
{
    return m_serviceUrl.isValid() && !m_serviceUrl.isEmpty();
}

// Login and password play no part, so search counts as configured without them.
bool AppConfiguration::IsSearchConfigured() const
{
    return m_searchUrl.isValid() && !m_searchUrl.isEmpty() && !m_searchIndex.isEmpty();
}

bool AppConfiguration::IsErrorReportingConfigured() const
{
    return m_errorReportingUrl.isValid() && !m_errorReportingUrl.isEmpty() && !m_errorReportingKey.isEmpty();
}

QString AppConfiguration::FilePath() const
{
    return m_filePath;
}

bool AppConfiguration::IsFileRead() const
{
    return m_fileRead;
}

QStringList AppConfiguration::Problems() const
{
    return m_problems;
}

// An empty result means no complaint, not that an address is set: a default-constructed
// configuration gives one too.
QString ServiceUrlProblem(const AppConfiguration &configuration)
{
    // ParseAddress names the entry at the start of each of its lines.
    const QString entry = EntryName(ServiceUrlEntry);
    for (const QString &problem : configuration.Problems()) {
        if (problem.startsWith(entry))
            return problem;
    }
    return {};
}

} // namespace Kelvane::Platform
