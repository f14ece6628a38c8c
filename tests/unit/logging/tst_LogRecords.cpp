/*
 * Checks the records that go into log events, apart from the layout around them: the text for each
 * tested action type, the logger and property names, and the JSON that JsonNewtonsoftConverter
 * produces from a LogPropertyValue. Two further tests point the internal diagnostics at a
 * temporary file, to check its size limit and the report of a failed conversion. That path is set
 * through a static call and outlasts the test, so both tests reset it before they end.
 */
#include "utils/logging/InternalLogger.h"
#include "utils/logging/JsonNewtonsoftConverter.h"
#include "utils/logging/LogHelper.h"
#include "utils/logging/model/ActionLogMessage.h"
#include "utils/logging/model/ErrorLogMessage.h"
#include "utils/logging/model/HttpRequestLogMessage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace Kelvane::Utils::Logging;
using namespace Kelvane::Utils::Logging::Model;

// Before the first use: the data functions and QFETCH need it.
Q_DECLARE_METATYPE(Kelvane::Utils::Logging::LogPropertyValue)

class TestLogRecords : public QObject
{
    Q_OBJECT

private:
    // A failed conversion gives <failed>, which is not JSON and so cannot match an expected
    // record; the row then fails with a readable value.
    static QByteArray json(const LogPropertyValue &value)
    {
        QByteArray out;
        if (!JsonNewtonsoftConverter::SerializeObject(value, out))
            return QByteArrayLiteral("<failed>");
        return out;
    }

private Q_SLOTS:
    // The texts follow no single rule that could be derived from the enumerator names, as
    // techMessage_confirmed and games_list_updated show, so they are compared literally. Numbers
    // without an action give empty text.
    void actionTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("None") << 0 << "";
        QTest::newRow("undefined 99") << 99 << "";
        QTest::newRow("negative") << -1 << "";
        QTest::newRow("AppLaunched") << 1 << "app_launched";
        QTest::newRow("GamesUpdated") << 7 << "games_list_updated";
        QTest::newRow("CompleteGameConfirmed") << 12 << "complete_confirmed";
        QTest::newRow("TechMessageConfirmed") << 16 << "techMessage_confirmed";
        QTest::newRow("TimeEditCancelled") << 21 << "timeEdit_cancelled";
        QTest::newRow("EmptyFieldsOnCreate") << 25 << "empty_fields_on_create";
        QTest::newRow("SelectNonActiveGameCancelled") << 9 << "non_active_game_select_cancelled";
        QTest::newRow("LoggedOut") << 33 << "logged_out";
    }
    void actionTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        const QString got = LogHelper::Actions().GetAction(static_cast<ActionType>(type));
        QCOMPARE(got, text);
        // QCOMPARE treats null and empty strings as equal, so this needs its own check. It matters
        // because the converter leaves out null members: a null text would drop "type" from the
        // record.
        QVERIFY(!got.isNull());
    }

    void nameTables()
    {
        QCOMPARE(LogHelper::Loggers().APP, QStringLiteral("app"));
        QCOMPARE(LogHelper::Loggers().HTTP, QStringLiteral("http"));
        QCOMPARE(LogHelper::Properties().ACTION, QStringLiteral("action"));
        QCOMPARE(LogHelper::Properties().REQUEST, QStringLiteral("request"));
        QCOMPARE(LogHelper::Properties().ERROR, QStringLiteral("error"));
    }

    void recordJson_data();
    void recordJson()
    {
        QFETCH(LogPropertyValue, value);
        QFETCH(QByteArray, expected);
        QCOMPARE(json(value), expected);
    }

    // 1100 lines of 1000 characters come to at least 1,100,000 bytes, more than the 1,048,576
    // allowed, so the file must roll over to .1 once. The current file must stay below the limit;
    // the rolled one may exceed it by about one line, hence the extra 1100.
    void internalDiagnosticsFileIsBounded()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("internal.txt"));
        LogHelper::SetInternalLogFile(path);
        const QString line(1000, QLatin1Char('d'));
        for (int i = 0; i < 1100; ++i)
            InternalLogger::Warn(line);
        // Reset while dir still exists, because QTemporaryDir deletes the directory at the end of
        // the test.
        LogHelper::SetInternalLogFile(QString());
        QVERIFY(QFileInfo::exists(path + QStringLiteral(".1")));
        QVERIFY(QFileInfo(path).size() < 1048576);
        QVERIFY(QFileInfo(path + QStringLiteral(".1")).size() <= 1048576 + 1100);
    }

    // NaN has no JSON form. The converter must return false and leave the caller's buffer exactly
    // as it was, with no partial text after prefix, and report the error to the diagnostics file
    // instead. That file is searched with contains(), so anything around the message does not
    // matter.
    void unwritableValueFailsWithoutOutput()
    {
        QTemporaryDir dir;
        const QString diagnostics = dir.filePath(QStringLiteral("internal.txt"));
        LogHelper::SetInternalLogFile(diagnostics);
        QByteArray out("prefix");
        const bool ok = JsonNewtonsoftConverter::SerializeObject(
            LogPropertyValue(std::numeric_limits<double>::quiet_NaN()), out);
        QVERIFY(!ok);
        QCOMPARE(out, QByteArray("prefix"));
        LogHelper::SetInternalLogFile(QString());
        QFile file(diagnostics);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("Error Error when custom JSON converter works"), text.constData());
    }
};

