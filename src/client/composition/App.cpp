#include "client/composition/App.h"

#include "api/http/APIHttpClient.h"
#include "api/http/ServiceUrlProblem.h"
#include "client/helpers/UI.h"
#include "client/model/AppModel.h"
#include "client/resources/Error.h"
#include "client/resources/StringService.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationFrame.h"
#include "client/services/NavigationService.h"
#include "client/settings/Account.h"
#include "client/settings/App.h"
#include "client/model/ChatService.h"
#include "client/services/GameManagePageFrame.h"
#include "client/viewmodels/MainViewModel.h"
#include "client/viewmodels/games/BaseGameManageViewModel.h"
#include "client/viewmodels/games/AppModelGameManageSession.h"
#include "client/viewmodels/games/GameManageContext.h"
#include "client/viewmodels/scoreboard/AppModelScoreboardSession.h"
#include "client/viewmodels/scoreboard/ScoreboardWindow.h"
#include "client/viewmodels/scoreboard/ScoreboardWindows.h"
#include "platform/LocalSettingsStore.h"
#include "platform/PackageVersion.h"
#include "platform/ServiceUrlProblem.h"
#include "platform/UnhandledErrors.h"
#include "platform/systeminfo/OsInfo.h"
#include "platform/window/ApplicationView.h"
#include "utils/logging/Log.h"
#include "utils/logging/errorreporting/ErrorReporter.h"
#include "utils/logging/sentry/SentryScopeExtensions.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>
#include <QUuid>

