/*
 * Compares rendered log text byte for byte: whole JSON lines from LogHelper::BuildLayout(), short
 * templates through SimpleLayout, and the clock, string-escaping and caller-name helpers.
 * Rendering tests start from an event with a fixed time, add what the case needs and compare with
 * expected text, which for the golden lines comes from a data function. Session values are not
 * part of the event: they are read from LogVariables, static state shared between tests, so init()
 * must empty it first. A change in member order, spacing or escaping makes these tests fail.
 */
#include "utils/logging/EventClock.h"
#include "utils/logging/JsonText.h"
#include "utils/logging/Log.h"
#include "utils/logging/LogVariables.h"
#include "utils/logging/SimpleLayout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

#include <limits>

using namespace Kelvane::Utils::Logging;
using namespace Kelvane::Utils::Logging::Model;

// Golden lines of the event layout.
class TestLogLayout : public QObject
{
    Q_OBJECT

private:
    // The offset is 3 * 3600 = 10800 seconds, so the expected lines show 23:05:07.042+03:00
    // whatever the machine's time zone. The 42 ms also check that milliseconds are padded to three
    // digits.
    static QDateTime fixedTime()
    {
        return QDateTime(QDate(2026, 12, 25), QTime(23, 5, 7, 42), QTimeZone(3 * 3600));
    }

    // Base event for the rendering tests. A record inserted at Properties.begin() lands before the
    // three caller entries and an appended one after them; the caller entries must stay out of the
    // line in both cases.
    static LogEvent event(const QString &logger, LogLevel level)
    {
        LogEvent e;
        e.Time = fixedTime();
        e.LoggerName = logger;
        e.Level = level;
        // What the fluent builder attaches; never written.
        e.Properties.emplace_back(QStringLiteral("CallerMemberName"), QStringLiteral("OnLaunchedOrActivated"));
        e.Properties.emplace_back(QStringLiteral("CallerFilePath"), QStringLiteral("/src/app/App.cpp"));
        e.Properties.emplace_back(QStringLiteral("CallerLineNumber"), qint64(77));
        return e;
    }

    // Variable names are not always the JSON names: session_id is rendered as "id". app_type is
    // numeric text but is expected in quotes, unlike the operator.
    static void setSessionVariables()
    {
        LogVariables::Set(QStringLiteral("session_id"), QStringLiteral("7d0c9f4e-1b2a-4c3d-9e8f-0a1b2c3d4e5f"));
        LogVariables::Set(QStringLiteral("app_ver"), QStringLiteral("1.4.12.0"));
        LogVariables::Set(QStringLiteral("app_type"), QStringLiteral("1"));
        LogVariables::Set(QStringLiteral("device_id"), QStringLiteral("c0ffee00-0000-4000-8000-000000000001"));
        LogVariables::Set(QStringLiteral("os_ver"), QStringLiteral("6.1.0.18"));
    }

private Q_SLOTS:
    // QtTest also runs this before each data row, so variables set by one row cannot fill the
    // session of a later row that expects { }.
    void init() { LogVariables::Clear(); }
    void cleanupTestCase() { LogVariables::Clear(); }

