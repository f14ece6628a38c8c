/*
 * Drives the HTTP client against a scripted local server and checks each request from three sides:
 * the answer the caller gets, the bytes the server received and the records left in the log. A
 * test scripts the server's reply first, then blocks on the client's coroutine, then compares the
 * three. The client, the server and the log capture are shared by all tests, so each run starts by
 * resetting them. The program also plays a second part: started with a special argument it becomes
 * the child process that quits with a request in flight, and the last test launches it that way.
 */
#include "LogCapture.h"
#include "ScriptedServer.h"

#include "api/http/APIHttpClient.h"
#include "api/json/JsonCodec.h"
#include "api/utils/ApiHelper.h"

#include <QCoro/QCoroTask>

#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

using Kelvane::Api::DataContract::APIResponse;
using Kelvane::Api::Enums::ErrorType;
using Kelvane::Api::Http::APIHttpClient;
using Kelvane::Api::Utils::ApiHelper;

namespace {

// A small answer payload that carries a credential, to show what the log keeps.
struct ProbeContract
{
    int ID = 0;
    QString Name;
    QString Pass;
};
// Binds each member to its JSON key for reading and writing. A null QString is written as JSON
// null, which is why bodyLengthCountsUtf8Bytes expects "Pass":null for a member it never sets.
KELVANE_JSON_CONTRACT(ProbeContract, (ID, "ID"), (Name, "Name"), (Pass, "Pass"))

// A body the codec fails to write, as a body that cannot be serialised does.
struct UnwritableBody
{
    int Value = 0;
};
// Written by hand instead of through KELVANE_JSON_CONTRACT so that the write function can throw
// while the read and scan functions stay ordinary. The pointer parameter is never used; its type
// alone selects this overload for UnwritableBody.
[[maybe_unused]] const Kelvane::Api::Json::Detail::Table<UnwritableBody> &KelvaneJsonTable(const UnwritableBody *)
{
    using namespace Kelvane::Api::Json::Detail;
    // Static because the table below keeps only a pointer to this array and its size. A local
    // array would leave the returned table pointing at dead storage.
    static const std::array<FieldEntry, 1> fields{FieldEntry{
        QLatin1String("Value"), &ReadMember<UnwritableBody, &UnwritableBody::Value>,
        [](const void *, bool) -> QJsonValue { throw std::runtime_error("the body cannot be written"); },
        &ScanMember<UnwritableBody, &UnwritableBody::Value>}};
    static const Table<UnwritableBody> table{{nullptr, nullptr, nullptr, fields.data(), fields.size()}};
    return table;
}

// A port that is taken but not listening: connecting to it is refused, and no other process can
// start listening there while the test runs.
class RefusingPort
{
public:
    // Port 0 lets the system choose a free port, and Port() then reads back the number it picked,
    // so no fixed port can collide with another program.
    RefusingPort() { m_socket.bind(QHostAddress::LocalHost, 0); }
    [[nodiscard]] quint16 Port() const { return m_socket.localPort(); }

private:
    // Holds the port for as long as the object lives. The object therefore has to outlive the
    // request that is meant to be refused.
    QTcpSocket m_socket;
};

// Passed by the last test and compared in main before Qt Test sees the arguments, as Qt Test would
// not know this option.
constexpr const char *QuitWhileWaitingMode = "--quit-while-waiting";

// The child of quitWithAnAnswerOnItsWayEndsCleanly: asks a listener of the system's own, which
// queues the connection and never answers, and quits with the request in flight. Exit code 4: a
// network thread outlived the application object (Qt's threads may not handle an event while it
// goes, and the connection's end can reach it just then).
int QuitWhileWaiting(int argc, char *argv[])
{
    // A plain socket is used because it is opened before the application object exists and closed
    // after it is gone, so this end keeps the connection open throughout the shutdown.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero-initialised, so the port is 0 and bind picks a free one. getsockname then overwrites
    // the structure with the real port, in network byte order, which is why the URL below passes
    // it through ntohs.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The order matters: each call needs the one before it, and the short circuit stops at the
    // first that fails. Exit code 2 tells the parent that the listener could not be set up, so the
    // client was never tried.
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0
        || ::listen(listener, 4) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return 2;
    {
        // The inner block sets the lifetime of the application object: it is destroyed at the
        // closing brace, and only then are the threads counted. The pending task is declared later
        // and so goes first.
        QCoreApplication app(argc, argv);
        const QUrl service(QStringLiteral("http://127.0.0.1:%1/").arg(ntohs(address.sin_port)));
        if (!APIHttpClient::SetServiceUrl(service))
            return 3;
        // The task is kept but not waited for. No answer will come, and waiting here would delay
        // the quit that this run is about.
        auto pending = APIHttpClient::Instance()->GetAsync<ProbeContract>(QStringLiteral("probe"), QStringLiteral("Probe"));
        // Leaves 200 ms for the request to get on its way before the event loop ends. The timer
        // only takes effect once exec runs.
        QTimer::singleShot(200, &app, &QCoreApplication::quit);
        app.exec();
    }
    // A thread that has ended may take a moment to leave the process's list; a running one stays.
    const auto networkThreads = [] {
        // Linux lists each thread of the process as a directory under /proc/self/task, with its
        // name in the file comm. The kernel keeps at most 15 characters of a name, so a prefix of
        // 14 is compared, not a full name. A thread that ends between the listing and the open is
        // simply skipped.
        QStringList found;
        for (const QFileInfo &task : QDir(QStringLiteral("/proc/self/task")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile name(task.filePath() + QStringLiteral("/comm"));
            if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("QNetworkAccess"))
                found << task.fileName();
        }
        return found;
    };
    // Polls every 10 ms for at most 3 seconds and stops as soon as no network thread is left, so a
    // good run costs little time.
    QElapsedTimer waited;
    waited.start();
    while (!networkThreads().isEmpty() && waited.elapsed() < 3000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    int result = 0;
    // The list is read afresh after the wait, so only threads that outlasted it are reported. Each
    // id goes to stderr, which the parent shows as its failure message.
    for (const QString &task : networkThreads()) {
        std::fprintf(stderr, "network thread %s still running\n", qPrintable(task));
        result = 4;
    }
    ::close(listener);
    // 0 means that no network thread was left. The other codes are 2 for the listener, 3 for a
    // refused service address and 4 for a surviving thread.
    return result;
}

} // namespace

// Qt Test calls the private slots in the order declared, and a slot ending in _data fills the rows
// for the slot of the same name. Q_OBJECT in a .cpp file needs the include of tst_transport.moc at
// the end, or the slots would have no meta-object code.
class TransportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Run by Qt Test before each test function and again before each data row, so a row cannot
    // inherit the address, token or timeout of the row before it.
    void init();
    void outcomes_data();
    void outcomes();
    void unauthorizedRemovesTokenAndIsRaisedBeforeTheCallerResumes();
    void bearerTokenSetAndRemoved();
    void nullPostBody();
    void bodyLengthCountsUtf8Bytes();
    void jsonContentRejectsANullText();
    void serviceUrl_data();
    void serviceUrl();
    void sentOnce_data();
    void sentOnce();
    void redirects_data();
    void redirects();
    void answerChecks_data();
    void answerChecks();
    void signInIsLoggedWithoutBodies();
    void credentialsAreMaskedInTheLog();
    void chatIsLoggedWithoutMessageTexts();
    void chatRecordKeepsTheOutcome_data();
    void chatRecordKeepsTheOutcome();
    void quitWithAnAnswerOnItsWayEndsCleanly();

private:
    [[nodiscard]] QJsonObject LastRequestRecord(QJsonObject *event = nullptr) const;