namespace Kelvane::Client {

using namespace Kelvane::Utils::Logging;
namespace LogModel = Kelvane::Utils::Logging::Model;
using Helpers::DialogService;
using Helpers::NavigationFrame;
using Helpers::NavigationService;
using Platform::LocalSettingsStore;
using Platform::Window::ApplicationView;

namespace {

// The static state, in its order; the main view model reads the ones before it.
struct Statics
{
    QString SessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString Logger = LogHelper::Loggers().APP;
    const QLocale &Culture = Helpers::UI::Culture();
    Model::AppModel Model;
    ViewModels::MainViewModel ViewModel{&Model};
    QString AppVersion = Platform::PackageVersion::Text();
};

Statics &State()
{
    static Statics state;
    return state;
}

std::function<QStringList()> &UserLanguages()
{
    static std::function<QStringList()> provider = [] { return QLocale::system().uiLanguages(); };
    return provider;
}

std::function<void()> &ActivateWindow()
{
    static std::function<void()> activate = [] { ApplicationView::GetForCurrentView()->Show(); };
    return activate;
}

} // namespace

QString App::SessionId()
{
    return State().SessionId;
}

const QLocale &App::Culture()
{
    return State().Culture;
}

Model::AppModel *App::Model()
{
    return &State().Model;
}

Model::GameModel *App::Games()
{
    return Model()->Games();
}

Model::AppSettingsModel *App::AppSettings()
{
    return Model()->AppSettings();
}

Model::AccountModel *App::Account()
{
    return Model()->Account();
}

ViewModels::MainViewModel *App::ViewModel()
{
    return &State().ViewModel;
}

QString App::AppVersion()
{
    return State().AppVersion;
}

App::App(Platform::AppConfiguration configuration, QObject *parent)
    : QObject(parent)
    , m_configuration(std::move(configuration))
{
    State();
    ErrorReporting::ErrorReporterOptions options;
    options.Release = AppVersion();
    options.Environment = QStringLiteral("production");
    options.Endpoint = m_configuration.ErrorReportingUrl().toString();
    options.Key = m_configuration.ErrorReportingKey();
    options.AutoSessionTracking = true;
    // A run that is killed or crashes is closed by the next start from what is kept here.
    options.SessionFolder = LocalSettingsStore::LocalDataFolder() + QStringLiteral("/sessions");
    options.TracesSampleRate = 0.1;
    ErrorReporting::ErrorReporter::Instance().Init(options);

    Platform::UnhandledErrors::SetHandler([](std::exception_ptr error) {
        // An error of a worker thread (the log outlet's, the reporter's) is told on the UI thread.
        auto *application = QCoreApplication::instance();
        if (application && QThread::currentThread() != application->thread()) {
            QMetaObject::invokeMethod(application, [error] { Platform::UnhandledErrors::Report(error); },
                                      Qt::QueuedConnection);
            return;
        }
        try {
            if (error)
                std::rethrow_exception(error);
            OnUnhandled(nullptr, QStringLiteral("Unhandled exception"));
        } catch (const std::exception &e) {
            OnUnhandled(&e, QString::fromUtf8(e.what()), QStringLiteral("Kelvane"));
        } catch (...) {
            OnUnhandled(nullptr, QStringLiteral("Unknown exception"), QStringLiteral("Kelvane"));
        }
    });
    ApplicationView::SetPreferredLaunchWindowingMode(Platform::Window::ApplicationViewWindowingMode::FullScreen);
    ViewModels::Games::GameManageContext::SetCurrent(
        {nullptr, new ViewModels::Games::AppModelGameManageSession(Model(), this), Model()->Chat()});
    ApplicationView::GetForCurrentView()->SetCloseHandler([this] { return OnMainWindowClosing(); });
}

App::~App()
{
    ApplicationView::GetForCurrentView()->SetCloseHandler({});
    // The sessions are children of this object: nothing may reach them once it is gone.
    ViewModels::Scoreboard::ScoreboardWindows::Install(nullptr, nullptr);
    ViewModels::Games::GameManageContext::SetCurrent({});
    Platform::UnhandledErrors::SetHandler({});
    if (NavigationService::RootFrame() == m_rootFrame)
        NavigationService::SetRootFrame(nullptr);
}

void App::AttachEngine(QQmlEngine *engine)
{
    ViewModels::Scoreboard::ScoreboardWindows::Install(
        engine, new ViewModels::Scoreboard::AppModelScoreboardSession(Model(), this));
}

void App::OnLaunched()
{
    OnLaunchedOrActivated();
    // What the configuration lacks, once per run: the app log says it as the console does.
    for (const QString &problem : m_configuration.Problems())
        KLOG_WARN(LogHelper::Loggers().APP).Message(QStringLiteral("Configuration: ") + problem).Write();
}

void App::OnActivated()
{
    OnLaunchedOrActivated();
}

QStringList App::ApplicationLanguages()
{
    return {QStringLiteral("ru"), QStringLiteral("en")};
}

QString App::ChooseLanguage(const QStringList &userLanguages)
{
    const QString candidate = userLanguages.isEmpty() ? QString() : userLanguages.first().toLower().left(2);
    if (!candidate.isEmpty()) {
        for (const QString &language : ApplicationLanguages()) {
            if (language.startsWith(candidate))
                return candidate;
        }
    }
    return QStringLiteral("en");
}

void App::SetUserLanguagesProvider(std::function<QStringList()> provider)
{
    UserLanguages() = provider ? std::move(provider) : [] { return QLocale::system().uiLanguages(); };
}

void App::SetActivateWindow(std::function<void()> activate)
{
    ActivateWindow() = activate ? std::move(activate) : [] { ApplicationView::GetForCurrentView()->Show(); };
}

void App::OnLaunchedOrActivated()
{
    // 1. The root frame, once.
    if (!m_rootFrame) {
        m_rootFrame = new NavigationFrame(this);
        connect(m_rootFrame, &NavigationFrame::NavigationFailed, this, &App::OnNavigationFailed);
        NavigationService::SetRootFrame(m_rootFrame);
    }
    // 2. First start: the interface language, then the sign-in page.
    if (m_rootFrame->CurrentPage().isEmpty()) {
        const QVariant stored = LocalSettingsStore::Current().Read(Services::StringService::LANGUAGE_OVERRIDE_KEY);
        if (stored.toString().isEmpty())
            Services::StringService::SetLanguageCode(ChooseLanguage(UserLanguages()()));
        NavigationService::GoAuthPage(true);
    }
    // 3.
    ActivateWindow()();
    // 4. The device id, once per installation.
    if (Settings::App::HardwareID().isEmpty())
        Settings::App::SetHardwareID(QUuid::createUuid().toString(QUuid::WithoutBraces));
    const QString deviceId = Settings::App::HardwareID();
    // 5.
    ApplicationView::GetForCurrentView()->SetTitle(QStringLiteral("Kelvane v") + AppVersion());
    // 6. Moves a plain password into the vault, so it runs on; nothing below needs it.
    Platform::FireAndForget(Settings::Account::TryRestoreOldValues());
    // 7. Without a usable address every request fails with why the configuration's was refused.
    Api::Http::APIHttpClient::SetServiceUrl(m_configuration.ServiceUrl());
    Api::Http::SetServiceUrlProblem(Platform::ServiceUrlProblem(m_configuration));
    // 8. Guarded inside. The system's name and version are read once for the log and the reports.
    const Platform::OsInfo os = Platform::OsInfo::Read();
    LaunchLoggingSettings logging;
    logging.SearchUrl = m_configuration.SearchUrl().toString();
    logging.SearchLogin = m_configuration.SearchLogin();
    logging.SearchPassword = m_configuration.SearchPassword();
    logging.SearchIndex = m_configuration.SearchIndex();
    logging.LocalFolder = LocalSettingsStore::LocalDataFolder();
    logging.AppVersion = AppVersion();
    logging.SessionId = SessionId();
    logging.DeviceId = deviceId;
    logging.OsVersion = os.VersionText();
    LogHelper::TryConfigureAtLaunch(logging);
    // 9.
    ErrorReporting::ErrorReporter::Instance().ConfigureScope([&deviceId, &os](ErrorReporting::Scope &scope) {
        using Helpers::Sentry::SentryScopeExtensions;
        scope.SetTag(QStringLiteral("session.id"), SessionId());
        scope.SetTag(QStringLiteral("device.id"), deviceId);
        SentryScopeExtensions::TryAddBatteryInfo(scope);
        SentryScopeExtensions::TryAddOsInfo(scope, os);
        SentryScopeExtensions::TryAddDeviceInfo(scope);
        SentryScopeExtensions::TryAddScreenInfo(scope);
    });
    // 10.
    KLOG_INFO(LogHelper::Loggers().APP)
        .Property(LogHelper::Properties().ACTION, LogModel::ActionLogMessage{LogModel::ActionType::AppLaunched, {}, {}, {}})
        .Write();
}

namespace {
// The management page's view model shown now, if any.
ViewModels::Games::BaseGameManageViewModel *ShownGamePage()
{
    Helpers::GameManagePageFrame *frame = NavigationService::ShownPageFrame();
    return frame ? qobject_cast<ViewModels::Games::BaseGameManageViewModel *>(frame->ViewModel()) : nullptr;
}
} // namespace

bool App::OnMainWindowClosing()
{
    // The close that EndClient itself asks for.
    if (m_ending)
        return true;
    // The question is on the screen already.
    if (m_closeAsked)
        return false;
    // A dialog left open would turn the leave question down (one dialog at a time) and keep the
    // window: it goes as Escape closes it, and the close goes on as without it.
    DialogService::Instance()->CloseAllUnconfirmed();
    ViewModels::Games::BaseGameManageViewModel *page = ShownGamePage();
    if (page && page->AsksBeforeLeaving()) {
        m_closeAsked = true;
        Platform::FireAndForget(ConfirmClose());
        return false;
    }
    EndClient();
    return true;
}

QCoro::Task<> App::ConfirmClose()
{
    QPointer<App> self(this);
    QPointer<ViewModels::Games::BaseGameManageViewModel> page = ShownGamePage();
    const bool leave = page ? co_await page->ConfirmLeaving() : true;
    if (!self)
        co_return;
    m_closeAsked = false;
    if (leave)
        EndClient();
}

void App::EndClient()
{
    if (m_ending)
        return;
    m_ending = true;
    // The boards go with the main window: nothing is left on the screen that follows a game no
    // operator controls any more.
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *board = qobject_cast<ViewModels::Scoreboard::ScoreboardWindow *>(window))
            board->close();
    }
    // The page stays as it is until the window goes, but asks the league nothing more.
    if (ViewModels::Games::BaseGameManageViewModel *page = ShownGamePage()) {
        if (page->Model())
            page->Model()->StopUpdates();
    }
    Model()->Chat()->UpdateChatID(0);
    // The window goes before the flushes below wait for the outlets: nothing stands on the screen
    // that no longer answers.
    QWindow *window = ApplicationView::GetForCurrentView()->AttachedWindow();
    if (window) {
        window->hide();
        QGuiApplication::sync();
    }
    OnQuitting();
    if (window)
        window->close();
    QCoreApplication::quit();
}

