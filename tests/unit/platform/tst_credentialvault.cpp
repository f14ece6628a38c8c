#include "platform/KeychainCredentialVault.h"
#include "platform/MemoryCredentialVault.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QTextStream>
#include <QUuid>

#include <cstdio>

using Kelvane::Platform::CredentialVault;
using Kelvane::Platform::KeychainCredentialVault;
using Kelvane::Platform::MemoryCredentialVault;
using Kelvane::Platform::VaultResult;
using Kelvane::Platform::VaultStatus;

namespace {

constexpr auto ChildVariable = "KELVANE_VAULT_TEST_CHILD";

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

// Runs in a child process whose session bus address leads nowhere.
int RunWithoutStore()
{
    KeychainCredentialVault vault(TestService());
    const bool reachable = QCoro::waitFor(KeychainCredentialVault::IsStoreReachableAsync());
    const VaultResult write = QCoro::waitFor(vault.WriteAsync(QStringLiteral("account"), QStringLiteral("pw")));
    const VaultResult read = QCoro::waitFor(vault.ReadAsync(QStringLiteral("account")));
    const VaultResult remove = QCoro::waitFor(vault.RemoveAsync(QStringLiteral("account")));
    QTextStream(stdout) << "reachable=" << (reachable ? "yes" : "no") << " write=" << StatusName(write.Status)
                        << " read=" << StatusName(read.Status) << " remove=" << StatusName(remove.Status)
                        << " secret=" << read.Secret << Qt::endl;
    return 0;
}

} // namespace

class CredentialVaultTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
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
        KeychainCredentialVault sameService(service);
        KeychainCredentialVault otherService(TestService());

        QVERIFY(QCoro::waitFor(vault.WriteAsync(QStringLiteral("a"), QStringLiteral("alpha"))).IsOk());
        QVERIFY(QCoro::waitFor(vault.WriteAsync(QStringLiteral("b"), QStringLiteral("beta"))).IsOk());

        QCOMPARE(QCoro::waitFor(sameService.ReadAsync(QStringLiteral("a"))).Secret, QStringLiteral("alpha"));
        QCOMPARE(QCoro::waitFor(sameService.ReadAsync(QStringLiteral("b"))).Secret, QStringLiteral("beta"));
        QCOMPARE(QCoro::waitFor(otherService.ReadAsync(QStringLiteral("a"))).Status, VaultStatus::NotFound);

        QVERIFY(QCoro::waitFor(vault.RemoveAsync(QStringLiteral("a"))).IsOk());
        QCOMPARE(QCoro::waitFor(sameService.ReadAsync(QStringLiteral("b"))).Secret, QStringLiteral("beta"));
        QVERIFY(QCoro::waitFor(vault.RemoveAsync(QStringLiteral("b"))).IsOk());
    }

    void emptyKeyIsRefused()
    {
        KeychainCredentialVault vault(TestService());
        QCOMPARE(QCoro::waitFor(vault.WriteAsync(QString(), QStringLiteral("x"))).Status, VaultStatus::Failed);
        QCOMPARE(QCoro::waitFor(vault.ReadAsync(QString())).Status, VaultStatus::Failed);
    }

    void withoutASecretServiceNothingIsKept()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/kelvane-bus"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        const QString output = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        QCOMPARE(output, QStringLiteral("reachable=no write=NoStore read=NoStore remove=NoStore secret="));
    }

    void memoryVaultBehavesLikeTheKeychain()
    {
        MemoryCredentialVault vault;
        QCOMPARE(QCoro::waitFor(vault.ReadAsync(QStringLiteral("k"))).Status, VaultStatus::NotFound);
        QVERIFY(QCoro::waitFor(vault.WriteAsync(QStringLiteral("k"), QStringLiteral("v"))).IsOk());
        QCOMPARE(QCoro::waitFor(vault.ReadAsync(QStringLiteral("k"))).Secret, QStringLiteral("v"));
        QVERIFY(QCoro::waitFor(vault.RemoveAsync(QStringLiteral("k"))).IsOk());
        QVERIFY(QCoro::waitFor(vault.RemoveAsync(QStringLiteral("k"))).IsOk());
        QVERIFY(vault.Secrets().isEmpty());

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
        CredentialVault::SetCurrent(nullptr);
        auto *keychain = dynamic_cast<KeychainCredentialVault *>(&CredentialVault::Current());
        QVERIFY(keychain);
        QCOMPARE(keychain->Service(), QStringLiteral("Kelvane"));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(ChildVariable)) {
        return RunWithoutStore();
    }
    CredentialVaultTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_credentialvault.moc"
