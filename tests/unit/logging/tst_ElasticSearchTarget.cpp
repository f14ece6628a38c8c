/*
 * Checks the way of a log event to a search server: building the bulk body, posting it in batches,
 * and keeping what was not delivered in memory for a later re-post. The posting tests run against
 * a receiver on the loopback address, which can be given a script of answers, and compare the
 * requests it recorded with what the outlet's memory still holds. The receiver answers on the
 * test's own thread, so a test must return to the event loop, as the QTRY macros do, before an
 * answer can arrive. The last three tests go through LogHelper, whose settings outlive a test, so
 * each ends by shutting it down and resetting them.
 */
#include "LoopbackReceiver.h"

#include "utils/logging/InternalLogger.h"
#include "utils/logging/Log.h"
#include "utils/logging/LogManager.h"
#include "utils/logging/LoggingConfiguration.h"
#include "utils/logging/targets/ElasticOutlet.h"
#include "utils/logging/targets/ElasticSearchTarget.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimeZone>

using namespace Kelvane::Utils::Logging;
using namespace Kelvane::Utils::Logging::Targets;
using namespace std::chrono_literals;

// QTest runs the slots in the order of their declaration, which is what keeps quitHandsOnTheBuffer
// last. New tests belong above it.
class TestElasticSearchTarget : public QObject
{
    Q_OBJECT

private:
    // Holds the diagnostics files and is deleted together with the test object, after
    // cleanupTestCase has run.
    QTemporaryDir m_dir;
    QString m_diagnostics;

