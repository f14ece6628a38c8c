/*
 * Drives the rolling file sink twice over: first directly, through an spdlog logger with lines of
 * a known byte width, then through LogHelper, the way the program logs. The direct tests choose
 * size limits small enough to count by hand and compare file names and contents in a temporary
 * folder. The LogHelper tests set the folders first, configure, write events, and flush or shut
 * down before reading, because the lines are written away from the calling thread. LogHelper's
 * settings are shared by the whole process, so those tests put back what later ones could trip
 * over.
 */
#include "utils/logging/Log.h"
#include "utils/logging/LogManager.h"
#include "utils/logging/targets/RollingFileSink.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <spdlog/logger.h>

#include <thread>
#include <vector>

using namespace Kelvane::Utils::Logging;
using namespace Kelvane::Utils::Logging::Model;

class TestRollingFiles : public QObject
{
    Q_OBJECT

private:
    // Sorting by name puts the archives in ascending number order with the current file last,
    // since a digit sorts before the 't' of "txt". The expected lists below rely on that.
    static QStringList filesOf(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }
    // A file that cannot be opened gives a marker text instead of an empty array, so a failed
    // comparison tells it apart from an empty file.
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Writes n lines of width bytes each (the new line included); the sink buffers until flushed.
    static void writeLines(spdlog::logger &logger, int n, int width, char fill = 'x')
    {
        for (int i = 0; i < n; ++i) {
            // One byte of the width is left for the new line that the sink adds: width 10 gives
            // nine letters and '\n'. The width must be at least 1, because 0 would turn into a
            // huge size_t.
            std::string line(size_t(width - 1), fill);
            // Passed as a string view, the text is logged as it stands and is not read as a format
            // pattern.
            logger.info(spdlog::string_view_t(line));
        }
        // The tests read the files through a separate QFile, which sees only what has left the
        // sink's buffer.
        logger.flush();
    }

private Q_SLOTS:
    void archivesAscendAndKeepFive()
    {
        QTemporaryDir dir;
        auto sink = std::make_shared<Targets::RollingFileSink>(dir.path(), 100, 5);
        spdlog::logger logger("http", sink);
        const QString folder = dir.filePath(QStringLiteral("http"));

        writeLines(logger, 10, 10, 'a');  // exactly 100 bytes: not above the limit
        QCOMPARE(filesOf(folder), QStringList{QStringLiteral("http.txt")});
        // 100 + 10 > 100, so the ten 'a' lines move to archive 000 and the new file starts with
        // this line.
        writeLines(logger, 1, 10, 'b');   // would grow above: archived first
        QCOMPARE(filesOf(folder), (QStringList{QStringLiteral("http.000.txt"), QStringLiteral("http.txt")}));
        // The replacement turns each run of ten letters into nine and a new line, which makes the
        // 100 bytes of 'a' into the ten lines written above.
        QCOMPARE(read(folder + QStringLiteral("/http.000.txt")), QByteArray(10 * 10, 'a').replace(
                     QByteArray("aaaaaaaaaa"), QByteArray("aaaaaaaaa\n")));
        QCOMPARE(read(folder + QStringLiteral("/http.txt")), QByteArray("bbbbbbbbb\n"));

        // Each round finds one 10-byte line in the file, fills it to 100 with nine more and rolls
        // over on the tenth. So 001 holds one 'b' line and nine 'c' lines, and 006 holds one 'g'
        // line and nine 'h' lines.
        for (char c = 'c'; c <= 'h'; ++c)
            writeLines(logger, 10, 10, c); // six more archives: 001 .. 006, oldest ones removed
        // Archives 000 to 006 make seven, and with five kept, 000 and 001 are gone.
        QCOMPARE(filesOf(folder), (QStringList{QStringLiteral("http.002.txt"), QStringLiteral("http.003.txt"),
                                               QStringLiteral("http.004.txt"), QStringLiteral("http.005.txt"),
                                               QStringLiteral("http.006.txt"), QStringLiteral("http.txt")}));
        QVERIFY(read(folder + QStringLiteral("/http.006.txt")).startsWith("ggggggggg\n"));
    }

