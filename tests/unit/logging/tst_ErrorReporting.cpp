/*
 * Checks what an error report says about the machine and how reports and sessions reach their
 * endpoint. The battery, system and device tests write small imitations of Linux system files to a
 * temporary folder, read them from that root, and look at the Scope that SentryScopeExtensions
 * fills. The sending tests share the one ErrorReporter instance, so each that switches it on
 * closes it again before the next calls Init. A loopback receiver records what was sent and
 * answers on the test's thread, so the tests wait for it with the QTRY macros.
 */
#include "LoopbackReceiver.h"

#include "platform/systeminfo/BatteryInfo.h"
#include "utils/logging/InternalLogger.h"
#include "utils/logging/errorreporting/ErrorReporter.h"
#include "utils/logging/sentry/SentryScopeExtensions.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Kelvane::Client::Helpers::Sentry;
using namespace Kelvane::Platform;
using namespace Kelvane::Utils::Logging;
using namespace Kelvane::Utils::Logging::ErrorReporting;
using namespace std::chrono_literals;

namespace {

// Writes "path=value" pairs below root; "dir/" alone makes a folder.
void makeTree(const QString &root, const QStringList &entries)
{
    for (const QString &entry : entries) {
        // Only the first '=' separates path and content; later ones belong to the content. The
        // os-release entry below needs this, as its text has '=' signs of its own.
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        const QString path = QDir(root).filePath(eq < 0 ? entry : entry.left(eq));
        if (eq < 0) {
            QDir().mkpath(path);
            continue;
        }
        // QFile does not create missing folders, so the parents must exist before the file is
        // opened.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // The added line break imitates the kernel's files, so readers have to trim what they
        // read. A file that cannot be opened is skipped without notice and shows up as a failed
        // comparison in the test.
        if (file.open(QIODevice::WriteOnly))
            file.write(entry.mid(eq + 1).toUtf8() + '\n');
    }
}

} // namespace