// moc does not read raw string literals; it must not see these bodies.
#ifndef Q_MOC_RUN
void TestLogRecords::recordJson_data()
{
    QTest::addColumn<LogPropertyValue>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("action, only type") << LogPropertyValue(ActionLogMessage{ActionType::LoggedIn, {}, {}, {}})
                                       << QByteArray(R"({"type":"logged_in"})");
    // An undefined type is still written, as empty text, so the record keeps its "type" member.
    QTest::newRow("action, undefined type keeps an empty type")
        << LogPropertyValue(ActionLogMessage{static_cast<ActionType>(99), {}, {}, {}})
        << QByteArray(R"({"type":""})");
    QTest::newRow("action, all members in order")
        << LogPropertyValue(ActionLogMessage{ActionType::Click, QStringLiteral("ChampsListView"),
                                             QStringLiteral("DeleteCommand"), QStringLiteral("12")})
        << QByteArray(R"({"type":"click","view":"ChampsListView","target":"DeleteCommand","param":"12"})");
    // Null and empty differ: target is set to empty text and is written as "", while param is null
    // and is left out.
    QTest::newRow("action, empty but set text is written")
        << LogPropertyValue(ActionLogMessage{ActionType::NavigatedTo, QStringLiteral("ChatPanel"),
                                             QStringLiteral(""), {}})
        << QByteArray(R"({"type":"navigated_to","view":"ChatPanel","target":""})");
    QTest::newRow("error record")
        << LogPropertyValue(ErrorLogMessage{QStringLiteral("Kelvane.Client"), QStringLiteral("boom \"x\""),
                                            QStringLiteral("at A\nat B"), QStringLiteral("Run")})
        << QByteArray(R"({"sender":"Kelvane.Client","data":"boom \"x\"","stack":"at A\nat B","target":"Run"})");

    HttpRequestLogMessage get;
    get.Method = QStringLiteral("GET");
    get.Sender = QStringLiteral("GetLiveGamesAsync");
    get.URL = QStringLiteral("games/live?gameID=5");
    get.ElapsedMS = 153;
    // Error disappears because null object members are dropped, but the null inside Data stays,
    // since removing it would change the array's length. Data comes before Status because
    // QJsonObject keeps its keys sorted, whatever the insertion order.
    get.ResponseData = QJsonObject{{QStringLiteral("Status"), QStringLiteral("OK")},
                                   {QStringLiteral("Error"), QJsonValue::Null},
                                   {QStringLiteral("Data"), QJsonArray{1, QJsonValue::Null}}};
    get.Status = QStringLiteral("OK");
    get.HttpCode = 200;
    QTest::newRow("GET request: no request_data, nested nulls left out")
        << LogPropertyValue(get)
        << QByteArray(R"({"method":"GET","sender":"GetLiveGamesAsync","url":"games/live?gameID=5",)"
                      R"("elapsed_ms":153,"response_data":{"Data":[1,null],"Status":"OK"},"status":"OK",)"
                      R"("http_code":200})");

    HttpRequestLogMessage post;
    post.Method = QStringLiteral("POST");
    post.Sender = QStringLiteral("CreateTeamAsync");
    post.URL = QStringLiteral("teams/create");
    post.RequestData = QJsonObject{{QStringLiteral("Name"), QStringLiteral("Спартак/Москва")}};
    post.ElapsedMS = 7;
    post.HttpCode = 500;
    QTest::newRow("POST request, failed: non-ASCII and slashes as they are")
        << LogPropertyValue(post)
        << QByteArray(R"({"method":"POST","sender":"CreateTeamAsync","url":"teams/create",)"
                      R"("request_data":{"Name":"Спартак/Москва"},"elapsed_ms":7,"http_code":500})");

    // A value need not be a record: plain text and numbers convert on their own, and the tab
    // becomes the two characters \t.
    QTest::newRow("text") << LogPropertyValue(QStringLiteral("a\tb")) << QByteArray(R"("a\tb")");
    QTest::newRow("number") << LogPropertyValue(qint64(-42)) << QByteArray("-42");
    // A control character without a short escape takes the four-digit form.
    QTest::newRow("control character") << LogPropertyValue(QString(QChar(0x01))) << QByteArray(R"("\u0001")");
}
#endif

QTEST_GUILESS_MAIN(TestLogRecords)
#include "tst_LogRecords.moc"
