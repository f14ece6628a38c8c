/*
 * Drives the client's start-up and the view models around it without a GUI, and reads the results
 * back through static services. A test puts a fresh settings file and replacement hooks in place,
 * builds an App, calls OnLaunched and then inspects the root frame, the dialog queue, the settings
 * and the session log. These services are shared by the whole process, so the tests close their
 * dialogs and take back hooks and frames at their end. Other tests call App or MainViewModel
 * directly, with no launch before.
 */
#include "SessionLog.h"

#include "client/resources/Error.h"
#include "client/resources/StringService.h"
#include "client/composition/App.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationFrame.h"
#include "client/services/NavigationService.h"
#include "client/viewmodels/AuthViewModel.h"
#include "client/viewmodels/MainViewModel.h"
#include "client/commands/ICommand.h"
#include "client/helpers/UI.h"
#include "client/model/AccountModel.h"
#include "platform/LocalSettingsStore.h"
#include "platform/PackageVersion.h"
#include "platform/ScopedLocalSettingsFile.h"
#include "platform/window/ApplicationView.h"
#include "utils/logging/LogHelper.h"
#include "utils/logging/errorreporting/ErrorReporter.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using Kelvane::Client::App;
using Kelvane::Client::Helpers::DialogRequest;
using Kelvane::Client::Helpers::DialogService;
using Kelvane::Client::Helpers::NavigationService;
using Kelvane::Client::ViewModels::MainViewModel;
using Kelvane::Platform::LocalSettingsStore;
using Kelvane::Platform::Window::ApplicationView;
using Kelvane::Utils::Logging::LogHelper;

