// Cost on the caller's thread of one Info event with a record property, every outlet on: the debugger
// stream (to the null device here), the rolling files and the search-server outlet (its worker posts to
// a closed loopback port, so batches fail and go to the memory fallback).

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

#include <cstdio>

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

    for (auto _ : state) {
        KLOG_INFO(LogHelper::Loggers().APP)
            .Property(LogHelper::Properties().ACTION,
                      ActionLogMessage{ActionType::Click, QStringLiteral("GamesView"),
                                       QStringLiteral("RefreshCommand"), QStringLiteral("42")})
            .Write();
    }
    state.SetItemsProcessed(state.iterations());

    LogManager::Shutdown(std::chrono::milliseconds(0));
    std::fclose(devnull);
}

} // namespace

BENCHMARK(BM_InfoEventWithActionProperty)->Iterations(20000)->Unit(benchmark::kMicrosecond);