    // One capture and one server serve the whole run. Their contents add up within a test, which
    // is why tests with several requests index into Received() or look at the last event.
    LogCapture m_log;
    ScriptedServer m_server;
    // Borrowed from Instance() and not deleted here. It keeps its settings from test to test until
    // init overwrites them.
    APIHttpClient *m_client = APIHttpClient::Instance();
};

// Returns the "request" object of the newest HTTP event and, when a pointer is given, the whole
// event around it, which holds the level and the exception. With no event the result is an empty
// object and the caller's event stays as it was, so a check that a key is absent needs another
// check that the record exists.
QJsonObject TransportTest::LastRequestRecord(QJsonObject *event) const
{
    const QList<QJsonObject> events = m_log.HttpEvents();
    if (events.isEmpty())
        return {};
    if (event)
        *event = events.last();
    return events.last().value(QStringLiteral("request")).toObject();
}

void TransportTest::init()
{
    m_log.Clear();
    m_server.Clear();
    // Needed on every run: the serviceUrl rows can leave the client without an address, and the
    // "refused" row leaves it pointing at a dead port.
    QVERIFY(APIHttpClient::SetServiceUrl(QUrl(m_server.BaseUrl())));
    // A null string removes the token, so a request carries an Authorization header only where the
    // test itself sets one.
    m_client->SetAuthToken(QString());
    // Undoes the 200 ms limit of the "hold" row, which could otherwise cut off slower answers in
    // later tests.
    m_client->SetTransferTimeout(std::chrono::milliseconds(30000));
}

// One row for each way a request can end. The values of a row must follow the order and the types
// of the columns. Note that the log level follows the transport and the parser, not the service's
// verdict: a refusal under HTTP 200 and an HTTP 500 are both INFO, while a lost connection or an
// unreadable body is ERROR.
void TransportTest::outcomes_data()
{
    // Used only where the server really replies. In the rows with 0 the request times out, is
    // refused or is never sent, so no status line is read.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reason");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("special"); // "", "hold", "refused" or "unwritable" (a POST whose body fails)
    QTest::addColumn<bool>("hasEnvelope");
    QTest::addColumn<QString>("envelopeStatus");
    QTest::addColumn<QString>("errorText"); // what the envelope's Error starts with; empty: no text
    // 0 for a success, the service's own code where it refused (10 in the refusal row), and 1
    // where the client builds the error envelope itself.
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<bool>("hasData");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("recordStatus");
    QTest::addColumn<int>("httpCode");
    // The record's response_data as JSON, nulls left out as in every record; "<cause>" stands for
    // the Error text the caller was given (the network's or the parser's wording); empty: the
    // record has none.
    QTest::addColumn<QByteArray>("logged");

    const QByteArray ok = R"({"Status":"OK","Error":null,"CodeError":0,"Data":{"ID":7,"Name":"x","Pass":"p"}})";
    // Differs from the body above in two places: the null Error is dropped and Pass reads "***"
    // instead of "p".
    const QByteArray okLogged = R"({"Status":"OK","CodeError":0,"Data":{"ID":7,"Name":"x","Pass":"***"}})";
    // What a failure answer carries ("leak-4417") never reaches the log: its body is not read.
    const QByteArray failedJson = R"({"Status":"OK","Data":{"ID":7,"Name":"leak-4417","Pass":"p"}})";
    const QByteArray failedText = "upstream down: leak-4417 at /srv/app";
    const QByteArray causeLogged = R"({"Status":"Error","Error":"<cause>","CodeError":1})";
    const QByteArray serverErrorLogged = R"({"Status":"Error","Error":"HTTP 500 Internal Server Error","CodeError":1})";
    QTest::newRow("200 envelope") << 200 << QByteArray("OK") << ok << "" << true << "OK" << "" << 0 << true
                                  << "INFO" << "OK" << 200 << okLogged;
    // The same bytes serve as the reply and as the expected log entry, because they hold neither a
    // null nor a credential that the log would change.
    const QByteArray refusal = R"({"Status":"Error","Error":"Game not found","CodeError":10})";
    QTest::newRow("200 refusal passed on") << 200 << QByteArray("OK") << refusal << "" << true << "Error"
                                           << "Game not found" << 10 << false << "INFO" << "OK" << 200 << refusal;
    // Every failure names its cause to the caller, so that no message ends in an empty text; the
    // record logs the envelope the caller got, except for an empty answer, which has none to log.
    QTest::newRow("200 empty") << 200 << QByteArray("OK") << QByteArray() << "" << true << "Error" << "Empty answer" << 1
                               << false << "INFO" << "OK" << 200 << QByteArray();
    QTest::newRow("200 null") << 200 << QByteArray("OK") << QByteArray("null") << "" << true << "Error" << "Empty answer"
                              << 1 << false << "INFO" << "OK" << 200 << QByteArray();
    // JSON that breaks off inside a string. The marker sits in the broken part, so the row also
    // fails if the parser's message quotes the body into the log.
    QTest::newRow("200 garbage") << 200 << QByteArray("OK") << QByteArray("{\"Status\":\"leak-4417") << "" << true
                                 << "Error" << "Unreadable answer: " << 1 << false << "ERROR" << "OK" << 200
                                 << causeLogged;
    // Well-formed JSON, but an array where an object is needed. It has to end like broken JSON,
    // not as an envelope with empty fields.
    QTest::newRow("200 not an envelope") << 200 << QByteArray("OK") << QByteArray("[\"leak-4417\",2]") << "" << true
                                         << "Error" << "Unreadable answer: " << 1 << false << "ERROR" << "OK" << 200
                                         << causeLogged;
    // The body claims Status OK and carries Data. If the client read it, the caller would see a
    // success, so the expected Error and missing Data show that the HTTP status decides.
    QTest::newRow("500 with JSON body, not read")
        << 500 << QByteArray("Internal Server Error") << failedJson << "" << true << "Error"
        << "HTTP 500 Internal Server Error" << 1 << false << "INFO" << "Internal Server Error" << 500
        << serverErrorLogged;
    QTest::newRow("500 with a text body, not read")
        << 500 << QByteArray("Internal Server Error") << failedText << "" << true << "Error"
        << "HTTP 500 Internal Server Error" << 1 << false << "INFO" << "Internal Server Error" << 500
        << serverErrorLogged;
    QTest::newRow("401") << 401 << QByteArray("Unauthorized") << failedJson << "" << true << "Error"
                         << "HTTP 401 Unauthorized" << 1 << false << "INFO" << "Unauthorized" << 401
                         << QByteArray(R"({"Status":"Error","Error":"HTTP 401 Unauthorized","CodeError":1})");
    // The body ends before its length: the network's cause, not the parser's.
    QTest::newRow("200 body cut short") << 200 << QByteArray("OK") << ok << "cut" << true << "Error"
                                        << "Connection closed" << 1 << false << "ERROR" << "OK" << 200 << causeLogged;
    QTest::newRow("connection refused") << 0 << QByteArray() << QByteArray() << "refused" << true << "Error"
                                        << "Connection refused" << 1 << false << "ERROR" << "" << 0 << causeLogged;
    // Only the start of the message is compared. The record has code 0 and an empty status because
    // no status line arrived before the limit.
    QTest::newRow("timeout") << 0 << QByteArray() << QByteArray() << "hold" << true << "Error" << "No answer within"
                             << 1 << false << "ERROR" << "" << 0 << causeLogged;
    // The codec throws before anything is sent, and the caller still gets an ordinary error
    // envelope with the exception's text instead of the exception.
    QTest::newRow("POST body that cannot be written")
        << 0 << QByteArray() << QByteArray() << "unwritable" << true << "Error" << "the body cannot be written" << 1
        << false << "ERROR" << "" << 0 << QByteArray(R"({"Status":"Error","Error":"the body cannot be written","CodeError":1})");
}

