/*
 * Sets up logging for the process from stored settings. The search-server settings and log folder
 * are held in one static object and read only while ConfigureNLog builds its outlets, so they must
 * be in place before that call, and later changes wait for the next one. ConfigureNLog assembles a
 * whole configuration, swaps it in through LogManager and rescues unsent lines from the one it
 * replaces. Variables live apart in LogVariables and can change at any time without rebuilding
 * anything.
 */
#include "utils/logging/LogHelper.h"

#include "utils/logging/InternalLogger.h"
#include "utils/logging/LogManager.h"
#include "utils/logging/LogVariables.h"
#include "utils/logging/LoggingConfiguration.h"
#include "utils/logging/model/AppType.h"
#include "utils/logging/targets/DebuggerSink.h"
#include "utils/logging/targets/ElasticOutlet.h"
#include "utils/logging/targets/RollingFileSink.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>

#include <atomic>

namespace Kelvane::Utils::Logging {

namespace {

// Built on first use, in this order.
struct Statics
{
    Helpers::ActionLogMessageHelper Actions;
    Helpers::PropertyLogMessageHelper Properties;
    Helpers::LoggerNameHelper Loggers;
    ElasticSearchConfigHelper ElasticSearch;
    // Guards LogsFolder alone; the other members are handed out by reference with no lock.
    QMutex FolderLock;
    QString LogsFolder;
};

// A function-local static is constructed on the first call, and the language makes that
// construction thread-safe, so no caller depends on the initialisation order of other globals.
Statics &statics()
{
    static Statics s;
    return s;
}

// The framework's own flush time: a slow search server may hold the last batch that long.
constexpr std::chrono::seconds QuitFlushTimeout(15);

// qAddPostRoutine takes a plain function without arguments, so the timeout is bound here. Qt runs
// it when the application object is destroyed.
void shutdownAtQuit()
{
    LogManager::Shutdown(QuitFlushTimeout);
}

// Linux has no suspension: what the suspension flush does happens when the application quits.
void installQuitHooks()
{
    // Post routines pile up with each registration; the exchange lets just the first call through,
    // even if two threads configure at once.
    static std::atomic<bool> routine{false};
    if (!routine.exchange(true))
        qAddPostRoutine(&shutdownAtQuit);
    // QPointer turns null when its application is destroyed, so a later application object is
    // connected even at the same address, while repeated calls for one application add no second
    // connection.
    static QPointer<QCoreApplication> connected;
    auto *app = QCoreApplication::instance();
    // Before an application object exists there is nothing to connect; a later ConfigureNLog call
    // makes the connection.
    if (app && connected != app) {
        connected = app;
        // Only flushes: logging stays active for events written while the application winds down,
        // and the post routine does the final shutdown.
        QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                         [] { LogManager::Flush(QuitFlushTimeout); });
    }
}

} // namespace

const Helpers::ActionLogMessageHelper &LogHelper::Actions()
{
    return statics().Actions;
}

const Helpers::PropertyLogMessageHelper &LogHelper::Properties()
{
    return statics().Properties;
}

const Helpers::LoggerNameHelper &LogHelper::Loggers()
{
    return statics().Loggers;
}

ElasticSearchConfigHelper &LogHelper::ElasticSearch()
{
    return statics().ElasticSearch;
}

// Returns a copy made under the lock, so the caller's string is unaffected by a later
// SetLogsFolder.
QString LogHelper::LogsFolder()
{
    QMutexLocker lock(&statics().FolderLock);
    return statics().LogsFolder;
}

void LogHelper::SetLogsFolder(const QString &folder)
{
    QMutexLocker lock(&statics().FolderLock);
    statics().LogsFolder = folder;
}

// Member names and variable names differ in places: "id" reads session_id and "operator_id" reads
// operator. Renaming a variable here also means changing the code that sets it.
std::shared_ptr<const JsonLayout> LogHelper::BuildSessionLayout()
{
    auto session = std::make_shared<JsonLayout>(JsonLayout::Spacing::Default);
    session->AddAttribute({QStringLiteral("id"), SimpleLayout(QStringLiteral("${var:session_id}"))});
    session->AddAttribute({QStringLiteral("app_ver"), SimpleLayout(QStringLiteral("${var:app_ver}"))});
    session->AddAttribute({QStringLiteral("operator_id"), SimpleLayout(QStringLiteral("${var:operator}")), false});
    session->AddAttribute({QStringLiteral("user"), SimpleLayout(QStringLiteral("${var:user}"))});
    session->AddAttribute({QStringLiteral("app_type"), SimpleLayout(QStringLiteral("${var:app_type}"))});
    session->AddAttribute({QStringLiteral("device_id"), SimpleLayout(QStringLiteral("${var:device_id}"))});
    session->AddAttribute({QStringLiteral("os_ver"), SimpleLayout(QStringLiteral("${var:os_ver}"))});
    return session;
}

