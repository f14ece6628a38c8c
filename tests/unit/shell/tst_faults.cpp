/*
 * Breaks one server route at a time and checks what the operator gets to see. One data-driven test
 * crosses the kinds of request with the kinds of fault; its sign-in and live list branches return
 * early, while poll and command share the last part. A row arms the fault, sends the request,
 * waits until a delayed answer must have come, restores the service address and proves that the
 * next request works. The address, token, root frame and credential vault are shared by the whole
 * process, so the setup and cleanup slots put them in place and take them back.
 */
#include "api/http/APIHttpClient.h"
#include "client/model/AccountModel.h"
#include "client/model/AppModel.h"
#include "client/model/GameModel.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/gameservices/HockeyService.h"
#include "client/resources/Error.h"
#include "client/resources/StringService.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationFrame.h"
#include "client/services/NavigationService.h"
#include "client/viewmodels/MainViewModel.h"
#include "client/viewmodels/live/AvailableGamesViewModel.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"
#include "platform/ManualDispatcherTimerFactory.h"
#include "platform/MemoryCredentialVault.h"
#include "platform/ScopedLocalSettingsFile.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <memory>

using namespace Kelvane::Client;
using Helpers::DialogRequest;
using Helpers::DialogService;
using Helpers::NavigationFrame;
using Helpers::NavigationService;
using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Api::Http::APIHttpClient;
using Model::GameServices::HockeyService;

namespace {

// Must name a hockey game in the server's built-in seed.
constexpr int HockeyGameId = 102;
// How long, in milliseconds, a delayed answer is held back. The fixed waits below add 100 or 150
// to it, so the delayed answer has had time to arrive before anything is counted.
constexpr int LateMs = 400;

// The fixed text ahead of the first {0}, so a check does not depend on what is filled in: "Failed:
// {0}" gives "Failed: ". A pattern without the mark comes back whole.
QString Prefix(const QString &pattern)
{
    return pattern.section(QStringLiteral("{0}"), 0, 0);
}

// The dialogs the operator has seen since the last call, closed.
QStringList TakeDialogs()
{
    QTest::qWait(30); // a second dialog would be on its way by now
    QStringList shown;
    // Closing a dialog may bring up a queued one. The short wait lets that happen before the loop
    // looks again, so the texts are collected in the order they were shown.
    while (auto *open = DialogService::Instance()->Current()) {
        shown << open->Content();
        open->Close(DialogRequest::Result::None);
        QTest::qWait(1);
    }
    return shown;
}

// A loopback port nothing listens on.
QUrl RefusingAddress()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // Read before closing, because serverPort gives 0 once the socket no longer listens.
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
}

} // namespace

// What the operator sees when the service fails, family by family: one dialog (or, on a game page,
// one notice) that names the cause, nothing stale applied, and the next request works.
class FaultsTest : public QObject
{
    Q_OBJECT

    Kelvane::Platform::MemoryCredentialVault m_vault;
    // This and the frame and models below are built anew for each row, while the server lives for
    // the whole run and is only reset.
    std::unique_ptr<Kelvane::Platform::ScopedLocalSettingsFile> m_settings;
    std::unique_ptr<Standin::StandinServer> m_server;
    std::unique_ptr<NavigationFrame> m_frame;
    std::unique_ptr<Model::AppModel> m_model;
    // Holds a raw pointer to the app model, so it must be destroyed first. Both cleanup and the
    // order of these members see to that.
    std::unique_ptr<ViewModels::MainViewModel> m_main;

    // "late" arms the same delay as "delay"; the difference is the second request the test sends.
    // "refused" matches no branch, as the test points the client at a dead port instead. Nothing
    // here removes a fault afterwards, yet the following request must succeed, so the rows count
    // on a fault being spent by one request.
    void Fault(const QString &route, const QString &kind)
    {
        Standin::FaultInjector::Fault fault;
        fault.route = route;
        if (kind == QLatin1String("500"))
            fault.httpStatus = 500;
        else if (kind == QLatin1String("401"))
            fault.httpStatus = 401;
        else if (kind == QLatin1String("garbage"))
            fault.body = Standin::FaultInjector::BodyFault::Malformed;
        else if (kind == QLatin1String("empty"))
            fault.body = Standin::FaultInjector::BodyFault::Empty;
        else if (kind == QLatin1String("delay") || kind == QLatin1String("late"))
            fault.delayMs = LateMs;
        m_server->faults().add(fault);
    }