void TransportTest::outcomes()
{
    QFETCH(int, status);
    QFETCH(QByteArray, reason);
    QFETCH(QByteArray, body);
    QFETCH(QString, special);
    QFETCH(bool, hasEnvelope);
    QFETCH(QString, envelopeStatus);
    QFETCH(QString, errorText);
    QFETCH(int, errorCode);
    QFETCH(bool, hasData);
    QFETCH(QString, level);
    QFETCH(QString, recordStatus);
    QFETCH(int, httpCode);
    QFETCH(QByteArray, logged);

    // Lives to the end of the function, so the port stays taken while the request runs. It is
    // created for every row but used by one.
    RefusingPort refusing;
    const bool unwritable = special == QLatin1String("unwritable");
    if (special == QLatin1String("refused"))
        QVERIFY(APIHttpClient::SetServiceUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/api/").arg(refusing.Port()))));
    // The limit has to be set before the request starts. The held reply then runs into it after
    // 200 ms instead of 30 seconds.
    if (special == QLatin1String("hold")) {
        m_client->SetTransferTimeout(std::chrono::milliseconds(200));
        m_server.Enqueue(ScriptedServer::Reply::Held());
    } else if (special == QLatin1String("cut")) {
        m_server.Enqueue(ScriptedServer::Reply::CutShort(body));
    } else {
        // Also reached for "refused" and "unwritable", where the queued reply is not used because
        // no request gets to this server.
        m_server.Enqueue(ScriptedServer::Reply::With(status, reason, body));
    }

    // Relative to the service address and with its query. The log's url and the server's Path are
    // both compared with exactly this text.
    const QString path = QStringLiteral("games/probe?gameID=7");
    // Both calls ask for a ProbeContract answer, so the two branches have one type and all checks
    // below apply to either.
    const auto answer = unwritable
        ? QCoro::waitFor(m_client->PostAsync<UnwritableBody, ProbeContract>(path, UnwritableBody{}, QStringLiteral("Probe")))
        : QCoro::waitFor(m_client->GetAsync<ProbeContract>(path, QStringLiteral("Probe")));

    // Exactly one request record, whatever the outcome.
    QCOMPARE(m_log.HttpEvents().size(), 1);
    QJsonObject event;
    const QJsonObject record = LastRequestRecord(&event);
    QCOMPARE(event.value(QStringLiteral("level")).toString(), level);
    // The exception key must be there for ERROR and absent otherwise, so one comparison covers
    // both directions.
    QCOMPARE(event.contains(QStringLiteral("exception")), level == QLatin1String("ERROR"));
    QCOMPARE(record.value(QStringLiteral("method")).toString(), unwritable ? QStringLiteral("POST") : QStringLiteral("GET"));
    QCOMPARE(record.value(QStringLiteral("sender")).toString(), QStringLiteral("Probe"));
    QCOMPARE(record.value(QStringLiteral("url")).toString(), path);
    QCOMPARE(record.value(QStringLiteral("status")).toString(), recordStatus);
    // The default -1 tells a missing field from a real 0: in the refused row a record without
    // http_code would yield -1 and fail.
    QCOMPARE(record.value(QStringLiteral("http_code")).toInt(-1), httpCode);
    QVERIFY(record.value(QStringLiteral("elapsed_ms")).isDouble());
    // With no exchange there is no time to measure, so the field has to be present and 0.
    if (unwritable)
        QCOMPARE(record.value(QStringLiteral("elapsed_ms")).toInt(-1), 0);
    // None of these rows has a request body to log: the GETs send none and the unwritable one
    // never came into being. The two keys after it must not appear either.
    QVERIFY(!record.contains(QStringLiteral("request_data")));
    QVERIFY(!record.contains(QStringLiteral("data")));
    QVERIFY(!record.contains(QStringLiteral("response")));
    // The envelope the caller got, credential masked; nothing where the service sent nothing.
    QVERIFY(answer);
    QCOMPARE(record.contains(QStringLiteral("response_data")), !logged.isEmpty());
    if (!logged.isEmpty()) {
        QByteArray expected = logged;
        // Puts the caller's Error into the expected JSON with its quotes and backslashes escaped.
        // For Connection refused the array prints as ["Connection refused"]; mid(2) drops the
        // leading [" and chopped(2) the trailing "], which leaves the escaped text alone.
        expected.replace("<cause>", QJsonDocument(QJsonArray{answer->Error}).toJson(QJsonDocument::Compact).mid(2).chopped(2));
        // Compared as parsed objects, so the order of keys and the spacing do not matter.
        QCOMPARE(record.value(QStringLiteral("response_data")).toObject(), QJsonDocument::fromJson(expected).object());
    }
    for (const QByteArray &line : m_log.Lines())
        QVERIFY2(!line.contains("leak-4417"), line.constData());
    // The cause that the caller is told stays in the record's exception.
    if (level == QLatin1String("ERROR"))
        QVERIFY2(event.value(QStringLiteral("exception")).toString().contains(errorText),
                 qPrintable(event.value(QStringLiteral("exception")).toString()));

    QCOMPARE(answer.has_value(), hasEnvelope);
    if (!hasEnvelope) {
        QVERIFY(ApiHelper::CheckBadResponse(answer));
        return;
    }
    QCOMPARE(answer->Status, envelopeStatus);
    // The empty case needs its own check: every string starts with an empty one, so startsWith
    // would accept any text here.
    if (errorText.isEmpty())
        QVERIFY(answer->Error.isEmpty());
    else
        QVERIFY2(answer->Error.startsWith(errorText), qPrintable(answer->Error));
    QCOMPARE(static_cast<int>(answer->ErrorCode), errorCode);
    QCOMPARE(answer->Data.has_value(), hasData);
    // The comparison above returns from the function when it fails, so Data is read only when it
    // is really there.
    if (hasData) {
        QCOMPARE(answer->Data->ID, 7);
        QCOMPARE(answer->Data->Pass, QStringLiteral("p")); // the caller's object is not masked
    }
    if (unwritable) {
        QVERIFY(m_server.Received().isEmpty()); // nothing is sent
    } else if (special != QLatin1String("refused")) {
        // One request even for the timeout and the cut answer, so neither led to a second attempt.
        // The refused row is left out because its request went to another port.
        QCOMPARE(m_server.Received().size(), 1);
        QCOMPARE(m_server.Received().first().Path, path);
    }
}

namespace {

// Records the order of two events. The signal handler copies Resumed into ResumedBeforeSignal, so
// that flag stays false only if the signal came while the caller was still suspended.
struct UnauthorizedProbe
{
    int Raised = 0;
    bool ResumedBeforeSignal = false;
    bool Resumed = false;
};

// A coroutine of its own, so that the line after co_await runs at the very moment a caller would
// resume. It holds bare pointers, so the caller must keep the probe alive until the task ends,
// which waitFor does.
QCoro::Task<void> CallAndMark(APIHttpClient *client, UnauthorizedProbe *probe)
{
    co_await client->GetAsync<ProbeContract>(QStringLiteral("account/user"), QStringLiteral("GetAccountInfo"));
    probe->Resumed = true;
}

} // namespace

void TransportTest::unauthorizedRemovesTokenAndIsRaisedBeforeTheCallerResumes()
{
    UnauthorizedProbe probe;
    // The handle is kept for the disconnect further down: the lambda refers to a local variable,
    // while the client and this object outlive the function.
    const auto connection = connect(m_client, &APIHttpClient::Unauthorized, this, [&probe] {
        ++probe.Raised;
        probe.ResumedBeforeSignal = probe.Resumed;
    });
    m_client->SetAuthToken(QStringLiteral("secret-token"));
    m_server.Enqueue(ScriptedServer::Reply::With(401, "Unauthorized"));

    QCoro::waitFor(CallAndMark(m_client, &probe));
    QCOMPARE(probe.Raised, 1);
    QVERIFY(!probe.ResumedBeforeSignal);
    QVERIFY(probe.Resumed);
    // The request that was turned away did carry the token, so its absence from the next one comes
    // from the 401 and not from a token that was never set.
    QCOMPARE(m_server.Received().at(0).Header("Authorization"), QByteArray("Bearer secret-token"));

    // The token is gone for the next request, and a success raises nothing.
    QCoro::waitFor(m_client->GetAsync<ProbeContract>(QStringLiteral("games"), QStringLiteral("Probe")));
    QCOMPARE(m_server.Received().size(), 2);
    QVERIFY(!m_server.Received().at(1).HasHeader("Authorization"));
    QCOMPARE(probe.Raised, 1);
    disconnect(connection);
    // Covers both requests and every captured line, not only the request records.
    for (const QByteArray &line : m_log.Lines())
        QVERIFY2(!line.contains("secret-token"), line.constData());
}

// Sends three requests: with a token, after a null string, and after an empty string that is not
// null. Both kinds of empty text have to remove the header entirely, not send "Bearer " with
// nothing behind it.
void TransportTest::bearerTokenSetAndRemoved()
{
    m_client->SetAuthToken(QStringLiteral("abc"));
    QCoro::waitFor(m_client->GetAsync<ProbeContract>(QStringLiteral("games"), QStringLiteral("Probe")));
    m_client->SetAuthToken(QString());
    QCoro::waitFor(m_client->DeleteAsync<ProbeContract>(QStringLiteral("teams/1/delete"), QStringLiteral("Probe")));
    m_client->SetAuthToken(QStringLiteral("def"));
    // Follows a real token on purpose: if an empty string were ignored, the last request would
    // carry "Bearer def".
    m_client->SetAuthToken(QStringLiteral(""));
    QCoro::waitFor(m_client->GetAsync<ProbeContract>(QStringLiteral("games"), QStringLiteral("Probe")));

    const auto &received = m_server.Received();
    QCOMPARE(received.size(), 3);
    QCOMPARE(received.at(0).Header("Authorization"), QByteArray("Bearer abc"));
    QVERIFY(!received.at(1).HasHeader("Authorization"));
    QCOMPARE(received.at(1).Method, QByteArray("DELETE"));
    QVERIFY(!received.at(2).HasHeader("Authorization"));
}

// A null pointer and an empty optional are two ways to post nothing. Both must send the JSON word
// null, four bytes long, with the JSON content type, not an empty body.
void TransportTest::nullPostBody()
{
    QCoro::waitFor(m_client->PostAsync<std::nullptr_t, ProbeContract>(QStringLiteral("games/getupdate?gameID=1234"),
                                                                       nullptr, QStringLiteral("GetUpdate")));
    QCoro::waitFor(m_client->PostAsync<std::optional<ProbeContract>, ProbeContract>(
        QStringLiteral("games/changecolor?gameID=7"), std::nullopt, QStringLiteral("UpdateColor")));

    for (const auto &request : m_server.Received()) {
        QCOMPARE(request.Method, QByteArray("POST"));
        QCOMPARE(request.Body, QByteArray("null"));
        QCOMPARE(request.Header("Content-Length"), QByteArray("4"));
        QCOMPARE(request.Header("Content-Type"), QByteArray("application/json; charset=UTF-8"));
    }
    // The loop above passes when it has nothing to visit, so this count is what proves that both
    // requests arrived.
    QCOMPARE(m_server.Received().size(), 2);
}

// The expected text has 33 characters but 36 bytes in UTF-8, because each of the three Cyrillic
// letters takes two. A length taken from the QString would be 33 and the server would lose the
// last three bytes.
void TransportTest::bodyLengthCountsUtf8Bytes()
{
    ProbeContract body;
    body.ID = 5;
    body.Name = QStringLiteral("Жук");
    QCoro::waitFor(m_client->PostAsync<ProbeContract, ProbeContract>(QStringLiteral("teams/create"), body,
                                                                      QStringLiteral("Create")));
    const auto &request = m_server.Received().at(0);
    // Compared byte for byte, so this also fixes the order of the keys and the absence of spaces.
    const QByteArray expected = QStringLiteral(R"({"ID":5,"Name":"Жук","Pass":null})").toUtf8();
    QCOMPARE(request.Body, expected);
    QCOMPARE(request.Header("Content-Length"), QByteArray::number(expected.size()));
    QCOMPARE(expected.size(), QString::fromUtf8(expected).size() + 3); // three letters of two bytes each
}

// Tells a null QString from an empty one: the first throws in the constructor, the second is
// accepted as content of length 0.
void TransportTest::jsonContentRejectsANullText()
{
    const QString nullText;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Kelvane::Api::Http::HttpJsonContent{nullText});
    const Kelvane::Api::Http::HttpJsonContent empty{QStringLiteral("")};
    QCOMPARE(empty.Length(), 0);
    QCOMPARE(Kelvane::Api::Http::HttpJsonContent::ContentType(), QByteArray("application/json; charset=UTF-8"));
}

