#include "SessionStandin.h"

#include "client/helpers/UI.h"
#include "client/resources/Error.h"
#include "utils/logging/LogHelper.h"

#include <QHttpServer>
#include <QHttpServerResponse>

using Kelvane::Api::Http::APIHttpClient;
using Kelvane::Client::Helpers::UI;
using Kelvane::Client::Model::AccountModel;
using Kelvane::Utils::Logging::LogHelper;
namespace Texts = Kelvane::Client::Resources;

class TestSessionAccount : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionStandin> m_standin;

    // Entries read "Name" or "Name:argument". The transport's Unauthorized goes into the same log
    // so that its place before the model's own failure signal can be checked. The log is the
    // receiver of these connections, so they end with it although the transport lives on.
    static void WatchAll(EventLog &log, AccountModel &account)
    {
        log.Watch(&account, &AccountModel::LoggedIn, QStringLiteral("LoggedIn"));
        log.Watch(&account, &AccountModel::AuthorizationFailed, QStringLiteral("AuthorizationFailed"));
        log.Watch(&account, &AccountModel::UserUpdated, QStringLiteral("UserUpdated"));
        log.Watch(&account, &AccountModel::UserUpdateFailed, QStringLiteral("UserUpdateFailed"));
        log.Watch(&account, &AccountModel::LoggedOut, QStringLiteral("LoggedOut"));
        log.Watch(APIHttpClient::Instance(), &APIHttpClient::Unauthorized, QStringLiteral("Unauthorized"));
    }