    void goldenLines_data();
    // The flags choose the session variables and kind chooses the event. After the byte
    // comparison, the parse checks that the golden text is itself well-formed JSON, which equality
    // alone would not show.
    void goldenLines()
    {
        QFETCH(bool, variables);
        QFETCH(bool, signedIn);
        QFETCH(int, kind);
        QFETCH(QByteArray, expected);

        if (variables)
            setSessionVariables();
        // Set last, yet expected between app_ver and app_type: the layout fixes the order, not the
        // Set calls. While unset, operator_id and user are absent rather than empty.
        if (signedIn) {
            LogVariables::Set(QStringLiteral("operator"), QStringLiteral("4021"));
            LogVariables::Set(QStringLiteral("user"), QStringLiteral("ivanov"));
        }
        // Kind 2 uses this request as it stands, without a result: elapsed_ms and http_code are
        // then written as 0, while the unset status is left out.
        HttpRequestLogMessage request;
        request.Method = QStringLiteral("GET");
        request.Sender = QStringLiteral("GetUserInfoAsync");
        request.URL = QStringLiteral("account/info");

        LogEvent e;
        switch (kind) {
        case 0:
            e = event(QStringLiteral("app"), LogLevel::Info);
            e.Properties.emplace(e.Properties.begin(), QStringLiteral("action"),
                                 ActionLogMessage{ActionType::AppLaunched, {}, {}, {}});
            break;
        case 1:
            e = event(QStringLiteral("http"), LogLevel::Info);
            request.ElapsedMS = 12;
            request.Status = QStringLiteral("OK");
            request.HttpCode = 200;
            e.Properties.emplace(e.Properties.begin(), QStringLiteral("request"), request);
            break;
        case 2:
            e = event(QStringLiteral("http"), LogLevel::Error);
            e.Exception = QStringLiteral("Connection refused");
            e.Properties.emplace(e.Properties.begin(), QStringLiteral("request"), request);
            break;
        case 3:
            e = event(QStringLiteral("app"), LogLevel::Fatal);
            e.Message = QStringLiteral("Unhandled exception");
            e.Exception = QStringLiteral("bad thing");
            e.Properties.emplace(e.Properties.begin(), QStringLiteral("error"),
                                 ErrorLogMessage{QStringLiteral("Kelvane"), QStringLiteral("bad thing"),
                                                 QStringLiteral("at X()"), QStringLiteral("X")});
            break;
        case 4:
            e = event(QStringLiteral("app"), LogLevel::Warn);
            e.Message = QStringLiteral("Слишком \"долго\"");
            e.Properties.emplace_back(QStringLiteral("path"), QStringLiteral("a/b"));
            e.Properties.emplace_back(QStringLiteral("count"), qint64(3));
            break;
        }
        const QByteArray line = LogHelper::BuildLayout()->Render(e);
        QCOMPARE(line, expected);
        QJsonParseError error;
        QJsonDocument::fromJson(line, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
    }

    // A numeric operator is written without quotes, as 4021 is in the golden line. Written that
    // way, this value would give "operator_id": 12,"x":1, which still parses but adds a member. So
    // the test checks both that the whole text comes back as one string and that there is no x.
    void nonNumericOperatorIdStaysValidJson()
    {
        LogVariables::Set(QStringLiteral("operator"), QStringLiteral("12,\"x\":1"));
        const QByteArray line = LogHelper::BuildLayout()->Render(event(QStringLiteral("app"), LogLevel::Info));
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject session = doc.object().value(QStringLiteral("session")).toObject();
        QCOMPARE(session.value(QStringLiteral("operator_id")).toString(), QStringLiteral("12,\"x\":1"));
        QVERIFY(!session.contains(QStringLiteral("x")));
    }

    void unwritablePropertyIsLeftOut();

    void dateFormats_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("expected");
        QTest::newRow("index name") << "log-${date:format=yyyy.MM.dd}" << "log-2026.12.25";
        QTest::newRow("fixed text") << "qor_logs" << "qor_logs";
        // Inside ${date:...} a colon of the format is escaped with a backslash, doubled here for
        // C++. 'T' is literal text, fff gives 042 and K gives +03:00.
        QTest::newRow("timestamp") << "${date:format=yyyy-MM-dd'T'HH\\:mm\\:ss.fffK}"
                                   << "2026-12-25T23:05:07.042+03:00";
        // init() has cleared app_type, and an unset variable renders as nothing.
        QTest::newRow("variable and logger") << "${logger}/${var:app_type}" << "app/";
        QTest::newRow("level as is") << "${level}" << "Info";
    }
    void dateFormats()
    {
        QFETCH(QString, layout);
        QFETCH(QString, expected);
        QCOMPARE(SimpleLayout(layout).Render(event(QStringLiteral("app"), LogLevel::Info)), expected);
    }