// Plain http is accepted for the loopback names only; even a private network address needs https.
// An accepted address always ends in a slash, since by the rules of URL resolution "games" against
// ".../api" gives "/games", but against ".../api/" it gives "/api/games". A refused address is
// stored as empty.
void TransportTest::serviceUrl_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");

    QTest::newRow("https") << "https://league.example.org/api/" << true << "https://league.example.org/api/";
    QTest::newRow("https, trailing slash added") << "https://league.example.org/api" << true
                                                 << "https://league.example.org/api/";
    QTest::newRow("https, host only") << "https://league.example.org" << true << "https://league.example.org/";
    QTest::newRow("http loopback") << "http://127.0.0.1:8080/" << true << "http://127.0.0.1:8080/";
    QTest::newRow("http localhost") << "http://localhost:8080/x" << true << "http://localhost:8080/x/";
    QTest::newRow("http ipv6 loopback") << "http://[::1]:8080/" << true << "http://[::1]:8080/";
    QTest::newRow("http remote refused") << "http://league.example.org/api/" << false << "";
    QTest::newRow("http private address refused") << "http://192.168.1.10/" << false << "";
    QTest::newRow("other scheme refused") << "ftp://league.example.org/" << false << "";
    QTest::newRow("relative refused") << "api/" << false << "";
    QTest::newRow("empty refused") << "" << false << "";
}

