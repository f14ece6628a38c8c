/*
 * Exercises the credential vaults: the one backed by the desktop keyring, the one in memory and
 * the switch that selects the process-wide vault. The executable plays two roles. Normally it runs
 * the QtTest class against the session's secret service; with a marker variable set it is a child
 * that tries a write, a read and a remove on the bus it was given, prints one line and exits. The
 * parent prepares that bus, passes its address on and compares the line with the expected text.
 * Vault calls are coroutines, and QCoro::waitFor spins an event loop until each has its result.
 */
#include "platform/KeychainCredentialVault.h"
#include "platform/MemoryCredentialVault.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QUuid>

#include <chrono>
#include <cstdlib>

using Kelvane::Platform::CredentialVault;
using Kelvane::Platform::KeychainCredentialVault;
using Kelvane::Platform::MemoryCredentialVault;
using Kelvane::Platform::VaultResult;
using Kelvane::Platform::VaultStatus;

namespace {

// Its mere presence turns the process into the child; main checks that it is set, not what it
// holds.
constexpr auto ChildVariable = "KELVANE_VAULT_TEST_CHILD";

// The names end up in the child's output line, so changing one means changing the expected strings
// too. With no default branch, compilers can warn when an enumerator is added; a value outside the
// enum falls through to "?".
QString StatusName(VaultStatus status)
{
    switch (status) {
    case VaultStatus::Ok:
        return QStringLiteral("Ok");
    case VaultStatus::NotFound:
        return QStringLiteral("NotFound");
    case VaultStatus::NoStore:
        return QStringLiteral("NoStore");
    case VaultStatus::AccessDenied:
        return QStringLiteral("AccessDenied");
    case VaultStatus::Failed:
        return QStringLiteral("Failed");
    }
    return QStringLiteral("?");
}

// Each run gets its own service name so that parallel test runs on the one keyring never meet.
QString TestService()
{
    return QStringLiteral("Kelvane-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Milliseconds, passed from parent to child. Unset, zero or unreadable text gives 0 in the child,
// which then uses the vault's default timeout.
constexpr auto TimeoutVariable = "KELVANE_VAULT_TEST_TIMEOUT_MS";

// Runs in a child process on whatever session bus the parent arranged, and says what it saw.
[[noreturn]] void RunOnArrangedBus()
{
    const bool busUp = QDBusConnection::sessionBus().isConnected();
    const int timeoutMs = qEnvironmentVariableIntValue(TimeoutVariable);
    KeychainCredentialVault vault(TestService(), timeoutMs > 0 ? std::chrono::milliseconds(timeoutMs)
                                                               : KeychainCredentialVault::DefaultTimeout);
    const bool reachable = QCoro::waitFor(KeychainCredentialVault::IsStoreReachableAsync());
    // All three operations run even when the first fails, because the expected line states a
    // status for each one.
    const VaultResult write = QCoro::waitFor(vault.WriteAsync(QStringLiteral("account"), QStringLiteral("pw")));
    const VaultResult read = QCoro::waitFor(vault.ReadAsync(QStringLiteral("account")));
    const VaultResult remove = QCoro::waitFor(vault.RemoveAsync(QStringLiteral("account")));
    // The parent compares this line character by character. Qt::endl must stay: it flushes the
    // stream, and _Exit doesn't flush stdio buffers.
    QTextStream(stdout) << "bus=" << (busUp ? "up" : "down") << " reachable=" << (reachable ? "yes" : "no")
                        << " write=" << StatusName(write.Status) << " read=" << StatusName(read.Status)
                        << " remove=" << StatusName(remove.Status) << " secret=" << read.Secret << " (" << write.ErrorText
                        << ")" << Qt::endl;
    // Jobs that timed out are still waiting for their answer; leave without tearing them down.
    std::_Exit(0);
}

// Swallows every call, as a hung secret service would.
class SilentObject final : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }
    // True tells Qt that the message was handled, so Qt sends no error reply. As nothing else
    // replies either, the caller waits until its own timeout ends.
    bool handleMessage(const QDBusMessage &, const QDBusConnection &) override { return true; }
};

// Starts a bus of our own that knows no services, not even ones it could start; returns its address.
QString StartPrivateBus(QProcess &bus, const QTemporaryDir &dir)
{
    QFile config(dir.filePath(QStringLiteral("bus.conf")));
    if (!config.open(QIODevice::WriteOnly)) {
        return {};
    }
    // The socket is created in the temporary directory. The file lists no service directories, so
    // the daemon has nothing to start on demand, and the policy lets a client own any name, which
    // the silent service needs.
    config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                 "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                 "<busconfig><type>session</type><listen>unix:dir=" + dir.path().toUtf8() + "</listen>"
                 "<policy context=\"default\"><allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                 "<allow own=\"*\"/></policy></busconfig>\n");
    // Closed before the daemon starts, so that it reads a complete file and not one still partly
    // in the buffer.
    config.close();
    // Without --nofork the daemon could detach and the caller's terminate would miss it. The
    // address goes to descriptor 1, standard output, where it is read below.
    bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                                              QStringLiteral("--config-file=") + config.fileName()});
    if (!bus.waitForStarted(10000)) {
        return {};
    }
    // Ends when a whole line has arrived, or when 10 s pass without data or the daemon exits. In
    // the latter cases the line is normally empty, and the caller treats an empty address as a
    // failed start.
    while (!bus.canReadLine() && bus.waitForReadyRead(10000)) {
    }
    return QString::fromUtf8(bus.readLine()).trimmed();
}

} // namespace

class CredentialVaultTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // QSKIP in initTestCase skips the whole class, including the tests that don't touch the
        // keyring.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
            QSKIP("needs a session bus with an unlocked keyring: run through scripts/test.sh");
        }
        QVERIFY2(QCoro::waitFor(KeychainCredentialVault::IsStoreReachableAsync()),
                 "the session bus has no secret service");
    }

    void keychainRoundTrip_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::newRow("plain") << QStringLiteral("s3cret-passw0rd!");
        // Cyrillic, an umlaut, a tab, quotes and a backslash show whether the secret survives
        // encoding and quoting unchanged.
        QTest::newRow("unicode and separators") << QStringLiteral("пароль;,=\"\\ \t#ä");
    }

    void keychainRoundTrip()
    {
        QFETCH(QString, secret);
        KeychainCredentialVault vault(TestService());
        const QString key = QStringLiteral("account-password");

        const VaultResult missing = QCoro::waitFor(vault.ReadAsync(key));
        QCOMPARE(missing.Status, VaultStatus::NotFound);
        QVERIFY(missing.Secret.isEmpty());

        QVERIFY(QCoro::waitFor(vault.WriteAsync(key, QStringLiteral("first"))).IsOk());
        // The second write to the same key must replace the first; the read below would otherwise
        // return "first".
        QVERIFY(QCoro::waitFor(vault.WriteAsync(key, secret)).IsOk());
        const VaultResult read = QCoro::waitFor(vault.ReadAsync(key));
        QCOMPARE(read.Status, VaultStatus::Ok);
        QCOMPARE(read.Secret, secret);

        QVERIFY(QCoro::waitFor(vault.RemoveAsync(key)).IsOk());
        QCOMPARE(QCoro::waitFor(vault.ReadAsync(key)).Status, VaultStatus::NotFound);
        // Forgetting what is already forgotten is not an error.
        QVERIFY(QCoro::waitFor(vault.RemoveAsync(key)).IsOk());
    }

    void keysAndServicesAreSeparate()
    {
        const QString service = TestService();
        KeychainCredentialVault vault(service);
        // A separate object with the same service name must see the same entries, while the next
        // one gets a fresh UUID in its name and must see none.
        KeychainCredentialVault sameService(service);
        KeychainCredentialVault otherService(TestService());

        QVERIFY(QCoro::waitFor(vault.WriteAsync(QStringLiteral("a"), QStringLiteral("alpha"))).IsOk());
        QVERIFY(QCoro::waitFor(vault.WriteAsync(QStringLiteral("b"), QStringLiteral("beta"))).IsOk());

        QCOMPARE(QCoro::waitFor(sameService.ReadAsync(QStringLiteral("a"))).Secret, QStringLiteral("alpha"));
        QCOMPARE(QCoro::waitFor(sameService.ReadAsync(QStringLiteral("b"))).Secret, QStringLiteral("beta"));
        QCOMPARE(QCoro::waitFor(otherService.ReadAsync(QStringLiteral("a"))).Status, VaultStatus::NotFound);

        QVERIFY(QCoro::waitFor(vault.RemoveAsync(QStringLiteral("a"))).IsOk());
        // Removing one key must leave its neighbour. The last remove then empties the service,
        // since keyring entries would outlive the test run.
        QCOMPARE(QCoro::waitFor(sameService.ReadAsync(QStringLiteral("b"))).Secret, QStringLiteral("beta"));
        QVERIFY(QCoro::waitFor(vault.RemoveAsync(QStringLiteral("b"))).IsOk());
    }

    void emptyKeyIsRefused()
    {
        KeychainCredentialVault vault(TestService());
        // An empty key is an error of its own: the read must answer Failed, not NotFound.
        QCOMPARE(QCoro::waitFor(vault.WriteAsync(QString(), QStringLiteral("x"))).Status, VaultStatus::Failed);
        QCOMPARE(QCoro::waitFor(vault.ReadAsync(QString())).Status, VaultStatus::Failed);
    }

    void withoutAWorkingSecretServiceNothingIsKept_data()
    {
        QTest::addColumn<bool>("busRuns");
        QTest::addColumn<bool>("silentService");
        QTest::addColumn<QString>("expected");

        // With an empty secret the output has "secret=" followed directly by " (", hence the
        // single space before the bracket in these strings.
        QTest::newRow("no session bus")
            << false << false << "bus=down reachable=no write=NoStore read=NoStore remove=NoStore secret= "
               "(No secret service is available on the session bus)";
        QTest::newRow("a session bus without a secret service")
            << true << false << "bus=up reachable=no write=NoStore read=NoStore remove=NoStore secret= "
               "(No secret service is available on the session bus)";
        // Reachable is yes because the service name has an owner on the bus; the failure shows
        // only when the operations time out.
        QTest::newRow("a secret service that never answers")
            << true << true << "bus=up reachable=yes write=Failed read=Failed remove=Failed secret= "
               "(The secret store did not answer in time)";
    }

    // Runs the vault in a child process because QDBusConnection::sessionBus() is opened once per
    // process, so a test process already connected to the real bus can't be moved to another one.
    void withoutAWorkingSecretServiceNothingIsKept()
    {
        QFETCH(bool, busRuns);
        QFETCH(bool, silentService);
        QFETCH(QString, expected);

        // No socket exists at this path, so the child's connection fails unless a private bus
        // replaces the address.
        QString address = QStringLiteral("unix:path=/nonexistent/kelvane-bus");
        QTemporaryDir busDir;
        QProcess bus;
        SilentObject silent;
        const QString connectionName = QStringLiteral("kelvane-silent-secrets");
        if (busRuns) {
            QVERIFY(busDir.isValid());
            address = StartPrivateBus(bus, busDir);
            QVERIFY2(!address.isEmpty(), "dbus-daemon did not start");
        }
        if (silentService) {
            QDBusConnection connection = QDBusConnection::connectToBus(address, connectionName);
            QVERIFY(connection.isConnected());
            QVERIFY(connection.registerService(QStringLiteral("org.freedesktop.secrets")));
            // SubPath hands everything below the root to the one object, so no object path gets an
            // error reply for being unknown.
            QVERIFY(connection.registerVirtualObject(QStringLiteral("/"), &silent, QDBusConnection::SubPath));
        }

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
        // Short, so the three operations that time out take about 900 ms together, far below the
        // 60 s limit for the child.
        environment.insert(QString::fromLatin1(TimeoutVariable), QStringLiteral("300"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        const bool finished = child.waitForFinished(60000);

        // Disconnecting and stopping the daemon come before the checks, because a failed QVERIFY
        // or QCOMPARE returns from the function at once.
        if (silentService) {
            QDBusConnection::disconnectFromBus(connectionName);
        }
        if (busRuns) {
            bus.terminate();
            bus.waitForFinished(10000);
        }
        QVERIFY(finished);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), expected);
    }

    void memoryVaultBehavesLikeTheKeychain()
    {
        MemoryCredentialVault vault;
        QCOMPARE(QCoro::waitFor(vault.ReadAsync(QStringLiteral("k"))).Status, VaultStatus::NotFound);
        QVERIFY(QCoro::waitFor(vault.WriteAsync(QStringLiteral("k"), QStringLiteral("v"))).IsOk());
        QCOMPARE(QCoro::waitFor(vault.ReadAsync(QStringLiteral("k"))).Secret, QStringLiteral("v"));
        QVERIFY(QCoro::waitFor(vault.RemoveAsync(QStringLiteral("k"))).IsOk());
        // The second remove finds nothing and still succeeds, as with the keyring vault.
        QVERIFY(QCoro::waitFor(vault.RemoveAsync(QStringLiteral("k"))).IsOk());
        QVERIFY(vault.Secrets().isEmpty());

        // With the store unavailable, a write must leave nothing behind, and a read must answer
        // NoStore instead of NotFound.
        vault.SetAvailable(false);
        QCOMPARE(QCoro::waitFor(vault.WriteAsync(QStringLiteral("k"), QStringLiteral("v"))).Status, VaultStatus::NoStore);
        QVERIFY(vault.Secrets().isEmpty());
        QCOMPARE(QCoro::waitFor(vault.ReadAsync(QStringLiteral("k"))).Status, VaultStatus::NoStore);
    }

    void theProcessVaultCanBeReplaced()
    {
        MemoryCredentialVault fake;
        CredentialVault::SetCurrent(&fake);
        QCOMPARE(&CredentialVault::Current(), &fake);
        // Null brings back the keyring vault. This has to happen before fake goes out of scope, or
        // the process-wide vault would point to a destroyed object.
        CredentialVault::SetCurrent(nullptr);
        auto *keychain = dynamic_cast<KeychainCredentialVault *>(&CredentialVault::Current());
        QVERIFY(keychain);
        QCOMPARE(keychain->Service(), QStringLiteral("Kelvane"));
    }
};

// Written by hand because the child role must branch off before QtTest starts. The application
// object comes first in both roles, as the event loops behind QCoro::waitFor need it;
// RunOnArrangedBus doesn't return.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(ChildVariable)) {
        RunOnArrangedBus();
    }
    CredentialVaultTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_credentialvault.moc"