    // The next number follows the highest one found on disk, and gaps such as 004 to 006 are not
    // filled. The size of a file left by an earlier run counts towards the limit.
    void numberingContinuesAfterRestart()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("app"));
        QDir().mkpath(folder);
        for (const char *name : {"app.003.txt", "app.007.txt", "app.txt"}) {
            // The file closes at the end of each pass, so its 60 bytes are on disk before the sink
            // is created.
            QFile f(folder + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(60, 'o'));
        }
        auto sink = std::make_shared<Targets::RollingFileSink>(dir.path(), 100, 5);
        spdlog::logger logger("app", sink);
        writeLines(logger, 1, 50); // 60 + 50 > 100: the existing file is archived as 008
        QCOMPARE(filesOf(folder), (QStringList{QStringLiteral("app.003.txt"), QStringLiteral("app.007.txt"),
                                               QStringLiteral("app.008.txt"), QStringLiteral("app.txt")}));
        QCOMPARE(read(folder + QStringLiteral("/app.008.txt")), QByteArray(60, 'o'));
    }

    void defaultLimitIsFiveMebibytes()
    {
        QTemporaryDir dir;
        auto sink = std::make_shared<Targets::RollingFileSink>(dir.path());
        spdlog::logger logger("app", sink);
        const QString folder = dir.filePath(QStringLiteral("app"));
        // 5 * 1048576 = 5242880, new lines included; the two-byte line further down is the first
        // to go over.
        writeLines(logger, 5, 1048576);  // exactly 5242880 bytes
        QCOMPARE(QFileInfo(folder + QStringLiteral("/app.txt")).size(), qint64(5242880));
        QCOMPARE(filesOf(folder).size(), 1);
        writeLines(logger, 1, 2);
        QCOMPARE(filesOf(folder), (QStringList{QStringLiteral("app.000.txt"), QStringLiteral("app.txt")}));
        QCOMPARE(QFileInfo(folder + QStringLiteral("/app.000.txt")).size(), qint64(5242880));
    }

    // The rows show the rule: both kinds of slash become underscores, and a name that starts with
    // a dot or is empty gets an underscore in front. "../x" first becomes ".._x" and then "_.._x".
    void loggerNamesCannotLeaveTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "http" << "http";
        QTest::newRow("parent") << "../x" << "_.._x";
        QTest::newRow("dot dot") << ".." << "_..";
        QTest::newRow("separator") << "a/b\\c" << "a_b_c";
        QTest::newRow("empty") << "" << "_";
    }
    void loggerNamesCannotLeaveTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QCOMPARE(Targets::RollingFileSink::SafeName(name), folder);
    }

    // Through the logging entry: one file per logger below LogsFolder, JSON lines without caller data.
    void eventsReachTheirLoggersFiles()
    {
        QTemporaryDir dir;
        LogHelper::SetInternalLogFile(dir.filePath(QStringLiteral("internal.txt")));
        LogHelper::ElasticSearch().Url.clear();
        LogHelper::SetLogsFolder(dir.filePath(QStringLiteral("logs")));
        // The address and both paths are in place before the configuration is built; the cleared
        // address keeps the search-server outlet out of this test.
        LogHelper::ConfigureNLog();

        KLOG_INFO(LogHelper::Loggers().APP)
            .Property(LogHelper::Properties().ACTION,
                      ActionLogMessage{ActionType::Click, QStringLiteral("GamesView"), QStringLiteral("Refresh"), {}})
            .Write();
        HttpRequestLogMessage request;
        // Only the method is set: the expected line below leaves out the empty texts but still
        // writes the two numbers as 0.
        request.Method = QStringLiteral("DELETE");
        KLOG_ERROR(LogHelper::Loggers().HTTP).Exception(std::runtime_error("timed out"))
            .Property(LogHelper::Properties().REQUEST, request).Write();
        QVERIFY(LogHelper::Flush(std::chrono::milliseconds(1000)));

        const QByteArray app = read(dir.filePath(QStringLiteral("logs/app/app.txt")));
        const QByteArray http = read(dir.filePath(QStringLiteral("logs/http/http.txt")));
        // Only the end of the line is compared, so whatever stands before the logger field is left
        // open. The session object is empty because no session variable is set.
        QVERIFY2(app.endsWith(R"("logger":"app","level":"INFO","session":{ },)"
                              R"("action":{"type":"click","view":"GamesView","target":"Refresh"}})" "\n"),
                 app.constData());
        QVERIFY2(http.contains(R"("logger":"http","level":"ERROR","exception":"timed out","session":{ },)"
                               R"("request":{"method":"DELETE","elapsed_ms":0,"http_code":0}})"),
                 http.constData());
        QCOMPARE(app.count('\n'), 1);
        QVERIFY(!app.contains("Caller") && !http.contains("Caller"));
        QVERIFY(!app.contains("tst_RollingFiles"));

        LogHelper::Shutdown();
        KLOG_INFO(LogHelper::Loggers().APP).Message(QStringLiteral("after shutdown")).Write();
        // Compared with the whole earlier content, so an event written after the shutdown must not
        // add a single byte.
        QCOMPARE(read(dir.filePath(QStringLiteral("logs/app/app.txt"))), app);
        // The path points into this test's temporary folder, which is deleted on return.
        LogHelper::SetInternalLogFile(QString());
    }

    void eventsFromSeveralThreadsStayWholeLines()
    {
        QTemporaryDir dir;
        LogHelper::ElasticSearch().Url.clear();
        LogHelper::SetInternalLogFile(dir.filePath(QStringLiteral("internal.txt")));
        LogHelper::SetLogsFolder(dir.filePath(QStringLiteral("logs")));
        LogHelper::ConfigureNLog();
        std::vector<std::thread> writers;
        for (int t = 0; t < 4; ++t) {
            writers.emplace_back([t] {
                for (int i = 0; i < 250; ++i) {
                    // Numbers are unique across threads: thread 3 writes 3000 to 3249. Each thread
                    // also has its own letter, and the long message gives interleaved writes room
                    // to break a line.
                    KLOG_DEBUG(LogHelper::Loggers().HTTP)
                        .Property(QStringLiteral("n"), t * 1000 + i)
                        .Message(QString(200, QLatin1Char('a' + t)))
                        .Write();
                }
            });
        }
        // All writers must be done before the shutdown, since later events are dropped.
        for (auto &writer : writers)
            writer.join();
        LogHelper::Shutdown();
        const QList<QByteArray> lines = read(dir.filePath(QStringLiteral("logs/http/http.txt"))).split('\n');
        // 4 * 250 = 1000 lines, plus the empty piece that split gives after the last new line.
        // This also guards the indexing below, and it needs all events to fit in one file without
        // a rollover.
        QCOMPARE(lines.size(), 1001);
        QSet<qint64> seen;
        for (qsizetype i = 0; i < 1000; ++i) {
            QJsonParseError error;
            const QJsonObject event = QJsonDocument::fromJson(lines.at(i), &error).object();
            QCOMPARE(error.error, QJsonParseError::NoError);
            seen.insert(event.value(QStringLiteral("n")).toInteger());
        }
        // A thousand different numbers in a thousand lines means that no event was lost or written
        // twice.
        QCOMPARE(seen.size(), 1000);
        LogHelper::SetInternalLogFile(QString());
    }

    void launchSetUpInOneGuardedBlock()
    {
        QTemporaryDir dir;
        LaunchLoggingSettings settings;
        settings.LocalFolder = dir.path();
        settings.SearchIndex = QStringLiteral("qor_logs");
        settings.AppVersion = QStringLiteral("1.4.12.0");
        settings.SessionId = QStringLiteral("s-1");
        settings.DeviceId = QStringLiteral("d-1");
        settings.OsVersion = QStringLiteral("6.1.0.18");
        // This one call replaces the separate steps of the tests above: from LocalFolder it
        // derives the logs folder and the internal file, and it sets the session variables that
        // appear in the line below.
        QVERIFY(LogHelper::TryConfigureAtLaunch(settings));
        QVERIFY(LogHelper::ElasticSearch().UseDataStream);
        QCOMPARE(LogHelper::LogsFolder(), dir.filePath(QStringLiteral("logs")));

        KLOG_INFO(LogHelper::Loggers().APP)
            .Property(LogHelper::Properties().ACTION, ActionLogMessage{ActionType::AppLaunched, {}, {}, {}})
            .Write();
        LogHelper::Shutdown();
        const QByteArray line = read(dir.filePath(QStringLiteral("logs/app/app.txt")));
        QVERIFY2(line.contains(R"("session":{ "id": "s-1", "app_ver": "1.4.12.0", "app_type": "1", )"
                               R"("device_id": "d-1", "os_ver": "6.1.0.18" },"action":{"type":"app_launched"}})"),
                 line.constData());
        // No search-server address: that outlet is off, with one warning in the internal file.
        const QByteArray internal = read(dir.filePath(QStringLiteral("logs/logging-internals.txt")));
        QCOMPARE(internal.count('\n'), 1);
        QVERIFY(internal.contains("Warn ElasticSearch: Service URI is empty; the search-server outlet is off"));
        LogHelper::SetInternalLogFile(QString());
        // Variables outlive the shutdown; left set, they would fill the session object that
        // eventsReachTheirLoggersFiles expects to be empty.
        for (const char *name : {"app_ver", "session_id", "app_type", "device_id", "os_ver"})
            LogHelper::SetVariable(QLatin1String(name), QString());
        LogHelper::ElasticSearch() = ElasticSearchConfigHelper();
    }
};

QTEST_GUILESS_MAIN(TestRollingFiles)
#include "tst_RollingFiles.moc"