    // Returns false if LoggedIn does not come within five seconds. The spy is set up before Login
    // so that the signal cannot slip past it.
    bool SignIn()
    {
        QSignalSpy in(m_model->Account(), &Model::AccountModel::LoggedIn);
        m_model->Account()->Login(QStringLiteral("demo"), QStringLiteral("demo"));
        return in.wait(5000);
    }

private Q_SLOTS:
    // The language is fixed because the rows compare message texts. The vault kept in memory takes
    // the place of the process-wide one.
    void initTestCase()
    {
        Kelvane::Platform::CredentialVault::SetCurrent(&m_vault);
        Services::StringService::SetLanguageCode(QStringLiteral("en"));
        m_server = std::make_unique<Standin::StandinServer>(Standin::SeedLoader::builtIn());
        QVERIFY(m_server->start() != 0);
    }

    // The address is set again for each row, since a "refused" row that failed halfway would leave
    // the client on the dead port. The frame must be registered before the navigation that uses
    // it, and the app model must exist before the view model built on it.
    void init()
    {
        QVERIFY(APIHttpClient::SetServiceUrl(m_server->baseUrl()));
        m_server->resetToSeed();
        m_settings = std::make_unique<Kelvane::Platform::ScopedLocalSettingsFile>();
        m_frame = std::make_unique<NavigationFrame>();
        NavigationService::SetRootFrame(m_frame.get());
        NavigationService::GoAuthPage(true);
        m_model = std::make_unique<Model::AppModel>();
        m_main = std::make_unique<ViewModels::MainViewModel>(m_model.get());
    }

    void cleanup()
    {
        TakeDialogs();
        m_main.reset();
        m_model.reset();
        // Unhooked before the frame is destroyed, so the navigation service is not left with a
        // dangling pointer.
        NavigationService::SetRootFrame(nullptr);
        m_frame.reset();
        m_settings.reset();
        // The HTTP client outlives the row; a token left in it would let the next row start signed
        // in.
        APIHttpClient::Instance()->SetAuthToken(QString());
    }

    // The vault is a member of this object, so the global pointer to it is cleared before the
    // object goes.
    void cleanupTestCase() { Kelvane::Platform::CredentialVault::SetCurrent(nullptr); }

