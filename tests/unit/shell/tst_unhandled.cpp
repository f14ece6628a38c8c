#include "SessionLog.h"

#include "api/http/APIHttpClient.h"
#include "api/http/client/ScheduleClient.h"
#include "client/model/AccountModel.h"
#include "client/model/AppModel.h"
#include "client/model/TeamsModel.h"
#include "client/composition/App.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationFrame.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"
#include "platform/AppConfiguration.h"
#include "platform/GuardedApplication.h"
#include "platform/LocalSettingsStore.h"
#include "platform/ScopedLocalSettingsFile.h"
#include "utils/logging/LogHelper.h"
#include "utils/logging/errorreporting/ErrorReporter.h"

#include <QCoro/QCoroTask>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <stdexcept>

using Kelvane::Client::App;
using Kelvane::Client::Helpers::DialogRequest;
using Kelvane::Client::Helpers::DialogService;
using Kelvane::Platform::LocalSettingsStore;
using Kelvane::Utils::Logging::LogHelper;

namespace {

int FatalEvents()
{
    return CountInSessionLog(R"("level":"FATAL","message":"Unhandled exception")");
}

QStringList TakeDialogs()
{
    QTest::qWait(30);
    QStringList shown;
    while (auto *open = DialogService::Instance()->Current()) {
        shown << open->Content();
        open->Close(DialogRequest::Result::None);
        QTest::qWait(1);
    }
    return shown;
}

} // namespace

// An error that nothing caught, in a session model's background operation or in a slot: reported as
// unhandled, logged Fatal, told once with the session id, and the client goes on. The error reports,
// the sessions and the traced requests go to the stand-in, which runs on a thread of its own so
// that the reporter's flush (which blocks the UI thread) is answered.
class UnhandledTest : public QObject
{
    Q_OBJECT

    QThread m_serverThread;
    QObject m_serverContext;
    Standin::StandinServer *m_server = nullptr;
    QUrl m_base;
    std::unique_ptr<Kelvane::Platform::ScopedLocalSettingsFile> m_settings;

    // The bodies of the kept error-reporting posts, read on the stand-in's thread.
    QList<QJsonObject> Posts()
    {
        QJsonArray posts;
        QMetaObject::invokeMethod(&m_serverContext, [&] { posts = m_server->errorReports().toJson(); },
                                  Qt::BlockingQueuedConnection);
        QList<QJsonObject> bodies;
        for (const QJsonValue post : posts)
            bodies << QJsonDocument::fromJson(post.toObject().value(QLatin1String("body")).toString().toUtf8()).object();
        return bodies;
    }
    QList<QJsonObject> OfType(const QString &type)
    {
        QList<QJsonObject> out;
        for (const QJsonObject &post : Posts())
            if (post.value(QLatin1String("type")).toString() == type)
                out << post;
        return out;
    }
    // The transactions sent under that name.
    QList<QJsonObject> Traces(const QString &name)
    {
        QList<QJsonObject> out;
        for (const QJsonObject &post : OfType(QStringLiteral("transaction")))
            if (post.value(QLatin1String("transaction")).toString() == name)
                out << post;
        return out;
    }
    QList<QJsonObject> Reports()
    {
        QList<QJsonObject> out;
        for (const QJsonObject &post : Posts())
            if (post.contains(QLatin1String("exception")))
                out << post;
        return out;
    }
    void ClearPosts()
    {
        QMetaObject::invokeMethod(&m_serverContext, [&] { m_server->errorReports().clear(); },
                                  Qt::BlockingQueuedConnection);
    }

