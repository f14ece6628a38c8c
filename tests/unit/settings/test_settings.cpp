/*
 * Checks how the client's settings are read, written and migrated, using a settings file in a
 * temporary directory and a credential vault. Before each test function and each data row, init()
 * points the process-wide LocalSettingsStore at a new file and resets the process-wide
 * CredentialVault; cleanup() resets both again. A test then plants raw entries with Fill(), calls
 * the getters, setters or migration, and looks at raw keys, file text or the vault to see what was
 * really stored. Because both globals are shared, tests in this process have to run one after
 * another.
 */
#include "api/json/JsonCodec.h"
#include "client/model/AppSettingsModel.h"
#include "client/settings/Account.h"
#include "client/settings/App.h"
#include "client/settings/Debug.h"
#include "client/settings/Games.h"
#include "client/settings/Scoreboard.h"
#include "platform/CredentialVault.h"
#include "platform/LocalSettingsStore.h"
#include "platform/MemoryCredentialVault.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Kelvane::Api::DataContract::Request::GameConfigContract;
using Kelvane::Api::Enums::Sport;
using Kelvane::Client::Enums::GameType;
using Kelvane::Client::Enums::ScoreboardType;
using Kelvane::Client::Model::AppSettingsModel;
using Kelvane::Platform::CredentialVault;
using Kelvane::Platform::LocalSettingsStore;
using Kelvane::Platform::MemoryCredentialVault;
using Kelvane::Platform::VaultStatus;
namespace Settings = Kelvane::Client::Settings;
using Settings::Account;

using Entries = QList<std::pair<QString, QVariant>>;

class TestSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The file of the running test or data row. Tests pass it to UseFile again to reopen the
    // store, and FileText() reads it past the store.
    QString m_file;
    // Counts calls of init(), not test functions: the four rows of migrationOfOldKeys use up four
    // numbers and get four files, so no row sees the entries of the one before.
    int m_run = 0;

    // Asks for the current store at each use, so no reference is held across a UseFile call.
    static LocalSettingsStore &Store() { return LocalSettingsStore::Current(); }

    // Writes straight to the store, past the typed setters, so a test can plant old keys and
    // values of the wrong type. A failed QVERIFY marks the test as failed but returns from this
    // helper alone; the caller goes on.
    void Fill(const Entries &entries)
    {
        for (const auto &[key, value] : entries)
            QVERIFY(Store().Write(key, value));
    }

    // Gives an empty array when the file can't be opened, so a check that some text is absent also
    // passes when there is no file.
    QByteArray FileText() const
    {
        QFile file(m_file);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The real keychain of the private session, emptied of our entry.
    static void ForgetVaultPassword()
    {
        // QCoro::waitFor runs an event loop until the asynchronous removal ends. Tests call this
        // before they have stored anything, so removing an entry that isn't there has to count as
        // success too.
        const auto removed = QCoro::waitFor(CredentialVault::Current().RemoveAsync(Account::VAULT_PASSWORD_KEY));
        QVERIFY2(removed.IsOk(), qPrintable(removed.ErrorText));
    }

private Q_SLOTS:
    void init()
    {
        m_file = m_dir.filePath(QStringLiteral("settings-%1.json").arg(++m_run));
        LocalSettingsStore::UseFile(m_file);
        CredentialVault::SetCurrent(nullptr);
    }

    void cleanup()
    {
        // Several tests install a vault that lives on their own stack and is gone by now. Dropping
        // the pointer here keeps the next user of CredentialVault::Current() from reaching a
        // destroyed object.
        CredentialVault::SetCurrent(nullptr);
        LocalSettingsStore::UseFile(QString());
    }

    void firstRunDefaults()
    {
        // An empty vault in memory makes the password default independent of what the session's
        // keychain holds.
        MemoryCredentialVault vault;
        CredentialVault::SetCurrent(&vault);
        QCOMPARE(Account::Login(), QStringLiteral(""));
        QCOMPARE(QCoro::waitFor(Account::Password()), QStringLiteral(""));
        QCOMPARE(Account::RememberAuth(), false);
        QCOMPARE(Settings::App::HardwareID(), QStringLiteral(""));
        QCOMPARE(Settings::Games::LastSport(), Sport::Unknown);
        QCOMPARE(Settings::Games::GameType(), GameType::Championship);
        QCOMPARE(Settings::Games::LastLiveGameChampID(), 0);
        QCOMPARE(Settings::Games::LastScheduleChampID(), 0);
        QCOMPARE(Settings::Games::TeamNameDisplayMode(), 0);
        QVERIFY(!Settings::Games::SavedUserGameConfig());
        QCOMPARE(Settings::Scoreboard::Basketball(), ScoreboardType::Scaled);
        QCOMPARE(Settings::Scoreboard::Volleyball(), ScoreboardType::Scaled);
        QCOMPARE(Settings::Scoreboard::BeachVolleyball(), ScoreboardType::Colorful);
        QCOMPARE(Settings::Scoreboard::Teqvoly(), ScoreboardType::Colorful);
        QCOMPARE(Settings::Scoreboard::Tennis(), ScoreboardType::TennisPro);
        QCOMPARE(Settings::Debug::IsMultiActiveGame(), false);
        QCOMPARE(Settings::Debug::IsSkipLeaveIncompleteGameConfirm(), false);
        // The same unset key gives 0 through Settings::Games above and 2 here: the setting returns
        // the raw number, and the model turns anything below 1 into 2.
        QCOMPARE(AppSettingsModel().TeamNameDisplayMode, 2);
        // Reading wrote nothing.
        QVERIFY(!Store().Contains(Account::LOGIN_KEY));
    }

    void valuesPersistUnderTheirKeys()
    {
        Settings::Games::SetLastSport(Sport::Kabaddi);
        Settings::Games::SetGameType(GameType::Manual);
        Settings::Scoreboard::SetTennis(ScoreboardType::FullHD);
        Settings::Debug::SetIsMultiActiveGame(true);
        Settings::App::SetHardwareID(QStringLiteral("guid"));
        // The file is selected again between the writes and the reads, so the values have to
        // survive a switch of the store's file.
        LocalSettingsStore::UseFile(m_file);
        // Literal keys and numbers pin the stored form: Kabaddi is 6601, Manual is 0 and FullHD is
        // 1. Renaming a key or renumbering a member would make settings already on users' disks
        // read differently, and these lines would fail.
        QCOMPARE(Store().Read(QStringLiteral("USR_LAST_SPORT")), QVariant(6601));
        QCOMPARE(Store().Read(QStringLiteral("USR_LAST_GAME_TYPE")), QVariant(0));
        QCOMPARE(Store().Read(QStringLiteral("SCOREBOARD_TYPE_TENNIS")), QVariant(1));
        QCOMPARE(Store().Read(QStringLiteral("DEBUG_MULTI_ACTIVE_GAME_KEY")), QVariant(true));
        QCOMPARE(Settings::Games::LastSport(), Sport::Kabaddi);
        QCOMPARE(Settings::App::HardwareID(), QStringLiteral("guid"));
        // A value of another type counts as absent; the device id reads any value as text.
        Fill({{QStringLiteral("USR_LAST_SPORT"), QStringLiteral("x")}, {QStringLiteral("USR_HW_GUID"), 42}});
        QCOMPARE(Settings::Games::LastSport(), Sport::Unknown);
        QCOMPARE(Settings::App::HardwareID(), QStringLiteral("42"));
    }

    void migrationOfOldKeys_data()
    {
        // Each row gives the entries planted first, the two getter results, and the entries that
        // must be in the store afterwards. Values are streamed in the order of the columns and
        // must have exactly their types.
        QTest::addColumn<Entries>("stored");
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<Entries>("after");
        const QString login = QStringLiteral("ACCOUNT_LOGIN");
        const QString loginOld = QStringLiteral("usr_login");
        const QString remember = QStringLiteral("ACCOUNT_REMEMBER_AUTH");
        const QString rememberOld = QStringLiteral("usr_remember_auth");
        QTest::newRow("old login copied, old kept")
            << Entries{{loginOld, QStringLiteral("ivan")}} << QStringLiteral("ivan") << false
            << Entries{{loginOld, QStringLiteral("ivan")}, {login, QStringLiteral("ivan")}};
        // With both keys present nothing is copied: the getter returns "new", and the old key
        // keeps "old".
        QTest::newRow("new login wins") << Entries{{loginOld, QStringLiteral("old")}, {login, QStringLiteral("new")}}
                                        << QStringLiteral("new") << false
                                        << Entries{{loginOld, QStringLiteral("old")}, {login, QStringLiteral("new")}};
        QTest::newRow("old remember copied") << Entries{{rememberOld, true}} << QStringLiteral("") << true
                                             << Entries{{rememberOld, true}, {remember, true}};
        // A number under the login key isn't turned into "5". The getter returns an empty text and
        // leaves the stored 5 as it was.
        QTest::newRow("login of another type reads empty") << Entries{{login, 5}} << QStringLiteral("") << false
                                                           << Entries{{login, 5}};
    }

    void migrationOfOldKeys()
    {
        QFETCH(Entries, stored);
        QFETCH(QString, login);
        QFETCH(bool, remember);
        QFETCH(Entries, after);
        MemoryCredentialVault vault;
        CredentialVault::SetCurrent(&vault);
        Fill(stored);
        // The getters do the copying, so they have to run before the store is compared with the
        // expected entries. Only the keys listed in the row are compared.
        QCOMPARE(Account::Login(), login);
        QCOMPARE(Account::RememberAuth(), remember);
        for (const auto &[key, value] : after)
            QCOMPARE(Store().Read(key), value);
    }

    void launchMigrationRunsOnce()
    {
        MemoryCredentialVault vault;
        CredentialVault::SetCurrent(&vault);
        Fill({{QStringLiteral("usr_login"), QStringLiteral("ivan")}, {QStringLiteral("usr_remember_auth"), true}});
        QCoro::waitFor(Account::TryRestoreOldValues());
        QCOMPARE(Store().Read(QStringLiteral("ACCOUNT_LOGIN")), QVariant(QStringLiteral("ivan")));
        QCOMPARE(Store().Read(QStringLiteral("ACCOUNT_REMEMBER_AUTH")), QVariant(true));
        // This flag is stored next to the migrated values and marks the launch migration as done.
        QCOMPARE(Store().Read(QStringLiteral("ACCOUNT_IS_RESTORED")), QVariant(true));

        // Forgotten, the account does not come back on the next launch.
        QCoro::waitFor(Account::Clear());
        // Plants an old value again, so that a second migration would have something to copy if it
        // ran.
        Fill({{QStringLiteral("usr_remember_auth"), false}});
        QCoro::waitFor(Account::TryRestoreOldValues());
        // The store is asked directly because the RememberAuth() getter can itself copy the old
        // key, which would blur what the launch migration did.
        QVERIFY(!Store().Contains(QStringLiteral("ACCOUNT_REMEMBER_AUTH")));
        QCOMPARE(Account::Login(), QStringLiteral(""));
    }

    void plainPasswordMovesIntoTheKeychain_data()
    {
        // Every password in these rows starts with "s3cret", so one search of the file text finds
        // whichever of them was left behind. A null held text means that the keychain starts
        // without a password.
        QTest::addColumn<Entries>("stored");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("password");
        QTest::newRow("old plain key") << Entries{{QStringLiteral("usr_pass"), QStringLiteral("s3cret-old")}}
                                       << QString() << QStringLiteral("s3cret-old");
        QTest::newRow("current plain key first")
            << Entries{{QStringLiteral("usr_pass"), QStringLiteral("s3cret-old")},
                       {QStringLiteral("ACCOUNT_PASSWORD"), QStringLiteral("s3cret-new")}}
            << QString() << QStringLiteral("s3cret-new");
        // A password already in the keychain beats the plain one. The plain text is not moved, but
        // it must still disappear from the file.
        QTest::newRow("keychain keeps its own")
            << Entries{{QStringLiteral("ACCOUNT_PASSWORD"), QStringLiteral("s3cret-plain")}}
            << QStringLiteral("s3cret-held") << QStringLiteral("s3cret-held");
    }

    void plainPasswordMovesIntoTheKeychain()
    {
        QFETCH(Entries, stored);
        QFETCH(QString, held);
        QFETCH(QString, password);
        // This test works on the session's keychain, which outlives the settings file of a row. It
        // is emptied here and again at the end, so that rows don't inherit each other's password.
        ForgetVaultPassword();
        if (!held.isNull())
            QVERIFY(QCoro::waitFor(Account::SetPassword(held)).IsOk());
        // The plain text is planted after the held password is stored, so the migration meets a
        // keychain that is already occupied.
        Fill(stored);
        QCoro::waitFor(Account::TryRestoreOldValues());
        // These checks and the direct vault read come before Account::Password(), because that
        // getter migrates plain text as well and would hide a launch migration that did nothing.
        QVERIFY(!Store().Contains(Account::PASSWORD_KEY));
        QVERIFY(!Store().Contains(Account::PASSWORD_KEY_OLD));
        QVERIFY(!FileText().contains("s3cret"));
        const auto inVault = QCoro::waitFor(CredentialVault::Current().ReadAsync(Account::VAULT_PASSWORD_KEY));
        QCOMPARE(inVault.Secret, password);
        QCOMPARE(QCoro::waitFor(Account::Password()), password);
        ForgetVaultPassword();
    }

    void passwordOnlyInTheKeychain()
    {
        ForgetVaultPassword();
        Account::SetLogin(QStringLiteral("ivan"));
        QVERIFY(QCoro::waitFor(Account::SetPassword(QStringLiteral("s3cret-1"))).IsOk());
        QCOMPARE(QCoro::waitFor(Account::Password()), QStringLiteral("s3cret-1"));
        QVERIFY(QCoro::waitFor(Account::SetPassword(QStringLiteral("s3cret-2"))).IsOk());
        QCOMPARE(QCoro::waitFor(Account::Password()), QStringLiteral("s3cret-2"));
        QVERIFY(!FileText().contains("s3cret"));
        // Finding the login shows that FileText() really read the file, so the missing password
        // above isn't just the result of an empty read.
        QVERIFY(FileText().contains("ivan"));
        // A getter's migration also runs when the plain text appears later.
        Fill({{QStringLiteral("usr_pass"), QStringLiteral("s3cret-late")}});
        // The late plain text loses to the keychain: the getter still returns "s3cret-2" and
        // removes the planted key on the way.
        QCOMPARE(QCoro::waitFor(Account::Password()), QStringLiteral("s3cret-2"));
        QVERIFY(!Store().Contains(QStringLiteral("usr_pass")));

        // Setting a null password succeeds and leaves an empty one to be read.
        QVERIFY(QCoro::waitFor(Account::SetPassword(QString())).IsOk());
        QCOMPARE(QCoro::waitFor(Account::Password()), QStringLiteral(""));

        // Stores a password again, so that Clear() has something to remove from the keychain.
        QVERIFY(QCoro::waitFor(Account::SetPassword(QStringLiteral("s3cret-3"))).IsOk());
        Account::SetRememberAuth(true);
        QCoro::waitFor(Account::Clear());
        QCOMPARE(Account::Login(), QStringLiteral(""));
        QCOMPARE(Account::RememberAuth(), false);
        QCOMPARE(QCoro::waitFor(Account::Password()), QStringLiteral(""));
        // Account::Password() gives an empty text both for no password and for an empty one. The
        // status of a direct read shows that the entry itself is gone.
        const auto inVault = QCoro::waitFor(CredentialVault::Current().ReadAsync(Account::VAULT_PASSWORD_KEY));
        QCOMPARE(inVault.Status, VaultStatus::NotFound);
    }

    void withoutSecretStoreNothingIsRemembered()
    {
        MemoryCredentialVault vault;
        vault.SetAvailable(false);
        CredentialVault::SetCurrent(&vault);
        Fill({{QStringLiteral("usr_pass"), QStringLiteral("s3cret")}});
        QCoro::waitFor(Account::TryRestoreOldValues());
        // The vault can't take the password, yet the plain text leaves the file all the same. It
        // is lost instead of staying readable, and the user has to type it again.
        QVERIFY(!FileText().contains("s3cret"));
        // The failure is reported to the caller, and the password is not written to the settings
        // file as a substitute.
        QVERIFY(!QCoro::waitFor(Account::SetPassword(QStringLiteral("s3cret"))).IsOk());
        QCOMPARE(QCoro::waitFor(Account::Password()), QStringLiteral(""));
        QVERIFY(!FileText().contains("s3cret"));
        QVERIFY(vault.Secrets().isEmpty());
    }

    void savedGameConfiguration_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("present");
        // Broken JSON, an empty text and the JSON value null all count as no saved configuration,
        // without an error reaching the caller.
        QTest::newRow("broken") << QStringLiteral("{") << false;
        QTest::newRow("empty") << QStringLiteral("") << false;
        QTest::newRow("null") << QStringLiteral("null") << false;
        QTest::newRow("configuration") << QStringLiteral(R"({"PeriodDuration":12,"ColorTeam1":"#FF000000"})") << true;
    }

    void savedGameConfiguration()
    {
        QFETCH(QString, stored);
        QFETCH(bool, present);
        Fill({{QStringLiteral("USR_DEFAULT_GAME_CONFIG"), stored}});
        const auto config = Settings::Games::SavedUserGameConfig();
        QCOMPARE(config.has_value(), present);
        // The guard matters: reading a member through an empty optional is undefined behaviour.
        if (present)
            QCOMPARE(config->PeriodDuration, 12);
    }

    void savedGameConfigurationRoundTrip()
    {
        GameConfigContract config;
        config.PeriodDuration = 20;
        config.TeamColorAway = QStringLiteral("#FF00FF00");
        config.IsOutAllowed = false;
        Settings::Games::SetSavedUserGameConfig(config);
        // The expected value is wrapped in an optional because QCOMPARE needs both sides to have
        // the same type. The whole contract is compared, not just the three members set here.
        QCOMPARE(Settings::Games::SavedUserGameConfig(), std::optional<GameConfigContract>(config));
        Settings::Games::SetSavedUserGameConfig(std::nullopt);
        // Clearing the configuration keeps the key and stores the text "null", which the getter
        // reads back as no configuration.
        QCOMPARE(Store().Read(QStringLiteral("USR_DEFAULT_GAME_CONFIG")), QVariant(QStringLiteral("null")));
        QVERIFY(!Settings::Games::SavedUserGameConfig());
    }

    void appSettingsModel_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("mode");
        QTest::newRow("full kept") << QVariant(1) << 1;
        QTest::newRow("short kept") << QVariant(2) << 2;
        QTest::newRow("0 means short") << QVariant(0) << 2;
        QTest::newRow("negative means short") << QVariant(-1) << 2;
        // An invalid QVariant stands for a key that isn't written at all.
        QTest::newRow("absent means short") << QVariant() << 2;
    }

    void appSettingsModel()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, mode);
        if (stored.isValid())
            Fill({{QStringLiteral("GAMES_TEAM_NAME_DISPLAY_MODE_KEY"), stored}});
        Fill({{QStringLiteral("DEBUG_SKIP_LEAVE_INCOMPLETE_GAME_CONFIRM_KEY"), true}});
        // The constructor loads the settings, so all entries have to be planted before this line.
        AppSettingsModel model;
        QCOMPARE(model.TeamNameDisplayMode, mode);
        QCOMPARE(model.IsSkipLeaveIncompleteGameConfirm, true);
        QCOMPARE(model.IsMultiActiveGame, false);
        // Skipping the confirmation doesn't by itself turn on debug mode.
        QCOMPARE(model.IsDebugMode(), false);
        model.IsMultiActiveGame = true;
        model.Save();
        // Save() writes the corrected mode, not the one that was read: a stored 0 is loaded as 2
        // and comes back to the file as 2.
        QCOMPARE(Store().Read(QStringLiteral("GAMES_TEAM_NAME_DISPLAY_MODE_KEY")), QVariant(mode));
        QCOMPARE(Settings::Debug::IsMultiActiveGame(), true);
        // An unsaved change must be dropped by Load(). In the rows with mode 2 this 1 has to be
        // replaced by the stored 2.
        model.TeamNameDisplayMode = 1;
        model.Load();
        QCOMPARE(model.TeamNameDisplayMode, mode);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
