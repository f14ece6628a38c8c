// Start-up to the first frame of the sign-in page, beside a bare Qt Quick window on the same
// machine: the engine, the QML module, the application object's launch path and the first page.
#include "client/composition/App.h"
#include "client/services/NavigationFrame.h"
#include "client/services/NavigationService.h"
#include "client/composition/QmlTypes.h"
#include "platform/AppConfiguration.h"
#include "platform/ScopedLocalSettingsFile.h"
#include "platform/window/ApplicationView.h"
#include "utils/logging/LogHelper.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// Two benchmarks time the same span, from a new QML engine to a swapped frame, so that their
// difference is the cost of the client over plain Qt Quick. Both share one application object and
// end their timing through WaitForFrame. The sign-in case also builds the App, launches it and
// accepts a frame only once the sign-in page is current. Its App is taken down again in each
// round, outside the timed span.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

QGuiApplication &application()
{
    static int argc = 1;
    static char name[] = "bench_shell";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    static QGuiApplication app(argc, argv);
    // Runs once, after the application exists and before any engine loads QML, which needs both
    // the style and the types.
    static bool styled = [] {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        Kelvane::Client::Helpers::QmlTypes::Register();
        return true;
    }();
    (void)styled;
    return app;
}

// Runs the loop until the window has shown a frame for which ready() holds; false after 10 s.
template <class Ready>
bool WaitForFrame(QQuickWindow *window, Ready ready)
{
    QEventLoop loop;
    bool done = false;
    // The loop is the context object, so the connection ends with it and the lambda cannot touch
    // these locals after the return.
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (ready()) {
            done = true;
            loop.quit();
        }
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // Asks for another frame: a still window that was already drawn might otherwise never swap
    // again, and the wait would run into its timeout.
    window->update();
    loop.exec();
    return done;
}

void BM_BareQuickWindowFirstFrame(benchmark::State &state)
{
    application();
    for (auto _ : state) {
        QQmlApplicationEngine engine;
        engine.loadData("import QtQuick\nWindow { width: 1280; height: 800; visible: true;"
                        " Rectangle { anchors.fill: parent; color: \"#263238\" } }");
        // value(0) gives null when the load failed and there is no root object, which the check
        // below catches.
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window || !WaitForFrame(window, [] { return true; })) {
            state.SkipWithError("no frame");
            break;
        }
    }
}
// Wall time, because waiting for a frame uses hardly any CPU time.
BENCHMARK(BM_BareQuickWindowFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

void BM_SignInPageFirstFrame(benchmark::State &state)
{
    application();
    Kelvane::Platform::ScopedLocalSettingsFile settings;
    // Starts empty rather than as a copy of the process environment, so variables set on the
    // machine do not reach the configuration.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("KELVANE_CONFIG"), settings.FilePath() + QStringLiteral(".none.ini"));
    environment.insert(QStringLiteral("KELVANE_SERVICE_URL"), QStringLiteral("http://127.0.0.1:9/"));
    const auto configuration = Kelvane::Platform::AppConfiguration::Load(environment);
    for (auto _ : state) {
        QQmlApplicationEngine engine;
        engine.load(QUrl(QStringLiteral("qrc:/Kelvane/Main.qml")));
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (!window) {
            state.SkipWithError("no window");
            break;
        }
        window->resize(1280, 800);
        Kelvane::Platform::Window::ApplicationView::GetForCurrentView()->Attach(window);
        // The callback holds a bare pointer to this round's window, so it is cleared below before
        // the engine destroys that window.
        Kelvane::Client::App::SetActivateWindow([window] { window->show(); });
        auto app = std::make_unique<Kelvane::Client::App>(configuration);
        app->OnLaunched();
        auto *pages = window->findChild<QQuickItem *>(QStringLiteral("pages"));
        // Asked again on each frame, so frames before the sign-in page are passed over. Without a
        // "pages" item it never holds and the wait ends after 10 s.
        const bool shown = WaitForFrame(window, [pages] {
            auto *page = pages ? pages->property("currentItem").value<QQuickItem *>() : nullptr;
            return page && page->objectName() == QStringLiteral("AuthView");
        });
        // Only the App and logging teardown is left out of the time; the engine goes at the end of
        // the scope, timed as in the bare case.
        state.PauseTiming();
        app.reset();
        Kelvane::Client::App::SetActivateWindow({});
        Kelvane::Utils::Logging::LogHelper::Shutdown();
        state.ResumeTiming();
        // Checked after the cleanup, so a failed round leaves no App or callback behind either.
        if (!shown) {
            state.SkipWithError("the sign-in page was not shown");
            break;
        }
    }
}
BENCHMARK(BM_SignInPageFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

} // namespace