void TransportTest::serviceUrl()
{
    QFETCH(QString, input);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);

    // init has already set a good address, so the comparison after this one also shows that a
    // refused address clears the old one instead of leaving it in use.
    QCOMPARE(APIHttpClient::SetServiceUrl(QUrl(input)), accepted);
    QCOMPARE(APIHttpClient::ServiceUrl().toString(), stored);
    if (!accepted) {
        // Nothing is sent without a usable base address.
        const auto answer =
            QCoro::waitFor(m_client->GetAsync<ProbeContract>(QStringLiteral("games"), QStringLiteral("Probe")));
        // A missing address reaches the caller as an error envelope with a text, like a network
        // failure, so callers need no separate path for it.
        QVERIFY(answer);
        QCOMPARE(answer->Status, QStringLiteral("Error"));
        QCOMPARE(answer->ErrorCode, ErrorType::Any);
        QVERIFY(!answer->Error.isEmpty());
    }
}

// A connection that closes before the whole answer: the network layer beneath must not send a
// command again (the service may have run it), and the caller learns that the answer did not come.
void TransportTest::sentOnce_data()
{
    QTest::addColumn<QString>("verb"); // "GET", "GET command", "POST" or "DELETE"
    QTest::addColumn<bool>("cut");     // false: closed before any byte of the answer
    QTest::addColumn<int>("received");
    // Makes six rows, three verbs times two ways of closing, each expecting one request at the
    // server.
    for (const bool cut : {false, true}) {
        const char *how = cut ? "answer cut short" : "closed before the answer";
        QTest::addRow("POST, %s", how) << "POST" << cut << 1;
        QTest::addRow("GET command, %s", how) << "GET command" << cut << 1;
        QTest::addRow("DELETE, %s", how) << "DELETE" << cut << 1;
    }
    // A plain read may be sent again by the network layer when nothing of its answer came; one
    // whose answer was cut short is not.
    QTest::newRow("GET, answer cut short") << "GET" << true << 1;
}