    // FormatDate gets the format directly, so its colons need no backslash. The first offset is
    // -(32400 + 1800) = -34200 seconds and must keep both its sign and its half hour: -09:30. UTC
    // is written as +00:00, not as Z.
    void negativeOffsetAndUtc()
    {
        LogEvent e = event(QStringLiteral("app"), LogLevel::Info);
        e.Time = QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5, 6), QTimeZone(-(9 * 3600 + 30 * 60)));
        QCOMPARE(SimpleLayout::FormatDate(e.Time, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.fffK")),
                 QStringLiteral("2027-01-02T03:04:05.006-09:30"));
        e.Time = QDateTime(QDate(2027, 1, 2), QTime(3, 4, 5, 6), QTimeZone::utc());
        QCOMPARE(SimpleLayout::FormatDate(e.Time, QStringLiteral("HH:mmK")), QStringLiteral("03:04+00:00"));
    }

    // The earlier reading is the lower bound, and the clock may be at most a second past it. The
    // last check converts the same instant to local time, so a correct instant shown with another
    // zone's hour would fail.
    void eventClockGivesLocalTimeWithItsOffset()
    {
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime now = EventClock::Now();
        QCOMPARE(now.offsetFromUtc(), before.offsetFromUtc());
        QVERIFY(now.toMSecsSinceEpoch() >= before.toMSecsSinceEpoch());
        QVERIFY(now.toMSecsSinceEpoch() - before.toMSecsSinceEpoch() < 1000);
        QCOMPARE(now.time().hour(), QDateTime::fromMSecsSinceEpoch(now.toMSecsSinceEpoch()).time().hour());
    }

    // Text is escaped straight from UTF-16: the bytes must be what escaping its UTF-8 gives, and read
    // back as the same text.
    void stringsEscapedFromUtf16_data()
    {
        QTest::addColumn<QString>("text");
        // False where the text has an unpaired surrogate: UTF-8 cannot represent it, so toUtf8()
        // puts a replacement there and the original cannot be read back.
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("plain") << QStringLiteral("GamesView/RefreshCommand") << true;
        QTest::newRow("quotes, backslash, controls")
            << QStringLiteral("a\"b\\c\n\r\t\b\f\x01\x1f\x7f") << true;
        QTest::newRow("two-byte letters") << QStringLiteral("Слишком долго: é") << true;
        QTest::newRow("three-byte characters") << QStringLiteral("€ 中 \u0800 \uffff") << true;
        QTest::newRow("surrogate pair") << QString::fromUcs4(U"goal \U0001F3D2 \U0010FFFF") << true;
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83C)) + QStringLiteral("x") << false;
        QTest::newRow("lone low surrogate at the end") << QStringLiteral("x") + QChar(0xDFD2) << false;
        // The first unit is unpaired, but the second joins 0xDFD2 to form U+1F3D2. The escaper
        // must replace one unit and still recognise the pair right after it.
        QTest::newRow("two high surrogates") << QString(QChar(0xD83C)) + QChar(0xD83C) + QChar(0xDFD2) << false;
    }
    // The leading x shows that both functions append to existing content; mid(1) removes it before
    // parsing. The brackets turn the bare string into an array document. Invalid text is only
    // checked for agreement between the two paths.
    void stringsEscapedFromUtf16()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QByteArray direct("x");
        JsonText::AppendString(direct, text);
        QByteArray viaUtf8("x");
        JsonText::AppendUtf8String(viaUtf8, text.toUtf8());
        QCOMPARE(direct, viaUtf8);
        if (valid) {
            const QJsonDocument doc = QJsonDocument::fromJson("[" + direct.mid(1) + "]");
            QCOMPARE(doc.array().at(0).toString(), text);
        }
    }

    void memberNameOfCaller_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("expected");
        QTest::newRow("member") << "void Kelvane::App::OnLaunchedOrActivated(int)" << "OnLaunchedOrActivated";
        // The return type has its own ::, template brackets and a space, so the first of these
        // cannot mark where the member name starts.
        QTest::newRow("coroutine") << "QCoro::Task<Kelvane::Api::APIResponse<T> > Kelvane::X::GetAsync(QString)"
                                   << "GetAsync";
        QTest::newRow("free function") << "int main()" << "main";
        // A lambda takes the name of the member that contains it.
        QTest::newRow("lambda in member") << "Kelvane::Vm::Vm()::<lambda()>" << "Vm";
    }
    void memberNameOfCaller()
    {
        QFETCH(QString, function);
        QFETCH(QString, expected);
        QCOMPARE(LogEventBuilder::MemberName(function.toUtf8().constData()), expected);
    }
};

