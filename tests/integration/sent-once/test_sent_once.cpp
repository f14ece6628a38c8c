// One press is one command, whatever the connection does on the way: against the league stand-in
// over http and over https, a connection that closes after the route ran, one that closes before it
// runs, and an answer cut short. Every request reaches the stand-in once, the operator reads that
// the service's answer did not come (not that the command failed), and the next poll shows the
// service's state.
#include "../../support/GameManageFakes.h"
#include "../../support/TestCertificate.h"
#include "../standin/StandinTestClient.h"

#include "core/SeedLoader.h"
#include "core/StandinServer.h"

#include "api/http/APIHttpClient.h"
#include "client/model/TeamsModel.h"
#include "client/resources/StringService.h"
#include "client/model/gameservices/HockeyService.h"
#include "client/model/gameservices/VolleyballService.h"
#include "client/viewmodels/games/HockeyGameManageViewModel.h"
#include "client/commands/ICommand.h"
#include "platform/ManualDispatcherTimerFactory.h"
#include "utils/logging/InternalLogger.h"
#include "utils/logging/errorreporting/ErrorReportSender.h"
#include "utils/logging/targets/ElasticOutlet.h"

#include <QCoro/QCoroTask>

#include <QJsonArray>
#include <QSignalSpy>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace std::chrono_literals;
using namespace Kelvane::Api::Enums;
using namespace Kelvane::Client::Model::GameServices;
using Kelvane::Api::Http::APIHttpClient;
using Kelvane::Client::Model::TeamsModel;
using Kelvane::Utils::Logging::Targets::ElasticOutlet;
using Kelvane::Utils::Logging::Targets::ElasticOutletSettings;
namespace Data = Kelvane::Client::Model::Data;

