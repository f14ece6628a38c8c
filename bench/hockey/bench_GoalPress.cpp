// A press of the hockey page's left goal button until the page has drawn the score of the league
// stand-in's answer, over loopback; beside it, the same command as a bare request to the stand-in
// (its own handling plus the loopback round trip, without the client). Median and p95 in ms.
#include "StandinTestClient.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"

#include "api/http/APIHttpClient.h"
#include "client/model/AppModel.h"
#include "client/model/data/HockeyGame.h"
#include "client/composition/QmlTypes.h"
#include "client/viewmodels/games/AppModelGameManageSession.h"
#include "client/viewmodels/games/HockeyGameManageViewModel.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <memory>
#include <vector>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using namespace Kelvane::Client::ViewModels::Games;

namespace {

// Samples per series: with 200, the p95 in Report is the sorted sample at index 190, which leaves
// nine above it.
constexpr int Presses = 200;

QGuiApplication &Application()
{
    // Static because QGuiApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "bench_hockey_press";
    static char *argv[] = {name, nullptr};
    // Defaults only, so a value from the caller's environment wins. They must be set before the
    // application is constructed, which is when the platform plugin is loaded.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // Never torn down: the process ends with it, after the singletons that outlive every page.
    static auto *app = new QGuiApplication(argc, argv);
    static bool registered = [] {
        Kelvane::Client::Helpers::QmlTypes::Register();
        return true;
    }();
    (void)registered;
    return *app;
}

// Tests the condition before the timeout, so one that already holds returns true at once.
// processEvents returns when nothing is pending, so this spins rather than sleeps and adds little
// delay to a measured time.
template <class Ready>
bool Wait(Ready ready, int timeoutMs = 10000)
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

// Takes the samples by value because it sorts them, and needs at least one. With 200 samples the
// median is index 100, the upper of the two middle values.
void Report(benchmark::State &state, std::vector<double> samples, const char *prefix)
{
    std::sort(samples.begin(), samples.end());
    const double median = samples[samples.size() / 2];
    const double p95 = samples[std::min(samples.size() - 1, samples.size() * 95 / 100)];
    state.counters[std::string(prefix) + "_median_ms"] = median;
    state.counters[std::string(prefix) + "_p95_ms"] = p95;
}

void BM_GoalPressToRedraw(benchmark::State &state)
{
    Application();
    Standin::StandinServer server(Standin::SeedLoader::builtIn());
    if (server.start() == 0) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    StandinTestClient control(server.baseUrl());
    const QString token = control.signIn(QStringLiteral("demo"), QStringLiteral("demo"));
    Kelvane::Api::Http::APIHttpClient::SetServiceUrl(server.baseUrl());
    Kelvane::Api::Http::APIHttpClient::Instance()->SetAuthToken(token);

    Kelvane::Client::Model::AppModel app;
    AppModelGameManageSession pages(&app);
    // The context holds the address of a local object, so it has to be cleared before this
    // function ends.
    GameManageContext::SetCurrent({nullptr, &pages});
    Kelvane::Client::Model::Data::HockeyGame game;
    game.setID(102);
    std::unique_ptr<HockeyGameManageViewModel> vm(new HockeyGameManageViewModel(&game));
    if (!Wait([&] { return game.IsActive(); })) {
        state.SkipWithError("the game was not taken over");
        return;
    }
    vm->StartGameCommand()->Execute({});
    Wait([&] { return vm->IsPauseAvailable(); });

    QQmlEngine engine;
    QQuickView view(&engine, nullptr);
    // Initial properties are applied while the root object is created, so they must be set before
    // setSource.
    view.setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(vm.get())}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 800);
    view.setSource(QUrl(QStringLiteral("qrc:/Kelvane/Views/Games/HockeyGameManageView.qml")));
    view.show();
    QQuickItem *score = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("LeftScoreBlock"));
    QQuickItem *button = view.rootObject()->findChild<QQuickItem *>(QStringLiteral("LeftPlayerGameControls"))
                             ->findChild<QQuickItem *>(QStringLiteral("GoalButton"));
    int frames = 0;
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] { ++frames; });
    // Waits for the first frame so that the page's initial drawing is not charged to the first
    // press.
    Wait([&] { return frames > 0; });

    // The same command as a bare request, for the stand-in's share.
    QNetworkAccessManager bare;
    const QUrl goalUrl(server.baseUrl().toString() + QStringLiteral("hockey/goal?gameID=102&nomPlayer=2"));

    std::vector<double> page;
    std::vector<double> standin;
    for (auto _ : state) {
        page.clear();
        standin.clear();
        for (int i = 0; i < Presses; ++i) {
            const QString before = score->property("text").toString();
            const int framesBefore = frames;
            QElapsedTimer clock;
            clock.start();
            // Emits the button's signal directly, so pointer delivery and hit testing are not part
            // of the time. The wait then needs both a changed text and a frame swapped since the
            // press: with 57 frames before, at least 58.
            QMetaObject::invokeMethod(button, "clicked");
            if (!Wait([&] { return score->property("text").toString() != before && frames > framesBefore; })) {
                state.SkipWithError("no redraw after a press");
                return;
            }
            page.push_back(double(clock.nsecsElapsed()) / 1e6);

            QNetworkRequest request(goalUrl);
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
            request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
            // Restarted once the request is built, so only sending it and awaiting the reply
            // count.
            clock.restart();
            // The caller owns a reply from post(); the pointer frees it at the end of each round,
            // before the manager goes.
            std::unique_ptr<QNetworkReply> reply(bare.post(request, QByteArray("null")));
            Wait([&] { return reply->isFinished(); });
            standin.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
    }
    Report(state, page, "press_to_redraw");
    Report(state, standin, "standin_bare");
    state.counters["presses"] = Presses;
    vm->Destroy();
    GameManageContext::SetCurrent({});
    Kelvane::Api::Http::APIHttpClient::Instance()->SetAuthToken(QString());
}

} // namespace

// One iteration is the whole series of 200 presses, so the harness's own time covers them all and
// the counters carry the result per press.
BENCHMARK(BM_GoalPressToRedraw)->Iterations(1)->Unit(benchmark::kMillisecond);
