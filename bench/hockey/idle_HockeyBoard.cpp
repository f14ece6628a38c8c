// Managing a hockey game with its board open, left alone: the share of one core the client takes and
// its memory, as an operator's laptop pays them for hours. The league stand-in runs as a process of
// its own, so that only the client is measured. The game is started (its clock runs) and the board
// window shows it; after a warm-up the harness measures for the given seconds (default 300).
//
//   bench_hockey_idle [seconds]       (under X, e.g. xvfb-run; KELVANE_SCENE_GRAPH=software|opengl
//                                      forces the renderer, as in the client; otherwise the machine decides)
#include "StandinTestClient.h"

#include "api/http/APIHttpClient.h"
#include "client/model/AppModel.h"
#include "client/model/GameModel.h"
#include "client/model/data/HockeyGame.h"
#include "client/composition/QmlTypes.h"
#include "client/viewmodels/games/AppModelGameManageSession.h"
#include "client/viewmodels/games/HockeyGameManageViewModel.h"
#include "client/viewmodels/scoreboard/AppModelScoreboardSession.h"
#include "client/viewmodels/scoreboard/ScoreboardWindow.h"
#include "client/viewmodels/scoreboard/ScoreboardWindows.h"
#include "platform/AppConfiguration.h"
#include "platform/window/SceneGraphSelection.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using namespace Kelvane::Client::ViewModels::Games;

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A field of /proc/self/status in MiB ("VmRSS", "VmHWM").
double StatusMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The multiline option lets ^ match at each line of the file. A line "VmRSS:   204800 kB"
    // gives 204800 / 1024 = 200 MiB; an unreadable file or an absent field gives -1.
    const QRegularExpression pattern(QStringLiteral("^%1:\\s+(\\d+) kB").arg(QLatin1String(field)),
                                     QRegularExpression::MultilineOption);
    const auto match = pattern.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : -1;
}