namespace {

// What a game command's run left: the text the operator was shown (empty: none).
struct Told
{
    // An empty text alone does not mean success: it is also empty when no answer came in time.
    // Read it together with Answered.
    QString Text;
    // True once one of the three signals has arrived, be it good or bad; false after a timeout.
    bool Answered = false;
};

// Runs `act` and waits for the service's answer: a good one, an error or a refused take-over.
template <class Service, class Act>
Told Await(Service &service, Act act)
{
    // The spies are connected before the command runs, so a signal emitted during act() itself is
    // not missed.
    QSignalSpy errors(&service, &Service::Error);
    QSignalSpy refused(&service, &Service::ManageGameFailed);
    QSignalSpy accepted(&service, &Service::AnswerAccepted);
    act();
    Told told;
    // Any one of the signals ends the wait. The limit of 15 seconds is well above what a closed
    // local connection needs, so reaching it means that the service object reported nothing.
    told.Answered = QTest::qWaitFor([&] { return !errors.isEmpty() || !refused.isEmpty() || !accepted.isEmpty(); }, 15000);
    // An error is preferred to a refused take-over when both came, and only the first message of a
    // kind is kept.
    if (!errors.isEmpty())
        told.Text = errors.first().first().toString();
    else if (!refused.isEmpty())
        told.Text = refused.first().first().toString();
    return told;
}

// The home side comes first, so one goal by the away side reads "0:1".
QString ScoreOf(const Data::Game &game)
{
    return game.ScoreHome() + QLatin1Char(':') + game.ScoreAway();
}

// A TLS front that offers HTTP/2 and HTTP/1.1 by ALPN and notes what each connection chose. It
// answers HTTP/1.1 requests with a good envelope; a connection that chose h2 is closed.
class AlpnFront : public QObject
{
public:
    // Prepares the TLS settings before listening, since a connection takes them over when it is
    // accepted. The accept handler then follows each socket from its handshake to its requests.
    AlpnFront(const QSslCertificate &certificate, const QSslKey &key)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(certificate);
        configuration.setPrivateKey(key);
        // With h2 on offer, a client that also offers it could end up on it. That gives the test
        // its meaning: a client staying on HTTP/1.1 does so by its own choice.
        configuration.setAllowedNextProtocols({QSslConfiguration::ALPNProtocolHTTP2, QSslConfiguration::NextProtocolHttp1_1});
        m_server.setSslConfiguration(configuration);
        connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket *next = m_server.nextPendingConnection()) {
                auto *socket = qobject_cast<QSslSocket *>(next);
                connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QIODevice::readyRead, this, [this, socket] { Serve(socket); });
                // The handshake may be over by the time the socket is handed out. Its encrypted
                // signal has then already passed, and waiting for it would leave this connection
                // out of the record.
                if (socket->isEncrypted())
                    Chose(socket);
                else
                    connect(socket, &QSslSocket::encrypted, this, [this, socket] { Chose(socket); });
            }
        });
        // Port 0 lets the system pick a free port, which Url() reads back from the server. Only
        // this machine can connect.
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    // Without a path the address ends in a slash. Callers that add their own path to it strip that
    // slash first.
    [[nodiscard]] QUrl Url(const QString &path = QString()) const
    {
        return QUrl(QStringLiteral("https://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(path));
    }
    // One entry per connection, in the order the handshakes ended, so its size is also the number
    // of connections.
    [[nodiscard]] const QStringList &Chosen() const { return m_chosen; }
    [[nodiscard]] int Answered() const { return m_answered; }

private:
    // A client that offers no protocols leaves the negotiated name empty, which is noted as
    // "(none)" and still counts as a connection. This front cannot speak h2, so such a connection
    // is closed and its request stays unanswered.
    void Chose(QSslSocket *socket)
    {
        const QByteArray protocol = socket->sslConfiguration().nextNegotiatedProtocol();
        m_chosen << (protocol.isEmpty() ? QStringLiteral("(none)") : QString::fromLatin1(protocol));
        if (protocol == QSslConfiguration::ALPNProtocolHTTP2)
            socket->disconnectFromHost();
    }

    // Collects the bytes of one connection until a full request is there, then answers it. A
    // request may arrive in several pieces, so returning early simply waits for the next
    // readyRead.
    void Serve(QSslSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // A request without a Content-Length header, such as a GET, has no body and is complete at
        // the blank line.
        qsizetype length = 0;
        for (const QByteArray &line : buffer.first(end).split('\n')) {
            // The name is compared in lower case because header names ignore case. It is 15
            // characters long with its colon, so "Content-Length: 11" leaves " 11", and trimming
            // also removes the carriage return left by the split.
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        }
        // The 4 is the blank line's "\r\n\r\n". With the header ending at 120 and a body of 10
        // bytes, the request is complete at 134 bytes.
        if (buffer.size() < end + 4 + length)
            return;
        buffer.remove(0, end + 4 + length);
        // One body suits every sender in the test: Status, CodeError and Data form the service's
        // envelope, while errors and items are what a bulk post expects.
        const QByteArray body = R"({"Status":"OK","Error":null,"CodeError":0,"Data":null,"errors":false,"items":[]})";
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        ++m_answered;
    }

    QSslServer m_server;
    QStringList m_chosen;
    // Holds the unfinished request of each connection separately, so pieces from two sockets
    // cannot mix.
    QHash<QSslSocket *, QByteArray> m_buffers;
    int m_answered = 0;
};

} // namespace

class SentOnceTest : public QObject
{
    Q_OBJECT

    struct Service
    {
        std::unique_ptr<Standin::StandinServer> Server;
        std::unique_ptr<StandinTestClient> Control;
        // Taken once by Start() and reused by every later row, so the tests rely on the sign-in
        // staying valid across resetToSeed().
        QString Token;
    };

    TestCertificate m_certificate;
    Service m_http;
    Service m_https;
    QTemporaryDir m_dir;
    std::unique_ptr<Kelvane::Platform::ManualDispatcherTimerFactory> m_timers;

    // Returns false at the first step that fails: a seed with an error, a server that does not
    // start, or a sign-in without a token. TLS is set before the start, and the address is read
    // after it, when the port is known.
    bool Start(Service &service, bool tls)
    {
        service.Server = std::make_unique<Standin::StandinServer>(Standin::SeedLoader::builtIn());
        if (tls)
            service.Server->useTls(m_certificate.Certificate(), m_certificate.Key());
        if (!service.Server->seedError().isEmpty() || service.Server->start() == 0)
            return false;
        service.Control = std::make_unique<StandinTestClient>(service.Server->baseUrl());
        service.Token = service.Control->signIn(QStringLiteral("demo"), QStringLiteral("demo"));
        return !service.Token.isEmpty();
    }

    // How many requests of this path (no query) the stand-in received.
    static int Received(Standin::StandinServer &server, const QString &path)
    {
        int count = 0;
        for (const QJsonValue entry : server.journal().toJson()) {
            // Cuts the query off: "/games/completegame?gameID=102" becomes "/games/completegame".
            // The comparison is for equality, so a longer route with the same beginning is not
            // counted.
            const QString received = entry.toObject().value(QLatin1String("path")).toString().section(QLatin1Char('?'), 0, 0);
            if (received == QLatin1Char('/') + path)
                ++count;
        }
        return count;
    }