void App::OnQuitting()
{
    if (m_quitDone)
        return;
    m_quitDone = true;
    // The session's end and the last reports, waited for once (at most 2 s); the reporter is off
    // afterwards, so nothing at the process's very end waits for the service again.
    ErrorReporting::ErrorReporter::Instance().Close(std::chrono::seconds(2));
    KLOG_INFO(LogHelper::Loggers().APP)
        .Property(LogHelper::Properties().ACTION, LogModel::ActionLogMessage{LogModel::ActionType::AppSuspended, {}, {}, {}})
        .Write();
    // The framework's default flush time; it returns as soon as everything is handed on.
    LogHelper::Shutdown(std::chrono::seconds(15));
}

void App::OnUnhandled(const std::exception *error, const QString &message, const QString &sender,
                      const QString &stackTrace, const QString &callSite)
{
    auto &reporter = ErrorReporting::ErrorReporter::Instance();
    if (error) {
        reporter.CaptureException(*error, ErrorReporting::ReportLevel::Error,
                                  ErrorReporting::ExceptionMechanism{QStringLiteral("Application.UnhandledException"), false});
        reporter.Flush(std::chrono::seconds(2));
    }
    auto event = KLOG_FATAL(LogHelper::Loggers().APP);
    event.Message(QStringLiteral("Unhandled exception"));
    if (error)
        event.Exception(*error);
    event.Property(LogHelper::Properties().ERROR,
                   LogModel::ErrorLogMessage{error ? sender : QString(), message, error ? stackTrace : QString(),
                                          error ? callSite : QString()})
        .Write();
    DialogService::ShowErrorDialogAsync(Helpers::UI::Format(Resources::Error::UnhandledError(), SessionId()));
}

void App::OnNavigationFailed(const QString &fullPageTypeName)
{
    const std::runtime_error error(("Failed to load Page " + fullPageTypeName).toStdString());
    OnUnhandled(&error, QString::fromUtf8(error.what()), QStringLiteral("Frame"));
}

} // namespace Kelvane::Client