namespace {

// Callers take a count before the action and compare the difference, because entries from earlier
// tests may already be in the log.
int CountInAppLog(const QString &needle)
{
    return CountInSessionLog(needle.toUtf8());
}

// Leaves the shared dialog service empty for the next test. Current() is asked again on each pass,
// so a queued dialog that moves up after a close is closed as well, and the loop ends only when
// nothing is shown.
void CloseDialogs()
{
    while (DialogService::Instance()->Current())
        DialogService::Instance()->Current()->Close(DialogRequest::Result::None);
    // The awaiting functions resume from the event loop.
    QTest::qWait(1);
    // A null receiver means all objects: whatever was handed to deleteLater() while the dialogs
    // resumed is destroyed now and not during a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, in one process, so static
// state set by one test is seen by the next. A slot ending in _data supplies the rows for the slot
// of the same name.
class LaunchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void launchPath()
    {
        // Declared before the App, so it is destroyed after it and the App works on this file for
        // its whole life.
        Kelvane::Platform::ScopedLocalSettingsFile settings;
        // The client has no German texts, so this choice must end in the fallback "en" checked
        // below.
        App::SetUserLanguagesProvider([] { return QStringList{QStringLiteral("de-DE")}; });
        int activations = 0;
        App::SetActivateWindow([&activations] { ++activations; });
        // No device id is stored yet, which proves that the one read after the launch was made by
        // the launch.
        QVERIFY(LocalSettingsStore::Current().Read(QStringLiteral("USR_HW_GUID")).isNull());
        // These two values lie under the lower-case keys; the launch has to carry them over to
        // ACCOUNT_LOGIN and ACCOUNT_REMEMBER_AUTH.
        LocalSettingsStore::Current().Write(QStringLiteral("usr_login"), QStringLiteral("operator7"));
        LocalSettingsStore::Current().Write(QStringLiteral("usr_remember_auth"), true);

        const QString launched = QStringLiteral("\"type\":\"app_launched\"");
        const int before = CountInAppLog(launched);
        App app{Kelvane::Platform::AppConfiguration()};
        app.OnLaunched();

        auto *frame = NavigationService::RootFrame();
        QVERIFY(frame);
        QCOMPARE(frame->CurrentPage(), NavigationService::AuthView);
        QCOMPARE(activations, 1);
        QCOMPARE(Kelvane::Client::Services::StringService::LanguageCode(), QStringLiteral("en"));
        const QString deviceId = LocalSettingsStore::Current().Read(QStringLiteral("USR_HW_GUID")).toString();
        // The id is kept in lower case and without braces, in groups of 8-4-4-4-12 hex digits.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                    .match(deviceId)
                    .hasMatch());
        QCOMPARE(ApplicationView::GetForCurrentView()->Title(),
                 QStringLiteral("Kelvane v") + Kelvane::Platform::PackageVersion::Text());
        // Three dots mean a version of four parts, in the form 1.4.12.0.
        QCOMPARE(App::AppVersion().count(QLatin1Char('.')), 3);
        // The login may arrive after OnLaunched has returned, so this check polls while events
        // run. The flag below is read once, so it has to be there by the time the login is.
        QTRY_COMPARE(LocalSettingsStore::Current().Read(QStringLiteral("ACCOUNT_LOGIN")).toString(),
                     QStringLiteral("operator7"));
        QCOMPARE(LocalSettingsStore::Current().Read(QStringLiteral("ACCOUNT_REMEMBER_AUTH")), QVariant(true));

        // The log variables and the error reporter's tags must carry the same session and device
        // ids, otherwise a report could not be matched with its log.
        QCOMPARE(LogHelper::Variable(QStringLiteral("session_id")), App::SessionId());
        QCOMPARE(LogHelper::Variable(QStringLiteral("app_ver")), App::AppVersion());
        QCOMPARE(LogHelper::Variable(QStringLiteral("app_type")), QStringLiteral("1"));
        QCOMPARE(LogHelper::Variable(QStringLiteral("device_id")), deviceId);
        QVERIFY(!LogHelper::Variable(QStringLiteral("os_ver")).isEmpty());
        const auto tags = Kelvane::Utils::Logging::ErrorReporting::ErrorReporter::Instance().CurrentScope().Tags();
        QCOMPARE(tags.value(QStringLiteral("session.id")), App::SessionId());
        QCOMPARE(tags.value(QStringLiteral("device.id")), deviceId);
        QCOMPARE(CountInAppLog(launched), before + 1);

        // A later activation: no second frame, no new page, the same device id; logged again.
        LocalSettingsStore::Current().Write(Kelvane::Client::Services::StringService::LANGUAGE_OVERRIDE_KEY,
                                            QStringLiteral("ru"));
        // Attached after the launch, so the first navigation to the sign-in page is not counted
        // and zero means that the activation navigated nowhere.
        QSignalSpy navigated(frame, &Kelvane::Client::Helpers::NavigationFrame::navigated);
        app.OnActivated();
        QCOMPARE(NavigationService::RootFrame(), frame);
        QCOMPARE(navigated.count(), 0);
        QCOMPARE(activations, 2);
        QCOMPARE(LocalSettingsStore::Current().Read(QStringLiteral("USR_HW_GUID")).toString(), deviceId);
        QCOMPARE(CountInAppLog(launched), before + 2);
        LogHelper::Shutdown();
        // The hook refers to the local counter, so it is taken back before the counter goes out of
        // scope.
        App::SetActivateWindow({});
        App::SetUserLanguagesProvider({});
    }

    // A service address the client refuses: the sign-in's error dialog says why it was refused, and
    // the app log says it too, from the launch on.
    void refusedServiceAddressIsSaidAsIs_data()
    {
        QTest::addColumn<QString>("address");
        // The full text is expected, since the same words are searched for in both the dialog and
        // the log.
        QTest::addColumn<QString>("reason");
        QTest::newRow("plain http to another machine")
            << "http://example.com/" << "Service.Url (KELVANE_SERVICE_URL) must use https (plain http is accepted only for this machine)";
        QTest::newRow("no http(s) address") << "ftp://example.com/" << "Service.Url (KELVANE_SERVICE_URL) is not an absolute http(s) address";
        QTest::newRow("not set") << "" << "Service.Url (KELVANE_SERVICE_URL) is not set";
    }