    // The event numbers the stand-in's search route holds, one entry per stored document.
    static QList<int> Stored(Standin::StandinServer &server)
    {
        QList<int> numbers;
        for (const QJsonValue document : server.searchIndex().toJson()) {
            // The stored source is JSON held as text, so it is parsed a second time to reach the
            // number "n".
            const QByteArray source = document.toObject().value(QLatin1String("source")).toString().toUtf8();
            numbers << QJsonDocument::fromJson(source).object().value(QLatin1String("n")).toInt();
        }
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    // Turns a fault's name from the test tables into a rule for one route. Any name other than the
    // two drops gives the cut answer. The rule stays active until the test calls faults().clear().
    static void AddFault(Standin::StandinServer &server, const QString &route, const QString &fault)
    {
        Standin::FaultInjector::Fault f;
        f.route = route;
        // Every attempt meets the fault, so that each one the network layer makes is counted.
        f.remaining = 4;
        if (fault == QLatin1String("drop after the route"))
            f.drop = Standin::FaultInjector::DropFault::AfterRoute;
        else if (fault == QLatin1String("drop before the route"))
            f.drop = Standin::FaultInjector::DropFault::BeforeRoute;
        else
            f.body = Standin::FaultInjector::BodyFault::Cut;
        server.faults().add(f);
    }

    // Takes the hockey game over (without a fault); its second read follows.
    static bool TakeOver(HockeyService &service, Data::HockeyGame &game)
    {
        // Game 102 is the hockey game used throughout these tests.
        game.setID(102);
        const Told told = Await(service, [&] { service.ManageGame(); });
        // The acceptance arrives before the second read has ended. Returning earlier would let a
        // fault set by the caller hit that read and not the command under test.
        return told.Answered && told.Text.isEmpty()
            && QTest::qWaitFor([&] { return game.IsActive() && !service.IsPollInFlight(); }, 5000);
    }

    // The next poll, as the page's timer sends it; false when it got no good answer.
    template <class GameService>
    static bool Poll(GameService &service)
    {
        // Any error text makes this false, so callers have to clear their faults before they poll.
        const Told told = Await(service, [&] { service.Update(); });
        return told.Answered && told.Text.isEmpty();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The internal log goes to the temporary directory, away from the folder the test runs in.
        Kelvane::Utils::Logging::InternalLogger::SetLogFile(m_dir.filePath(QStringLiteral("diagnostics.txt")));
        // The expected messages in the tables are compared word for word, mostly in English, so
        // the language must not depend on the machine.
        Kelvane::Client::Services::StringService::SetLanguageCode(QStringLiteral("en"));
        QVERIFY(m_certificate.Make());
        m_certificate.TrustInThisProcess();
        QVERIFY(Start(m_http, false));
        QVERIFY(Start(m_https, true));
        // If the second server came up without TLS, the https rows would repeat the http ones and
        // still pass.
        QCOMPARE(m_https.Server->baseUrl().scheme(), QStringLiteral("https"));
    }

    void cleanupTestCase()
    {
        // The API client outlives this class, so its token is taken away before the servers that
        // issued it go.
        APIHttpClient::Instance()->SetAuthToken(QString());
        m_http = {};
        m_https = {};
        // The log file lies in m_dir, which is removed when the test object is destroyed, so the
        // logger lets go of it first.
        Kelvane::Utils::Logging::InternalLogger::SetLogFile(QString());
    }

    // A new factory for each row keeps timers from carrying over. The tests send their polls
    // themselves, through Poll().
    void init() { m_timers = std::make_unique<Kelvane::Platform::ManualDispatcherTimerFactory>(); }
    void cleanup() { m_timers.reset(); }

    // An HTTP/2 connection that is going away (GOAWAY) holds the requests queued on it unsent; the
    // client keeps to HTTP/1.1, where each connection carries one request at a time and a closed
    // one is never waited on, even from a front that offers h2.
    void http2IsNeverChosen_data()
    {
        // Each row is a separate way of sending: four calls of the API client, the log outlet and
        // the error report sender. Each may set up its requests by itself, so one of them passing
        // proves nothing about the others.
        QTest::addColumn<QString>("sender");
        QTest::newRow("service read (GET)") << "GET";
        QTest::newRow("service command (GET)") << "GET command";
        QTest::newRow("service command (POST)") << "POST";
        QTest::newRow("service command (DELETE)") << "DELETE";
        QTest::newRow("search server bulk post") << "bulk";
        QTest::newRow("error report") << "report";
    }

    void http2IsNeverChosen()
    {
        QFETCH(QString, sender);
        // A front of its own for each row starts the counts at zero and makes sure that no
        // connection is reused from an earlier row.
        AlpnFront front(m_certificate.Certificate(), m_certificate.Key());
        if (sender == QLatin1String("bulk")) {
            ElasticOutletSettings settings;
            // The address loses its trailing slash, since the outlet adds its own path to it.
            settings.Uri = front.Url().toString(QUrl::StripTrailingSlash);
            settings.Index = QStringLiteral("kelvane-logs");
            // 600000 ms is ten minutes, so the batch leaves because of the Flush() below and not
            // because of the timer.
            settings.FlushTimeoutMs = 600000;
            settings.TransferTimeoutMs = 5000;
            auto outlet = ElasticOutlet::Create(settings);
            QVERIFY(outlet);
            outlet->Write(QDateTime::currentDateTime(), QByteArrayLiteral("{\"n\":1}"));
            // A zero wait hands the batch over and returns at once. The event loop then has to run
            // for the front, which lives in this thread, to accept and answer.
            outlet->Flush(0ms);
            QTRY_VERIFY_WITH_TIMEOUT(!front.Chosen().isEmpty(), 10000);
            // The handshake is seen before the request has been answered. The pause lets the
            // answer be counted and gives an unwanted second connection time to appear.
            QTest::qWait(200);
            outlet->Stop();
        } else if (sender == QLatin1String("report")) {
            Kelvane::Utils::Logging::ErrorReporting::ErrorReportSender reports(front.Url(QStringLiteral("_reports/1")), {}, 5000);
            reports.Send(QByteArrayLiteral("{\"report\":1}"));
            // Waiting through the event loop comes first, because the front needs that loop to
            // complete the handshake.
            QTRY_VERIFY_WITH_TIMEOUT(!front.Chosen().isEmpty(), 10000);
            reports.Flush(5s);
        } else {
            // This moves the shared API client to the front. The later tests set their own address
            // again before they send anything.
            QVERIFY(APIHttpClient::SetServiceUrl(front.Url()));
            APIHttpClient *client = APIHttpClient::Instance();
            const QString path = QStringLiteral("games/probe?gameID=7");
            APIHttpClient::Answer<QJsonValue> answer;
            // waitFor() runs an event loop until the call has finished, so the front can answer
            // although the test function is blocked here.
            if (sender == QLatin1String("GET"))
                answer = QCoro::waitFor(client->GetAsync<QJsonValue>(path, QStringLiteral("Probe")));
            else if (sender == QLatin1String("GET command"))
                answer = QCoro::waitFor(client->GetCommandAsync<QJsonValue>(path, QStringLiteral("Probe")));
            else if (sender == QLatin1String("POST"))
                answer = QCoro::waitFor(client->PostAsync<std::nullptr_t, QJsonValue>(path, nullptr, QStringLiteral("Probe")));
            else
                answer = QCoro::waitFor(client->DeleteAsync<QJsonValue>(path, QStringLiteral("Probe")));
            // An answer without a value means that the request failed, so this has to hold before
            // the status is read.
            QVERIFY(answer);
            QCOMPARE(answer->Status, QStringLiteral("OK"));
        }
        // One connection, which did not choose h2 (the client offers none or HTTP/1.1 only), and one
        // HTTP/1.1 request answered on it.
        QCOMPARE(front.Chosen().size(), 1);
        // The protocol is compared with the ALPN name "h2". Both "http/1.1" and "(none)" pass,
        // since either one means HTTP/1.1 on the wire.
        QVERIFY2(front.Chosen().first() != QLatin1String("h2"), qPrintable(front.Chosen().join(QLatin1Char(' '))));
        // Exactly one answer also shows that the request was not repeated.
        QCOMPARE(front.Answered(), 1);
    }

    // What the hockey page says of a goal whose answer did not come, and after the next poll: the
    // notice goes once a poll shows what the service holds; a refusal stays until a command is
    // accepted.
    void noticeOfAGoalAfterTheNextPoll_data()
    {
        // "reads" is the notice right after the goal and "readsAfterPoll" the one after the next
        // good poll. An empty second text means that the notice has gone.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reads");
        QTest::addColumn<QString>("readsAfterPoll");
        QTest::addColumn<QString>("score"); // the page's home score after the poll
        // The cause in brackets comes from the network layer and stays in English in the Russian
        // text too.
        const QString missing = QStringLiteral("The service's answer did not come (Connection closed). "
                                               "The next update shows the game as the service has it.");
        const QString missingRu = QStringLiteral("Ответ сервиса не пришёл (Connection closed). "
                                                 "Следующее обновление покажет игру такой, какой она у сервиса.");
        // The goal was counted before the connection closed, so the poll brings 1 although the
        // page had reported a missing answer. The cut answer ends the same way.
        QTest::newRow("drop after the route") << "en" << "drop after the route" << missing << QString() << "1";
        // The operator reads the same notice, yet the goal never ran and the score stays 0. From
        // the client's side the two drops look alike, which is why the notice does not claim that
        // the command failed.
        QTest::newRow("drop before the route") << "en" << "drop before the route" << missing << QString() << "0";
        QTest::newRow("cut answer") << "en" << "cut answer" << missing << QString() << "1";
        // Here an answer did come. The refusal is a fact that a poll cannot settle, so the same
        // text is expected before and after it.
        QTest::newRow("refused") << "en" << "refused" << "Could not save the game: Not now"
                                 << "Could not save the game: Not now" << "0";
        QTest::newRow("drop after the route, in Russian") << "ru" << "drop after the route" << missingRu << QString() << "1";
        QTest::newRow("cut answer, in Russian") << "ru" << "cut answer" << missingRu << QString() << "1";
    }

    // Plays one goal through the whole view model: take-over, start, goal under a fault, then a
    // poll without the fault. The notice is read before and after that poll.
    void noticeOfAGoalAfterTheNextPoll()
    {
        QFETCH(QString, language);
        QFETCH(QString, fault);
        QFETCH(QString, reads);
        QFETCH(QString, readsAfterPoll);
        QFETCH(QString, score);
        Kelvane::Client::Services::StringService::SetLanguageCode(language);
        // A failed check returns from the function at once, so the guard is what puts English back
        // for the rows that follow.
        const auto english = qScopeGuard([] { Kelvane::Client::Services::StringService::SetLanguageCode(QStringLiteral("en")); });
        Standin::StandinServer &server = *m_https.Server;
        server.resetToSeed();
        QVERIFY(APIHttpClient::SetServiceUrl(server.baseUrl()));
        APIHttpClient::Instance()->SetAuthToken(m_https.Token);

        // The shell, the session and the record are declared before the view model that points to
        // them, so they are destroyed after it.
        FakeShell shell;
        FakeSession session;
        Data::HockeyGame record;
        record.setID(102);
        Kelvane::Client::ViewModels::Games::HockeyGameManageViewModel vm(
            &record, Kelvane::Client::ViewModels::Games::GameManageContext{&shell, &session});
        // The view model takes the game over by itself. The wait also covers the read that
        // follows, so that no poll is under way when the first command is pressed.
        QTRY_VERIFY(record.IsActive() && !vm.Model()->IsPollInFlight());
        // Commands are looked up by property name, as the page binds to them. A wrong name fails
        // the test with that name, but the macro only leaves the lambda and not the test.
        const auto press = [&vm](const char *command, const QVariant &parameter = {}) {
            auto *relay = vm.property(command).value<Kelvane::Client::Commands::ICommand *>();
            QVERIFY2(relay, command);
            relay->Execute(parameter);
        };
        press("StartGameCommand");
        QTRY_VERIFY(record.IsPlayTime());
        // The buttons are off while a command is being answered, so a goal pressed too early might
        // not be sent at all.
        QTRY_VERIFY(vm.property("IsButtonsEnabled").toBool());
        if (fault == QLatin1String("refused")) {
            // A refusal is a proper answer with an error code and a text; the connection itself
            // stays good.
            Standin::FaultInjector::Fault refusal;
            refusal.route = QStringLiteral("hockey/goal");
            refusal.codeError = 4;
            refusal.errorText = QStringLiteral("Not now");
            server.faults().add(refusal);
        } else {
            AddFault(server, QStringLiteral("hockey/goal"), fault);
        }
        press("GoalCommand", QVariant::fromValue(OpponentSide::Home));
        // Waits for any notice before comparing its text, since the missing answer is noticed only
        // when the connection closes.
        QTRY_VERIFY_WITH_TIMEOUT(!vm.ErrorNotice().isEmpty(), 15000);
        QCOMPARE(vm.ErrorNotice(), reads);
        // One press, one request: the fault would have met further attempts too, and they would be
        // counted here.
        QCOMPARE(Received(server, QStringLiteral("hockey/goal")), 1);
        // The poll has to get through, because its good answer is what removes the notice.
        server.faults().clear();
        QVERIFY(Poll(*vm.SportService()));
        QCOMPARE(vm.ErrorNotice(), readsAfterPoll);
        QCOMPARE(record.ScoreHome(), score);
        vm.Destroy();
    }

    void eachRequestReachesTheServiceOnce_data()
    {
        // "state" is read in a way that suits the route: a score, a word about the game or the
        // team, or the stored event numbers.
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("received");
        QTest::addColumn<QString>("reads"); // what the operator reads; empty: nothing
        QTest::addColumn<QString>("state"); // the service's state after the next poll

        const QString missing = QStringLiteral("The service's answer did not come (Connection closed). "
                                               "The next update shows the game as the service has it.");
        // The short form lacks the sentence about the next update. The take-over and the team
        // commands put it behind their own opening words.
        const QString missingIn = QStringLiteral("The service's answer did not come (Connection closed)");
        const QString after = QStringLiteral("drop after the route");
        const QString before = QStringLiteral("drop before the route");
        const QString cut = QStringLiteral("cut answer");
        // Both schemes run the same 19 cases, which gives 38 rows. A closing TLS connection can
        // look different to the client than a plain one, yet the texts must be the same.
        for (const QString &scheme : {QStringLiteral("http"), QStringLiteral("https")}) {
            // The expected number of requests is fixed at 1 here, so no row can allow a repeat.
            const auto row = [&](const QString &route, const QString &fault, const QString &reads, const QString &state) {
                QTest::addRow("%s, %s, %s", qPrintable(scheme), qPrintable(route), qPrintable(fault))
                    << scheme << route << fault << 1 << reads << state;
            };
            // The goal is scored for the away side, so a goal that ran reads "0:1". "After" and
            // "cut" let the route run; "before" does not.
            row(QStringLiteral("goal"), after, missing, QStringLiteral("0:1"));
            row(QStringLiteral("goal"), before, missing, QStringLiteral("0:0"));
            row(QStringLiteral("goal"), cut, missing, QStringLiteral("0:1"));
            row(QStringLiteral("point"), after, missing, QStringLiteral("0:1"));
            row(QStringLiteral("point"), before, missing, QStringLiteral("0:0"));
            row(QStringLiteral("take-over"), after, QStringLiteral("Could not select the game: ") + missingIn,
                QStringLiteral("managed"));
            row(QStringLiteral("take-over"), before, QStringLiteral("Could not select the game: ") + missingIn,
                QStringLiteral("not managed"));
            row(QStringLiteral("completion"), after, missing, QStringLiteral("complete"));
            row(QStringLiteral("completion"), before, missing, QStringLiteral("running"));
            // A repeated creation would leave "2 teams", so the expected "1 team" also rules out a
            // second attempt that reached the store.
            row(QStringLiteral("creation"), after, QStringLiteral("Could not create the team: ") + missingIn,
                QStringLiteral("1 team"));
            row(QStringLiteral("creation"), before, QStringLiteral("Could not create the team: ") + missingIn,
                QStringLiteral("0 teams"));
            row(QStringLiteral("creation"), cut, QStringLiteral("Could not create the team: ") + missingIn,
                QStringLiteral("1 team"));
            row(QStringLiteral("delete"), after, QStringLiteral("Could not delete the team: ") + missingIn,
                QStringLiteral("gone"));
            row(QStringLiteral("delete"), before, QStringLiteral("Could not delete the team: ") + missingIn,
                QStringLiteral("kept"));
            // A poll changes nothing; it says the network's cause.
            row(QStringLiteral("poll"), after, QStringLiteral("Could not get the game's data: Connection closed"),
                QStringLiteral("0:0"));
            row(QStringLiteral("poll"), before, QStringLiteral("Could not get the game's data: Connection closed"),
                QStringLiteral("0:0"));
            row(QStringLiteral("poll"), cut, QStringLiteral("Could not get the game's data: Connection closed"),
                QStringLiteral("0:0"));
            // The outlet keeps what was not confirmed and posts it again itself, under the same ids.
            row(QStringLiteral("bulk post"), after, QString(), QStringLiteral("1 2 3 4 5"));
            row(QStringLiteral("bulk post"), before, QString(), QStringLiteral("1 2 3 4 5"));
        }
    }

    // Each branch prepares its state without a fault, sets the fault, sends one command and keeps
    // its message. It then counts the requests, clears the fault and reads the service's state.
    // That order matters: a fault set earlier would hit the preparation, and a count taken later
    // could include the poll.
    void eachRequestReachesTheServiceOnce()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, route);
        QFETCH(QString, fault);
        QFETCH(int, received);
        QFETCH(QString, reads);
        QFETCH(QString, state);