void TransportTest::sentOnce()
{
    QFETCH(QString, verb);
    QFETCH(bool, cut);
    QFETCH(int, received);

    // A complete and valid envelope, so in the cut rows only the broken connection can turn the
    // answer into an error.
    const QByteArray body = R"({"Status":"OK","Error":null,"CodeError":0,"Data":{"ID":7,"Name":"x","Pass":"p"}})";
    m_server.Enqueue(cut ? ScriptedServer::Reply::CutShort(body) : ScriptedServer::Reply::Dropped());
    const QString path = QStringLiteral("games/probe?gameID=7");
    APIHttpClient::Answer<ProbeContract> answer;
    // Picks the client method by verb. "GET command" and "GET" look the same by method on the
    // wire; the difference is that GetCommandAsync promises a single sending.
    if (verb == QLatin1String("POST"))
        answer = QCoro::waitFor(m_client->PostAsync<ProbeContract, ProbeContract>(path, ProbeContract{7, {}, {}}, QStringLiteral("Probe")));
    else if (verb == QLatin1String("GET command"))
        answer = QCoro::waitFor(m_client->GetCommandAsync<ProbeContract>(path, QStringLiteral("Probe")));
    else if (verb == QLatin1String("DELETE"))
        answer = QCoro::waitFor(m_client->DeleteAsync<ProbeContract>(path, QStringLiteral("Probe")));
    else
        answer = QCoro::waitFor(m_client->GetAsync<ProbeContract>(path, QStringLiteral("Probe")));

    // Keeps the event loop running after the call has ended; without it a late second request
    // would arrive after the count and go unnoticed.
    QTest::qWait(200); // a resend would arrive by now
    QCOMPARE(m_server.Received().size(), received);
    // Takes the first word of the verb: "GET command" becomes "GET", while "POST" stays as it is.
    for (const auto &request : m_server.Received())
        QCOMPARE(request.Method, verb.section(QLatin1Char(' '), 0, 0).toLatin1());
    QVERIFY(answer);
    QCOMPARE(m_log.HttpEvents().size(), 1);
    QJsonObject event;
    LastRequestRecord(&event);
    QCOMPARE(answer->Status, QStringLiteral("Error"));
    // Error keeps the bare cause, while ErrorText gives the longer sentence for an answer that
    // went missing. The log's exception uses the longer one.
    QCOMPARE(answer->Error, QStringLiteral("Connection closed"));
    QVERIFY(answer->AnswerMissing);
    QCOMPARE(ApiHelper::ErrorText(answer), QStringLiteral("The service's answer did not come (Connection closed)"));
    // The record says so.
    QCOMPARE(event.value(QStringLiteral("level")).toString(), QStringLiteral("ERROR"));
    QCOMPARE(event.value(QStringLiteral("exception")).toString(),
             QStringLiteral("The service's answer did not come (Connection closed)"));
    // A command's GET and DELETE carry an empty body of a stated length.
    if (verb == QLatin1String("GET command") || verb == QLatin1String("DELETE"))
        QCOMPARE(m_server.Received().first().Header("Content-Length"), QByteArray("0"));
}

void TransportTest::redirects_data()
{
    QTest::addColumn<bool>("sameOrigin");
    QTest::newRow("same origin followed") << true;
    QTest::newRow("other origin not followed") << false;
}

void TransportTest::redirects()
{
    QFETCH(bool, sameOrigin);
    // A second server on the same host. Its port differs, which is enough to make it another
    // origin.
    ScriptedServer other;
    // The same-origin target is a path without a host and includes the service's /api/ prefix. The
    // server reports paths without that prefix, hence "games/moved" below.
    const QByteArray target = sameOrigin ? QByteArray("/api/games/moved") : (other.BaseUrl() + "games/moved").toUtf8();
    // Only the redirect is scripted; the request that follows it gets the server's answer for an
    // empty queue.
    m_server.Enqueue(ScriptedServer::Reply::With(302, "Found", QByteArray(), {{"Location", target}}));
    m_client->SetAuthToken(QStringLiteral("secret-token"));

    const auto answer =
        QCoro::waitFor(m_client->GetAsync<ProbeContract>(QStringLiteral("games/old"), QStringLiteral("Probe")));

    QVERIFY(answer);
    if (sameOrigin) {
        QCOMPARE(answer->Status, QStringLiteral("OK"));
        // Qt may send the first GET again on a fresh connection when a kept-alive one closes under it;
        // what counts is that the redirect was followed once, with the token.
        const auto &received = m_server.Received();
        QVERIFY(received.size() >= 2);
        QCOMPARE(received.last().Path, QStringLiteral("games/moved"));
        QCOMPARE(received.last().Header("Authorization"), QByteArray("Bearer secret-token"));
        // Checks all requests but the last. With three received, entries 0 and 1 must be the old
        // path and entry 2 the new one.
        for (qsizetype i = 0; i + 1 < received.size(); ++i)
            QCOMPARE(received.at(i).Path, QStringLiteral("games/old"));
    } else {
        // The caller gets an error and the other server sees no request at all, so the token never
        // travels to it.
        QCOMPARE(answer->Status, QStringLiteral("Error"));
        QCOMPARE(answer->ErrorCode, ErrorType::Any);
        QCOMPARE(m_server.Received().size(), 1);
        QVERIFY(other.Received().isEmpty());
    }
}

// The status decides alone: "ok" in any letter case is good even with code 101, but " OK" is bad
// because it is not trimmed. Goal after time needs both a bad status and code 101, so that row is
// true for both checks.
void TransportTest::answerChecks_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("bad");
    QTest::addColumn<bool>("goalAfterTime");

    QTest::newRow("OK") << true << "OK" << 0 << false << false;
    QTest::newRow("ok") << true << "ok" << 0 << false << false;
    QTest::newRow("Ok") << true << "Ok" << 0 << false << false;
    QTest::newRow("OK with code 101 is good") << true << "OK" << 101 << false << false;
    QTest::newRow("leading space") << true << " OK" << 0 << true << false;
    QTest::newRow("Error") << true << "Error" << 1 << true << false;
    QTest::newRow("empty status") << true << "" << 0 << true << false;
    QTest::newRow("missing status") << true << QString() << 0 << true << false;
    QTest::newRow("Error with 101") << true << "Error" << 101 << true << true;
    QTest::newRow("no envelope") << false << QString() << 0 << true << false;
}