// A failed check returns from its test at once, before any Close at the end; cleanupTestCase
// closes the reporter once more for that case.
class TestErrorReporting : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_diagnostics;

    // A file that was not created reads as empty, so isEmpty() is the check that nothing was
    // reported.
    QByteArray diagnostics() const
    {
        QFile file(m_diagnostics);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void init()
    {
        m_diagnostics = m_dir.filePath(QStringLiteral("%1.txt").arg(QTest::currentTestFunction()));
        // Rows of one test share the file, so it has to go before each row for the diagnostics to
        // be counted from zero.
        QFile::remove(m_diagnostics);
        InternalLogger::SetLogFile(m_diagnostics);
        // screenValues changes the default locale for the whole process. Setting it back here
        // keeps its Russian row from changing the number format of whatever runs next.
        QLocale::setDefault(QLocale::c());
    }
    void cleanupTestCase()
    {
        // Closed while the log file is still set, so a diagnostic written on the way still has its
        // place.
        ErrorReporter::Instance().Close(0ms);
        InternalLogger::SetLogFile(QString());
    }

    void batteryFromPowerSupplyEntries_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("charging");

        // The one row in which the folder itself is missing: the status stays empty, while level
        // and charging are still set, to 0 and false.
        QTest::newRow("no power-supply folder: no report") << QStringList{} << QString() << 0 << false;
        QTest::newRow("desktop with mains only")
            << QStringList{"AC/type=Mains", "AC/online=1"} << "NotPresent" << 0 << false;
        QTest::newRow("half, discharging")
            << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/energy_now=30000000",
                           "BAT0/energy_full=60000000"}
            << "Discharging" << 50 << false;
        // 59999000 of 60000000 is 99.998 percent. Rounding to the nearest would show 100 on a
        // battery that is still charging.
        QTest::newRow("just below full, charging, rounded down")
            << QStringList{"BAT0/type=Battery", "BAT0/status=Charging", "BAT0/energy_now=59999000",
                           "BAT0/energy_full=60000000"}
            << "Charging" << 99 << true;
        QTest::newRow("full battery is idle")
            << QStringList{"BAT0/type=Battery", "BAT0/status=Full", "BAT0/energy_now=50000000",
                           "BAT0/energy_full=50000000"}
            << "Idle" << 100 << false;
        // 1 Ah of 4 Ah at 11.1 V is 11.1 Wh of 44.4 Wh, so 25 percent. For a single battery the
        // voltage cancels out; it matters when batteries are summed. "Not charging" counts as
        // idle.
        QTest::newRow("charge in µAh times design voltage")
            << QStringList{"BAT1/type=Battery", "BAT1/status=Not charging", "BAT1/charge_now=1000000",
                           "BAT1/charge_full=4000000", "BAT1/voltage_min_design=11100000"}
            << "Idle" << 25 << false;
        // The energies are added before dividing: 10 + 20 of 20 + 20 is 75 percent. One charging
        // battery is enough for the whole machine to count as charging, although the other
        // discharges.
        QTest::newRow("two batteries summed, one charging")
            << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/energy_now=10000000",
                           "BAT0/energy_full=20000000", "BAT1/type=Battery", "BAT1/status=Charging",
                           "BAT1/energy_now=20000000", "BAT1/energy_full=20000000"}
            << "Charging" << 75 << true;
        // The type is Battery here as well; only the scope "Device" tells a peripheral's battery
        // from the machine's own, so it has to be looked at too.
        QTest::newRow("a mouse battery is not the machine's")
            << QStringList{"hidpp_battery_0/type=Battery", "hidpp_battery_0/scope=Device",
                           "hidpp_battery_0/status=Discharging", "hidpp_battery_0/energy_now=1",
                           "hidpp_battery_0/energy_full=2"}
            << "NotPresent" << 0 << false;
        // The status is known without any capacity, so it is kept and only the level falls back to
        // 0.
        QTest::newRow("capacity unknown")
            << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging"} << "Discharging" << 0 << false;
        // Must not be divided by. The level falls back to 0, as it does for an unknown capacity.
        QTest::newRow("a full capacity of zero")
            << QStringList{"BAT0/type=Battery", "BAT0/status=Discharging", "BAT0/energy_now=5",
                           "BAT0/energy_full=0"}
            << "Discharging" << 0 << false;
    }
    void batteryFromPowerSupplyEntries()
    {
        QFETCH(QStringList, tree);
        QFETCH(QString, status);
        QFETCH(int, level);
        QFETCH(bool, charging);
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("power_supply"));
        // The folder is made apart from its entries because its existence decides the result: a
        // missing folder gives an empty status, an existing one without a battery of the machine
        // gives "NotPresent".
        if (!tree.isEmpty() || status == QLatin1String("NotPresent"))
            QDir().mkpath(root);
        makeTree(root, tree);

        Scope scope;
        SentryScopeExtensions::TryAddBatteryInfo(scope, BatteryInfo::GetReport(root));
        QCOMPARE(scope.Device().BatteryStatus, status);
        // Compared as optionals, so a level that was left unset would not pass for 0.
        QCOMPARE(scope.Device().BatteryLevel, std::optional<qint16>(qint16(level)));
        QCOMPARE(scope.Device().IsCharging, std::optional<bool>(charging));
    }

    void osFromItsFiles()
    {
        QTemporaryDir dir;
        // Both names are given to show that PRETTY_NAME is preferred to NAME and that its quotes
        // are removed.
        makeTree(dir.path(), {"etc/os-release=NAME=\"Debian\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"",
                              "proc/sys/kernel/osrelease=6.1.0-18-amd64"});
        Scope scope;
        SentryScopeExtensions::TryAddOsInfo(scope, OsInfo::Read(dir.path()));
        QCOMPARE(scope.OperatingSystem().Name, QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
        QCOMPARE(scope.OperatingSystem().Version, QStringLiteral("6.1.0.18"));

        // Without the files there is still a usable answer, a general name and a version of zeros,
        // instead of empty fields.
        QTemporaryDir empty;
        const OsInfo bare = OsInfo::Read(empty.path());
        QCOMPARE(bare.Name, QStringLiteral("Linux"));
        QCOMPARE(bare.VersionText(), QStringLiteral("0.0.0.0"));
    }

    void deviceFromDmiIds()
    {
        QTemporaryDir dir;
        makeTree(dir.path(), {"sys/class/dmi/id/sys_vendor=LENOVO", "sys/class/dmi/id/product_name=20XW0026GE",
                              "sys/class/dmi/id/product_family=ThinkPad X1 Carbon Gen 9"});
        Scope scope;
        // Processor and time zone are passed in, while the vendor and product texts come from the
        // files, so nothing here depends on the machine that runs the test.
        SentryScopeExtensions::TryAddDeviceInfo(
            scope, DeviceInfo::Read(dir.path(), QStringLiteral("x86_64"), QStringLiteral("Europe/Moscow")));
        const DeviceContext &device = scope.Device();
        QCOMPARE(device.Architecture, QStringLiteral("X64"));
        QCOMPARE(device.Brand, QStringLiteral("LENOVO"));
        // Brand and model both hold the vendor's name; the product name goes to ModelId. The
        // vendor is therefore expected twice on purpose.
        QCOMPARE(device.Model, QStringLiteral("LENOVO"));
        QCOMPARE(device.ModelId, QStringLiteral("20XW0026GE"));
        QCOMPARE(device.Family, QStringLiteral("ThinkPad X1 Carbon Gen 9"));
        QCOMPARE(device.Timezone, QStringLiteral("Europe/Moscow"));
    }

    void architectureNames_data()
    {
        QTest::addColumn<QString>("cpu");
        QTest::addColumn<QString>("name");
        QTest::newRow("x86_64") << "x86_64" << "X64";
        QTest::newRow("i386") << "i386" << "X86";
        QTest::newRow("arm64") << "arm64" << "Arm64";
        QTest::newRow("arm") << "arm" << "Arm";
        // Stands for any processor without a name in the list: it ends as "Unknown" and not as an
        // empty text or its own name.
        QTest::newRow("riscv64") << "riscv64" << "Unknown";
    }
    void architectureNames()
    {
        QFETCH(QString, cpu);
        QFETCH(QString, name);
        // Goes through both steps, from Qt's name to the enum value and from there to the reported
        // name, so a value missing in either one shows up.
        QCOMPARE(ProcessorArchitectureName(ProcessorArchitectureFrom(cpu)), name);
    }

    void screenValues_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("diagonal");
        // Carried as an int, which the data table takes without registering the enum; screenValues
        // casts it back.
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("logical");
        QTest::addColumn<QString>("diagonalText");
        QTest::addColumn<QString>("orientationText");

        // The logical size is the raw size divided by the ratio: 1920 / 1.5 = 1280 and 1080 / 1.5
        // = 720.
        QTest::newRow("1920x1080 at 1.5") << 1920 << 1080 << 1.5 << 15.6 << int(DisplayOrientation::Landscape)
                                          << "C" << "1280x720" << "15.6" << "landscape";
        // The flipped orientations lose their flip in the device's text. A diagonal of 0.0 is
        // written as "0", without decimals.
        QTest::newRow("portrait flipped") << 1080 << 1920 << 1.0 << 0.0 << int(DisplayOrientation::PortraitFlipped)
                                          << "C" << "1080x1920" << "0" << "portrait";
        // 1366 / 1.25 = 1092.8 and 768 / 1.25 = 614.4, written with the comma of the locale and
        // without a thousands separator. The diagonal is cut to two decimals, and a zero at the
        // end is left out, hence "13,3".
        QTest::newRow("no orientation, ru-RU numbers, halves to even")
            << 1366 << 768 << 1.25 << 13.305 << int(DisplayOrientation::None) << "ru_RU" << "1092,8x614,4"
            << "13,3" << QString();
        QTest::newRow("landscape flipped") << 800 << 600 << 1.0 << 23.456 << int(DisplayOrientation::LandscapeFlipped)
                                           << "C" << "800x600" << "23.46" << "landscape";
    }
    void screenValues()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, ratio);
        QFETCH(double, diagonal);
        QFETCH(int, orientation);
        QFETCH(QString, locale);
        QFETCH(QString, logical);
        QFETCH(QString, diagonalText);
        QFETCH(QString, orientationText);
        // Has to be set before TryAddScreenInfo runs, as the texts are formatted there; init sets
        // it back for the next row.
        QLocale::setDefault(QLocale(locale));

        ScreenInfo screen;
        screen.ScreenWidthInRawPixels = width;
        screen.ScreenHeightInRawPixels = height;
        screen.RawPixelsPerViewPixel = ratio;
        screen.ResolutionScale = int(ratio * 100);
        screen.DiagonalSizeInInches = diagonal;
        screen.CurrentOrientation = static_cast<DisplayOrientation>(orientation);
        Scope scope;
        SentryScopeExtensions::TryAddScreenInfo(scope, screen);

        // arg() with plain %1 ignores the default locale, so the raw resolution looks the same in
        // each row, unlike the logical one.
        const QString resolution = QStringLiteral("%1x%2").arg(width).arg(height);
        const QJsonObject display = scope.Context(QStringLiteral("Display"));
        QCOMPARE(display.value(QStringLiteral("Resolution")).toString(), resolution);
        QCOMPARE(display.value(QStringLiteral("LogicalResolution")).toString(), logical);
        // The scale is a whole percentage: a ratio of 1.25 gives "125".
        QCOMPARE(display.value(QStringLiteral("Scale")).toString(), QString::number(int(ratio * 100)));
        QCOMPARE(display.value(QStringLiteral("Diagonal")).toString(), diagonalText);
        QCOMPARE(scope.Device().ScreenResolution, resolution);
        QCOMPARE(scope.Device().Orientation, orientationText);
    }

    void withoutDisplayOnlyTheScreenIsMissing()
    {
        QTemporaryDir dir;
        Scope scope;
        // This folder exists and is empty, so the result is "NotPresent" and not the empty status
        // of a missing folder.
        SentryScopeExtensions::TryAddBatteryInfo(scope, BatteryInfo::GetReport(dir.path()));
        SentryScopeExtensions::TryAddOsInfo(scope, OsInfo{QStringLiteral("Debian"), 6, 1, 0, 18});
        SentryScopeExtensions::TryAddDeviceInfo(scope, DeviceInfo{QStringLiteral("Acme"), QStringLiteral("X"), {},
                                                                  ProcessorArchitecture::Arm64, QStringLiteral("UTC")});
        // Stands for a run without a screen: no "Display" context may appear, and the contexts
        // added before it must stay as they are.
        SentryScopeExtensions::TryAddScreenInfo(scope, std::nullopt);
        QVERIFY(!scope.HasContext(QStringLiteral("Display")));
        const QJsonObject contexts = scope.ToJson().value(QStringLiteral("contexts")).toObject();
        // The whole object is compared, so an extra key would fail too. The empty family, the
        // resolution and the orientation must be left out, not written as empty texts.
        QCOMPARE(contexts.value(QStringLiteral("device")).toObject(),
                 (QJsonObject{{"battery_status", "NotPresent"}, {"battery_level", 0}, {"charging", false},
                              {"arch", "Arm64"}, {"brand", "Acme"}, {"model", "Acme"}, {"model_id", "X"},
                              {"timezone", "UTC"}}));
        QCOMPARE(contexts.value(QStringLiteral("os")).toObject(),
                 (QJsonObject{{"name", "Debian"}, {"version", "6.1.0.18"}}));
    }

    void screenOfTheRunningApplication()
    {
        Scope scope;
        // The overload without a screen argument finds the screen itself, so it needs the
        // application object that QTEST_MAIN creates.
        SentryScopeExtensions::TryAddScreenInfo(scope);
        const QScreen *primary = QGuiApplication::primaryScreen();
        QVERIFY(primary);
        // Qt gives the geometry in logical pixels. Multiplying by the device pixel ratio leads
        // back to raw ones, and QSize rounds each side to the nearest whole number.
        const QSize raw = primary->geometry().size() * primary->devicePixelRatio();
        QCOMPARE(scope.Device().ScreenResolution, QStringLiteral("%1x%2").arg(raw.width()).arg(raw.height()));
        QVERIFY(scope.HasContext(QStringLiteral("Display")));
    }

    void reportReachesTheEndpointWithItsKey()
    {
        LoopbackReceiver receiver;
        ErrorReporter &reporter = ErrorReporter::Instance();
        // The options come in the order release, environment, endpoint, key, as the checks on the
        // report below bear out.
        QVERIFY(reporter.Init({QStringLiteral("1.4.12.0"), QStringLiteral("production"),
                               receiver.Address() + QStringLiteral("/api/reports"), QStringLiteral("k3y-123")}));
        // Done before the capture, so that the tags and the system are part of the report.
        reporter.ConfigureScope([](Scope &scope) {
            scope.SetTag(QStringLiteral("session.id"), QStringLiteral("s-1"));
            scope.SetTag(QStringLiteral("device.id"), QStringLiteral("d-1"));
            SentryScopeExtensions::TryAddOsInfo(scope, OsInfo{QStringLiteral("Debian"), 6, 1, 0, 18});
        });
        const QString id = reporter.CaptureException(std::runtime_error("disk on fire"), ReportLevel::Fatal);
        // The returned id is the "event_id" of the report, so a caller can use it to find the
        // report again.
        QCOMPARE(id.size(), 32);
        QTRY_COMPARE(receiver.Requests().size(), size_t(1));
        const auto &request = receiver.Requests().front();
        QCOMPARE(request.Path, QStringLiteral("/api/reports"));
        QCOMPARE(request.Header("X-Report-Key"), QByteArray("k3y-123"));
        // The key travels in its header only; a report may be stored or passed on as it is, and
        // the key must not go with it.
        QVERIFY(!request.Body.contains("k3y-123"));
        const QJsonObject report = QJsonDocument::fromJson(request.Body).object();
        QCOMPARE(report.value(QStringLiteral("event_id")).toString(), id);
        QCOMPARE(report.value(QStringLiteral("level")).toString(), QStringLiteral("fatal"));
        QCOMPARE(report.value(QStringLiteral("release")).toString(), QStringLiteral("1.4.12.0"));
        QCOMPARE(report.value(QStringLiteral("environment")).toString(), QStringLiteral("production"));
        // The type is the readable C++ name, not the mangled one that typeid gives with GCC and
        // Clang.
        QCOMPARE(report.value(QStringLiteral("exception")).toObject(),
                 (QJsonObject{{"type", "std::runtime_error"}, {"value", "disk on fire"}}));
        QCOMPARE(report.value(QStringLiteral("tags")).toObject(),
                 (QJsonObject{{"session.id", "s-1"}, {"device.id", "d-1"}}));
        QCOMPARE(report.value(QStringLiteral("contexts")).toObject().value(QStringLiteral("os")).toObject(),
                 (QJsonObject{{"name", "Debian"}, {"version", "6.1.0.18"}}));

        reporter.CaptureMessage(QStringLiteral("plain"), ReportLevel::Warning);
        QTRY_COMPARE(receiver.Requests().size(), size_t(2));
        const QJsonObject message = QJsonDocument::fromJson(receiver.Requests().back().Body).object();
        QCOMPARE(message.value(QStringLiteral("message")).toString(), QStringLiteral("plain"));
        // A plain message has no "exception" member at all, so its absence tells the two kinds of
        // report apart.
        QVERIFY(!message.contains(QStringLiteral("exception")));
        QVERIFY(reporter.Flush(2000ms));
        // Turns the shared reporter off again; the next test calls Init with an endpoint of its
        // own.
        reporter.Close(0ms);
        QVERIFY(diagnostics().isEmpty());
    }

    void failedSendGivesOneDiagnostic()
    {
        LoopbackReceiver receiver;
        receiver.Script({500});
        ErrorReporter &reporter = ErrorReporter::Instance();
        // Only the endpoint is set. Without a key the reporter still works, and the request then
        // has no "X-Report-Key" header.
        QVERIFY(reporter.Init({{}, {}, receiver.Address(), {}}));
        reporter.CaptureMessage(QStringLiteral("x"));
        QTRY_COMPARE(receiver.Requests().size(), size_t(1));
        QVERIFY(!receiver.Requests().front().HasHeader("X-Report-Key"));
        // A refused report is diagnosed with its HTTP status, unlike a refused batch of the
        // search-server outlet, which stays silent and is kept for a re-post.
        QTRY_VERIFY(diagnostics().contains("ErrorReporting: Cannot send the error report Exception: HTTP 500"));
        reporter.Close(0ms);
    }

    // The running session is kept on disk. A run that ends removes it; a start that finds one whose
    // run is gone sends it as ended (abnormal, or crashed after an unhandled error) before its own,
    // and leaves alone one that another running client holds.
    void sessionOfARunThatNeverEndedIsClosedAtTheNextStart_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("closedAs"); // empty: nothing is sent for the old session
        QTest::newRow("ended normally") << "ended" << "";
        QTest::newRow("killed") << "killed" << "abnormal";
        QTest::newRow("killed after an unhandled error") << "crashed" << "crashed";
        QTest::newRow("still running in another client") << "held" << "";
    }
    void sessionOfARunThatNeverEndedIsClosedAtTheNextStart()
    {
        QFETCH(QString, run);
        QFETCH(QString, closedAs);
        LoopbackReceiver receiver;
        QTemporaryDir folder;
        ErrorReporterOptions options{QStringLiteral("1.4.12.0"), QStringLiteral("production"), receiver.Address(), {}};
        options.AutoSessionTracking = true;
        // The test does not create this folder; the reporter has to do so when it keeps its first
        // record.
        options.SessionFolder = folder.filePath(QStringLiteral("sessions"));
        ErrorReporter &reporter = ErrorReporter::Instance();
        // Errors and sessions arrive at the same endpoint, so the records are picked by their
        // type. The receiver is a parameter because the test has two of them, one for each run.
        const auto sessions = [](const LoopbackReceiver &from) {
            QList<QJsonObject> found;
            for (const auto &request : from.Requests()) {
                const QJsonObject record = QJsonDocument::fromJson(request.Body).object();
                if (record.value(QLatin1String("type")).toString() == QLatin1String("session"))
                    found << record;
            }
            return found;
        };
        const auto keptFiles = [&options] {
            return QDir(options.SessionFolder).entryList({QStringLiteral("*.session.json")}, QDir::Files);
        };

        // The first run, as far as it got.
        QVERIFY(reporter.Init(options));
        reporter.ConfigureScope([](Scope &scope) { scope.SetTag(QStringLiteral("device.id"), QStringLiteral("d-1")); });
        // A handled error is counted but does not end the session, so a killed run is later closed
        // as abnormal with one error.
        reporter.CaptureException(std::runtime_error("handled"));
        // The false marks the error as unhandled. This, and not the level alone, is meant to make
        // the session a crashed one, with two errors in all.
        if (run == QLatin1String("crashed"))
            reporter.CaptureException(std::runtime_error("nobody caught it"), ReportLevel::Fatal,
                                      ExceptionMechanism{QStringLiteral("Application.UnhandledException"), false});
        QTRY_VERIFY(!sessions(receiver).isEmpty());
        const QJsonObject first = sessions(receiver).front();
        const QString firstId = first.value(QLatin1String("sid")).toString();
        // The record is on disk while the run is still going, under the session's own id; a
        // process that is killed has no chance to write it afterwards.
        QCOMPARE(keptFiles(), QStringList{firstId + QStringLiteral(".session.json")});
        QFile kept(QDir(options.SessionFolder).filePath(keptFiles().front()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // Read after the errors were captured and before Close removes the file. Writing these
        // bytes back later gives the state that a killed process leaves behind.
        const QByteArray asKept = kept.readAll();
        kept.close();
        // The receiver answers on this thread: no waiting for the sender here.
        reporter.Close(0ms);
        // An ended run leaves nothing behind.
        QCOMPARE(keptFiles(), QStringList());
        // Declared out here so that the lock is still held while the next run starts.
        std::unique_ptr<QLockFile> otherClient;
        if (run != QLatin1String("ended")) {
            // The run went without its end: its record stays, its process (its lock) is gone ...
            QVERIFY(kept.open(QIODevice::WriteOnly));
            kept.write(asKept);
            kept.close();
            // The lock file beside the record is what tells a running client from one that is
            // gone.
            if (run == QLatin1String("held")) {
                // ... or still there.
                otherClient = std::make_unique<QLockFile>(QDir(options.SessionFolder).filePath(firstId + QStringLiteral(".session.lock")));
                // A timeout of zero means a single attempt. The lock must be free by now, since
                // the first run was closed.
                QVERIFY(otherClient->tryLock(0));
            }
        }
        // The next start reports to a receiver of its own, so that nothing late of the first run counts.
        LoopbackReceiver nextReceiver;
        options.Endpoint = nextReceiver.Address();
        QVERIFY(reporter.Init(options));
        // Either only the new session arrives, or the old one and the new one. The script of the
        // row decides which count to wait for.
        QTRY_COMPARE(sessions(nextReceiver).size(), closedAs.isEmpty() ? 1 : 2);
        const QList<QJsonObject> next = sessions(nextReceiver);
        // The last record is the new session, because an old one is sent before it.
        const QJsonObject started = next.constLast();
        QVERIFY(started.value(QLatin1String("sid")).toString() != firstId);
        // "init" is true for the record that opens a session and false for a later one of the same
        // id, as the closed one below.
        QCOMPARE(started.value(QLatin1String("init")), QJsonValue(true));
        QCOMPARE(started.value(QLatin1String("status")).toString(), QStringLiteral("ok"));
        if (closedAs.isEmpty()) {
            QCOMPARE(next.size(), 1);
        } else {
            QCOMPARE(next.size(), 2);
            const QJsonObject closed = next.front();
            QCOMPARE(closed.value(QLatin1String("sid")).toString(), firstId);
            QCOMPARE(closed.value(QLatin1String("status")).toString(), closedAs);
            QCOMPARE(closed.value(QLatin1String("init")), QJsonValue(false));
            // Taken over from the kept record, so the session keeps its real start and not the
            // time at which it was found.
            QCOMPARE(closed.value(QLatin1String("started")), first.value(QLatin1String("started")));
            // The device id was set only as a tag in the first run, so it too must have come from
            // the file.
            QCOMPARE(closed.value(QLatin1String("did")).toString(), QStringLiteral("d-1"));
            QCOMPARE(closed.value(QLatin1String("errors")).toInt(), run == QLatin1String("crashed") ? 2 : 1);
            QCOMPARE(closed.value(QLatin1String("attrs")).toObject().value(QLatin1String("release")).toString(),
                     QStringLiteral("1.4.12.0"));
            // A killed run's length is not known; a crash's is, up to the crash.
            QCOMPARE(closed.contains(QLatin1String("duration")), run == QLatin1String("crashed"));
        }
        const QString secondId = started.value(QLatin1String("sid")).toString();
        QStringList expected{secondId + QStringLiteral(".session.json")};
        // A held record must still be there, as its owner goes on using it. The record of a killed
        // or crashed run is gone once it was sent.
        if (run == QLatin1String("held"))
            expected.prepend(firstId + QStringLiteral(".session.json"));
        // The ids follow no order that the test could know, so both lists are sorted before they
        // are compared.
        expected.sort();
        QStringList files = keptFiles();
        files.sort();
        QCOMPARE(files, expected);
        otherClient.reset();
        reporter.Close(0ms);
        // Only the held row still has this file, which Close leaves alone as it belongs to another
        // client. In the other rows there is nothing left to remove.
        QFile::remove(QDir(options.SessionFolder).filePath(firstId + QStringLiteral(".session.json")));
        QCOMPARE(keptFiles(), QStringList());
    }

    void optionsThatTurnReportsOff_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("warning");
        QTest::newRow("no endpoint") << "" << "k" << QByteArray("no endpoint is set");
        QTest::newRow("not http") << "mailto:x@example.org" << "" << QByteArray("the endpoint is not an http or https address");
        // The same key is accepted over plain http to a loopback address, as
        // reportReachesTheEndpointWithItsKey shows.
        QTest::newRow("key over plain http") << "http://reports.example.org/api" << "k3y"
                                             << QByteArray("the key needs https or a loopback address");
    }
    void optionsThatTurnReportsOff()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, key);
        QFETCH(QByteArray, warning);
        ErrorReporter &reporter = ErrorReporter::Instance();
        QVERIFY(!reporter.Init({QStringLiteral("1"), {}, endpoint, key}));
        QVERIFY(!reporter.IsEnabled());
        // While reports are off, a capture returns an empty id, so callers need not ask IsEnabled
        // first.
        QCOMPARE(reporter.CaptureMessage(QStringLiteral("dropped")), QString());
        // Nothing is waiting to be sent, so even a timeout of zero is enough for success.
        QVERIFY(reporter.Flush(0ms));
        const QByteArray text = diagnostics();
        // The one line comes from Init. The dropped message must not add another, or each later
        // error would fill the log.
        QCOMPARE(text.count('\n'), 1);
        QVERIFY2(text.contains(" Warn ErrorReporting: " + warning + "; error reports are off"), text.constData());
        // The key of the first row is the single letter "k", so this check also relies on the
        // warning's wording being free of that letter.
        QVERIFY(key.isEmpty() || !text.contains(key.toUtf8()));
    }
};

// Creates the GUI application here, which screenOfTheRunningApplication needs for its primary
// screen; on a machine without a display, a Qt platform such as offscreen can provide one.
QTEST_MAIN(TestErrorReporting)
#include "tst_ErrorReporting.moc"
