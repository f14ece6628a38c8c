#include "utils/logging/Log.h"
#include "utils/logging/LogManager.h"
#include "utils/logging/LogVariables.h"
#include "utils/logging/LoggingConfiguration.h"
#include "utils/logging/SimpleLayout.h"
#include "utils/logging/model/HttpRequestLogMessage.h"
#include "utils/logging/targets/RollingFileSink.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <spdlog/sinks/base_sink.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

using namespace Kelvane::Utils::Logging;

namespace {

// Keeps every line with the thread that wrote it. While held, the first line waits inside the sink,
// so that the test can change things between an event being written and being rendered.
class RecordingSink final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    void Hold()
    {
        std::lock_guard lock(m_gate);
        m_held = true;
    }
    void Release()
    {
        {
            std::lock_guard lock(m_gate);
            m_held = false;
        }
        m_opened.notify_all();
    }
    // Blocks until the worker waits inside the sink.
    void WaitUntilInside()
    {
        std::unique_lock lock(m_gate);
        m_opened.wait(lock, [this] { return m_inside; });
    }
    QList<QByteArray> Lines()
    {
        std::lock_guard lock(m_gate);
        return m_lines;
    }
    std::set<std::thread::id> Threads()
    {
        std::lock_guard lock(m_gate);
        return m_threads;
    }

protected:
    void sink_it_(const spdlog::details::log_msg &message) override
    {
        std::unique_lock lock(m_gate);
        m_threads.insert(std::this_thread::get_id());
        m_inside = true;
        m_opened.notify_all();
        m_opened.wait(lock, [this] { return !m_held; });
        m_lines.append(QByteArray(message.payload.data(), qsizetype(message.payload.size())));
    }
    void flush_() override {}

private:
    std::mutex m_gate;
    std::condition_variable m_opened;
    bool m_held = false;
    bool m_inside = false;
    QList<QByteArray> m_lines;
    std::set<std::thread::id> m_threads;
};

std::shared_ptr<JsonLayout> numberedLayout()
{
    auto layout = std::make_shared<JsonLayout>(JsonLayout::Spacing::Compact);
    layout->AddAttribute({QStringLiteral("logger"), SimpleLayout(QStringLiteral("${logger}"))});
    layout->AddAttribute({QStringLiteral("operator"), SimpleLayout(QStringLiteral("${var:operator}"))});
    layout->SetIncludeEventProperties(true);
    layout->SetExcludedProperties({QStringLiteral("CallerFilePath"), QStringLiteral("CallerLineNumber")});
    return layout;
}

} // namespace

