// The client as the system stops it, each run a process of its own against this test's stand-in:
// SIGTERM and SIGINT end it through the suspension (exit code 0, its app log ending with the
// suspension, every event of its files at the search server, its report session ended), and the
// session of a run killed outright is closed by the next start.

#include "client/services/NavigationFrame.h"

#include "../../support/ClientWindow.h"

#include "client/commands/ICommand.h"
#include "client/model/GameModel.h"
#include "platform/GuardedApplication.h"
#include "platform/StopSignals.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <csignal>
#include <cstdio>
#include <unistd.h>

// The macro names the plugin class, so a statically built QML module is linked into this
// executable and registered. This test needs it because it also runs the client's interface
// itself, in its child role.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::App;

namespace {

// Decides which role the executable plays. main() asks only whether the variable is set, so the
// value Start() gives it doesn't matter.
constexpr auto ChildVariable = "KELVANE_STOP_TEST_CHILD";

// The child: the client as the process entry builds it (the same order, the same wiring of the
// stop signals), then the operator signs in as demo, refreshes the live list and says "ready".
int RunSignedInClient(int argc, char **argv)
{
    // The locals below are destroyed in reverse order: the QML engine goes before app, and both go
    // before the application object that Qt needs for its event loop.
    Kelvane::Platform::GuardedApplication application(argc, argv);
    Kelvane::Platform::StopSignals stopSignals;
    // Qt derives application-specific paths and settings from these names, so they are set before
    // the configuration is loaded and App is built.
    QGuiApplication::setApplicationName(QStringLiteral("Kelvane"));
    QGuiApplication::setOrganizationName(QStringLiteral("Kelvane"));
    // Qt Quick Controls takes its style once, when the controls are first loaded, so this has to
    // come before engine.load().
    QQuickStyle::setStyle(QLatin1String(Kelvane::Client::Helpers::QmlTypes::ControlStyle));
    App app(Kelvane::Platform::AppConfiguration::Load());
    // The types must be known before the engine compiles Main.qml, or their names would not
    // resolve there.
    Kelvane::Client::Helpers::QmlTypes::Register();
    QQmlApplicationEngine engine;
    app.AttachEngine(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/Kelvane/Main.qml")));
    // A failed load leaves no root object. The exit code 3 keeps that apart from the 0 the tests
    // demand of a proper end.
    if (engine.rootObjects().isEmpty())
        return 3;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    Kelvane::Platform::Window::ApplicationView::GetForCurrentView()->Attach(window);
    // Both ways out are connected before the launch: a stop signal asks App to end the client, and
    // the quit of the event loop, whatever started it, reaches OnQuitting.
    QObject::connect(&application, &QGuiApplication::aboutToQuit, &app, &App::OnQuitting);
    QObject::connect(&stopSignals, &Kelvane::Platform::StopSignals::Received, &app, &App::EndClient);
    // For the test: the moment the window leaves the screen, and "close" on the input closes it as
    // the operator does.
    QObject::connect(window, &QWindow::visibleChanged, [](bool visible) {
        // The signal also fires when the window first appears; only the change to hidden is
        // reported.
        if (visible)
            return;
        // Standard output is a pipe here and so fully buffered. Without the flush the word would
        // reach the parent only when the process exits, and the parent measures the moment it
        // arrives.
        std::fprintf(stdout, "hidden\n");
        std::fflush(stdout);
    });
    // Descriptor 0 is the pipe the parent writes to. The notifier reports it through the event
    // loop, so the window is closed on the GUI thread and no thread blocks in a read.
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, window, [window, &input] {
        // The buffer is zeroed and at most 63 of its 64 bytes are filled, so the text is always
        // terminated. "close\n" arrives as 6 bytes and matches by its beginning, whatever follows.
        char line[64] = {};
        const ssize_t read = ::read(0, line, sizeof(line) - 1);
        // At end of file the descriptor stays readable for good, and the notifier would fire
        // without pause; it is switched off instead. A read error is treated alike.
        if (read <= 0)
            input.setEnabled(false);
        else if (QByteArray(line).startsWith("close"))
            window->close();
    });
    app.OnLaunched();

    // Looked up afresh on each call, because signing in changes the current page. The result is
    // null while the page container or its current item does not exist yet.
    const auto shownPage = [window] {
        auto *pages = window->findChild<QQuickItem *>(QStringLiteral("pages"));
        return pages ? pages->property("currentItem").value<QQuickItem *>() : nullptr;
    };
    const auto pageItem = [&](const QString &name) -> QQuickItem * {
        QList<QQuickItem *> found;
        if (QQuickItem *page = shownPage())
            CollectItems(page, name, found);
        // value(0) gives a null pointer for an empty list, where at(0) would assert, so a caller
        // can test whether the item is there.
        return found.value(0);
    };
    // Progress of the operator: 0 waits for the sign-in page, 1 for the filled games list, 2 for
    // the answer to the refresh, 3 is done. Each step is left once, so a later timer tick can't
    // sign in or refresh a second time.
    int step = 0;
    QTimer operatorSteps;
    operatorSteps.setInterval(50);
    // Updates that arrive before the refresh was asked for, such as the first filling of the list,
    // find step below 2 and are ignored. Only the first one after the command makes the client
    // "ready".
    QObject::connect(App::Games(), &Kelvane::Client::Model::GameModel::GamesListUpdated, &operatorSteps, [&] {
        if (step != 2)
            return;
        step = 3;
        operatorSteps.stop();
        std::fprintf(stdout, "ready\n");
        std::fflush(stdout);
    });
    QObject::connect(&operatorSteps, &QTimer::timeout, [&] {
        QQuickItem *page = shownPage();
        // The pages come up through the event loop, so a tick that finds nothing yet simply leaves
        // the work to the next one, 50 ms later.
        if (!page)
            return;
        if (step == 0 && page->objectName() == QLatin1String("AuthView") && pageItem(QStringLiteral("loginBox"))) {
            // Both texts are in place before the click, since the button's handler runs with what
            // the boxes hold at that moment.
            pageItem(QStringLiteral("loginBox"))->setProperty("text", QStringLiteral("demo"));
            pageItem(QStringLiteral("passwordBox"))->setProperty("text", QStringLiteral("demo"));
            // Emits the button's own signal, which runs its QML handler without a mouse event or a
            // position on the screen.
            QMetaObject::invokeMethod(pageItem(QStringLiteral("loginButton")), "clicked");
            step = 1;
        } else if (step == 1 && page->objectName() == QLatin1String("AvailableGamesView")) {
            // The refresh waits until the list shows at least one game, so that the update of the
            // first load is not taken for the answer to the refresh.
            auto *list = pageItem(QStringLiteral("gamesList"));
            auto *viewModel = page->property("viewModel").value<QObject *>();
            if (!list || list->property("count").toInt() == 0 || !viewModel)
                return;
            // Set before Execute(), so an update signalled from within the call already counts.
            step = 2;
            viewModel->property("RefreshGamesListCommand").value<Kelvane::Client::Commands::ICommand *>()->Execute({});
        }
    });
    operatorSteps.start();
    // The timer and the notifier work only while this loop runs. Its result becomes the exit code
    // that the tests compare with 0.
    return QGuiApplication::exec();
}

// Used for messages only. Any number other than the two stop signals is shown as SIGKILL.
QString SignalName(int number)
{
    return number == SIGTERM ? QStringLiteral("SIGTERM") : number == SIGINT ? QStringLiteral("SIGINT") : QStringLiteral("SIGKILL");
}

} // namespace

class ClientStopTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Standin::StandinServer> m_server;
    // One path for the whole class; init() empties it before each test.
    QTemporaryDir m_home;
    // Numbers the stderr files and is not reset between tests, so two runs never write to the same
    // name.
    int m_runs = 0;

    // One run of the client in the test's home folder (the same folder for every run of a
    // function, as one installation).
    struct Run
    {
        // A QProcess kills its process when destroyed, so a check that returns early from a test
        // leaves no client running.
        QProcess Process;
        // Everything printed so far. The tests search the whole of it, as a word may arrive split
        // over two reads.
        QByteArray Output;
    };

    QProcessEnvironment Environment() const
    {
        // Starts from the test's own environment, so library and program paths stay valid in the
        // child; the entries below replace what they name.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Qt takes its data and config locations from the XDG variables. The functions that read
        // the logs and the kept sessions rely on this and look below data/Kelvane.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("KELVANE_CONFIG"), m_home.filePath(QStringLiteral("kelvane.ini")));
        // The address is known only once the server has started, so the environment is built for
        // each run. One server plays all the services, told apart by path; "_reports/7" is
        // appended directly, so the base has to end in a slash.
        const QString base = m_server->baseUrl().toString();
        environment.insert(QStringLiteral("KELVANE_SERVICE_URL"), base);
        environment.insert(QStringLiteral("KELVANE_SEARCH_URL"), base);
        environment.insert(QStringLiteral("KELVANE_SEARCH_INDEX"), QStringLiteral("kelvane-logs"));
        environment.insert(QStringLiteral("KELVANE_ERROR_REPORTING_URL"), base + QStringLiteral("_reports/7"));
        environment.insert(QStringLiteral("KELVANE_ERROR_REPORTING_KEY"), QStringLiteral("0123456789abcdef0123456789abcdef"));
        // With the offscreen platform and the software renderer the client needs neither a display
        // nor a GPU, yet its window still reports being shown and hidden.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        // Full stacks, so the suppressions of the font and GLib caches apply to the child's leak check.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           QStringLiteral("detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0:fast_unwind_on_malloc=0"));
        return environment;
    }

    // The real executable, or this test's own signed-in client.
    void Start(Run &run, bool signedIn)
    {
        QProcessEnvironment environment = Environment();
        QString program = QStringLiteral(KELVANE_BIN_DIR "/kelvane");
        if (signedIn) {
            environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
            program = QCoreApplication::applicationFilePath();
        }
        run.Process.setProcessEnvironment(environment);
        // The client's own console log, kept beside its files.
        run.Process.setStandardErrorFile(m_home.filePath(QStringLiteral("stderr-%1.txt").arg(++m_runs)));
        // Connected before the start, so no early output is missed. The lambda holds a reference
        // to run, which therefore has to outlive the process's output.
        connect(&run.Process, &QProcess::readyReadStandardOutput, this,
                [&run] { run.Output += run.Process.readAllStandardOutput(); });
        run.Process.start(program, {});
        // A failed check returns only from Start(), not from the test that called it; the stop
        // tests therefore ask currentTestFailed() straight afterwards.
        QVERIFY2(run.Process.waitForStarted(10000), qPrintable(run.Process.errorString()));
    }

    // Bounded: the stand-in answers on this thread meanwhile.
    static bool Ends(Run &run, int ms)
    {
        // QProcess::waitForFinished() would block this thread, and the client's last posts would
        // go unanswered while it tries to end.
        return QTest::qWaitFor([&] { return run.Process.state() == QProcess::NotRunning; }, ms);
    }

    // The session posts among everything the report service received. The tests address them by
    // index, so their order matters: one run that ends properly gives an opening post and then a
    // closing one. A body that is not a JSON object parses to an empty one and drops out at the
    // type check.
    QList<QJsonObject> Sessions() const
    {
        QList<QJsonObject> sessions;
        for (const QJsonValue post : m_server->errorReports().toJson()) {
            const QJsonObject body =
                QJsonDocument::fromJson(post.toObject().value(QLatin1String("body")).toString().toUtf8()).object();
            if (body.value(QLatin1String("type")).toString() == QLatin1String("session"))
                sessions << body;
        }
        return sessions;
    }

    // For the test log only. A "-" marks a session without a duration, which is not the same as a
    // duration of 0.
    static QString SessionsTable(const QList<QJsonObject> &sessions)
    {
        QStringList rows;
        for (const QJsonObject &session : sessions)
            rows << QStringLiteral("%1 init=%2 status=%3 duration=%4")
                        .arg(session.value(QLatin1String("sid")).toString(),
                             session.value(QLatin1String("init")).toBool() ? QStringLiteral("true") : QStringLiteral("false"),
                             session.value(QLatin1String("status")).toString(),
                             session.contains(QLatin1String("duration"))
                                 ? QString::number(session.value(QLatin1String("duration")).toDouble())
                                 : QStringLiteral("-"));
        return rows.join(u'\n');
    }

    // The event lines of the run's log files (the logging framework's own diagnostics aside).
    QStringList FileEvents() const
    {
        QStringList lines;
        QDirIterator files(m_home.filePath(QStringLiteral("data/Kelvane/logs")), {QStringLiteral("*.txt")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (path.endsWith(QLatin1String(Kelvane::Utils::Logging::LogHelper::InternalLogFileName)))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // The file ends with a newline, so splitting leaves an empty last piece; blank pieces
            // are dropped to keep the count equal to the number of events.
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (!line.trimmed().isEmpty())
                    lines << QString::fromUtf8(line.trimmed());
            }
        }
        // Files are visited in directory order, which is arbitrary; sorting gives the same list
        // for the same events.
        lines.sort();
        return lines;
    }

    QString AppLogLastLine() const
    {
        QFile file(m_home.filePath(QStringLiteral("data/Kelvane/logs/app/app.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Trimmed before the split, or the final newline would make the last piece empty. An empty
        // file still splits into one empty piece, so constLast() has something to return.
        const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
        return QString::fromUtf8(lines.constLast());
    }

    // The app log holds that many launch records: the launch path of that run has run to its end.
    bool Launched(int runs = 1) const
    {
        // Counts over the whole file, to which the runs of one home add in turn: the second start
        // waits for 2 records and the third for 3. A log that does not exist yet means not
        // launched.
        QFile file(m_home.filePath(QStringLiteral("data/Kelvane/logs/app/app.txt")));
        return file.open(QIODevice::ReadOnly) && file.readAll().count("\"app_launched\"") >= runs;
    }

    // The text of each indexed event, trimmed as FileEvents() trims its lines, so the two lists
    // can be compared as plain strings.
    QStringList StoredEvents() const
    {
        QStringList lines;
        for (const QJsonValue document : m_server->searchIndex().toJson())
            lines << document.toObject().value(QLatin1String("source")).toString().trimmed();
        lines.sort();
        return lines;
    }

private Q_SLOTS:
    void init()
    {
        // A new server for each test, so neither received posts nor added faults carry over.
        m_server = std::make_unique<Standin::StandinServer>(Standin::SeedLoader::builtIn());
        QVERIFY(m_server->start() != 0);
        QVERIFY(m_home.isValid());
        // Removes the folder itself along with its content, so it has to be created again at the
        // same path.
        QDir(m_home.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_home.path()));
        // Opening for writing creates the empty file that KELVANE_CONFIG names; the settings then
        // come from the environment.
        QFile config(m_home.filePath(QStringLiteral("kelvane.ini")));
        QVERIFY(config.open(QIODevice::WriteOnly));
    }

    void cleanup() { m_server.reset(); }

    void stopSignalRunsTheSuspension_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<int>("signal");
        QTest::newRow("signed in, refreshed, SIGTERM") << true << int(SIGTERM);
        QTest::newRow("signed in, refreshed, SIGINT") << true << int(SIGINT);
        QTest::newRow("the executable on the sign-in page, SIGTERM") << false << int(SIGTERM);
        QTest::newRow("the executable on the sign-in page, SIGINT") << false << int(SIGINT);
    }

    void stopSignalRunsTheSuspension()
    {
        QFETCH(bool, signedIn);
        QFETCH(int, signal);
        Run run;
        Start(run, signedIn);
        if (QTest::currentTestFailed())
            return;
        if (signedIn) {
            QVERIFY2(QTest::qWaitFor([&] { return run.Output.contains("ready"); }, 30000), run.Output.constData());
        } else {
            // Up: the launch has been logged.
            QVERIFY(QTest::qWaitFor([&] { return !Sessions().isEmpty() && Launched(); }, 30000));
        }
        // Exactly one post before the signal: the opening of this run's session. Its sid is kept
        // to recognise the closing post.
        QCOMPARE(Sessions().size(), 1);
        const QString sid = Sessions().front().value(QLatin1String("sid")).toString();

        QElapsedTimer clock;
        clock.start();
        // Sent with kill() because QProcess::terminate() offers SIGTERM only, and SIGINT is tested
        // as well.
        QCOMPARE(::kill(pid_t(run.Process.processId()), signal), 0);
        QVERIFY2(Ends(run, 10000), qPrintable(SignalName(signal) + QStringLiteral(" did not end the client")));
        qInfo("%s: ended after %lld ms with exit code %d", qPrintable(SignalName(signal)), clock.elapsed(),
              run.Process.exitCode());
        // A signal left to its default action would end the process as CrashExit; NormalExit shows
        // that it returned by itself.
        QCOMPARE(run.Process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.Process.exitCode(), 0);

        QVERIFY2(AppLogLastLine().contains(QLatin1String("app_suspended")), qPrintable(AppLogLastLine()));
        // Both lists are read after the process has ended, so neither can still grow on the
        // client's side.
        const QStringList inFiles = FileEvents();
        const QStringList stored = StoredEvents();
        qInfo("%lld events in the files, %lld at the search server", qsizetype(inFiles.size()), qsizetype(stored.size()));
        for (const QString &line : inFiles)
            QVERIFY2(stored.contains(line), qPrintable(QStringLiteral("not at the search server: ") + line));
        // The loop finds events missing at the server; the equal count finds surplus ones. With 12
        // lines in the files and one of them posted twice, the loop would pass and 13 against 12
        // would fail here.
        QCOMPARE(stored.size(), inFiles.size());

        const QList<QJsonObject> sessions = Sessions();
        QCOMPARE(sessions.size(), 2);
        QCOMPARE(sessions.at(1).value(QLatin1String("sid")).toString(), sid);
        QCOMPARE(sessions.at(1).value(QLatin1String("status")).toString(), QStringLiteral("exited"));
        // A record still kept here would make the next start close this session a second time, as
        // that of a killed run. A folder that does not exist gives an empty list too.
        QDir kept(m_home.filePath(QStringLiteral("data/Kelvane/sessions")));
        QCOMPARE(kept.entryList(QDir::Files), QStringList());
    }

    // The internal diagnostics' lines that say a wait for the error-report service was given up.
    int ReportWaitsGivenUp() const
    {
        QFile file(m_home.filePath(QStringLiteral("data/Kelvane/logs/")
                                   + QLatin1String(Kelvane::Utils::Logging::LogHelper::InternalLogFileName)));
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("error-report service did not answer")) : 0;
    }

    // With the error-report service (and the search server) holding every post for 30 s, the end
    // of the client waits for the reports once, at most 2 s, and the window has left the screen
    // before that wait begins.
    void slowOutletsAreWaitedForOnceWithTheWindowGone_data()
    {
        // The end is a word rather than a signal number, because closing the window is one of the
        // ways to end.
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("searchSlow");
        QTest::newRow("reports held, SIGTERM") << QStringLiteral("SIGTERM") << false;
        QTest::newRow("reports held, window closed") << QStringLiteral("close") << false;
        QTest::newRow("reports and search held, SIGTERM") << QStringLiteral("SIGTERM") << true;
    }

    void slowOutletsAreWaitedForOnceWithTheWindowGone()
    {
        QFETCH(QString, end);
        QFETCH(bool, searchSlow);
        Run run;
        Start(run, true);
        if (QTest::currentTestFailed())
            return;
        // The delays are added only after "ready", so launch and sign-in run at normal speed and
        // the hold affects the end alone.
        QVERIFY2(QTest::qWaitFor([&] { return run.Output.contains("ready"); }, 30000), run.Output.constData());
        Standin::FaultInjector::Fault held;
        held.route = QStringLiteral("_reports");
        held.delayMs = 30000;
        held.remaining = 1000;
        m_server->faults().add(held);
        // Only the route changes; the delay and the count stay as set for the reports.
        if (searchSlow) {
            held.route = QStringLiteral("_bulk");
            m_server->faults().add(held);
        }
        // Starts from zero, so the single wait counted at the end belongs to the ending.
        QCOMPARE(ReportWaitsGivenUp(), 0);

        QElapsedTimer clock;
        clock.start();
        // The text goes to the child's standard input, where its notifier closes the window. The 6
        // says only that the bytes were accepted; the event loop in the next wait sends them.
        if (end == QLatin1String("close"))
            QCOMPARE(run.Process.write("close\n"), qint64(6));
        else
            QCOMPARE(::kill(pid_t(run.Process.processId()), SIGTERM), 0);
        QVERIFY2(QTest::qWaitFor([&] { return run.Output.contains("hidden"); }, 60000), run.Output.constData());
        const qint64 hiddenAfter = clock.elapsed();
        // Read as soon as "hidden" is seen, while the wait of up to 2 s can still be running. An
        // entry already present would mean that the wait came before the window went.
        const int givenUpWhileShown = ReportWaitsGivenUp();
        QVERIFY2(Ends(run, 60000), "the client did not end");
        qInfo("%s: window gone after %lld ms, the client ended after %lld ms, %d waits given up", qPrintable(end),
              hiddenAfter, clock.elapsed(), ReportWaitsGivenUp());
        // Nothing had been given up when the window went: it went first.
        QCOMPARE(givenUpWhileShown, 0);
        QCOMPARE(run.Process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.Process.exitCode(), 0);
        QVERIFY2(AppLogLastLine().contains(QLatin1String("app_suspended")), qPrintable(AppLogLastLine()));
        // One wait for the whole end, in the row where the search server is held as well.
        QCOMPARE(ReportWaitsGivenUp(), 1);
    }

    // SIGKILL leaves the session open at the report service until the next start closes it; that
    // start's own session ends cleanly, and the start after it has nothing to close.
    void killedRunIsClosedByTheNextStart()
    {
        Run killed;
        Start(killed, false);
        QVERIFY(QTest::qWaitFor([&] { return !Sessions().isEmpty(); }, 30000));
        const QString killedSid = Sessions().front().value(QLatin1String("sid")).toString();
        // The kept record carries the device id once the launch has filled the scope.
        QVERIFY(QTest::qWaitFor([&] { return Launched(); }, 30000));
        // On Unix this is SIGKILL, which a process can't handle, so neither the suspension nor the
        // closing of the session runs.
        killed.Process.kill();
        QVERIFY(Ends(killed, 10000));
        // QProcess reports any death by signal as CrashExit, so this confirms the kill and not an
        // exit of the client's own.
        QCOMPARE(killed.Process.exitStatus(), QProcess::CrashExit);
        const QList<QJsonObject> afterKill = Sessions();
        qInfo("sessions received up to the SIGKILL:\n%s", qPrintable(SessionsTable(afterKill)));
        QCOMPARE(afterKill.size(), 1);
        QCOMPARE(afterKill.front().value(QLatin1String("status")).toString(), QStringLiteral("ok"));

        Run next;
        Start(next, false);
        // Three posts: the killed run's opening, its closing by this start, and this start's own
        // opening. They are checked in that order at the indexes 0, 1 and 2.
        QVERIFY(QTest::qWaitFor([&] { return Sessions().size() >= 3; }, 30000));
        const QList<QJsonObject> afterStart = Sessions();
        qInfo("sessions received after the restart:\n%s", qPrintable(SessionsTable(afterStart)));
        const QJsonObject closed = afterStart.at(1);
        QCOMPARE(closed.value(QLatin1String("sid")).toString(), killedSid);
        QCOMPARE(closed.value(QLatin1String("status")).toString(), QStringLiteral("abnormal"));
        // Compared as a JSON value, because toBool() would also give false for a missing field.
        QCOMPARE(closed.value(QLatin1String("init")), QJsonValue(false));
        QCOMPARE(closed.value(QLatin1String("started")), afterKill.front().value(QLatin1String("started")));
        QVERIFY(!closed.value(QLatin1String("did")).toString().isEmpty());
        // The field has to be absent, not 0: nobody saw when the killed run ended.
        QVERIFY(!closed.contains(QLatin1String("duration")));
        const QJsonObject started = afterStart.at(2);
        QVERIFY(started.value(QLatin1String("sid")).toString() != killedSid);
        QCOMPARE(started.value(QLatin1String("init")), QJsonValue(true));
        QCOMPARE(started.value(QLatin1String("status")).toString(), QStringLiteral("ok"));

        // The stop is sent only after the second launch record, so it meets a client that has
        // finished launching.
        QVERIFY(QTest::qWaitFor([&] { return Launched(2); }, 30000));
        QCOMPARE(::kill(pid_t(next.Process.processId()), SIGTERM), 0);
        QVERIFY(Ends(next, 10000));
        QCOMPARE(next.Process.exitCode(), 0);
        // The three posts from before plus the closing of this run's session.
        QTRY_COMPARE(Sessions().size(), 4);
        QCOMPARE(Sessions().at(3).value(QLatin1String("status")).toString(), QStringLiteral("exited"));

        Run third;
        Start(third, false);
        QVERIFY(QTest::qWaitFor([&] { return Sessions().size() >= 5; }, 30000));
        QVERIFY(QTest::qWaitFor([&] { return Launched(3); }, 30000));
        QCOMPARE(::kill(pid_t(third.Process.processId()), SIGTERM), 0);
        QVERIFY(Ends(third, 10000));
        QTRY_COMPARE(Sessions().size(), 6);
        qInfo("all sessions received:\n%s", qPrintable(SessionsTable(Sessions())));
        // The fifth post opens the third run's own session. Had the second run left a record
        // behind, its closing with init=false would stand here instead.
        QCOMPARE(Sessions().at(4).value(QLatin1String("init")), QJsonValue(true));
        QCOMPARE(Sessions().at(5).value(QLatin1String("status")).toString(), QStringLiteral("exited"));
    }
};

int main(int argc, char **argv)
{
    // Decided before any application object exists, since a process may hold only one: the child
    // builds its own GUI application, while the test side manages with QCoreApplication.
    if (qEnvironmentVariableIsSet(ChildVariable))
        return RunSignedInClient(argc, argv);
    QCoreApplication application(argc, argv);
    ClientStopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_client_stop.moc"