    // Opens the file anew on each call, so a QTRY macro can poll it. A file that does not exist
    // reads as empty, which lets a test check for silence with isEmpty().
    QByteArray diagnostics() const
    {
        QFile file(m_diagnostics);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Data-stream mode makes the action lines "create" instead of "index"; the tests that compare
    // the start of an action line depend on it.
    static ElasticOutletSettings settingsFor(const LoopbackReceiver &receiver)
    {
        ElasticOutletSettings settings;
        settings.Uri = receiver.Address();
        settings.Index = QStringLiteral("qor_logs");
        settings.IsDataStream = true;
        settings.FlushTimeoutMs = 600000; // batches only when the test flushes
        return settings;
    }

    // Turns each name into one document, so "a1" becomes {"n":"a1"}. The names go in without JSON
    // escaping and must not hold quotes or backslashes.
    static void writeBatch(ElasticOutlet &outlet, const QStringList &names)
    {
        for (const QString &name : names)
            outlet.Write(QDateTime::currentDateTime(), QStringLiteral("{\"n\":\"%1\"}").arg(name).toUtf8());
        // The check passes whatever Flush returns; the call counts for its effect. With a timeout
        // of zero the answer is still outstanding here, so callers wait for the receiver or the
        // memory count next.
        QVERIFY(!outlet.Flush(0ms) || true); // hands the batch over; the receiver answers on this thread
    }

    // The "_id" of every action line of a bulk body.
    static QList<QByteArray> actionIds(const QByteArray &body)
    {
        // Relies on the body alternating between action line and document. The '\r' that lines()
        // leaves at the end of an action line is white space to the JSON parser.
        QList<QByteArray> ids;
        const QList<QByteArray> all = lines(body);
        for (qsizetype i = 0; i < all.size(); i += 2) {
            const QJsonObject action = QJsonDocument::fromJson(all.at(i)).object();
            // An action object has a single member, "create" or "index", so taking the first one
            // works in both modes. A line without an "_id" adds an empty entry.
            ids << action.begin().value().toObject().value(QLatin1String("_id")).toString().toUtf8();
        }
        return ids;
    }

    // Splits at '\n' only, so each line keeps its '\r'. The line break that ends a body gives one
    // empty last piece, which is dropped: "a\r\nb\r\n" counts as two lines, and an empty body as
    // none.
    static QList<QByteArray> lines(const QByteArray &body)
    {
        QList<QByteArray> out = body.split('\n');
        if (!out.isEmpty() && out.last().isEmpty())
            out.removeLast();
        return out;
    }

private Q_SLOTS:
    // Runs before each data row too. The rows of one test share a file name, as
    // currentTestFunction() leaves out the row's tag, so without the removal a row would count the
    // diagnostics of the row before it.
    void init()
    {
        m_diagnostics = m_dir.filePath(QStringLiteral("%1.txt").arg(QTest::currentTestFunction()));
        QFile::remove(m_diagnostics);
        InternalLogger::SetLogFile(m_diagnostics);
    }
    // Takes the log file away from the internal logger before m_dir deletes the folder it lies in.
    void cleanupTestCase() { InternalLogger::SetLogFile(QString()); }

    void bulkBody_data()
    {
        QTest::addColumn<bool>("dataStream");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QByteArray>("expected");
        // Each event gives an action line and its document, both ended by "\r\n". Index mode also
        // names a "_type", which data-stream mode leaves out.
        QTest::newRow("index mode")
            << false << "logs"
            << QByteArray("{ \"index\": { \"_index\": \"logs\", \"_type\": \"_doc\" } }\r\n{\"n\":1}\r\n"
                          "{ \"index\": { \"_index\": \"logs\", \"_type\": \"_doc\" } }\r\n{\"n\":2}\r\n");
        QTest::newRow("data-stream mode")
            << true << "qor_logs"
            << QByteArray("{ \"create\": { \"_index\": \"qor_logs\" } }\r\n{\"n\":1}\r\n"
                          "{ \"create\": { \"_index\": \"qor_logs\" } }\r\n{\"n\":2}\r\n");
        // The date is rendered for each event and not once for the batch: the two events lie on
        // either side of New Year and so name two indexes. The text after the layout, "/x", is
        // kept as it is.
        QTest::newRow("dated index takes each event's date")
            << false << "log-${date:format=yyyy.MM.dd}/x"
            << QByteArray("{ \"index\": { \"_index\": \"log-2026.12.31/x\", \"_type\": \"_doc\" } }\r\n{\"n\":1}\r\n"
                          "{ \"index\": { \"_index\": \"log-2027.01.01/x\", \"_type\": \"_doc\" } }\r\n{\"n\":2}\r\n");
        // With no name to write, the whole "_index" member goes, and the action keeps an empty
        // object.
        QTest::newRow("empty index name left out")
            << true << ""
            << QByteArray("{ \"create\": { } }\r\n{\"n\":1}\r\n{ \"create\": { } }\r\n{\"n\":2}\r\n");
    }
    // Calls the target directly, with no outlet or network between, and compares whole bodies byte
    // for byte, spaces and line ends included.
    void bulkBody()
    {
        QFETCH(bool, dataStream);
        QFETCH(QString, index);
        QFETCH(QByteArray, expected);
        ElasticSearchTarget target;
        target.Index = index;
        target.IsDataStream = dataStream;
        target.InitializeTarget(nullptr);
        // A fixed offset of zero seconds from UTC keeps the dates in the expected index names
        // independent of the machine's time zone.
        const QTimeZone zone(0);
        std::vector<AsyncLogEvent> batch;
        // Two seconds apart, 23:59:59 and 00:00:01, so that only the date can tell the two index
        // names apart.
        batch.push_back({{QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59), zone), "{\"n\":1}"}, {}});
        batch.push_back({{QDateTime(QDate(2027, 1, 1), QTime(0, 0, 1), zone), "{\"n\":2}"}, {}});
        QCOMPARE(target.FromPayload(batch), expected);
    }

    // The token is the Base64 form of login, colon and password in UTF-8. The "ä" takes two bytes
    // there, so a Latin-1 conversion would give another token. The colon inside the password does
    // no harm, because basic authentication splits at the first one.
    void authorizationToken()
    {
        QCOMPARE(ElasticSearchTarget::BuildAuthorizationToken(QStringLiteral("elastic"), QStringLiteral("pä:ss")),
                 QByteArray("ZWxhc3RpYzpww6Q6c3M="));
    }

    // RequireAuth is set for each row, so the rows show that the flag alone sends nothing: login
    // and password must both be filled. An empty expected value means that the header is absent.
    void basicAuthOnlyWhenBothTextsAreSet_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("authorization");
        QTest::newRow("both") << "writer" << "s3cret" << QByteArray("Basic d3JpdGVyOnMzY3JldA==");
        QTest::newRow("empty password") << "writer" << "" << QByteArray();
        QTest::newRow("empty login") << "" << "s3cret" << QByteArray();
        QTest::newRow("neither") << "" << "" << QByteArray();
    }
    void basicAuthOnlyWhenBothTextsAreSet()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QByteArray, authorization);
        LoopbackReceiver receiver;
        ElasticOutletSettings settings = settingsFor(receiver);
        settings.Username = login;
        settings.Password = password;
        settings.RequireAuth = true;
        auto outlet = ElasticOutlet::Create(settings);
        QVERIFY(outlet);
        writeBatch(*outlet, {QStringLiteral("a")});
        // Waits in the event loop, where the receiver takes the request. A plain comparison here
        // would run before it has arrived.
        QTRY_COMPARE(receiver.Requests().size(), size_t(1));
        const auto &request = receiver.Requests().front();
        QCOMPARE(request.Method, QByteArray("POST"));
        QCOMPARE(request.Path, QStringLiteral("/_bulk"));
        QCOMPARE(request.Query, QStringLiteral("refresh"));
        QCOMPARE(request.Header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        QCOMPARE(request.Header("Accept"), QByteArray("application/json"));
        // Presence is checked apart from the value, because the next line compares equal to an
        // empty array both for a missing header and for one sent empty.
        QCOMPARE(request.HasHeader("Authorization"), !authorization.isEmpty());
        QCOMPARE(request.Header("Authorization"), authorization);
        // Waits for the post to be settled; only then does a count of zero mean that the batch was
        // delivered and not that its answer is still on the way.
        QVERIFY(outlet->Flush(2000ms));
        QCOMPARE(outlet->Memory().Count(), 0);
        // Every byte array contains the empty one, so for an empty password the check looks for a
        // byte that the diagnostics do not hold.
        QVERIFY(!diagnostics().contains(password.isEmpty() ? "\x01" : password.toUtf8()));
    }

    // Each row breaks one rule and keeps the others. The account row uses https, for instance, so
    // that the missing encryption of the last row cannot be the cause.
    void settingsThatTurnTheOutletOff_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("warning");
        QTest::newRow("no address") << "" << "" << "" << QByteArray("Service URI is empty");
        QTest::newRow("not http") << "ftp://logs.example.org" << "" << "" << QByteArray("not an http or https");
        QTest::newRow("account in the address") << "https://u:p@logs.example.org" << "" << ""
                                                << QByteArray("must not carry an account");
        // The same login and password are accepted over https or to a loopback address, as
        // secureOrLoopbackAddressesKeepBasicAuth shows.
        QTest::newRow("basic auth over plain http")
            << "http://logs.example.org:9200" << "writer" << "s3cret"
            << QByteArray("basic authentication needs https or a loopback address");
    }
    void settingsThatTurnTheOutletOff()
    {
        QFETCH(QString, url);
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QByteArray, warning);
        ElasticOutletSettings settings;
        settings.Uri = url;
        settings.Username = login;
        settings.Password = password;
        settings.RequireAuth = true;
        // Settings that cannot be used give a null pointer, so a caller has to test the result
        // before writing to it.
        QVERIFY(!ElasticOutlet::Create(settings));
        const QByteArray text = diagnostics();
        // One line break means one diagnostic: the first rule that fails ends the matter.
        QCOMPARE(text.count('\n'), 1);
        QVERIFY2(text.contains(" Warn ElasticSearch: ") && text.contains(warning), text.constData());
        QVERIFY(text.contains("the search-server outlet is off"));
        QVERIFY(password.isEmpty() || !text.contains(password.toUtf8()));
    }

    void secureOrLoopbackAddressesKeepBasicAuth_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("https") << "https://logs.example.org:9200";
        QTest::newRow("loopback v4") << "http://127.0.0.1:9200";
        QTest::newRow("loopback v6") << "http://[::1]:9200";
        QTest::newRow("localhost") << "http://localhost:9200";
    }
    // Nothing is written to the outlet before it is stopped, so the https row gives it no events
    // to post to the example host. The empty diagnostics show that the account was taken without a
    // warning.
    void secureOrLoopbackAddressesKeepBasicAuth()
    {
        QFETCH(QString, url);
        ElasticOutletSettings settings;
        settings.Uri = url;
        settings.Username = QStringLiteral("writer");
        settings.Password = QStringLiteral("s3cret");
        settings.RequireAuth = true;
        auto outlet = ElasticOutlet::Create(settings);
        QVERIFY(outlet);
        outlet->Stop();
        QVERIFY(diagnostics().isEmpty());
    }

    void twoFailedBatchesThenSuccessRePostsTheStore()
    {
        LoopbackReceiver receiver;
        // One answer for each request, in order: batch a fails, batch b fails, batch c is
        // accepted, and the re-post that follows it is accepted too.
        receiver.Script({500, 503, 200, 200});
        auto outlet = ElasticOutlet::Create(settingsFor(receiver));
        QVERIFY(outlet);

        writeBatch(*outlet, {QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")});
        // Waiting for the count before writing on keeps the requests in step with the script;
        // otherwise the answers could meet other batches than the ones meant.
        QTRY_COMPARE(outlet->Memory().Count(), 3);
        writeBatch(*outlet, {QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("b3")});
        QTRY_COMPARE(outlet->Memory().Count(), 6);
        // Three events at two lines each. The second request carries only batch b, so a failure
        // does not send the stored lines along with the next batch.
        QCOMPARE(lines(receiver.Requests().at(1).Body).size(), 6);

        // The first accepted batch is what sets off the re-post, hence four requests: a, b, c, and
        // then the six stored events together.
        writeBatch(*outlet, {QStringLiteral("c1")});
        QTRY_COMPARE(receiver.Requests().size(), size_t(4));
        QTRY_COMPARE(outlet->Memory().Count(), 0);

        const QList<QByteArray> rePost = lines(receiver.Requests().at(3).Body);
        QCOMPARE(rePost.size(), 12);
        // The stored events go again under the ids of their first post, so a repeat is stored once.
        QList<QByteArray> firstIds = actionIds(receiver.Requests().at(0).Body) + actionIds(receiver.Requests().at(1).Body);
        QCOMPARE(actionIds(receiver.Requests().at(3).Body), firstIds);
        // A set drops duplicates, so a size of six proves that no two events share an id.
        QCOMPARE(QSet<QByteArray>(firstIds.cbegin(), firstIds.cend()).size(), 6);
        for (int i = 0; i < 12; i += 2) {
            QVERIFY(rePost.at(i).startsWith("{ \"create\": { \"_index\": \"qor_logs\", \"_id\": \""));
            QVERIFY(rePost.at(i).endsWith("\" } }\r"));
        }
        // The odd lines are the documents. Joined, they show that the re-post keeps the order in
        // which the events were first written.
        const QByteArray documents = rePost.at(1) + rePost.at(3) + rePost.at(5) + rePost.at(7) + rePost.at(9)
                                     + rePost.at(11);
        QCOMPARE(documents, QByteArray("{\"n\":\"a1\"}\r{\"n\":\"a2\"}\r{\"n\":\"a3\"}\r"
                                       "{\"n\":\"b1\"}\r{\"n\":\"b2\"}\r{\"n\":\"b3\"}\r"));
        // The bulk interface needs a line break after the last document as well.
        QVERIFY(receiver.Requests().at(3).Body.endsWith("\r\n"));
        QVERIFY(outlet->Flush(2000ms));
        // Still four requests: flushing an empty buffer with an empty memory posts nothing.
        QCOMPARE(receiver.Requests().size(), size_t(4));
        QVERIFY(diagnostics().isEmpty()); // answers outside 2xx are not diagnosed
    }

    // An answer of 401 is treated like a server error, and the events wait in memory instead of
    // being dropped.
    void unauthorizedAnswerStoresTheBatch()
    {
        LoopbackReceiver receiver;
        receiver.Script({401});
        auto outlet = ElasticOutlet::Create(settingsFor(receiver));
        writeBatch(*outlet, {QStringLiteral("x")});
        QTRY_COMPARE(outlet->Memory().Count(), 1);
        // Memory holds the bare document, without action line or line end.
        QCOMPARE(outlet->Memory().Lines().front(), QByteArray("{\"n\":\"x\"}"));
        QVERIFY(outlet->Flush(2000ms));
        QVERIFY(diagnostics().isEmpty());
    }

    // A 307 asks the client to repeat the same POST, body included, at another address. The outlet
    // takes it as a failed post and stores the batch.
    void redirectIsNotFollowedWithTheAccount()
    {
        LoopbackReceiver receiver;
        receiver.Script({307});
        ElasticOutletSettings settings = settingsFor(receiver);
        settings.Username = QStringLiteral("writer");
        settings.Password = QStringLiteral("s3cret");
        settings.RequireAuth = true;
        auto outlet = ElasticOutlet::Create(settings);
        writeBatch(*outlet, {QStringLiteral("x")});
        QTRY_COMPARE(outlet->Memory().Count(), 1);
        QVERIFY(outlet->Flush(2000ms));
        // Checked after the flush, when a second request would have had its time to arrive.
        QCOMPARE(receiver.Requests().size(), size_t(1));
    }

    void unreachableServerStoresTheBatchWithOneDiagnostic()
    {
        quint16 port = 0;
        {
            // The receiver gives its port back at the end of this block, so connections to that
            // port are refused at once and the test need not wait for a timeout.
            LoopbackReceiver closed; // a port that was just free
            port = closed.serverPorts().value(0);
        }
        ElasticOutletSettings settings;
        settings.Uri = QStringLiteral("http://127.0.0.1:%1").arg(port);
        settings.FlushTimeoutMs = 600000;
        auto outlet = ElasticOutlet::Create(settings);
        writeBatch(*outlet, {QStringLiteral("x"), QStringLiteral("y")});
        // True means the failed post was settled within the time, so the count below needs no
        // QTRY.
        QVERIFY(outlet->Flush(5000ms));
        QCOMPARE(outlet->Memory().Count(), 2);
        const QByteArray text = diagnostics();
        // Two events and one diagnostic: it is written for the batch, not for each event. Answers
        // outside 2xx, in contrast, leave none.
        QCOMPARE(text.count('\n'), 1);
        QVERIFY2(text.contains("Error ElasticSearch: Cannot POST log messages Exception: "), text.constData());
    }

    // A failing re-post must not mark the batch that was itself accepted as failed.
    void failingRePostLeavesTheAcceptedBatchAlone()
    {
        LoopbackReceiver receiver;
        receiver.Script({500, 200, 0}); // the re-post is never answered and times out
        ElasticOutletSettings settings = settingsFor(receiver);
        // Short enough for the held request to time out well within the five seconds for which
        // QTRY waits by default.
        settings.TransferTimeoutMs = 300;
        auto outlet = ElasticOutlet::Create(settings);

        writeBatch(*outlet, {QStringLiteral("stored")});
        QTRY_COMPARE(outlet->Memory().Count(), 1);
        writeBatch(*outlet, {QStringLiteral("accepted1"), QStringLiteral("accepted2")});
        QTRY_COMPARE(receiver.HeldCount(), 1);
        QTRY_VERIFY(diagnostics().contains("Cannot POST log messages"));
        // The accepted batch is not added, and the stored line is there once, not doubled by its
        // second failure.
        QCOMPARE(outlet->Memory().Lines(), QList<QByteArray>{QByteArray("{\"n\":\"stored\"}")});
        // "stored", the accepted batch and one re-post. A failed re-post is not tried again by
        // itself.
        QCOMPARE(receiver.Requests().size(), size_t(3));
    }

    void lineFailingDuringRePostStaysStored()
    {
        LoopbackReceiver receiver;
        // In order: "a" fails, "b" is accepted, the re-post of "a" is held without an answer, "c"
        // fails, "d" is accepted.
        receiver.Script({500, 200, 0, 500, 200});
        auto outlet = ElasticOutlet::Create(settingsFor(receiver));

        writeBatch(*outlet, {QStringLiteral("a")});
        QTRY_COMPARE(outlet->Memory().Count(), 1);
        writeBatch(*outlet, {QStringLiteral("b")});
        QTRY_COMPARE(receiver.HeldCount(), 1); // the re-post of "a" waits for its answer
        QVERIFY(receiver.Requests().at(2).Body.contains("{\"n\":\"a\"}"));

        writeBatch(*outlet, {QStringLiteral("c")}); // fails while the re-post is in flight
        // "a" still counts while its re-post is under way; a line leaves memory only once it is
        // known to be delivered.
        QTRY_COMPARE(outlet->Memory().Count(), 2);
        writeBatch(*outlet, {QStringLiteral("d")}); // accepted: no second re-post while one is in flight
        QTRY_COMPARE(receiver.Requests().size(), size_t(5));

        // Answers the held re-post. It may remove only the lines it carried, so "c", stored after
        // it was sent, has to stay.
        receiver.Release(200);
        QTRY_COMPARE(outlet->Memory().Lines(), QList<QByteArray>{QByteArray("{\"n\":\"c\"}")});
        QVERIFY(outlet->Flush(2000ms));
        // The end of a re-post does not start another, even with "c" still in memory.
        QCOMPARE(receiver.Requests().size(), size_t(5));
    }

    void bufferHandsOverAtItsSize()
    {
        LoopbackReceiver receiver;
        ElasticOutletSettings settings = settingsFor(receiver);
        // Seven events with a size of three give two full batches, 0 to 2 and 3 to 5, and leave 6
        // in the buffer until the flush. The timer of settingsFor is too long to interfere.
        settings.BufferSize = 3;
        auto outlet = ElasticOutlet::Create(settings);
        for (int i = 0; i < 7; ++i)
            outlet->Write(QDateTime::currentDateTime(), QByteArray::number(i));
        QTRY_COMPARE(receiver.Requests().size(), size_t(2));
        QCOMPARE(lines(receiver.Requests().at(0).Body).size(), 6);
        QCOMPARE(lines(receiver.Requests().at(1).Body).size(), 6);
        outlet->Flush(0ms);
        QTRY_COMPARE(receiver.Requests().size(), size_t(3));
        QCOMPARE(lines(receiver.Requests().at(2).Body).size(), 2);
    }

    void bufferHandsOverAfterQuietInterval()
    {
        LoopbackReceiver receiver;
        ElasticOutletSettings settings = settingsFor(receiver);
        settings.FlushTimeoutMs = 50;
        auto outlet = ElasticOutlet::Create(settings);
        // No flush is called here, so the timer alone hands the batch over. Both events go in one
        // request, which makes four lines.
        outlet->Write(QDateTime::currentDateTime(), "1");
        outlet->Write(QDateTime::currentDateTime(), "2");
        QTRY_COMPARE(receiver.Requests().size(), size_t(1));
        QCOMPARE(lines(receiver.Requests().at(0).Body).size(), 4);
    }

    // Only what the bulk answer says was stored counts as delivered.
    void bulkAnswerDecidesPerItem_data()
    {
        QTest::addColumn<bool>("dataStream");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QList<bool>>("delivered");
        const QByteArray created = R"({"index":{"status":201}})";
        QTest::newRow("all stored") << false << QByteArray(R"({"errors":false,"items":[)" + created + "," + created + "," + created + "]}")
                                    << QList<bool>{true, true, true};
        QTest::newRow("second refused")
            << false << QByteArray(R"({"errors":true,"items":[)" + created + R"(,{"index":{"status":429,"error":{"type":"x"}}},)" + created + "]}")
            << QList<bool>{true, false, true};
        // A 409 to "create" means that the id exists already, so an earlier post of the same event
        // did arrive and the item counts as delivered. The 400 is a real refusal.
        QTest::newRow("repeat of a created id in a stream is already stored")
            << true << QByteArray(R"({"errors":true,"items":[{"create":{"status":409}},{"create":{"status":201}},{"create":{"status":400}}]})")
            << QList<bool>{true, true, false};
        QTest::newRow("409 of an index action is a failure")
            << false << QByteArray(R"({"errors":true,"items":[{"index":{"status":409}},)" + created + "," + created + "]}")
            << QList<bool>{false, true, true};
        // Cut off in the middle of the array. The flag in front says there were no errors, but an
        // answer that does not parse delivers nothing.
        QTest::newRow("garbage") << false << QByteArray(R"({"errors":false,"items":[)") << QList<bool>{false, false, false};
        QTest::newRow("no errors flag") << false << QByteArray(R"({"items":[]})") << QList<bool>{false, false, false};
        // One item for three posted events cannot be matched to them, so even the item with status
        // 201 is not counted.
        QTest::newRow("fewer items than posted")
            << false << QByteArray(R"({"errors":false,"items":[)" + created + "]}") << QList<bool>{false, false, false};
        QTest::newRow("empty body") << false << QByteArray() << QList<bool>{false, false, false};
    }
    void bulkAnswerDecidesPerItem()
    {
        QFETCH(bool, dataStream);
        QFETCH(QByteArray, answer);
        QFETCH(QList<bool>, delivered);
        ElasticSearchTarget target;
        target.IsDataStream = dataStream;
        target.InitializeTarget(nullptr);
        // The 3 is the number of events posted; the result has that many entries even when the
        // answer is empty or broken.
        const std::vector<bool> actual = target.DeliveredItems(answer, 3);
        QCOMPARE(QList<bool>(actual.cbegin(), actual.cend()), delivered);
    }

    void memoryKeepsWhatARePostDidNotDeliver()
    {
        MemoryTarget memory;
        for (int i = 1; i <= 4; ++i)
            memory.Write(QByteArray::number(i), "id-" + QByteArray::number(i));
        // Take copies and does not empty the memory: the lines stay until they are removed by
        // their sequence numbers.
        const MemoryTarget::Snapshot snapshot = memory.Take();
        QCOMPARE(snapshot.Ids, (QList<QByteArray>{"id-1", "id-2", "id-3", "id-4"}));
        memory.Write("5", "id-5");
        // Removes "1" and "3", which leaves a gap. "5" was written after the snapshot and is not
        // touched.
        memory.Remove({snapshot.Sequences.at(0), snapshot.Sequences.at(2)});
        QCOMPARE(memory.Lines(), (QList<QByteArray>{"2", "4", "5"}));
        QCOMPARE(memory.Take().Ids, (QList<QByteArray>{"id-2", "id-4", "id-5"}));
    }

    void memoryFallbackIsBounded()
    {
        // With room for three lines, "4" pushes out "1" and "5" pushes out "2".
        MemoryTarget memory(3);
        for (int i = 1; i <= 5; ++i)
            memory.Write(QByteArray::number(i));
        QCOMPARE(memory.Lines(), (QList<QByteArray>{"3", "4", "5"}));
        const MemoryTarget::Snapshot snapshot = memory.Take();
        // Pushes out "3", which the snapshot still names. RemoveUpTo goes by sequence number, so
        // it takes "4" and "5" and keeps "6"; removing three lines by count would have lost "6"
        // too.
        memory.Write("6");
        memory.RemoveUpTo(snapshot.Last);
        QCOMPARE(memory.Lines(), QList<QByteArray>{"6"});
        const QByteArray text = diagnostics();
        // Three lines were dropped by now, but the warning is written once.
        QCOMPARE(text.count('\n'), 1);
        QVERIFY2(text.contains("Warn ElasticSearch: the memory fallback holds 3 lines; the oldest are dropped"),
                 text.constData());
    }

    // Through the logging entry: the event's JSON line reaches the bulk body.
    void eventsReachTheSearchServer()
    {
        LoopbackReceiver receiver;
        LogHelper::SetLogsFolder(QString());
        ElasticSearchConfigHelper &search = LogHelper::ElasticSearch();
        // The slash at the end must not double the one in the path, which is compared with
        // "/_bulk" below.
        search.Url = receiver.Address() + QLatin1Char('/');
        search.Login = QStringLiteral("writer");
        search.Password = QStringLiteral("s3cret");
        search.Index = QStringLiteral("qor_logs");
        search.UseDataStream = true;
        // The fields have to be filled before this call, which sets up logging from them.
        LogHelper::ConfigureNLog();
        KLOG_INFO(LogHelper::Loggers().APP).Message(QStringLiteral("hello")).Write();
        LogHelper::Flush(0ms);
        QTRY_COMPARE(receiver.Requests().size(), size_t(1));
        const QList<QByteArray> body = lines(receiver.Requests().front().Body);
        QCOMPARE(body.size(), 2);
        QVERIFY2(body.at(0).startsWith("{ \"create\": { \"_index\": \"qor_logs\", \"_id\": \""), body.at(0).constData());
        QVERIFY2(body.at(1).contains(R"("logger":"app","level":"INFO","message":"hello","session":{ }})"),
                 body.at(1).constData());
        QCOMPARE(receiver.Requests().front().Path, QStringLiteral("/_bulk"));
        QVERIFY(LogHelper::Flush(2000ms));
        LogHelper::Shutdown();
        search = ElasticSearchConfigHelper();
    }

    // Configuring again (each activation does) keeps the lines the search server has not taken yet.
    void reconfiguringKeepsTheStoredLines()
    {
        LoopbackReceiver receiver;
        // The first event fails and is stored; the second is accepted and sets off the re-post of
        // the first.
        receiver.Script({500, 200, 200});
        LogHelper::SetLogsFolder(QString());
        ElasticSearchConfigHelper &search = LogHelper::ElasticSearch();
        search.Url = receiver.Address();
        search.Index = QStringLiteral("qor_logs");
        search.UseDataStream = true;
        LogHelper::ConfigureNLog();
        KLOG_WARN(LogHelper::Loggers().APP).Message(QStringLiteral("first")).Write();
        LogHelper::Flush(0ms);
        QTRY_COMPARE(receiver.Requests().size(), size_t(1));
        QTRY_COMPARE(LogManager::Active()->Elastic()->Memory().Count(), 1);

        LogHelper::ConfigureNLog();
        // Compared without waiting: the stored line must be there as soon as ConfigureNLog
        // returns.
        QCOMPARE(LogManager::Active()->Elastic()->Memory().Count(), 1);
        KLOG_WARN(LogHelper::Loggers().APP).Message(QStringLiteral("second")).Write();
        LogHelper::Flush(0ms);
        QTRY_COMPARE(receiver.Requests().size(), size_t(3));
        QVERIFY(receiver.Requests().at(2).Body.contains(R"("message":"first")"));
        QTRY_COMPARE(LogManager::Active()->Elastic()->Memory().Count(), 0);
        LogHelper::Shutdown();
        search = ElasticSearchConfigHelper();
    }

    // Linux has no suspension: quitting the application hands on what the buffer holds.
    // Last: it runs the application's event loop to its end.
    void quitHandsOnTheBuffer()
    {
        quint16 port = 0;
        {
            LoopbackReceiver closed;
            port = closed.serverPorts().value(0);
        }
        LogHelper::SetLogsFolder(QString());
        LogHelper::ElasticSearch().Url = QStringLiteral("http://127.0.0.1:%1").arg(port);
        LogHelper::ConfigureNLog();
        KLOG_INFO(LogHelper::Loggers().APP).Message(QStringLiteral("last words")).Write();
        QCOMPARE(LogManager::Active()->Elastic()->Memory().Count(), 0); // still in the 3 s buffer

        // Posted as a timer because quit() has no effect before exec() has started the loop.
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        QCoreApplication::exec();
        // The flush posted it; nobody listens, so it waits in the fallback.
        const QList<QByteArray> stored = LogManager::Active()->Elastic()->Memory().Lines();
        QCOMPARE(stored.size(), 1);
        QVERIFY(stored.front().contains(R"("message":"last words")"));
        LogHelper::Shutdown();
        LogHelper::ElasticSearch() = ElasticSearchConfigHelper();
    }
};

// Needs no display, but still creates the application object whose event loop the QTRY macros and
// the quit test use.
QTEST_GUILESS_MAIN(TestElasticSearchTarget)
#include "tst_ElasticSearchTarget.moc"