    // Follows one refused address from the configuration through launch and sign-in. The reason
    // must reach the operator inside the sign-in error and be logged once in all, however often
    // the app is activated.
    void refusedServiceAddressIsSaidAsIs()
    {
        QFETCH(QString, address);
        QFETCH(QString, reason);
        Kelvane::Platform::ScopedLocalSettingsFile settings;
        Kelvane::Client::Services::StringService::SetLanguageCode(QStringLiteral("en"));
        App::SetActivateWindow([] {});
        QProcessEnvironment environment;
        // The process environment object starts empty and the config path names a file that this
        // test does not create, so the address under test is not mixed with settings of the
        // machine.
        environment.insert(QStringLiteral("KELVANE_CONFIG"), settings.FilePath() + QStringLiteral(".none.ini"));
        environment.insert(QStringLiteral("KELVANE_SERVICE_URL"), address);
        const int logged = CountInAppLog(reason);
        {
            // The inner scope destroys the view model and then the App before the dialogs are
            // closed and the log is shut down.
            App app{Kelvane::Platform::AppConfiguration::Load(environment)};
            app.OnLaunched();
            Kelvane::Client::ViewModels::AuthViewModel signIn(App::Account());
            signIn.setLogin(QStringLiteral("demo"));
            signIn.setPass(QStringLiteral("demo"));
            signIn.LoginCommand()->Execute({});
            // The command may finish after Execute has returned, so the dialog is waited for.
            QTRY_VERIFY(DialogService::Instance()->Current());
            QCOMPARE(DialogService::Instance()->Current()->Content(),
                     Kelvane::Client::Helpers::UI::Format(Kelvane::Client::Resources::Error::AuthFailed(), reason));
            // Counted after both the launch and the failed sign-in: from 0 the count must be 1, so
            // the sign-in shows the reason without logging it again.
            QCOMPARE(CountInAppLog(reason), logged + 1);
            // A second activation does not say it again.
            app.OnActivated();
            QCOMPARE(CountInAppLog(reason), logged + 1);
        }
        CloseDialogs();
        LogHelper::Shutdown();
        App::SetActivateWindow({});
    }

    void firstLanguage_data()
    {
        QTest::addColumn<QStringList>("user");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("russian first") << QStringList{"ru-RU", "en-US"} << "ru";
        QTest::newRow("english") << QStringList{"en-GB"} << "en";
        // A code without a region is accepted, and case does not matter.
        QTest::newRow("upper case") << QStringList{"RU"} << "ru";
        // Only the first language counts: Russian in second place is not picked, and the result is
        // the fallback "en".
        QTest::newRow("no texts in german") << QStringList{"de-DE", "ru-RU"} << "en";
        QTest::newRow("none") << QStringList{} << "en";
    }

    void firstLanguage()
    {
        QFETCH(QStringList, user);
        QFETCH(QString, chosen);
        QCOMPARE(App::ChooseLanguage(user), chosen);
    }

    // A language that is already set wins over the user's list. The list alone would give "ru", as
    // in the rows above, so "en" after the launch shows that the launch did not choose again.
    void storedLanguageStays()
    {
        Kelvane::Platform::ScopedLocalSettingsFile settings;
        Kelvane::Client::Services::StringService::SetLanguageCode(QStringLiteral("en"));
        App::SetUserLanguagesProvider([] { return QStringList{QStringLiteral("ru-RU")}; });
        App::SetActivateWindow([] {});
        {
            App app{Kelvane::Platform::AppConfiguration()};
            app.OnLaunched();
        }
        QCOMPARE(Kelvane::Client::Services::StringService::LanguageCode(), QStringLiteral("en"));
        LogHelper::Shutdown();
        App::SetActivateWindow({});
        App::SetUserLanguagesProvider({});
    }

