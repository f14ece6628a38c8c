// The executable on its own: first output line, loopback address, --seed, bad options, clean stop.
#include "StandinTestClient.h"

#include "../../support/TestCertificate.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {
// KELVANE_BIN_DIR has to be defined by the build as a string literal, because the preprocessor
// leaves it next to the file name and the compiler joins the two.
const QString kBinary = QStringLiteral(KELVANE_BIN_DIR "/kelvane-league-standin");
}

// Runs the executable as a child process and judges it by its output, its signals and its exit
// code. Tests that expect it to serve call startStandin(), talk to the printed address through
// StandinTestClient and finish with stop(); refusesBadOptions() starts the process itself, since
// there is no address to wait for.
class TestStandinProcess : public QObject
{
    Q_OBJECT

    // Starts the stand-in and returns its base address from the first line, or an empty URL.
    static QUrl startStandin(QProcess &p, const QStringList &args)
    {
        p.setProgram(kBinary);
        p.setArguments(args);
        // Keeping the channels apart stops messages on standard error from mixing with the first
        // line, and leaves them to be printed when a test fails.
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start();
        if (!p.waitForStarted(10000))
            return {};
        QByteArray out;
        // The line may arrive in pieces, so output is gathered until a newline is seen. If the
        // process ends or stays silent for 20 seconds, waitForReadyRead() returns false and the
        // loop ends.
        while (!out.contains('\n') && p.state() == QProcess::Running) {
            if (!p.waitForReadyRead(20000))
                break;
            out += p.readAllStandardOutput();
        }
        // Without a newline indexOf() gives -1 and left() then returns an empty array, so a
        // half-received line can't match the pattern below.
        const QString first = QString::fromUtf8(out.left(out.indexOf('\n')));
        const QRegularExpression re(QStringLiteral("^Listening on (https?://127\\.0\\.0\\.1:(\\d+)/)$"));
        const auto m = re.match(first);
        // A printed port of 0 counts as a failure: with "--port 0" the line has to name the port
        // really in use, not the one asked for.
        if (!m.hasMatch() || m.captured(2).toInt() <= 0)
            return {};
        return QUrl(m.captured(1));
    }

    // A process killed by the default action of a signal is reported as CrashExit, so NormalExit
    // with code 0 shows that it caught the signal and shut down by itself.
    static void stop(QProcess &p, int sig)
    {
        ::kill(static_cast<pid_t>(p.processId()), sig);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
    }

private Q_SLOTS:
    void startsServesAndStops_data()
    {
        QTest::addColumn<int>("sig");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void startsServesAndStops()
    {
        QFETCH(int, sig);
        QProcess p;
        const QUrl base = startStandin(p, {QStringLiteral("--port"), QStringLiteral("0")});
        QVERIFY2(base.isValid() && !base.isEmpty(), p.readAllStandardError().constData());
        StandinTestClient client(base);
        // signIn() gives back an empty string when refused, so a non-empty one means the built-in
        // operator was accepted.
        QVERIFY(!client.signIn(QStringLiteral("demo"), QStringLiteral("demo")).isEmpty());
        QCOMPARE(client.get(QStringLiteral("teams")).data().toArray().size(), 100);
        stop(p, sig);
    }

    // With a certificate and its key it serves https; the certificate is trusted in this process only.
    void servesHttps()
    {
        TestCertificate certificate;
        QVERIFY(certificate.Make());
        // Trust has to be in place before the client makes its first https request, or the
        // handshake would be refused.
        certificate.TrustInThisProcess();
        QProcess p;
        const QUrl base = startStandin(p, {QStringLiteral("--tls-cert"), certificate.CertificatePath(),
                                           QStringLiteral("--tls-key"), certificate.KeyPath()});
        QVERIFY2(!base.isEmpty(), p.readAllStandardError().constData());
        QCOMPARE(base.scheme(), QStringLiteral("https"));
        StandinTestClient client(base);
        QVERIFY(!client.signIn(QStringLiteral("demo"), QStringLiteral("demo")).isEmpty());
        QCOMPARE(client.get(QStringLiteral("teams")).data().toArray().size(), 100);
        stop(p, SIGTERM);
    }

    void loadsAnotherSeed()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile f(dir.filePath(QStringLiteral("seed.json")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"operators":[{"ID":5,"Login":"solo","Password":"pw"}],
                    "teams":[{"ID":1,"Name":"Home","SportID":2},{"ID":2,"Name":"Away","SportID":2}]})");
        // Closing flushes the buffered text, so the child process finds the complete seed when it
        // opens the file.
        f.close();

        QProcess p;
        const QUrl base = startStandin(p, {QStringLiteral("--seed"), f.fileName()});
        QVERIFY2(!base.isEmpty(), p.readAllStandardError().constData());
        StandinTestClient client(base);
        // The built-in operator must now be unknown and the team count 2 instead of 100: the given
        // seed replaces the built-in one and is not merged with it.
        QVERIFY(client.signIn(QStringLiteral("demo"), QStringLiteral("demo")).isEmpty());
        QVERIFY(!client.signIn(QStringLiteral("solo"), QStringLiteral("pw")).isEmpty());
        QCOMPARE(client.get(QStringLiteral("teams")).data().toArray().size(), 2);
        stop(p, SIGTERM);
    }

    // A row with seedText leaves "--seed" as its last argument, and the test appends the path of a
    // file holding that text. An empty seedText means that no file is written.
    void refusesBadOptions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("seedText");
        QTest::newRow("port not a number") << QStringList{QStringLiteral("--port"), QStringLiteral("http")} << QByteArray();
        QTest::newRow("port too large") << QStringList{QStringLiteral("--port"), QStringLiteral("70000")} << QByteArray();
        QTest::newRow("address not an address") << QStringList{QStringLiteral("--address"), QStringLiteral("example")} << QByteArray();
        QTest::newRow("certificate without its key") << QStringList{QStringLiteral("--tls-cert"), QStringLiteral("/nonexistent/cert.pem")} << QByteArray();
        QTest::newRow("certificate not readable") << QStringList{QStringLiteral("--tls-cert"), QStringLiteral("/nonexistent/cert.pem"), QStringLiteral("--tls-key"), QStringLiteral("/nonexistent/key.pem")} << QByteArray();
        QTest::newRow("seed missing") << QStringList{QStringLiteral("--seed"), QStringLiteral("/nonexistent/seed.json")} << QByteArray();
        QTest::newRow("seed not json") << QStringList{QStringLiteral("--seed")} << QByteArray("operators: demo");
        QTest::newRow("seed with duplicate team") << QStringList{QStringLiteral("--seed")}
                                                  << QByteArray(R"({"teams":[{"ID":1,"Name":"A"},{"ID":1,"Name":"B"}]})");
    }

    void refusesBadOptions()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, seedText);
        QTemporaryDir dir;
        if (!seedText.isEmpty()) {
            // The file object lives in this block, so its destructor closes and flushes it before
            // the process starts.
            QFile f(dir.filePath(QStringLiteral("seed.json")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(seedText);
            args.append(f.fileName());
        }
        QProcess p;
        p.start(kBinary, args);
        // A process that accepted the options would keep serving and fail here by timeout.
        QVERIFY(p.waitForFinished(20000));
        // A refusal has exit code 2, the reason on standard error and nothing on standard output,
        // so a reader waiting for the address line never gets a wrong one.
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(p.readAllStandardOutput().isEmpty());
        QVERIFY(!p.readAllStandardError().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStandinProcess)
#include "test_standin_process.moc"
