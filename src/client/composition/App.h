#pragma once

#include "platform/AppConfiguration.h"

#include <QCoro/QCoroTask>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

class QQmlEngine;

namespace Kelvane::Client {

namespace Helpers {
class NavigationFrame;
}
namespace Model {
class AccountModel;
class AppModel;
class AppSettingsModel;
class GameModel;
}
namespace ViewModels {
class MainViewModel;
}

// The application object: the process's static state, launch and activation, quitting, and the
// handling of errors that nothing else caught. The only place that wires the platform to the UI.
class App : public QObject
{
    Q_OBJECT

public:
    // Built once, in this order, before the first App: session id, logger, culture, main view model,
    // version.
    [[nodiscard]] static QString SessionId();
    [[nodiscard]] static const QLocale &Culture();
    // The session's models, for the whole process.
    [[nodiscard]] static Model::AppModel *Model();
    // Its live games, settings page values and signed-in account.
    [[nodiscard]] static Model::GameModel *Games();
    [[nodiscard]] static Model::AppSettingsModel *AppSettings();
    [[nodiscard]] static Model::AccountModel *Account();
    [[nodiscard]] static ViewModels::MainViewModel *ViewModel();
    // "Major.Minor.Build.Revision".
    [[nodiscard]] static QString AppVersion();

    // Error reports from the configuration, the unhandled-error hooks, full-screen launch.
    explicit App(Platform::AppConfiguration configuration, QObject *parent = nullptr);
    ~App() override;

    // The engine the main window runs on; the board windows the management pages open use it too.
    void AttachEngine(QQmlEngine *engine);

    void OnLaunched();
    void OnActivated();

    // The application is quitting: where a suspension flushed, this does. Blocks at most ~2 s
    // for error reports and 15 s for the log's events (the search server's last batch among them).
    // Runs once; later calls do nothing.
    void OnQuitting();

    // The main window is to close: the client ends with it (see EndClient), after the question
    // of the management page's back button while a game that is not complete is managed; when
    // the operator stays, nothing changes. True when the window may close now.
    bool OnMainWindowClosing();
    // Ends the client: the board windows close, the managed game's polls and clock and the chat
    // stop, the suspension path runs, the main window closes and the application loop ends.
    void EndClient();

    // An error that reached the top: reported, logged Fatal, shown with the session id; the
    // application goes on. A null error reports the message alone.
    static void OnUnhandled(const std::exception *error, const QString &message, const QString &sender = {},
                            const QString &stackTrace = {}, const QString &callSite = {});
    // The root frame could not build a page.
    static void OnNavigationFailed(const QString &fullPageTypeName);

    [[nodiscard]] Helpers::NavigationFrame *RootFrame() const { return m_rootFrame.data(); }

    // The user's preferred languages for the first choice of the interface language.
    static void SetUserLanguagesProvider(std::function<QStringList()> provider);
    // The languages the texts exist in.
    [[nodiscard]] static QStringList ApplicationLanguages();
    // The first user language cut to two letters when the texts exist in it, else "en".
    [[nodiscard]] static QString ChooseLanguage(const QStringList &userLanguages);

    // Called by OnLaunchedOrActivated to show the window (the process entry attaches one).
    static void SetActivateWindow(std::function<void()> activate);

private:
    void OnLaunchedOrActivated();
    QCoro::Task<> ConfirmClose();

    Platform::AppConfiguration m_configuration;
    QPointer<Helpers::NavigationFrame> m_rootFrame;
    bool m_closeAsked = false;
    bool m_ending = false;
    bool m_quitDone = false;
};

} // namespace Kelvane::Client