// The logging worker: writers hand events over; the lines come out whole, in order, off their thread.
class TestLogWorker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { LogVariables::Clear(); }
    void cleanup()
    {
        LogManager::Shutdown(std::chrono::seconds(5));
        LogVariables::Clear();
    }

    // A burst far larger than one file: every event is in the files after the quit flush, in the order
    // written, and neither the sinks nor the rollovers ran on the writer's thread.
    void burstArrivesWholeAndInOrderAcrossRollovers()
    {
        QTemporaryDir dir;
        auto recorder = std::make_shared<RecordingSink>();
        auto configuration = std::make_shared<LoggingConfiguration>(numberedLayout());
        configuration->AddSink(std::make_shared<Targets::RollingFileSink>(dir.path(), 256 * 1024, 1000));
        configuration->AddSink(recorder);
        LogManager::Activate(configuration);

        constexpr int Count = 100000;
        for (int i = 0; i < Count; ++i)
            KLOG_INFO(LogHelper::Loggers().APP).Property(QStringLiteral("n"), i).Write();
        LogManager::Shutdown(std::chrono::seconds(15));

        const QString folder = dir.filePath(QStringLiteral("app"));
        QStringList files = QDir(folder).entryList({QStringLiteral("app.*.txt")}, QDir::Files, QDir::Name);
        QVERIFY2(files.size() > 10, qPrintable(files.join(u' ')));
        files.append(QStringLiteral("app.txt"));
        int expected = 0;
        for (const QString &name : files) {
            QFile file(folder + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = file.readAll().split('\n');
            QVERIFY(lines.last().isEmpty()); // every line ends with its new line
            for (qsizetype l = 0; l + 1 < lines.size(); ++l) {
                const QJsonObject event = QJsonDocument::fromJson(lines.at(l)).object();
                if (event.value(QStringLiteral("n")).toInt(-1) != expected)
                    QFAIL(qPrintable(QStringLiteral("%1 line %2: %3, expected n %4")
                                         .arg(name).arg(l).arg(QString::fromUtf8(lines.at(l))).arg(expected)));
                ++expected;
            }
        }
        QCOMPARE(expected, Count);
        QCOMPARE(recorder->Lines().size(), Count);
        QVERIFY(!recorder->Threads().contains(std::this_thread::get_id()));
    }

    // An event rendered after the variables changed still shows those of the moment it was written,
    // and its caller is the member that wrote it.
    void eventKeepsItsMomentsVariablesAndCaller()
    {
        auto recorder = std::make_shared<RecordingSink>();
        auto configuration = std::make_shared<LoggingConfiguration>(numberedLayout());
        configuration->AddSink(recorder);
        LogManager::Activate(configuration);

        recorder->Hold();
        KLOG_INFO(LogHelper::Loggers().APP).Property(QStringLiteral("n"), 0).Write();
        recorder->WaitUntilInside(); // the worker is busy with the first event
        LogVariables::Set(QStringLiteral("operator"), QStringLiteral("4021"));
        KLOG_INFO(LogHelper::Loggers().HTTP).Property(QStringLiteral("n"), 1).Write();
        LogVariables::Set(QStringLiteral("operator"), QStringLiteral("5000"));
        recorder->Release();
        QVERIFY(configuration->Flush(std::chrono::seconds(10)));

        const QList<QByteArray> lines = recorder->Lines();
        QCOMPARE(lines,
                 (QList<QByteArray>{
                     R"({"logger":"app","n":0,"CallerMemberName":"eventKeepsItsMomentsVariablesAndCaller"})",
                     R"({"logger":"http","operator":"4021","n":1,"CallerMemberName":"eventKeepsItsMomentsVariablesAndCaller"})"}));
    }

    // Flush returns once the lines are in the sinks; events after the shutdown are dropped.
    void flushWaitsForTheWorkerAndShutdownEndsIt()
    {
        auto recorder = std::make_shared<RecordingSink>();
        auto configuration = std::make_shared<LoggingConfiguration>(numberedLayout());
        configuration->AddSink(recorder);
        LogManager::Activate(configuration);
        for (int i = 0; i < 500; ++i)
            KLOG_DEBUG(LogHelper::Loggers().APP).Property(QStringLiteral("n"), i).Write();
        QVERIFY(LogManager::Flush(std::chrono::seconds(10)));
        QCOMPARE(recorder->Lines().size(), 500);

        LogManager::Shutdown(std::chrono::seconds(10));
        KLOG_INFO(LogHelper::Loggers().APP).Property(QStringLiteral("n"), 500).Write();
        configuration->Write(LogEvent{});
        QVERIFY(configuration->Flush(std::chrono::seconds(1)));
        QCOMPARE(recorder->Lines().size(), 500);
    }

    // An answer's body handed over to be written later is written once, on the worker, and reaches
    // every outlet.
    void answerBodyIsWrittenOnceOffTheWritersThread()
    {
        auto first = std::make_shared<RecordingSink>();
        auto second = std::make_shared<RecordingSink>();
        auto configuration = std::make_shared<LoggingConfiguration>(numberedLayout());
        configuration->AddSink(first);
        configuration->AddSink(second);
        LogManager::Activate(configuration);

        std::atomic<int> runs{0};
        std::mutex gate;
        std::set<std::thread::id> ranOn;
        Model::HttpRequestLogMessage message;
        message.Method = QStringLiteral("GET");
        message.URL = QStringLiteral("games/managegame?id=4711");
        message.ResponseDataLater = Model::WrittenOnce([&]() -> std::optional<QJsonValue> {
            ++runs;
            std::lock_guard lock(gate);
            ranOn.insert(std::this_thread::get_id());
            return QJsonObject{{QStringLiteral("Status"), QStringLiteral("OK")}};
        });
        KLOG_INFO(LogHelper::Loggers().HTTP).Property(LogHelper::Properties().REQUEST, message).Write();
        QVERIFY(LogManager::Flush(std::chrono::seconds(10)));

        QCOMPARE(runs.load(), 1);
        QVERIFY(!ranOn.contains(std::this_thread::get_id()));
        for (const auto &sink : {first, second}) {
            QCOMPARE(sink->Lines().size(), 1);
            const QJsonObject request = QJsonDocument::fromJson(sink->Lines().first()).object().value(QStringLiteral("request")).toObject();
            QCOMPARE(request.value(QStringLiteral("response_data")).toObject().value(QStringLiteral("Status")).toString(),
                     QStringLiteral("OK"));
            QCOMPARE(request.value(QStringLiteral("url")).toString(), message.URL);
        }
    }
};

QTEST_GUILESS_MAIN(TestLogWorker)
#include "tst_LogWorker.moc"