// moc does not read raw string literals; it must not see these bodies.
#ifndef Q_MOC_RUN
void TestLogLayout::goldenLines_data()
{
    QTest::addColumn<bool>("variables");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("expected");

    // head ends with a comma, but the session texts have none at either end, so the literals
    // around them supply it. The spaces inside the session object are compared too; the rest of
    // the line has none between its members.
    const QByteArray head = R"({"@timestamp":"2026-12-25T23:05:07.042+03:00",)";
    const QByteArray session = R"("session":{ "id": "7d0c9f4e-1b2a-4c3d-9e8f-0a1b2c3d4e5f", "app_ver": "1.4.12.0", )"
                               R"("app_type": "1", "device_id": "c0ffee00-0000-4000-8000-000000000001", )"
                               R"("os_ver": "6.1.0.18" })";
    const QByteArray signedInSession =
        R"("session":{ "id": "7d0c9f4e-1b2a-4c3d-9e8f-0a1b2c3d4e5f", "app_ver": "1.4.12.0", )"
        R"("operator_id": 4021, "user": "ivanov", "app_type": "1", )"
        R"("device_id": "c0ffee00-0000-4000-8000-000000000001", "os_ver": "6.1.0.18" })";

    QTest::newRow("action before any variable: empty session object")
        << false << false << 0
        << head + R"("logger":"app","level":"INFO","session":{ },"action":{"type":"app_launched"}})";
    QTest::newRow("action after the launch variables")
        << true << false << 0
        << head + R"("logger":"app","level":"INFO",)" + session + R"(,"action":{"type":"app_launched"}})";
    QTest::newRow("request after sign-in: operator id raw, user")
        << true << true << 1
        << head + R"("logger":"http","level":"INFO",)" + signedInSession
               + R"(,"request":{"method":"GET","sender":"GetUserInfoAsync","url":"account/info",)"
                 R"("elapsed_ms":12,"status":"OK","http_code":200}})";
    QTest::newRow("failed request with its exception")
        << true << false << 2
        << head + R"("logger":"http","level":"ERROR","exception":"Connection refused",)" + session
               + R"(,"request":{"method":"GET","sender":"GetUserInfoAsync","url":"account/info",)"
                 R"("elapsed_ms":0,"http_code":0}})";
    // The last literal needs the delimiter j: its text contains )" after at X, which would end a
    // plain raw string there.
    QTest::newRow("unhandled error")
        << true << false << 3
        << head + R"("logger":"app","level":"FATAL","message":"Unhandled exception","exception":"bad thing",)"
               + session + R"j(,"error":{"sender":"Kelvane","data":"bad thing","stack":"at X()","target":"X"}})j";
    QTest::newRow("plain warning, text and number properties in order")
        << false << false << 4
        << head + R"("logger":"app","level":"WARN","message":"Слишком \"долго\"","session":{ },)"
                  R"("path":"a/b","count":3})";
}

// JSON has no form for infinity, so ratio must vanish together with its name and comma, while the
// property after it is still written. One such value does not cost the whole line.
void TestLogLayout::unwritablePropertyIsLeftOut()
{
    LogEvent e = event(QStringLiteral("app"), LogLevel::Debug);
    e.Properties.emplace_back(QStringLiteral("ratio"), std::numeric_limits<double>::infinity());
    e.Properties.emplace_back(QStringLiteral("next"), QStringLiteral("kept"));
    QCOMPARE(LogHelper::BuildLayout()->Render(e),
             QByteArray(R"({"@timestamp":"2026-12-25T23:05:07.042+03:00","logger":"app","level":"DEBUG",)"
                        R"("session":{ },"next":"kept"})"));
}
#endif

QTEST_GUILESS_MAIN(TestLogLayout)
#include "tst_LogLayout.moc"
