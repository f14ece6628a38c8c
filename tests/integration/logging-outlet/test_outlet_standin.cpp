#include "core/FaultInjector.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"
#include "utils/logging/InternalLogger.h"
#include "utils/logging/targets/ElasticOutlet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace std::chrono_literals;
using namespace Kelvane::Utils::Logging;
using namespace Kelvane::Utils::Logging::Targets;

namespace {

quint16 FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

// Numbered events through every kind of search-server trouble end up stored exactly once: what the
// bulk answer does not confirm is kept and posted again, under the same ids.
class OutletStandinTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static void WriteEvents(ElasticOutlet &outlet, int from, int to)
    {
        for (int n = from; n <= to; ++n)
            outlet.Write(QDateTime::currentDateTime(), QStringLiteral("{\"n\":%1}").arg(n).toUtf8());
        outlet.Flush(0ms); // hands the batch over; the stand-in answers on this thread
    }

    // The event numbers the stand-in holds, one entry per stored document.
    static QList<int> Stored(Standin::StandinServer &server)
    {
        QList<int> numbers;
        for (const QJsonValue document : server.searchIndex().toJson()) {
            const QByteArray source = document.toObject().value(QLatin1String("source")).toString().toUtf8();
            numbers << QJsonDocument::fromJson(source).object().value(QLatin1String("n")).toInt();
        }
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    static QList<int> Range(int from, int to)
    {
        QList<int> numbers;
        for (int n = from; n <= to; ++n)
            numbers << n;
        return numbers;
    }

private Q_SLOTS:
    void initTestCase() { InternalLogger::SetLogFile(m_dir.filePath(QStringLiteral("diagnostics.txt"))); }
    void cleanupTestCase() { InternalLogger::SetLogFile(QString()); }

    void everyEventStoredOnce_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<bool>("dataStream");
        for (const bool stream : {false, true}) {
            const char *mode = stream ? "data stream" : "index";
            QTest::addRow("two 500s, %s", mode) << "500" << stream;
            QTest::addRow("unreachable server, %s", mode) << "unreachable" << stream;
            // The time-out stands for the 30 s one; the late answer comes after it, and the
            // server has stored the batch all the same.
            QTest::addRow("answer after the time-out, %s", mode) << "timeout" << stream;
            QTest::addRow("200 with item errors, %s", mode) << "items" << stream;
            QTest::addRow("200 with a garbage body, %s", mode) << "garbage" << stream;
        }
    }

    void everyEventStoredOnce()
    {
        QFETCH(QString, trouble);
        QFETCH(bool, dataStream);
        const quint16 port = FreePort();
        auto server = std::make_unique<Standin::StandinServer>(Standin::SeedLoader::builtIn());
        if (trouble != QLatin1String("unreachable"))
            QVERIFY(server->start(QHostAddress::LocalHost, port) != 0);

        ElasticOutletSettings settings;
        settings.Uri = QStringLiteral("http://127.0.0.1:%1").arg(port);
        settings.Index = QStringLiteral("kelvane-logs");
        settings.IsDataStream = dataStream;
        settings.FlushTimeoutMs = 600000; // batches only when the test hands them over
        settings.TransferTimeoutMs = 300;
        auto outlet = ElasticOutlet::Create(settings);
        QVERIFY(outlet);

        Standin::FaultInjector::Fault fault;
        fault.route = QStringLiteral("_bulk");
        if (trouble == QLatin1String("500")) {
            fault.httpStatus = 500;
            fault.remaining = 2;
        } else if (trouble == QLatin1String("timeout")) {
            fault.delayMs = 800;
        } else if (trouble == QLatin1String("items")) {
            fault.itemErrors = 2;
        } else if (trouble == QLatin1String("garbage")) {
            fault.body = Standin::FaultInjector::BodyFault::Malformed;
        }
        if (trouble != QLatin1String("unreachable"))
            server->faults().add(fault);

        WriteEvents(*outlet, 1, 5);
        if (trouble == QLatin1String("items")) {
            // The three stored items count as delivered, which posts the two refused ones again at once.
            QTRY_COMPARE_WITH_TIMEOUT(Stored(*server), Range(1, 5), 5000);
            QTRY_COMPARE_WITH_TIMEOUT(outlet->Memory().Count(), 0, 5000);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(outlet->Memory().Count(), 5, 5000);
        }
        if (trouble == QLatin1String("500")) {
            WriteEvents(*outlet, 6, 8);
            QTRY_COMPARE_WITH_TIMEOUT(outlet->Memory().Count(), 8, 5000);
        }
        if (trouble == QLatin1String("unreachable"))
            QVERIFY(server->start(QHostAddress::LocalHost, port) != 0);
        if (trouble == QLatin1String("timeout"))
            QTRY_COMPARE_WITH_TIMEOUT(Stored(*server), Range(1, 5), 5000); // the late post was stored

        // The next good post takes the stored events along.
        WriteEvents(*outlet, 9, 10);
        QList<int> expected = trouble == QLatin1String("500") ? Range(1, 8) : Range(1, 5);
        expected += Range(9, 10);
        QTRY_COMPARE_WITH_TIMEOUT(Stored(*server), expected, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(outlet->Memory().Count(), 0, 5000);
        QTest::qWait(100); // nothing more arrives
        QCOMPARE(Stored(*server), expected);
        outlet->Stop();
    }
};

QTEST_GUILESS_MAIN(OutletStandinTest)
#include "test_outlet_standin.moc"