void TransportTest::answerChecks()
{
    QFETCH(bool, present);
    QFETCH(QString, status);
    QFETCH(int, code);
    QFETCH(bool, bad);
    QFETCH(bool, goalAfterTime);

    // Stays empty in the "no envelope" row, which stands for a call that gave nothing back.
    std::optional<APIResponse<ProbeContract>> answer;
    if (present) {
        answer.emplace();
        answer->Status = status;
        answer->Error = QStringLiteral("message");
        answer->ErrorCode = static_cast<ErrorType>(code);
    }

    QCOMPARE(ApiHelper::CheckBadResponse(answer), bad);

    int errorCalls = 0;
    QString errorText = QStringLiteral("untouched");
    // Must return the same verdict as CheckBadResponse and call the callback exactly once for a
    // bad answer, never for a good one.
    QCOMPARE(ApiHelper::HandleBadResponse(answer, [&](const QString &text) {
                 ++errorCalls;
                 errorText = text;
             }),
             bad);
    QCOMPARE(errorCalls, bad ? 1 : 0);
    // The cause is never blank: a missing envelope and a refusal without a text are described.
    if (bad)
        QCOMPARE(errorText, present ? QStringLiteral("message") : QStringLiteral("Empty answer"));
    if (bad && present) {
        // Works on a copy so that the later checks still see the original text. A text of one
        // space counts as blank, and with code 1 the caller reads "Refused with code 1".
        auto blank = answer;
        blank->Error = QStringLiteral(" ");
        ApiHelper::HandleBadResponse(blank, [&](const QString &text) { errorText = text; });
        QCOMPARE(errorText, QStringLiteral("Refused with code %1").arg(code));
    }

    int goalCalls = 0;
    QCOMPARE(ApiHelper::HandleGoalAfterTimeResponse(answer, [&] { ++goalCalls; }), goalAfterTime);
    QCOMPARE(goalCalls, goalAfterTime ? 1 : 0);
    // Absent callbacks are fine.
    QCOMPARE(ApiHelper::HandleBadResponse(answer), bad);
    QCOMPARE(ApiHelper::HandleGoalAfterTimeResponse(answer), goalAfterTime);
}

// The record of a sign-in keeps the sender, the route and the HTTP code but neither body, because
// one holds the password and the other the token. The server must still receive the password
// unmasked.
void TransportTest::signInIsLoggedWithoutBodies()
{
    const QByteArray answer = R"({"Status":"OK","Data":{"Access_token":"tok-123","Username":"op1"}})";
    m_server.Enqueue(ScriptedServer::Reply::With(200, "OK", answer));
    ProbeContract body;
    body.Name = QStringLiteral("op1");
    body.Pass = QStringLiteral("pw-secret");

    QCoro::waitFor(m_client->PostAsync<ProbeContract, QJsonObject>(QStringLiteral("account/auth"), body,
                                                                   QStringLiteral("Authorize")));

    const QJsonObject record = LastRequestRecord();
    QCOMPARE(record.value(QStringLiteral("sender")).toString(), QStringLiteral("Authorize"));
    QCOMPARE(record.value(QStringLiteral("url")).toString(), QStringLiteral("account/auth"));
    QCOMPARE(record.value(QStringLiteral("http_code")).toInt(), 200);
    QVERIFY(!record.contains(QStringLiteral("request_data")));
    QVERIFY(!record.contains(QStringLiteral("response_data")));
    for (const QByteArray &line : m_log.Lines()) {
        QVERIFY(!line.contains("pw-secret"));
        QVERIFY(!line.contains("tok-123"));
    }
    // The service got the real body.
    QVERIFY(m_server.Received().at(0).Body.contains("pw-secret"));
}

void TransportTest::credentialsAreMaskedInTheLog()
{
    const QByteArray answer =
        R"({"Status":"OK","Data":{"ID":1,"Name":"Ivan","Pass":"user-secret"}})";
    m_server.Enqueue(ScriptedServer::Reply::With(200, "OK", answer));
    const auto user = QCoro::waitFor(
        m_client->GetAsync<ProbeContract>(QStringLiteral("account/user"), QStringLiteral("GetAccountInfo")));
    // A missing level in this chain yields an empty object instead of a crash, so a wrong record
    // shows up as a failed comparison.
    const QJsonObject data = LastRequestRecord()
                                 .value(QStringLiteral("response_data"))
                                 .toObject()
                                 .value(QStringLiteral("Data"))
                                 .toObject();
    QCOMPARE(data.value(QStringLiteral("Pass")).toString(), QStringLiteral("***"));
    QCOMPARE(data.value(QStringLiteral("Name")).toString(), QStringLiteral("Ivan"));
    QVERIFY(user && user->Data);
    QCOMPARE(user->Data->Pass, QStringLiteral("user-secret")); // the caller's object is unchanged

    // Any depth, any letter case, in request and answer alike.
    const QJsonObject body = QJsonDocument::fromJson(
        R"({"Name":"keep","user":{"password":"a-secret","ACCESS_TOKEN":"b-secret","list":[{"pAsS":"c-secret"}]}})")
                                 .object();
    // The masked answer of this request is not looked up by key; the search for "-secret" below
    // covers it.
    m_server.Enqueue(ScriptedServer::Reply::With(200, "OK", R"({"Status":"OK","Data":{"Password":"d-secret"}})"));
    QCoro::waitFor(m_client->PostAsync<QJsonObject, QJsonObject>(QStringLiteral("teams/create"), body,
                                                                 QStringLiteral("Create")));
    const QJsonObject record = LastRequestRecord();
    const QJsonObject sent = record.value(QStringLiteral("request_data")).toObject();
    // An ordinary field beside the masked ones has to survive, so masking goes by key and does not
    // blank the whole body.
    QCOMPARE(sent.value(QStringLiteral("Name")).toString(), QStringLiteral("keep"));
    const QJsonObject nested = sent.value(QStringLiteral("user")).toObject();
    QCOMPARE(nested.value(QStringLiteral("password")).toString(), QStringLiteral("***"));
    QCOMPARE(nested.value(QStringLiteral("ACCESS_TOKEN")).toString(), QStringLiteral("***"));
    QCOMPARE(nested.value(QStringLiteral("list")).toArray().at(0).toObject().value(QStringLiteral("pAsS")).toString(),
             QStringLiteral("***"));
    // Each secret of both requests ends in "-secret", so one search covers the typed answer, the
    // nested request and the second answer.
    for (const QByteArray &line : m_log.Lines())
        QVERIFY2(!line.contains("-secret"), line.constData());
    // Masking works on what is logged only; the body on the wire keeps its values.
    QVERIFY(m_server.Received().last().Body.contains("a-secret"));
}