    void operatorMark_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("result");
        // The id is wrapped in qint64 because the type of a streamed value must match the type of
        // its column.
        QTest::newRow("first user") << "Kelvane v1.4.12.0" << qint64(17) << "Kelvane v1.4.12.0 [Operator: 17]";
        QTest::newRow("another user") << "Kelvane v1.4.12.0 [Operator: 17]" << qint64(5)
                                      << "Kelvane v1.4.12.0 [Operator: 5]";
        // An existing mark is found regardless of case and of extra blanks, and is replaced by one
        // in the standard form.
        QTest::newRow("odd case and blanks") << "Kelvane v2.0.5.0 [operator:  17]" << qint64(9)
                                             << "Kelvane v2.0.5.0 [Operator: 9]";
        // The blank before the bracket belongs to the mark, so an empty title gives a result that
        // starts with a blank.
        QTest::newRow("empty title") << "" << qint64(3) << " [Operator: 3]";
    }

    void operatorMark()
    {
        QFETCH(QString, title);
        QFETCH(qint64, id);
        QFETCH(QString, result);
        QCOMPARE(MainViewModel::WithOperatorMark(title, id), result);
    }

    // Repeated user data replaces the mark and does not append another. A refused token and a
    // logout both leave the last operator's mark in the title.
    void userDataMarkTheTitleOnce()
    {
        auto *view = ApplicationView::GetForCurrentView();
        view->SetTitle(QStringLiteral("Kelvane v1.0.0.0"));
        MainViewModel model;
        model.Account_UserUpdated(17, QStringLiteral("demo"));
        model.Account_UserUpdated(17, QStringLiteral("demo"));
        QCOMPARE(view->Title(), QStringLiteral("Kelvane v1.0.0.0 [Operator: 17]"));
        model.Model_Unauthorized();
        model.Account_LoggedOut();
        QCOMPARE(view->Title(), QStringLiteral("Kelvane v1.0.0.0 [Operator: 17]"));
        CloseDialogs();
    }

    // Page history shows what each event does. The games list alone has depth 0, the first refusal
    // makes it 1, the second adds nothing, and the logout always opens a new sign-in entry, giving
    // 2.
    void refusedTokenShowsSignInThenOneDialog()
    {
        Kelvane::Platform::ScopedLocalSettingsFile settings;
        Kelvane::Client::Helpers::NavigationFrame frame;
        NavigationService::SetRootFrame(&frame);
        NavigationService::GoGamesListPage();
        MainViewModel model;

        model.Model_Unauthorized();
        QCOMPARE(frame.CurrentPage(), NavigationService::AuthView);
        QVERIFY(DialogService::Instance()->Current());
        QCOMPARE(DialogService::Instance()->Current()->Content(), Kelvane::Client::Resources::Error::Unauthorized());

        // A poll that was under way is refused too: the sign-in page is already there.
        model.Model_Unauthorized();
        QCOMPARE(frame.BackStackDepth(), 1);
        // The dialog on show is not part of this count, so 0 means that the second refusal queued
        // no further one.
        QCOMPARE(DialogService::Instance()->QueuedCount(), 0);
        CloseDialogs();

        model.Account_LoggedOut();
        QCOMPARE(frame.BackStackDepth(), 2);
        QVERIFY(!DialogService::Instance()->Current());
        // The frame is a local object, so the service must let go of it before the function ends.
        NavigationService::SetRootFrame(nullptr);
    }

    void unhandledErrorShowsTheSessionId()
    {
        // The two errors differ in message, and the second has no exception object, yet both lead
        // to the same dialog text.
        const std::runtime_error error("boom");
        App::OnUnhandled(&error, QStringLiteral("boom"));
        App::OnUnhandled(nullptr, QStringLiteral("second"));
        auto *current = DialogService::Instance()->Current();
        QVERIFY(current);
        QVERIFY(current->Content().contains(App::SessionId()));
        // The same text is not stacked twice: the operator sees one dialog with the session id.
        QCOMPARE(DialogService::Instance()->QueuedCount(), 0);
        CloseDialogs();
    }
};

QTEST_GUILESS_MAIN(LaunchTest)
#include "tst_launch.moc"
