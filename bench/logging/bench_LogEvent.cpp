// Cost on the caller's thread of one Info event with a record property, every outlet on: the debugger
// stream (to the null device here), the rolling files and the search-server outlet (its worker posts to
// a closed loopback port, so batches fail and go to the memory fallback). Each event is timed on its
// own: the counters give the median and the 99.9th percentile in microseconds. Events are written in
// paced rounds so that the worker keeps up, as it does with an operator's pace of events.

#include "utils/logging/Log.h"
#include "utils/logging/LogManager.h"
#include "utils/logging/LoggingConfiguration.h"
#include "utils/logging/LogVariables.h"
#include "utils/logging/targets/DebuggerSink.h"
#include "utils/logging/targets/ElasticOutlet.h"
#include "utils/logging/targets/RollingFileSink.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace Kelvane::Utils::Logging;
using namespace Kelvane::Utils::Logging::Model;

namespace {

QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "bench_logging";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

void BM_InfoEventWithActionProperty(benchmark::State &state)
{
    application();
    QTemporaryDir dir;
    std::FILE *devnull = std::fopen("/dev/null", "w");

    LogVariables::Set(QStringLiteral("session_id"), QStringLiteral("7d0c9f4e-1b2a-4c3d-9e8f-0a1b2c3d4e5f"));
    LogVariables::Set(QStringLiteral("app_ver"), QStringLiteral("1.4.12.0"));
    LogVariables::Set(QStringLiteral("app_type"), QStringLiteral("1"));
    LogVariables::Set(QStringLiteral("device_id"), QStringLiteral("c0ffee00-0000-4000-8000-000000000001"));
    LogVariables::Set(QStringLiteral("os_ver"), QStringLiteral("6.1.0.18"));

    auto configuration = std::make_shared<LoggingConfiguration>(LogHelper::BuildLayout());
    configuration->AddSink(std::make_shared<Targets::DebuggerSink>(devnull));
    configuration->AddSink(std::make_shared<Targets::RollingFileSink>(dir.path()));
    Targets::ElasticOutletSettings search;
    search.Uri = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
    search.Index = QStringLiteral("qor_logs");
    search.IsDataStream = true;
    auto outlet = Targets::ElasticOutlet::Create(search);
    configuration->AddSink(outlet->Sink());
    configuration->AddOutlet(outlet);
    LogManager::Activate(configuration);

    std::vector<double> micros;
    micros.reserve(size_t(state.max_iterations));
    std::int64_t n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        KLOG_INFO(LogHelper::Loggers().APP)
            .Property(LogHelper::Properties().ACTION,
                      ActionLogMessage{ActionType::Click, QStringLiteral("GamesView"),
                                       QStringLiteral("RefreshCommand"), QStringLiteral("42")})
            .Write();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (state.range(0) > 0 && ++n % state.range(0) == 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p999_us"] = micros[std::min(micros.size() - 1, micros.size() * 999 / 1000)];
    state.counters["max_us"] = micros.back();

    LogManager::Shutdown(std::chrono::milliseconds(0));
    std::fclose(devnull);
}

} // namespace

// Argument: events per round before a 2 ms pause (0: one uninterrupted burst).
BENCHMARK(BM_InfoEventWithActionProperty)->Arg(20)->Arg(0)->Iterations(20000)->Unit(benchmark::kMicrosecond);