    // Four kinds of request times seven kinds of fault make 28 rows.
    void faults_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("kind");
        // What the one message must contain; empty: no message at all.
        QTest::addColumn<QString>("cause");
        // Only has to be non-empty, so that the row expects a message; faults() puts the real text
        // in its place.
        const QString sessionEnded = QStringLiteral("(the session-ended text)");
        for (const QString family : {QStringLiteral("sign-in"), QStringLiteral("live list"), QStringLiteral("poll"),
                                     QStringLiteral("command")}) {
            const bool signIn = family == QLatin1String("sign-in");
            QTest::addRow("%s: 500", qPrintable(family)) << family << "500" << "HTTP 500";
            QTest::addRow("%s: garbage", qPrintable(family)) << family << "garbage" << "Unreadable answer: ";
            QTest::addRow("%s: empty", qPrintable(family)) << family << "empty" << "Empty answer";
            // A slow answer is still a good one, so it must pass without a message.
            QTest::addRow("%s: delay", qPrintable(family)) << family << "delay" << "";
            // A refused sign-in is the sign-in's own failure; anywhere else the session has ended.
            QTest::addRow("%s: 401", qPrintable(family)) << family << "401" << (signIn ? QStringLiteral("HTTP 401") : sessionEnded);
            QTest::addRow("%s: refused", qPrintable(family)) << family << "refused" << "Connection refused";
            QTest::addRow("%s: late", qPrintable(family)) << family << "late" << "";
        }
    }

    void faults()
    {
        QFETCH(QString, family);
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        const bool refused = kind == QLatin1String("refused");
        const bool expectMessage = !cause.isEmpty();
        // A 401 means that the session is over, except on sign-in, where there is none yet.
        const bool sessionEnds = kind == QLatin1String("401") && family != QLatin1String("sign-in");
        if (sessionEnds)
            cause = Resources::Error::Unauthorized();

        if (family == QLatin1String("sign-in")) {
            QSignalSpy in(m_model->Account(), &Model::AccountModel::LoggedIn);
            QSignalSpy failed(m_model->Account(), &Model::AccountModel::AuthorizationFailed);
            // The model reports a failed sign-in only as a signal. Turning it into a dialog here
            // lets the same dialog count serve this branch too. The connection ends with the model
            // in cleanup, so it does not pile up over the rows.
            connect(m_model->Account(), &Model::AccountModel::AuthorizationFailed, this,
                    [](const QString &text) { DialogService::ShowErrorDialogAsync(text); });
            Fault(QStringLiteral("account/auth"), kind);
            if (refused)
                QVERIFY(APIHttpClient::SetServiceUrl(RefusingAddress()));
            m_model->Account()->Login(QStringLiteral("demo"), QStringLiteral("demo"));
            // A second login goes out while the first answer is still held back.
            if (kind == QLatin1String("late"))
                m_model->Account()->Login(QStringLiteral("demo"), QStringLiteral("demo"));
            QTRY_VERIFY(in.count() + failed.count() > 0);
            // Gives the held-back first answer time to arrive, so that a second LoggedIn caused by
            // it would show in the count below.
            QTest::qWait(LateMs + 100);
            QCOMPARE(in.count(), expectMessage ? 0 : 1);
            QVERIFY(APIHttpClient::SetServiceUrl(m_server->baseUrl()));
            const QStringList dialogs = TakeDialogs();
            QCOMPARE(dialogs.size(), expectMessage ? 1 : 0);
            if (expectMessage) {
                QVERIFY2(dialogs.front().startsWith(Prefix(Resources::Error::AuthFailed())), qPrintable(dialogs.front()));
                QVERIFY2(dialogs.front().contains(cause), qPrintable(dialogs.front()));
            }
            QVERIFY(SignIn()); // the next request works
            return;
        }

        QVERIFY(SignIn());
        // Leaves the sign-in page, so finding it current again later proves that the ended session
        // led back there.
        NavigationService::GoGamesListPage();
        if (family == QLatin1String("live list")) {
            ViewModels::Live::AvailableGamesViewModel list(m_model->Games());
            QTRY_VERIFY(list.HasGames());
            const int rows = list.Games()->rowCount();
            // Set up after the first load, so it counts only the updates of the refreshes below.
            QSignalSpy updated(m_model->Games(), &Model::GameModel::GamesListUpdated);
            Fault(QStringLiteral("games/games"), kind);
            if (refused)
                QVERIFY(APIHttpClient::SetServiceUrl(RefusingAddress()));
            list.RefreshGamesListCommand()->Execute({});
            // The second refresh overtakes the delayed first one, and only its answer may update
            // the list.
            if (kind == QLatin1String("late"))
                list.RefreshGamesListCommand()->Execute({});
            if (expectMessage)
                QTRY_VERIFY(DialogService::Instance()->Current());
            else
                QTRY_COMPARE(updated.count(), 1);
            QTest::qWait(LateMs + 100);
            QCOMPARE(updated.count(), expectMessage ? 0 : 1); // the late first answer is dropped
            QVERIFY(APIHttpClient::SetServiceUrl(m_server->baseUrl()));
            const QStringList dialogs = TakeDialogs();
            QCOMPARE(dialogs.size(), expectMessage ? 1 : 0);
            if (expectMessage) {
                // The session-ended text stands by itself, without the lead-in of a failed list
                // request.
                if (!sessionEnds)
                    QVERIFY2(dialogs.front().startsWith(Prefix(Resources::Error::FetchGamesListFailed())),
                             qPrintable(dialogs.front()));
                QVERIFY2(dialogs.front().contains(cause), qPrintable(dialogs.front()));
            }
            if (sessionEnds) {
                QCOMPARE(m_frame->CurrentPage(), NavigationService::AuthView);
                QVERIFY(SignIn());
            } else {
                QCOMPARE(list.Games()->rowCount(), rows); // the list stays on screen
            }
            list.RefreshGamesListCommand()->Execute({});
            // A failed refresh gave no update, so this is the first; after a good one it is the
            // second.
            QTRY_COMPARE(updated.count(), expectMessage ? 1 : 2);
            QCOMPARE(list.Games()->rowCount(), rows);
            QVERIFY(TakeDialogs().isEmpty());
            return;
        }

        // A hockey game taken over, its clocks by hand.
        Kelvane::Platform::ManualDispatcherTimerFactory timers;
        Model::Data::HockeyGame game;
        game.setID(HockeyGameId);
        HockeyService service(&game);
        // On a game page, failures are reported as notices by the service rather than as dialogs.
        QSignalSpy notices(&service, &HockeyService::Error);
        service.ManageGame();
        // Waits out the opening poll, which could otherwise use up the fault meant for the request
        // under test.
        QTRY_VERIFY(game.IsActive() && !service.IsPollInFlight());
        service.Start();
        QTRY_VERIFY(game.IsPlayTime());
        const bool poll = family == QLatin1String("poll");
        const QString route = poll ? QStringLiteral("games/getupdate") : QStringLiteral("hockey/goal");
        const QString pattern = poll ? Resources::Error::FetchGameInfoFailed() : Resources::Error::GameUpdateFailed();
        Fault(route, kind);
        if (refused)
            QVERIFY(APIHttpClient::SetServiceUrl(RefusingAddress()));
        if (poll)
            service.Update();
        else
            service.Goal(OpponentSide::Home);
        if (kind == QLatin1String("late")) {
            // A newer command is answered first: the late answer must not put back its older state.
            QTest::qWait(50);
            // Sent after 50 of the 400 milliseconds, while the first answer is still held back.
            // Scoring for the other side keeps the two apart: a late answer that put the older
            // state back would return the away score to 0.
            service.Goal(OpponentSide::Away);
            QTRY_COMPARE(game.ScoreAway(), QStringLiteral("1"));
        }
        QTest::qWait(LateMs + 150);
        QVERIFY(!service.IsPollInFlight());
        QVERIFY(APIHttpClient::SetServiceUrl(m_server->baseUrl()));
        const QStringList dialogs = TakeDialogs();
        // An ended session is the one fault that opens a dialog here. After signing in again, the
        // game has to be taken over once more before commands are sent.
        if (sessionEnds) {
            QCOMPARE(dialogs, QStringList{Resources::Error::Unauthorized()});
            QCOMPARE(m_frame->CurrentPage(), NavigationService::AuthView);
            QVERIFY(SignIn());
            service.ManageGame();
            QTRY_VERIFY(!service.IsPollInFlight());
        } else {
            QVERIFY2(dialogs.isEmpty(), qPrintable(dialogs.join(u'|')));
            QCOMPARE(notices.count(), expectMessage ? 1 : 0);
            if (expectMessage) {
                const QString notice = notices.front().front().toString();
                QVERIFY2(notice.startsWith(Prefix(pattern)) && notice.contains(cause), qPrintable(notice));
            }
        }
        // What the record shows is what the service holds.
        const QString expectedHome = (!poll && !expectMessage) ? QStringLiteral("1") : QStringLiteral("0");
        const QString expectedAway = kind == QLatin1String("late") ? QStringLiteral("1") : QStringLiteral("0");
        QCOMPARE(game.ScoreHome(), expectedHome);
        QCOMPARE(game.ScoreAway(), expectedAway);
        // The next request works.
        notices.clear();
        service.Goal(OpponentSide::Home);
        // Counts on from the expected score: 0 becomes 1, or 1 becomes 2 where the first goal had
        // gone through.
        QTRY_COMPARE(game.ScoreHome(), QString::number(expectedHome.toInt() + 1));
        QCOMPARE(notices.count(), 0);
        QVERIFY(TakeDialogs().isEmpty());
    }
};

QTEST_MAIN(FaultsTest)
#include "tst_faults.moc"