template <class Ready>
bool Wait(Ready ready, int timeoutMs = 15000)
{
    QElapsedTimer clock;
    clock.start();
    while (!ready()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// exec() blocks between events, so an idle client really sleeps here. Polling as Wait does would
// itself burn the CPU time that is being measured.
void RunLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 300;
    // The style has to be chosen before any QML that uses Qt Quick Controls is loaded.
    QQuickStyle::setStyle(QStringLiteral("Material"));

    // The renderer as the client chooses it.
    const auto configuration = Kelvane::Platform::AppConfiguration::Load();
    // Stays as the label in the report when that variable is set, since Qt then takes the backend
    // from it and no choice is made here.
    QString renderer = QStringLiteral("QT_QUICK_BACKEND");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        using Kelvane::Platform::Window::SceneGraphSelection;
        // Probed only when the machine decides, as in the client: the probe loads the OpenGL driver.
        QString gl = QStringLiteral("not probed, forced");
        // The text in gl is replaced only if the probe is called, so the report also shows whether
        // it ran. A probe that returns an empty string is printed as "none".
        const bool software = SceneGraphSelection::UseSoftware(configuration.SceneGraphChoice(), [&gl] {
            gl = SceneGraphSelection::ProbeOpenGLRenderer();
            return gl;
        });
        // Qt accepts the graphics API only before the first window sets up its scene graph, so
        // this precedes every view.
        QQuickWindow::setGraphicsApi(software ? QSGRendererInterface::Software : QSGRendererInterface::OpenGL);
        renderer = (software ? QStringLiteral("software scene graph") : QStringLiteral("OpenGL scene graph"))
            + QStringLiteral(" (OpenGL: ") + (gl.isEmpty() ? QStringLiteral("none") : gl) + QLatin1Char(')');
    }
    Kelvane::Client::Helpers::QmlTypes::Register();

    QProcess standin;
    standin.setProgram(QStringLiteral(KELVANE_STANDIN_BINARY));
    standin.setArguments({QStringLiteral("--port"), QStringLiteral("0")});
    // Merged so that error output also lands in the buffer that is printed if the start fails.
    standin.setProcessChannelMode(QProcess::MergedChannels);
    standin.start();
    QUrl base;
    QByteArray output;
    if (!Wait([&] {
            // Output can arrive in pieces, so it is gathered and the whole text is searched again
            // on each pass.
            output += standin.readAll();
            const auto match = QRegularExpression(QStringLiteral("Listening on (http://\\S+)"))
                                   .match(QString::fromUtf8(output));
            if (match.hasMatch())
                base = QUrl(match.captured(1));
            return base.isValid() && !base.isEmpty();
        })) {
        std::fprintf(stderr, "the stand-in did not start: %s\n", output.constData());
        return 1;
    }
    // An empty path becomes "/", so relative paths resolve beneath the base; a path that already
    // ends in a slash is left alone.
    if (!base.path().endsWith(QLatin1Char('/')))
        base.setPath(base.path() + QLatin1Char('/'));

    StandinTestClient control(base);
    const QString token = control.signIn(QStringLiteral("demo"), QStringLiteral("demo"));
    Kelvane::Api::Http::APIHttpClient::SetServiceUrl(base);
    Kelvane::Api::Http::APIHttpClient::Instance()->SetAuthToken(token);

    // The game as the operator takes it over from the live list: the games model's active game,
    // whose every update (each clock tick included) the board copies and redraws.
    Kelvane::Client::Model::AppModel app;
    AppModelGameManageSession pages(&app);
    GameManageContext::SetCurrent({nullptr, &pages});
    auto *games = app.Games();
    // The list fills while the following Wait handles events, so the game is looked up afresh on
    // every pass.
    games->UpdateGames();
    Kelvane::Client::Model::GameModel::GamePtr listed;
    if (!Wait([&] {
            for (const auto &candidate : games->Games()) {
                if (candidate->ID() == 102)
                    listed = candidate;
            }
            return listed != nullptr;
        })) {
        std::fprintf(stderr, "the live list has no game 102\n");
        return 1;
    }
    // Null if game 102 is of another sport. The raw pointer is borrowed from listed, which is
    // declared before the view model and so outlives it.
    auto *game = dynamic_cast<Kelvane::Client::Model::Data::HockeyGame *>(listed.get());
    games->ManageGame(listed, false);
    // Checks both the type and that ManageGame really made this game the active one.
    if (!game || games->ActiveGame() != listed) {
        std::fprintf(stderr, "game 102 is not a hockey game the operator can take over\n");
        return 1;
    }
    std::unique_ptr<HockeyGameManageViewModel> vm(new HockeyGameManageViewModel(game));
    if (!Wait([&] { return game->IsActive(); })) {
        std::fprintf(stderr, "the game was not taken over\n");
        return 1;
    }
    vm->StartGameCommand()->Execute({});
    Wait([&] { return vm->IsPauseAvailable(); });

    QQmlEngine engine;
    // The engine and session must be installed before Open is called for the board below.
    Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindows::Install(
        &engine, new Kelvane::Client::ViewModels::Scoreboard::AppModelScoreboardSession(&app, &app));
    QQuickView view(&engine, nullptr);
    view.setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(vm.get())}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 800);
    view.setSource(QUrl(QStringLiteral("qrc:/Kelvane/Views/Games/HockeyGameManageView.qml")));
    // A null root object means that the QML failed to load; the view itself reports nothing by
    // return value.
    if (!view.rootObject()) {
        std::fprintf(stderr, "the page did not load\n");
        return 1;
    }
    view.show();
    auto *board = Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindows::Open(
        QStringLiteral("HockeyScoreboardView"));
    if (!board) {
        std::fprintf(stderr, "the board did not open\n");
        return 1;
    }

    int pageFrames = 0;
    int boardFrames = 0;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] { ++pageFrames; });
    QObject::connect(board, &QQuickWindow::frameSwapped, board, [&] { ++boardFrames; });
    RunLoopFor(10000); // warm-up: first frames, caches, the first polls

    // Baselines taken after the warm-up, so start-up work drops out of the differences. A page at
    // 130 frames here and 430 after 300 s gives 1.00 frame per second.
    const double cpuBefore = CpuSeconds();
    const int framesBefore = pageFrames;
    const int boardFramesBefore = boardFrames;
    QElapsedTimer wall;
    wall.start();
    RunLoopFor(seconds * 1000);
    const double cpu = CpuSeconds() - cpuBefore;
    // The rates divide by the time really elapsed, not by the seconds asked for, since the timer
    // may fire late.
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;

    std::printf("renderer: %s\n", qPrintable(renderer));
    std::printf("seconds: %.1f\n", elapsed);
    // 4.5 CPU seconds in 300 s print as 1.50. Several busy threads can push this above 100.
    std::printf("cpu_percent_of_one_core: %.2f\n", 100.0 * cpu / elapsed);
    std::printf("page_frames_per_second: %.2f\n", double(pageFrames - framesBefore) / elapsed);
    std::printf("board_frames_per_second: %.2f\n", double(boardFrames - boardFramesBefore) / elapsed);
    std::printf("rss_mib: %.1f\n", StatusMiB("VmRSS"));
    // VmHWM is the peak since the process began, so unlike the CPU and frame figures it includes
    // start-up and warm-up.
    std::printf("peak_rss_mib: %.1f\n", StatusMiB("VmHWM"));
    // "no" means the game could not be paused at the end, so the figures may not stand for a
    // running clock.
    std::printf("game_clock_running: %s\n", vm->IsPauseAvailable() ? "yes" : "no");
    // Flushed before the teardown, so the figures are out whatever happens while closing.
    std::fflush(stdout);

    board->close();
    vm->Destroy();
    GameManageContext::SetCurrent({});
    Kelvane::Api::Http::APIHttpClient::Instance()->SetAuthToken(QString());
    standin.terminate();
    standin.waitForFinished(3000);
    return 0;
}