    Kelvane::Platform::AppConfiguration Configuration() const
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("KELVANE_CONFIG"), QStringLiteral("/nonexistent/kelvane.ini"));
        environment.insert(QStringLiteral("KELVANE_SERVICE_URL"), m_base.toString());
        environment.insert(QStringLiteral("KELVANE_ERROR_REPORTING_URL"), m_base.toString() + QStringLiteral("_reports/7"));
        environment.insert(QStringLiteral("KELVANE_ERROR_REPORTING_KEY"), QStringLiteral("0123456789abcdef0123456789abcdef"));
        return Kelvane::Platform::AppConfiguration::Load(environment);
    }

    // What one unhandled error must leave behind.
    void CheckOneUnhandled(const QString &message, int fatalBefore)
    {
        QTRY_COMPARE(Reports().size(), 1);
        const QJsonObject exception = Reports().front().value(QLatin1String("exception")).toObject();
        QCOMPARE(exception.value(QLatin1String("value")).toString(), message);
        QCOMPARE(exception.value(QLatin1String("mechanism")).toObject(),
                 (QJsonObject{{QStringLiteral("type"), QStringLiteral("Application.UnhandledException")},
                              {QStringLiteral("handled"), false}}));
        QCOMPARE(FatalEvents(), fatalBefore + 1);
        const QStringList dialogs = TakeDialogs();
        QCOMPARE(dialogs.size(), 1);
        QVERIFY(dialogs.front().contains(App::SessionId()));
    }

    // The next request to the route is answered with that HTTP status, on the stand-in's thread.
    void FailNext(const QString &route, int httpStatus)
    {
        Standin::FaultInjector::Fault fault;
        fault.route = route;
        fault.httpStatus = httpStatus;
        QMetaObject::invokeMethod(&m_serverContext, [&] { m_server->faults().add(fault); }, Qt::BlockingQueuedConnection);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_serverContext.moveToThread(&m_serverThread);
        m_serverThread.start();
        QMetaObject::invokeMethod(&m_serverContext, [this] {
            m_server = new Standin::StandinServer(Standin::SeedLoader::builtIn());
            m_server->start();
            m_base = m_server->baseUrl();
        }, Qt::BlockingQueuedConnection);
        QVERIFY(m_base.isValid());
        m_settings = std::make_unique<Kelvane::Platform::ScopedLocalSettingsFile>();
        App::SetActivateWindow([] {});
    }

    void cleanupTestCase()
    {
        App::SetActivateWindow({});
        QMetaObject::invokeMethod(&m_serverContext, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_serverThread.quit();
        m_serverThread.wait();
    }

    void cleanRunEndsItsSessionAsExited()
    {
        ClearPosts();
        {
            App app(Configuration());
            app.OnLaunched();
            QTRY_COMPARE(OfType(QStringLiteral("session")).size(), 1);
            const QJsonObject started = OfType(QStringLiteral("session")).front();
            QCOMPARE(started.value(QLatin1String("init")), QJsonValue(true));
            QCOMPARE(started.value(QLatin1String("status")).toString(), QStringLiteral("ok"));
            app.OnQuitting();
        }
        QTRY_COMPARE(OfType(QStringLiteral("session")).size(), 2);
        const QList<QJsonObject> sessions = OfType(QStringLiteral("session"));
        QCOMPARE(sessions.at(1).value(QLatin1String("sid")), sessions.at(0).value(QLatin1String("sid")));
        QCOMPARE(sessions.at(1).value(QLatin1String("status")).toString(), QStringLiteral("exited"));
        QCOMPARE(sessions.at(1).value(QLatin1String("init")), QJsonValue(false));
    }

    // One request in ten is traced, as the client is configured: the draw below 0.1 is, the draw
    // of 0.1 is not.
    void sampledRequestsAreTracedToTheReportingService_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("httpStatus"); // 0: the stand-in's own answer
        QTest::addColumn<QString>("status"); // empty: no transaction
        QTest::addColumn<QString>("code");
        QTest::newRow("sampled, answered") << 0.05 << 0 << "ok" << "200";
        QTest::newRow("sampled, service failure") << 0.0 << 500 << "internal_error" << "500";
        QTest::newRow("sampled, refused token") << 0.099 << 401 << "unauthenticated" << "401";
        QTest::newRow("not sampled") << 0.1 << 0 << "" << "";
    }

    void sampledRequestsAreTracedToTheReportingService()
    {
        QFETCH(double, draw);
        QFETCH(int, httpStatus);
        QFETCH(QString, status);
        QFETCH(QString, code);
        auto &reporter = Kelvane::Utils::Logging::ErrorReporting::ErrorReporter::Instance();
        App app(Configuration());
        app.OnLaunched();
        QSignalSpy in(App::Account(), &Kelvane::Client::Model::AccountModel::LoggedIn);
        App::Account()->Login(QStringLiteral("demo"), QStringLiteral("demo"));
        QVERIFY(in.wait(5000));
        reporter.SetSampler([draw] { return draw; });
        // A route the client does not ask for on its own: its traces are this request's alone.
        const auto traces = [this] { return Traces(QStringLiteral("GET schedule/game")); };
        ClearPosts();
        if (httpStatus)
            FailNext(QStringLiteral("schedule/game"), httpStatus);

        const auto answer = QCoro::waitFor(Kelvane::Api::Http::Client::ScheduleClient::Instance()->GetGameById(1));
        QCOMPARE(answer && answer->Status == QLatin1String("OK"), httpStatus == 0);
        if (status.isEmpty()) {
            QVERIFY(reporter.Flush(std::chrono::seconds(2)));
            QVERIFY(traces().isEmpty());
        } else {
            QTRY_COMPARE(traces().size(), 1);
            // Named by the route without its query.
            const QJsonObject transaction = traces().front();
            const QJsonObject trace = transaction.value(QLatin1String("contexts")).toObject().value(QLatin1String("trace")).toObject();
            QCOMPARE(trace.value(QLatin1String("op")).toString(), QStringLiteral("http.client"));
            QCOMPARE(trace.value(QLatin1String("status")).toString(), status);
            QCOMPARE(trace.value(QLatin1String("trace_id")).toString().size(), 32);
            QCOMPARE(transaction.value(QLatin1String("tags")).toObject().value(QLatin1String("http.status_code")).toString(), code);
            QCOMPARE(transaction.value(QLatin1String("release")).toString(), App::AppVersion());
            QCOMPARE(transaction.value(QLatin1String("environment")).toString(), QStringLiteral("production"));
            QVERIFY(transaction.value(QLatin1String("start_timestamp")).toString()
                    <= transaction.value(QLatin1String("timestamp")).toString());
        }
        reporter.SetSampler({});
        TakeDialogs(); // the refused token's
        app.OnQuitting();
    }

    // A request is traced from where it is really sent: one that stops before (no service address,
    // a path that leaves the service's origin) draws no sample and leaves no trace behind. The
    // draws are counted as each request starts, with no event loop run between the calls.
    void onlyRequestsThatAreSentAreTraced()
    {
        using Kelvane::Api::Http::APIHttpClient;
        auto &reporter = Kelvane::Utils::Logging::ErrorReporting::ErrorReporter::Instance();
        App app(Configuration());
        app.OnLaunched();
        int draws = 0;
        reporter.SetSampler([&draws] {
            ++draws;
            return 0.0;
        });
        auto *http = APIHttpClient::Instance();
        const QUrl service = APIHttpClient::ServiceUrl();
        ClearPosts();

        auto away = http->GetAsync<QJsonValue>(QStringLiteral("https://elsewhere.invalid/schedule/game?id=1"),
                                               QStringLiteral("Probe"));
        QVERIFY(away.isReady());
        QVERIFY(!APIHttpClient::SetServiceUrl(QUrl()));
        auto unaddressed = http->GetAsync<QJsonValue>(QStringLiteral("schedule/game?id=1"), QStringLiteral("Probe"));
        QVERIFY(unaddressed.isReady());
        QVERIFY(APIHttpClient::SetServiceUrl(service));
        QCOMPARE(draws, 0);
        auto sent = http->GetAsync<QJsonValue>(QStringLiteral("schedule/game?id=1"), QStringLiteral("Probe"));
        QCOMPARE(draws, 1);
        QCoro::waitFor(std::move(sent));

        const auto traces = [this] { return Traces(QStringLiteral("GET schedule/game")); };
        QTRY_COMPARE(traces().size(), 1);
        QVERIFY(reporter.Flush(std::chrono::seconds(2)));
        QCOMPARE(traces().size(), 1);
        reporter.SetSampler({});
        TakeDialogs(); // the refused token's, if any
        app.OnQuitting();
    }

    void errorsThatNothingCaughtAreReportedAndTheClientGoesOn()
    {
        ClearPosts();
        App app(Configuration());
        app.OnLaunched();
        QTRY_COMPARE(OfType(QStringLiteral("session")).size(), 1);

        QSignalSpy in(App::Account(), &Kelvane::Client::Model::AccountModel::LoggedIn);
        App::Account()->Login(QStringLiteral("demo"), QStringLiteral("demo"));
        QVERIFY(in.wait(5000));

        // 1. A subscriber of a session model fails inside the model's background load.
        auto *teams = App::Model()->Teams();
        bool failOnce = true;
        QSignalSpy updated(teams, &Kelvane::Client::Model::TeamsModel::TeamsUpdated);
        const auto failing = connect(teams, &Kelvane::Client::Model::TeamsModel::TeamsUpdated, this, [&failOnce] {
            if (std::exchange(failOnce, false))
                throw std::runtime_error("a subscriber failed");
        });
        int fatal = FatalEvents();
        teams->LoadAll();
        CheckOneUnhandled(QStringLiteral("a subscriber failed"), fatal);
        teams->LoadAll(); // the model still works
        QTRY_COMPARE(updated.count(), 2);
        disconnect(failing);

        // The first unhandled error marks the session crashed at once.
        QTRY_COMPARE(OfType(QStringLiteral("session")).size(), 2);
        QCOMPARE(OfType(QStringLiteral("session")).at(1).value(QLatin1String("status")).toString(),
                 QStringLiteral("crashed"));

        // 2. A slot called from the event loop fails.
        ClearPosts();
        fatal = FatalEvents();
        bool after = false;
        QTimer::singleShot(0, this, [] { throw std::logic_error("a slot failed"); });
        QTimer::singleShot(5, this, [&after] { after = true; });
        QTRY_VERIFY(after);
        CheckOneUnhandled(QStringLiteral("a slot failed"), fatal);

        // 3. A slot on a worker thread fails: told on the UI thread all the same.
        ClearPosts();
        fatal = FatalEvents();
        QThread worker;
        QObject onWorker;
        onWorker.moveToThread(&worker);
        worker.start();
        QMetaObject::invokeMethod(&onWorker, [] { throw std::runtime_error("a worker failed"); }, Qt::QueuedConnection);
        CheckOneUnhandled(QStringLiteral("a worker failed"), fatal);
        worker.quit();
        worker.wait();

        // Quitting ends the session, still marked crashed.
        ClearPosts();
        app.OnQuitting();
        QTRY_COMPARE(OfType(QStringLiteral("session")).size(), 1);
        QCOMPARE(OfType(QStringLiteral("session")).front().value(QLatin1String("status")).toString(),
                 QStringLiteral("crashed"));
    }
};

int main(int argc, char *argv[])
{
    Kelvane::Platform::GuardedApplication application(argc, argv);
    UnhandledTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unhandled.moc"