        Service &service = scheme == QLatin1String("https") ? m_https : m_http;
        Standin::StandinServer &server = *service.Server;
        server.resetToSeed();
        QVERIFY(APIHttpClient::SetServiceUrl(server.baseUrl()));
        APIHttpClient::Instance()->SetAuthToken(service.Token);

        QString path;
        QString told;
        QString found;
        // Starts at a value that no table row expects, so a branch that failed to count could not
        // pass.
        int count = -1;
        if (route == QLatin1String("goal") || route == QLatin1String("take-over") || route == QLatin1String("completion")
            || route == QLatin1String("poll")) {
            Data::HockeyGame game;
            HockeyService hockey(&game);
            // The take-over is the command under test here, so its fault is set first. The other
            // three routes need a managed game and add theirs after TakeOver().
            if (route == QLatin1String("take-over")) {
                path = QStringLiteral("games/managegame");
                game.setID(102);
                AddFault(server, path, fault);
                told = Await(hockey, [&] { hockey.ManageGame(); }).Text;
            } else {
                QVERIFY(TakeOver(hockey, game));
                if (route == QLatin1String("goal")) {
                    // A goal needs a running game. The start must succeed, or the goal would be
                    // refused for a different reason than the fault.
                    QVERIFY(Await(hockey, [&] { hockey.Start(); }).Text.isEmpty());
                    path = QStringLiteral("hockey/goal");
                    AddFault(server, path, fault);
                    told = Await(hockey, [&] { hockey.Goal(OpponentSide::Away); }).Text;
                } else if (route == QLatin1String("completion")) {
                    path = QStringLiteral("games/completegame");
                    AddFault(server, path, fault);
                    told = Await(hockey, [&] { hockey.Complete(); }).Text;
                } else {
                    path = QStringLiteral("games/getupdate");
                    // TakeOver() has already read the game, so earlier getupdate requests are
                    // forgotten and only the poll below is counted.
                    server.journal().clear();
                    AddFault(server, path, fault);
                    told = Await(hockey, [&] { hockey.Update(); }).Text;
                }
            }
            // Taken before the next poll, which for the poll route would add a second request to
            // the same path.
            count = Received(server, path);
            server.faults().clear();
            QVERIFY(Poll(hockey));
            // The result comes from the client's own record after the poll. It shows that the
            // client catches up with the service, whether or not the command had run there.
            if (route == QLatin1String("take-over"))
                found = game.IsActive() ? QStringLiteral("managed") : QStringLiteral("not managed");
            else if (route == QLatin1String("completion"))
                found = game.IsComplete() ? QStringLiteral("complete") : QStringLiteral("running");
            else
                found = ScoreOf(game);
        } else if (route == QLatin1String("point")) {
            Data::VolleyballGame game;
            VolleyballService volleyball(&game);
            game.setID(107);
            QVERIFY(Await(volleyball, [&] { volleyball.ManageGame(); }).Text.isEmpty());
            // The read that follows the take-over has to end before the next command, as
            // TakeOver() ensures for hockey.
            QVERIFY(QTest::qWaitFor([&] { return !volleyball.IsPollInFlight(); }, 5000));
            QVERIFY(Await(volleyball, [&] { volleyball.Start(); }).Text.isEmpty());
            // Volleyball needs a serving side before a point is given, so the serve is part of the
            // preparation and has to be accepted.
            QVERIFY(Await(volleyball, [&] { volleyball.Serve(OpponentSide::Home); }).Text.isEmpty());
            path = QStringLiteral("vb/point");
            AddFault(server, path, fault);
            told = Await(volleyball, [&] { volleyball.Point(OpponentSide::Away); }).Text;
            count = Received(server, path);
            server.faults().clear();
            QVERIFY(Poll(volleyball));
            found = ScoreOf(game);
        } else if (route == QLatin1String("creation") || route == QLatin1String("delete")) {
            TeamsModel teams;
            // The spied signals follow the route, so the wait below reacts only to the outcomes of
            // the command that was sent.
            QSignalSpy failed(&teams, route == QLatin1String("creation") ? &TeamsModel::TeamCreateFailed
                                                                          : &TeamsModel::TeamDeleteFailed);
            QSignalSpy done(&teams, route == QLatin1String("creation") ? &TeamsModel::TeamCreated : &TeamsModel::TeamDeleted);
            const QString name = QStringLiteral("Sent Once FC");
            if (route == QLatin1String("creation")) {
                path = QStringLiteral("teams/create");
                AddFault(server, path, fault);
                TeamsModel::Request request;
                request.Name = name;
                request.ShortName = QStringLiteral("SOF");
                request.Sport = Sport::Hockey;
                teams.Create(request);
            } else {
                // The path contains the team's number, so the fault and the count concern the
                // deletion of team 5 alone.
                path = QStringLiteral("teams/5/delete");
                AddFault(server, path, fault);
                teams.Delete(5);
            }
            QVERIFY(QTest::qWaitFor([&] { return !failed.isEmpty() || !done.isEmpty(); }, 15000));
            // When the command succeeds, the told text stays empty and the comparison at the end
            // fails, since these rows expect a message.
            if (!failed.isEmpty())
                told = failed.first().first().toString();
            count = Received(server, path);
            server.faults().clear();
            if (route == QLatin1String("creation")) {
                const auto all = server.store().teams();
                // Counts by name, so a team created twice is seen even if its number differs. This
                // inner count is of teams; the number of requests was taken above.
                const auto count = std::count_if(all.begin(), all.end(), [&](const auto &t) { return t.name == name; });
                found = count == 1 ? QStringLiteral("1 team") : QStringLiteral("%1 teams").arg(count);
            } else {
                found = server.store().team(5) ? QStringLiteral("kept") : QStringLiteral("gone");
            }
        } else {
            path = QStringLiteral("_bulk");
            ElasticOutletSettings settings;
            settings.Uri = server.baseUrl().toString(QUrl::StripTrailingSlash);
            settings.Index = QStringLiteral("kelvane-logs");
            settings.IsDataStream = true;
            settings.FlushTimeoutMs = 600000; // batches only when the test hands them over
            settings.TransferTimeoutMs = 5000;
            auto outlet = ElasticOutlet::Create(settings);
            QVERIFY(outlet);
            // Writes the events from..to and hands them over as one batch, without waiting for the
            // post to end.
            const auto write = [&outlet](int from, int to) {
                for (int n = from; n <= to; ++n)
                    outlet->Write(QDateTime::currentDateTime(), QStringLiteral("{\"n\":%1}").arg(n).toUtf8());
                outlet->Flush(0ms);
            };
            AddFault(server, path, fault);
            write(1, 3);
            // The three events are held in memory once the post has failed. Reaching 3 is the sign
            // that the first attempt is over.
            QTRY_COMPARE_WITH_TIMEOUT(outlet->Memory().Count(), 3, 10000);
            // Counted before the fault is cleared and new events are written, because the outlet's
            // own repeat would add another request. The table therefore speaks of the first batch
            // only.
            count = Received(server, path);
            server.faults().clear();
            write(4, 5);
            // The new batch gets the outlet sending again. An empty memory means that the kept
            // events were confirmed too.
            QTRY_COMPARE_WITH_TIMEOUT(outlet->Memory().Count(), 0, 10000);
            QStringList numbers;
            // Joins the sorted numbers to one text, so a lost event and a doubled one both differ
            // from "1 2 3 4 5".
            for (const int n : Stored(server))
                numbers << QString::number(n);
            found = numbers.join(QLatin1Char(' '));
            outlet->Stop();
        }
        // The table's row as it came out, for the record of a run.
        qInfo("%s | %s | %s | received %d | reads \"%s\" | after the next poll: %s", qPrintable(scheme), qPrintable(route),
              qPrintable(fault), count, qPrintable(told), qPrintable(found));
        // The three results are independent: how often the request arrived, what the operator was
        // told and what the service holds. A command may well have run although the message says
        // that no answer came.
        QCOMPARE(count, received);
        QCOMPARE(told, reads);
        QCOMPARE(found, state);
    }
};

// No window system is needed, since even the view model is driven without a page. The Q_OBJECT
// class sits in this source file, so its generated code is included right after.
QTEST_GUILESS_MAIN(SentOnceTest)
#include "test_sent_once.moc"