std::shared_ptr<const JsonLayout> LogHelper::BuildLayout()
{
    auto layout = std::make_shared<JsonLayout>(JsonLayout::Spacing::Compact);
    // The C++ literal turns each doubled backslash into one, so the layout receives "HH\:mm\:ss",
    // with the time's colons marked apart from the one that follows "date".
    layout->AddAttribute({QStringLiteral("@timestamp"),
                          SimpleLayout(QStringLiteral("${date:format=yyyy-MM-dd'T'HH\\:mm\\:ss.fffK}"))});
    layout->AddAttribute({QStringLiteral("logger"), SimpleLayout(QStringLiteral("${logger}"))});
    layout->AddAttribute({QStringLiteral("level"), SimpleLayout(QStringLiteral("${level:upperCase=true}"))});
    layout->AddAttribute({QStringLiteral("message"), SimpleLayout(QStringLiteral("${message}"))});
    layout->AddAttribute({QStringLiteral("exception"), SimpleLayout(QStringLiteral("${exception}"))});
    layout->AddAttribute({QStringLiteral("session"), BuildSessionLayout()});
    layout->SetIncludeEventProperties(true);
    // These must match the names LogEventBuilder::Write and LoggingConfiguration::Render attach; a
    // name changed on one side only would no longer be excluded here.
    layout->SetExcludedProperties({QStringLiteral("CallerMemberName"), QStringLiteral("CallerFilePath"),
                                   QStringLiteral("CallerLineNumber")});
    return layout;
}

spdlog::sink_ptr LogHelper::BuildDebuggerTarget()
{
    return std::make_shared<Targets::DebuggerSink>();
}

spdlog::sink_ptr LogHelper::BuildFileTarget()
{
    const QString folder = LogsFolder();
    // ConfigureNLog has to test for this null, because LoggingConfiguration::AddSink dereferences
    // the sink it is given.
    if (folder.isEmpty()) {
        InternalLogger::Warn(QStringLiteral("File: no log folder is set; the log files are off"));
        return nullptr;
    }
    return std::make_shared<Targets::RollingFileSink>(folder);
}

std::shared_ptr<Targets::ElasticOutlet> LogHelper::BuildElasticTarget()
{
    const ElasticSearchConfigHelper &search = ElasticSearch();
    Targets::ElasticOutletSettings settings;
    settings.Uri = search.Url;
    settings.Username = search.Login;
    settings.Password = search.Password;
    // Needs both parts: a login with an empty password gives false.
    settings.RequireAuth = !search.Login.isEmpty() && !search.Password.isEmpty();
    settings.Index = search.Index;
    settings.IsDataStream = search.UseDataStream;
    return Targets::ElasticOutlet::Create(settings);
}

// Every sink and outlet is added before Activate. The lists have no lock of their own, and a
// spdlog logger copies the sink list when it is created, so a sink added later would miss loggers
// already in use.
void LogHelper::ConfigureNLog()
{
    auto configuration = std::make_shared<LoggingConfiguration>(BuildLayout());
    configuration->AddSink(BuildDebuggerTarget());
    if (auto file = BuildFileTarget())
        configuration->AddSink(std::move(file));
    auto elastic = BuildElasticTarget();
    if (elastic)
        configuration->SetElastic(elastic);
    installQuitHooks();
    // Taken before the swap, since Active() returns the new configuration afterwards. Holding the
    // pointer also keeps the old memory fallback readable once Activate has stopped its owner.
    const std::shared_ptr<LoggingConfiguration> previous = LogManager::Active();
    LogManager::Activate(std::move(configuration));
    // Lines the previous search-server outlet could not send wait in the new one's fallback.
    if (elastic && previous && previous->Elastic()) {
        // Activate has by now flushed and stopped the previous configuration, so what remains is
        // what that flush did not get out. If the new configuration has no search outlet, nothing
        // is carried over.
        for (const QByteArray &line : previous->Elastic()->Memory().Lines())
            elastic->Memory().Write(line);
    }
}

void LogHelper::SetVariable(const QString &name, const QString &value)
{
    LogVariables::Set(name, value);
}

QString LogHelper::Variable(const QString &name)
{
    return LogVariables::Get(name);
}

void LogHelper::SetInternalLogFile(const QString &path)
{
    InternalLogger::SetLogFile(path);
}

// Steps finished before a failure keep their effect: if ConfigureNLog throws, the settings and
// folder are already stored but none of the variables below is set.
bool LogHelper::TryConfigureAtLaunch(const LaunchLoggingSettings &settings) noexcept
{
    try {
        ElasticSearchConfigHelper &search = ElasticSearch();
        search.Url = settings.SearchUrl;
        search.Login = settings.SearchLogin;
        search.Password = settings.SearchPassword;
        search.Index = settings.SearchIndex;
        search.UseDataStream = true;
        // A LocalFolder of "/data/app" gives "/data/app/logs". An empty one gives a null string,
        // which leaves the internal log file untouched and turns the file outlet off.
        const QString logs = settings.LocalFolder.isEmpty() ? QString()
                                                             : settings.LocalFolder + QStringLiteral("/logs");
        // Comes before ConfigureNLog so that the warnings raised while the outlets are built can
        // go to this file.
        if (!logs.isEmpty())
            SetInternalLogFile(logs + QLatin1Char('/') + QLatin1String(InternalLogFileName));
        SetLogsFolder(logs);
        ConfigureNLog();
        // Each event carries the variables present when it was written, so one logged between
        // activation and these calls lacks the values not yet set.
        SetVariable(QStringLiteral("app_ver"), settings.AppVersion);
        SetVariable(QStringLiteral("session_id"), settings.SessionId);
        SetVariable(QStringLiteral("app_type"), QString::number(static_cast<int>(Model::AppType::UWP)));
        SetVariable(QStringLiteral("device_id"), settings.DeviceId);
        SetVariable(QStringLiteral("os_ver"), settings.OsVersion);
        return true;
    } catch (...) {
        return false;
    }
}

bool LogHelper::Flush(std::chrono::milliseconds timeout)
{
    return LogManager::Flush(timeout);
}

void LogHelper::Shutdown(std::chrono::milliseconds timeout)
{
    LogManager::Shutdown(timeout);
}

} // namespace Kelvane::Utils::Logging