void TransportTest::chatIsLoggedWithoutMessageTexts()
{
    // What operators write to each other stays out of the log, sent or received; the rest of the
    // record (route, code) is kept.
    m_server.Enqueue(ScriptedServer::Reply::With(200, "OK", R"({"Status":"OK","Data":"41"})"));
    m_server.Enqueue(ScriptedServer::Reply::With(
        200, "OK", R"({"Status":"OK","Data":[{"Id":41,"Msg":"reply-text","XChatId":7}]})"));
    QJsonObject message{{QStringLiteral("xchatId"), 7}, {QStringLiteral("msg"), QStringLiteral("typed-text")}};
    QCoro::waitFor(m_client->PostAsync<QJsonObject, QString>(QStringLiteral("xchat/send"), message,
                                                             QStringLiteral("SendMessage")));
    QCOMPARE(LastRequestRecord().value(QStringLiteral("url")).toString(), QStringLiteral("xchat/send"));
    QVERIFY(!LastRequestRecord().contains(QStringLiteral("request_data")));
    QCoro::waitFor(m_client->GetAsync<QJsonArray>(QStringLiteral("xchat/update"), QStringLiteral("Update")));
    const QJsonObject record = LastRequestRecord();
    QCOMPARE(record.value(QStringLiteral("http_code")).toInt(), 200);
    // The envelope may be logged, but without its Data, which is where the message texts are.
    QVERIFY(!record.value(QStringLiteral("response_data")).toObject().contains(QStringLiteral("Data")));
    // Both the sent and the received text end in "-text", so one search covers both directions.
    for (const QByteArray &line : m_log.Lines())
        QVERIFY2(!line.contains("-text"), line.constData());
    QVERIFY(m_server.Received().at(0).Body.contains("typed-text"));
}

// Each expected object is the envelope without Data and without nulls. The texts in Data carry the
// "-text" ending, so a leak also fails the search of the log lines.
void TransportTest::chatRecordKeepsTheOutcome_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QJsonObject>("expected");

    // A refusal under HTTP 200 must not read as a success in the log.
    QTest::newRow("refused mark as read")
        << "xchat/markasread" << QByteArray(R"({"Status":"Error","CodeError":4,"Error":"Message 1 not found","Data":null})")
        << QJsonObject{{"Status", "Error"}, {"CodeError", 4}, {"Error", "Message 1 not found"}};
    QTest::newRow("accepted send")
        << "xchat/send" << QByteArray(R"({"Status":"OK","CodeError":0,"Error":null,"Data":"41-text"})")
        << QJsonObject{{"Status", "OK"}, {"CodeError", 0}};
    QTest::newRow("update with messages")
        << "xchat/update" << QByteArray(R"({"Status":"OK","CodeError":0,"Data":[{"Id":41,"Msg":"reply-text"}]})")
        << QJsonObject{{"Status", "OK"}, {"CodeError", 0}};
}

void TransportTest::chatRecordKeepsTheOutcome()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, answer);
    QFETCH(QJsonObject, expected);

    m_server.Enqueue(ScriptedServer::Reply::With(200, "OK", answer));
    if (path == QLatin1String("xchat/update")) {
        QCoro::waitFor(m_client->GetAsync<QJsonArray>(path, QStringLiteral("Update")));
    } else {
        const QJsonObject body{{QStringLiteral("xchatId"), 7}, {QStringLiteral("msg"), QStringLiteral("typed-text")}};
        // QJsonValue accepts Data of any kind, which these rows need: one has null and the other a
        // string.
        QCoro::waitFor(m_client->PostAsync<QJsonObject, QJsonValue>(path, body, QStringLiteral("MarkAsRead")));
    }
    const QJsonObject record = LastRequestRecord();
    QVERIFY(!record.contains(QStringLiteral("request_data")));
    // An exact comparison, so an extra Data key fails it just as a missing CodeError does.
    QCOMPARE(record.value(QStringLiteral("response_data")).toObject(), expected);
    for (const QByteArray &line : m_log.Lines())
        QVERIFY2(!line.contains("-text"), line.constData());
}

void TransportTest::quitWithAnAnswerOnItsWayEndsCleanly()
{
    // The operator quits while a poll is on its way: the client leaves without a crash or a report
    // of the sanitizers, and its network thread is gone before the application object.
    for (int run = 0; run < 3; ++run) {
        QProcess child;
        // Joins stderr to stdout, so the thread report and any sanitizer output land in the one
        // text that the checks below print.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(QuitWhileWaitingMode)});
        // Far above what the child needs: 200 ms until it quits and at most 3 seconds of waiting
        // for threads. A child that hangs fails here.
        QVERIFY(child.waitForFinished(20000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
        // Looked for separately from the exit code, since a sanitizer can be set to report a
        // problem and let the process end normally.
        QVERIFY2(!output.contains("Sanitizer"), output.constData());
    }
}

int main(int argc, char *argv[])
{
    // Must come before the application object is created: the child builds and destroys its own
    // inside QuitWhileWaiting, and Qt allows only one at a time.
    if (argc > 1 && std::strcmp(argv[1], QuitWhileWaitingMode) == 0)
        return QuitWhileWaiting(argc, argv);
    // Declared before the test object, whose members need the application for their sockets, and
    // so destroyed after it.
    QCoreApplication app(argc, argv);
    TransportTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_transport.moc"