private Q_SLOTS:
    // Runs before every test function and data row. The log variables are static and would
    // otherwise still hold "demo" and "1" from an earlier sign-in, which the failure tests would
    // take for a result of their own.
    void init()
    {
        m_standin = std::make_unique<SessionStandin>();
        QVERIFY(m_standin->IsListening());
        LogHelper::SetVariable(QStringLiteral("user"), QString());
        LogHelper::SetVariable(QStringLiteral("operator"), QString());
    }

    void cleanup() { m_standin.reset(); }

    void signInFetchesTheUser()
    {
        AccountModel account;
        EventLog log;
        WatchAll(log, account);
        account.Login(QStringLiteral("demo"), QStringLiteral("demo"));
        // One Login() call leads to both events: the token comes first, then the model asks for
        // the user by itself.
        QVERIFY(log.WaitFor(2));
        QCOMPARE(log.Events(), (QStringList{QStringLiteral("LoggedIn"), QStringLiteral("UserUpdated")}));
        QCOMPARE(m_standin->Requests(), (QStringList{QStringLiteral("POST account/auth"), QStringLiteral("GET account/user")}));
        QCOMPARE(account.User()->ID(), 1);
        QCOMPARE(account.User()->FirstName(), QStringLiteral("Demo"));
        QCOMPARE(account.User()->Login(), QStringLiteral("demo"));
        QCOMPARE(account.User()->Role(), QStringLiteral("Operator"));
        QCOMPARE(LogHelper::Variable(QStringLiteral("user")), QStringLiteral("demo"));
        QCOMPARE(LogHelper::Variable(QStringLiteral("operator")), QStringLiteral("1"));
        // No property of the record holds the password.
        for (int i = 0; i < account.User()->metaObject()->propertyCount(); ++i)
            QVERIFY(account.User()->metaObject()->property(i).read(account.User()).toString() != QStringLiteral("demo")
                    || QByteArray(account.User()->metaObject()->property(i).name()) == "Login");

        // Signing out drops the token; the user and the log variables stay.
        m_standin->Mark();
        account.Logout();
        // Nothing waits here, so LoggedOut has to be raised before Logout() returns. It is the
        // third event, at index 2.
        QCOMPARE(log.Events().last(), QStringLiteral("LoggedOut"));
        account.UpdateUserInfo();
        // Three events are already logged; the refused fetch adds Unauthorized and
        // UserUpdateFailed, which mid(3) picks out below.
        QVERIFY(log.WaitFor(5));
        QVERIFY(!m_standin->LastRequest().value(QLatin1String("headers")).toObject().contains(QLatin1String("Authorization")));
        QCOMPARE(log.Events().mid(3), (QStringList{QStringLiteral("Unauthorized"), QStringLiteral("UserUpdateFailed:") +
                                                   UI::Format(Texts::Error::FetchUserInfoFailed(), QStringLiteral("HTTP 401 Unauthorized"))}));
        QCOMPARE(account.User()->ID(), 1);
        QCOMPARE(LogHelper::Variable(QStringLiteral("user")), QStringLiteral("demo"));
        QCOMPARE(LogHelper::Variable(QStringLiteral("operator")), QStringLiteral("1"));
    }

    // The events column holds prefixes, so a row need not know the message after the colon. A row
    // with 0 for both status and code sets up no fault and relies on the server refusing the
    // password itself.
    void signInFailures_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<int>("codeError");
        QTest::addColumn<QStringList>("events");
        const QString failed = QStringLiteral("AuthorizationFailed:");
        QTest::newRow("wrong password") << QStringLiteral("nope") << 0 << 0 << QStringList{failed};
        QTest::newRow("refused by the service") << QStringLiteral("demo") << 0 << 7 << QStringList{failed};
        QTest::newRow("401 first raises Unauthorized") << QStringLiteral("demo") << 401 << 0
                                                       << QStringList{QStringLiteral("Unauthorized"), failed};
        QTest::newRow("server error") << QStringLiteral("demo") << 500 << 0 << QStringList{failed};
    }

    void signInFailures()
    {
        QFETCH(QString, password);
        QFETCH(int, httpStatus);
        QFETCH(int, codeError);
        QFETCH(QStringList, events);
        if (httpStatus || codeError)
            m_standin->Fault(QStringLiteral("account/auth"), httpStatus,
                             codeError ? std::optional<int>(codeError) : std::nullopt, QStringLiteral("Refused here"));
        AccountModel account;
        EventLog log;
        WatchAll(log, account);
        account.Login(QStringLiteral("demo"), password);
        QVERIFY(log.WaitFor(events.size()));
        // WaitFor() returns as soon as the expected number is reached; the extra 50 ms let a
        // surplus event arrive and fail the size check.
        QTest::qWait(50);
        QCOMPARE(log.Events().size(), events.size());
        for (qsizetype i = 0; i < events.size(); ++i)
            QVERIFY2(log.Events().at(i).startsWith(events.at(i)), qPrintable(log.Events().join(u'|')));
        // Cuts off the 20 characters of "AuthorizationFailed:" and leaves the message.
        const QString text = log.Events().last().mid(events.last().size());
        QVERIFY(text.startsWith(UI::Format(Texts::Error::AuthFailed(), QString())));
        if (codeError)
            QCOMPARE(text, UI::Format(Texts::Error::AuthFailed(), QStringLiteral("Refused here")));
        // A failed sign-in must not go on to ask for the user.
        QCOMPARE(m_standin->Requests(), QStringList{QStringLiteral("POST account/auth")});
        QCOMPARE(LogHelper::Variable(QStringLiteral("user")), QString());
        QCOMPARE(account.User()->ID(), 0);
    }

    void signInWithoutTokenFails()
    {
        // A service that says OK but gives no token.
        QHttpServer scripted;
        scripted.route(QStringLiteral("/account/auth"), [] {
            return QHttpServerResponse(QByteArrayLiteral("application/json"),
                                       QByteArrayLiteral(R"({"Status":"OK","Error":"no token today","Data":{"Access_token":""}})"));
        });
        const quint16 port = scripted.listen(QHostAddress::LocalHost, 0);
        QVERIFY(port != 0);
        QVERIFY(APIHttpClient::SetServiceUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port))));
        AccountModel account;
        EventLog log;
        WatchAll(log, account);
        account.Login(QStringLiteral("demo"), QStringLiteral("demo"));
        QVERIFY(log.WaitFor(1));
        // An OK status with an empty token counts as a failure, and the message takes its detail
        // from the body's Error field.
        QCOMPARE(log.Events(), QStringList{QStringLiteral("AuthorizationFailed:") +
                                           UI::Format(Texts::Error::AuthFailed(), QStringLiteral("no token today"))});
        QCOMPARE(LogHelper::Variable(QStringLiteral("user")), QString());
    }

    void latestOfOverlappingSignInsWins()
    {
        // The fault serves one request only, so the first Login() is held for 300 ms and the
        // second is answered at once.
        m_standin->Fault(QStringLiteral("account/auth"), 0, std::nullopt, QString(), 300);
        AccountModel account;
        EventLog log;
        WatchAll(log, account);
        account.Login(QStringLiteral("demo"), QStringLiteral("wrong"));
        account.Login(QStringLiteral("demo"), QStringLiteral("demo"));
        QVERIFY(log.WaitFor(2));
        // The slow first attempt answers last and is dropped.
        QTest::qWait(400);
        // The 400 ms wait outlasts the 300 ms delay, so a late answer that was still handled would
        // show up as a third event.
        QCOMPARE(log.Events(), (QStringList{QStringLiteral("LoggedIn"), QStringLiteral("UserUpdated")}));
    }
};

// The tests need an event loop but no GUI. The .moc include is required because the Q_OBJECT class
// is defined in a .cpp.
QTEST_GUILESS_MAIN(TestSessionAccount)
#include "test_session_account.moc"
