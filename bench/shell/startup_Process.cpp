// Start-up as the operator waits for it: from exec of the client to the first frame of its sign-in
// page, beside the same for a bare Qt Quick window, the two started alternately in one run with the
// same environment. Both say "first frame" on their standard output and quit (the client does so
// when KELVANE_QUIT_AFTER_FIRST_FRAME is set).
//
//   bench_startup_process [runs]      (default 15; under X or with QT_QPA_PLATFORM=offscreen)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Milliseconds from start to the "first frame" line; negative when it never came.
double Launch(const QString &program, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    QElapsedTimer clock;
    clock.start();
    process.start();
    QByteArray output;
    while (clock.elapsed() < 30000) {
        if (!process.waitForReadyRead(100) && process.state() == QProcess::NotRunning)
            break;
        output += process.readAllStandardOutput();
        if (output.contains("first frame")) {
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            process.waitForFinished(10000);
            return ms;
        }
    }
    process.kill();
    process.waitForFinished(3000);
    std::fprintf(stderr, "%s gave no first frame: %s\n", qPrintable(program),
                 process.readAllStandardError().constData());
    return -1;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 15;

    // A home of its own: no remembered account, no earlier log files; the same for both programs.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("KELVANE_SERVICE_URL"), QStringLiteral("http://127.0.0.1:9/"));
    environment.insert(QStringLiteral("KELVANE_QUIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));

    // One unmeasured start each: the QML disk cache and the file system cache warm up.
    Launch(QStringLiteral(KELVANE_MINIMAL_BINARY), environment);
    Launch(QStringLiteral(KELVANE_CLIENT_BINARY), environment);

    std::vector<double> minimal;
    std::vector<double> client;
    for (int i = 0; i < runs; ++i) {
        const double bare = Launch(QStringLiteral(KELVANE_MINIMAL_BINARY), environment);
        const double full = Launch(QStringLiteral(KELVANE_CLIENT_BINARY), environment);
        if (bare < 0 || full < 0)
            return 1;
        minimal.push_back(bare);
        client.push_back(full);
    }
    const double bare = Median(minimal);
    const double full = Median(client);
    std::printf("runs: %d\n", runs);
    std::printf("minimal_window_first_frame_median_ms: %.1f\n", bare);
    std::printf("client_signin_first_frame_median_ms: %.1f\n", full);
    std::printf("ratio: %.2f\n", full / bare);
    return 0;
}
