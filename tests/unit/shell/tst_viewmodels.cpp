#include "api/http/APIHttpClient.h"
#include "api/http/client/SoccerClient.h"
#include "client/model/AccountModel.h"
#include "client/model/GameModel.h"
#include "client/model/data/Game.h"
#include "client/resources/App.h"
#include "client/resources/Error.h"
#include "client/resources/PopupDialog.h"
#include "client/resources/StringService.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationFrame.h"
#include "client/services/NavigationService.h"
#include "client/services/NotificationService.h"
#include "client/settings/Account.h"
#include "client/model/AppSettingsModel.h"
#include "client/settings/Debug.h"
#include "client/settings/Games.h"
#include "client/viewmodels/AppSettingsViewModel.h"
#include "client/viewmodels/AuthViewModel.h"
#include "client/viewmodels/live/AvailableGamesViewModel.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"
#include "platform/LocalSettingsStore.h"
#include "platform/MemoryCredentialVault.h"
#include "platform/ScopedLocalSettingsFile.h"
#include "utils/logging/LaunchLoggingSettings.h"
#include "utils/logging/LogHelper.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Kelvane::Client;
using Helpers::DialogRequest;
using Helpers::DialogService;
using Helpers::NavigationFrame;
using Helpers::NavigationService;
using Kelvane::Platform::LocalSettingsStore;
using ViewModels::AuthViewModel;
using ViewModels::Live::AvailableGamesViewModel;

namespace {

// Current() is read again on each pass because closing one dialog can bring up the next queued
// one.
void CloseDialogs()
{
    // No event loop runs inside this loop, so it ends only because Close() takes effect on
    // Current() at once.
    while (DialogService::Instance()->Current())
        DialogService::Instance()->Current()->Close(DialogRequest::Result::None);
    // Lets code that was waiting for a dialog's result run now, and not in the middle of the
    // caller's next check.
    QTest::qWait(1);
}

// Blocks on the asynchronous vault read by running a nested event loop. A write may still be under
// way after a sign-in, so callers that expect a change poll this through a QTRY macro.
QString StoredPassword()
{
    return QCoro::waitFor(Settings::Account::Password());
}

// Keeps the ids in the order of the rows, unsorted, so that callers can check the order as well as
// the content.
QList<int> RowIds(const AvailableGamesViewModel &model)
{
    QList<int> ids;
    for (const auto &row : model.Games()->Items())
        ids << row.Game->ID();
    return ids;
}

} // namespace

class ViewModelsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Kelvane::Platform::ScopedLocalSettingsFile> m_settings;
    // Handed to CredentialVault as a bare pointer, so it has to stay alive until cleanupTestCase()
    // takes it out again.
    Kelvane::Platform::MemoryCredentialVault m_vault;
    // Created on the test's own thread and used from there directly, so faults and the journal
    // need no queued calls. A test has to let the event loop run for requests to be answered.
    std::unique_ptr<Standin::StandinServer> m_server;
    // NavigationService gets only a bare pointer to it; cleanup() withdraws that pointer before
    // the frame is destroyed.
    std::unique_ptr<NavigationFrame> m_frame;

    // Takes the soccer game over as the demo operator, beside the games model.
    static bool TakeOverSoccer(int id)
    {
        // Goes straight to the HTTP client, so a GameModel learns of the takeover only from its
        // next load.
        const auto answer = QCoro::waitFor(Kelvane::Api::Http::Client::SoccerClient::Instance()->Manage(id));
        // An answer can be absent, which counts as failure, and the status is compared without
        // regard to case.
        return answer && answer->Status.toUpper() == QStringLiteral("OK");
    }

    // For tests that need a session but not the form. A failed QVERIFY in here leaves only this
    // helper: the test is marked as failed, but the caller's next line still runs.
    void SignInDirectly(Model::AccountModel &account)
    {
        // The spy has to exist before Login() is called, or an early signal would be missed.
        QSignalSpy in(&account, &Model::AccountModel::LoggedIn);
        account.Login(QStringLiteral("demo"), QStringLiteral("demo"));
        QVERIFY(in.wait(5000));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Installed before init() first runs, because init() already clears the account through
        // the current vault.
        Kelvane::Platform::CredentialVault::SetCurrent(&m_vault);
        Services::StringService::SetLanguageCode(QStringLiteral("en"));
        m_server = std::make_unique<Standin::StandinServer>(Standin::SeedLoader::builtIn());
        // The server has to be started before the next line, which needs the address it listens
        // on.
        QVERIFY(m_server->start() != 0);
        Kelvane::Api::Http::APIHttpClient::SetServiceUrl(m_server->baseUrl());
    }

    void init()
    {
        // The settings file comes first, so that the clearing below and all later writes land in
        // it.
        m_settings = std::make_unique<Kelvane::Platform::ScopedLocalSettingsFile>();
        // The vault outlives each test, so a password remembered by an earlier one would otherwise
        // fill the next form.
        QCoro::waitFor(Settings::Account::Clear());
        m_frame = std::make_unique<NavigationFrame>();
        NavigationService::SetRootFrame(m_frame.get());
        // Leaves the frame on the sign-in page with an empty back stack, the starting point that
        // later checks of CurrentPage() and BackStackDepth() rely on.
        NavigationService::GoAuthPage(true);
        // Undoes what an earlier test did on the server, such as taking a game over.
        m_server->resetToSeed();
    }

    // Runs after a failed test too. The order matters: dialogs are closed while the frame still
    // exists, and the service lets go of the frame before it is destroyed.
    void cleanup()
    {
        CloseDialogs();
        NavigationService::SetRootFrame(nullptr);
        m_frame.reset();
        m_settings.reset();
    }

    void cleanupTestCase() { Kelvane::Platform::CredentialVault::SetCurrent(nullptr); }

    void emptyFieldSendsNothing_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::newRow("no login") << QString() << QStringLiteral("demo");
        QTest::newRow("no password") << QStringLiteral("demo") << QString();
        QTest::newRow("neither") << QString() << QString();
    }

    void emptyFieldSendsNothing()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        Model::AccountModel account;
        AuthViewModel model(&account);
        QSignalSpy failed(&account, &Model::AccountModel::AuthorizationFailed);
        // The journal may already hold entries, so the test compares sizes and does not expect
        // zero.
        const auto before = m_server->journal().size();
        model.setLogin(login);
        model.setPass(password);
        model.setIsRemember(true);
        model.LoginCommand()->Execute({});
        // Checked with no wait in between: the command has to refuse empty fields before it
        // returns.
        QCOMPARE(model.ErrorText(), Resources::Error::SomeFieldsEmpty());
        // Gives a request sent by mistake the time to reach the journal; without the wait the
        // comparison below would pass too early to prove anything.
        QTest::qWait(20);
        QCOMPARE(m_server->journal().size(), before);
        QVERIFY(failed.isEmpty());
        QVERIFY(!LocalSettingsStore::Current().Contains(Settings::Account::LOGIN_KEY)); // nothing remembered either
    }

    void rememberOnFillsTheNextForm()
    {
        // Declared outside the inner block because the first and the second form share this
        // account model.
        Model::AccountModel account;
        {
            // This form is gone once the block ends, so any saving still under way has to finish
            // without it.
            AuthViewModel model(&account);
            model.setLogin(QStringLiteral("demo"));
            model.setPass(QStringLiteral("demo"));
            model.setIsRemember(true);
            model.LoginCommand()->Execute({});
            QVERIFY(model.ErrorText().isEmpty());
            QTRY_COMPARE(m_frame->CurrentPage(), NavigationService::AvailableGamesView);
        }
        QTRY_COMPARE(StoredPassword(), QStringLiteral("demo"));
        // The password belongs in the vault and must not appear in the plain settings file as
        // well.
        QVERIFY(!LocalSettingsStore::Current().Contains(Settings::Account::PASSWORD_KEY));
        AuthViewModel next(&account);
        QCOMPARE(next.Login(), QStringLiteral("demo"));
        QVERIFY(next.IsRemember());
        // The login and the tick are there as soon as the form is built, while the password comes
        // later from the asynchronous vault, hence the wait here only.
        QTRY_COMPARE(next.Pass(), QStringLiteral("demo"));
    }

    void rememberOffForgetsEverything()
    {
        auto &store = LocalSettingsStore::Current();
        // Old and current entries are planted first, so that their absence at the end shows they
        // were removed and not merely never written.
        store.Write(Settings::Account::LOGIN_KEY_OLD, QStringLiteral("old"));
        store.Write(Settings::Account::REMEMBER_AUTH_KEY_OLD, true);
        Settings::Account::SetLogin(QStringLiteral("someone"));
        Settings::Account::SetRememberAuth(true);
        QVERIFY(QCoro::waitFor(Settings::Account::SetPassword(QStringLiteral("secret"))).IsOk());

        Model::AccountModel account;
        AuthViewModel model(&account);
        model.setLogin(QStringLiteral("demo"));
        model.setPass(QStringLiteral("demo"));
        model.setIsRemember(false);
        model.LoginCommand()->Execute({});
        QTRY_COMPARE(m_frame->CurrentPage(), NavigationService::AvailableGamesView);
        // The page can change before the vault entry is gone, so the removal is awaited
        // separately.
        QTRY_VERIFY(StoredPassword().isEmpty());
        for (const QString &key : {Settings::Account::LOGIN_KEY, Settings::Account::LOGIN_KEY_OLD,
                                   Settings::Account::PASSWORD_KEY, Settings::Account::PASSWORD_KEY_OLD,
                                   Settings::Account::REMEMBER_AUTH_KEY, Settings::Account::REMEMBER_AUTH_KEY_OLD})
            QVERIFY2(!store.Contains(key), qPrintable(key));
    }

    // "Remember me" with a vault that will not keep the password: the sign-in goes on, the login
    // and the tick are kept, one warning with the vault's reason (never the password) goes to the
    // log, and the operator is told once, in the interface's language, to type it next time.
    void rememberThatTheVaultRefusesIsTold_data()
    {
        QTest::addColumn<bool>("storeThere");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("language");
        QTest::newRow("keyring without a default collection")
            << true << QStringLiteral("No such object path '/org/freedesktop/secrets/aliases/default'") << QStringLiteral("en");
        QTest::newRow("no secret service") << false << QStringLiteral("No secret store is available") << QStringLiteral("en");
        QTest::newRow("keyring without a default collection, Russian")
            << true << QStringLiteral("No such object path '/org/freedesktop/secrets/aliases/default'") << QStringLiteral("ru");
    }

    void rememberThatTheVaultRefusesIsTold()
    {
        QFETCH(bool, storeThere);
        QFETCH(QString, reason);
        QFETCH(QString, language);
        using Kelvane::Utils::Logging::LogHelper;
        QTemporaryDir logs;
        Kelvane::Utils::Logging::LaunchLoggingSettings logging;
        logging.LocalFolder = logs.path();
        QVERIFY(LogHelper::TryConfigureAtLaunch(logging));
        QStringList notices;
        // The sender captures the local list by reference, so it has to be taken out again before
        // this function ends. Calling done(true) reports each notice as delivered.
        Helpers::NotificationService::SetDesktopSender(
            [&notices](const QString &title, const QString &details, int, Helpers::NotificationService::Done done) {
                notices << title + QLatin1Char('|') + details;
                done(true);
            });
        // There are two kinds of refusal: a store that is present but fails the write with the
        // row's reason, and no store at all. In the second case the reason is not passed in, so
        // the vault has to supply that text itself.
        if (storeThere)
            m_vault.SetWriteRefusal(Kelvane::Platform::VaultResult::Failure(Kelvane::Platform::VaultStatus::Failed, reason));
        else
            m_vault.SetAvailable(false);
        Services::StringService::SetLanguageCode(language);
        // Built after the language is set, so that the expected text is in the language the
        // operator should see.
        const QString told = Resources::App::AuthForm_PasswordNotKept_Title() + QLatin1Char('|')
                             + Resources::App::AuthForm_PasswordNotKept_Details();
        {
            Model::AccountModel account;
            AuthViewModel model(&account);
            model.setLogin(QStringLiteral("demo"));
            model.setPass(QStringLiteral("demo"));
            model.setIsRemember(true);
            model.LoginCommand()->Execute({});
            QTRY_COMPARE(m_frame->CurrentPage(), NavigationService::AvailableGamesView);
        }
        QTRY_COMPARE(notices.size(), 1);
        QCOMPARE(notices.front(), told);
        // One more turn of the event loop gives a repeated notice the chance to show up before the
        // count is checked again.
        QCoreApplication::processEvents();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(Settings::Account::Login(), QStringLiteral("demo"));
        QVERIFY(Settings::Account::RememberAuth());
        // The vault is made to work again for the later tests, and also so that the read below
        // shows that nothing was stored, not that the store is away.
        m_vault.SetWriteRefusal(std::nullopt);
        m_vault.SetAvailable(true);
        QCOMPARE(StoredPassword(), QStringLiteral(""));
        Services::StringService::SetLanguageCode(QStringLiteral("en"));
        Helpers::NotificationService::SetDesktopSender({});

        // The log is shut down before its file is read, so that the lines written so far are in
        // it.
        LogHelper::Shutdown();
        QFile file(logs.filePath(QStringLiteral("logs/app/app.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> warnings;
        // Each log entry is one line of JSON. The level is picked out by plain text, and only the
        // matching line is parsed.
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.contains(R"("level":"WARN")"))
                warnings << line;
        }
        QCOMPARE(warnings.size(), 1);
        const QString message = QJsonDocument::fromJson(warnings.front()).object().value(QLatin1String("message")).toString();
        QVERIFY2(message.startsWith(QLatin1String("The password was not remembered")), warnings.front().constData());
        QVERIFY2(message.endsWith(reason), warnings.front().constData());
        // The password (which is also the login here) is not in it.
        QVERIFY2(!message.contains(QLatin1String("demo")), warnings.front().constData());
    }

    void wrongPasswordShowsOneDialogAndStays()
    {
        Model::AccountModel account;
        AuthViewModel model(&account);
        model.setLogin(QStringLiteral("demo"));
        model.setPass(QStringLiteral("wrong"));
        model.LoginCommand()->Execute({});
        QTRY_VERIFY(DialogService::Instance()->Current());
        // The message ends in details that vary, so only the part before the placeholder is
        // compared. For a text like "Failed: {0}", section() would give "Failed: ".
        QVERIFY(DialogService::Instance()->Current()->Content().startsWith(
            Resources::Error::AuthFailed().section(QStringLiteral("{0}"), 0, 0)));
        // Current() shows one dialog only; a second one for the same failure would be waiting in
        // the queue.
        QCOMPARE(DialogService::Instance()->QueuedCount(), 0);
        QVERIFY(model.ErrorText().isEmpty());
        QCOMPARE(m_frame->CurrentPage(), NavigationService::AuthView);
        QCOMPARE(m_frame->BackStackDepth(), 0);
    }

    void destroyedFormNoLongerReacts()
    {
        Model::AccountModel account;
        AuthViewModel model(&account);
        // The form object still exists here, so the test shows that Destroy() itself cuts the
        // connections, not the destructor. The signals are emitted by hand to stand for answers
        // that come late.
        model.Destroy();
        Q_EMIT account.AuthorizationFailed(QStringLiteral("late"));
        Q_EMIT account.LoggedIn();
        QVERIFY(!DialogService::Instance()->Current());
        QCOMPARE(m_frame->CurrentPage(), NavigationService::AuthView);
    }

    void languageSwitchReloadsOnce()
    {
        Services::StringService::SetLanguageCode(QStringLiteral("ru"));
        Model::AccountModel account;
        AuthViewModel model(&account);
        QCOMPARE(model.Language(), model.AvailableLanguages().at(0));
        QSignalSpy navigated(m_frame.get(), &NavigationFrame::navigated);
        // Choosing the language already in use must not reload the page; only the real change to
        // the second entry may navigate, and only once.
        model.setLanguage(model.AvailableLanguages().at(0));
        QCOMPARE(navigated.count(), 0);
        model.setLanguage(model.AvailableLanguages().at(1));
        QCOMPARE(Services::StringService::LanguageCode(), QStringLiteral("en"));
        QCOMPARE(navigated.count(), 1);
        QCOMPARE(navigated.at(0).at(0).toString(), NavigationService::AuthView);
        QCOMPARE(navigated.at(0).at(2).toBool(), false);
    }

    void liveGamesOrderedById()
    {
        Model::AccountModel account;
        SignInDirectly(account);
        Model::GameModel games;
        AvailableGamesViewModel model(&games);
        QTRY_VERIFY(model.HasGames());
        const QList<int> ids = RowIds(model);
        QList<int> sorted = ids;
        // A sorted copy is compared with the rows as shown. The size check after it catches rows
        // that were left out, which the order alone would not reveal.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(ids, sorted);
        QCOMPARE(ids.size(), games.Games().size());
        QVERIFY(ids.contains(101));
    }

    void takeOverOutcomes()
    {
        Model::AccountModel account;
        SignInDirectly(account);
        // A live game of a sport without a page in this program: (game, sport) of the seed.
        int unbuilt = 0;
        // Takes the first pair whose sport has no page. If sport 4 had one and sport 9 had none,
        // the loop would pass 104 and stop at 111. As pages are added the choice moves on by
        // itself, until none is left and the test is skipped.
        for (const auto &[id, sport] : {std::pair{104, 4}, std::pair{111, 9}, std::pair{114, 12}, std::pair{116, 16},
                                        std::pair{117, 21}, std::pair{118, 66}, std::pair{123, 609}, std::pair{103, 3}}) {
            if (NavigationService::PageForSport(sport).isEmpty()) {
                unbuilt = id;
                break;
            }
        }
        if (unbuilt == 0)
            QSKIP("Every sport of the seed has its page");
        // Done before the games model exists, so that its first load already shows the game as
        // active.
        QVERIFY(TakeOverSoccer(unbuilt));
        Model::GameModel games;
        AvailableGamesViewModel model(&games);
        QTRY_VERIFY(model.HasGames());
        // Returns a bare pointer to a game held by the row, or null if the id is not listed. The
        // cast gives both return statements the same type, which the lambda needs to deduce its
        // result.
        const auto row = [&model](int id) {
            for (const auto &item : model.Games()->Items())
                if (item.Game->ID() == id)
                    return item.Game.get();
            return static_cast<Model::Data::Game *>(nullptr);
        };
        QVERIFY(row(unbuilt) && row(unbuilt)->IsActive());

        // Another game while that one is active: the warning, and the list stays.
        model.ManageGameCommand()->Execute(QVariant::fromValue(row(102)));
        QVERIFY(DialogService::Instance()->Current());
        QCOMPARE(DialogService::Instance()->Current()->Title(), Resources::PopupDialog::NonActiveGameSelected_Title());
        // This dialog has to go first, or Current() would still show it when the next outcome is
        // checked.
        CloseDialogs();
        QCOMPARE(m_frame->CurrentPage(), NavigationService::AuthView);

        // The active game itself: its sport has no page in this program yet, which the operator is told.
        model.ManageGameCommand()->Execute(QVariant::fromValue(row(unbuilt)));
        QVERIFY(DialogService::Instance()->Current());
        QCOMPARE(DialogService::Instance()->Current()->Content(), Resources::Error::GameUnavailable());
        QCOMPARE(m_frame->CurrentPage(), NavigationService::AuthView);
        CloseDialogs();

        // A null game does nothing.
        model.ManageGameCommand()->Execute(QVariant::fromValue(static_cast<Model::Data::Game *>(nullptr)));
        QVERIFY(!DialogService::Instance()->Current());
    }

    void failedLoadKeepsTheRowsAndSaysSo()
    {
        Model::AccountModel account;
        SignInDirectly(account);
        Model::GameModel games;
        AvailableGamesViewModel model(&games);
        QTRY_VERIFY(model.HasGames());
        const QList<int> before = RowIds(model);

        // The list has already loaded, so the fault hits the refresh below and there are rows that
        // could be lost.
        Standin::FaultInjector::Fault fault;
        fault.route = QStringLiteral("games/games");
        fault.httpStatus = 500;
        m_server->faults().add(fault);
        model.RefreshGamesListCommand()->Execute({});
        QTRY_VERIFY(DialogService::Instance()->Current());
        QVERIFY(DialogService::Instance()->Current()->Content().startsWith(
            Resources::Error::FetchGamesListFailed().section(QStringLiteral("{0}"), 0, 0)));
        QCOMPARE(RowIds(model), before);
        QVERIFY(model.HasGames());
    }

    void settingsStoredOnlyWhenThePageIsLeft()
    {
        // A stored value that differs from the one set below, so that an early write would be
        // noticed.
        Settings::Games::SetTeamNameDisplayMode(1);
        Model::AppSettingsModel settings;
        ViewModels::AppSettingsViewModel model(&settings);
        QSignalSpy changed(&model, &Model::BaseDataModel::PropertyChanged);
        model.setTeamNameDisplayMode(2);
        model.setTeamNameDisplayMode(2);
        model.setIsMultiActiveGame(true);
        QCOMPARE(settings.TeamNameDisplayMode, 2);
        // Three calls but two signals: 1 to 2 is a change, 2 to 2 is not, and turning on the
        // multi-game switch is the second.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(Settings::Games::TeamNameDisplayMode(), 1);
        QVERIFY(!model.IsDebugSectionAvailable());

        // Leaving the page is what writes the values; until then they live only in the settings
        // model.
        model.OnNavigatedFrom();
        QCOMPARE(Settings::Games::TeamNameDisplayMode(), 2);
        QVERIFY(Settings::Debug::IsMultiActiveGame());

        model.SetLanguageCommand()->Execute(QVariant::fromValue(Enums::Language::English));
        QCOMPARE(Services::StringService::LanguageCode(), QStringLiteral("en"));
        QCOMPARE(changed.constLast().at(0).toString(), QString());
        model.SetLanguageByNumber(0);
        QCOMPARE(Services::StringService::LanguageCode(), QStringLiteral("ru"));
        // init() does not reset the language, so it is set back here for the tests that follow.
        Services::StringService::SetLanguageCode(QStringLiteral("en"));

        NavigationService::GoSettingsPage();
        // init() left the sign-in page in the frame, so going back from the settings page has to
        // lead there.
        model.GoBackCommand()->Execute({});
        QCOMPARE(m_frame->CurrentPage(), NavigationService::AuthView);
    }

    void leftPageNoLongerFollowsTheModel()
    {
        Model::GameModel games;
        AvailableGamesViewModel model(&games);
        model.Destroy();
        Q_EMIT games.ManageFailed(QStringLiteral("late"));
        Q_EMIT games.GamesListUpdated();
        QVERIFY(!DialogService::Instance()->Current());
        QVERIFY(!model.HasGames());
    }
};

// Runs on a QCoreApplication, so the tests need no display; the frame and the dialogs are checked
// as plain objects, without windows.
QTEST_GUILESS_MAIN(ViewModelsTest)
#include "tst_viewmodels.moc"
