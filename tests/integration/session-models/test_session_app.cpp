#include "SessionStandin.h"

#include "client/model/AppModel.h"
#include "client/model/ChatService.h"
#include "client/model/GameModel.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/gameservices/HockeyService.h"
#include "platform/ManualDispatcherTimerFactory.h"

using Kelvane::Client::Model::AppModel;
using Kelvane::Client::Model::GameModel;
using Kelvane::Client::Model::Data::HockeyGame;
using Kelvane::Client::Model::GameServices::HockeyService;
using Kelvane::Platform::ManualDispatcherTimer;
using Kelvane::Platform::ManualDispatcherTimerFactory;

// The application model's session over the league stand-in: what keeps asking the league while an
// operator is signed in stops when the session ends.
class TestSessionApp : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionStandin> m_standin;
    std::unique_ptr<ManualDispatcherTimerFactory> m_timers;
    std::unique_ptr<AppModel> m_app;

    // The chat's reload timer: the first timer the application model makes.
    ManualDispatcherTimer *ChatReload() const { return m_timers->At(0); }

    [[nodiscard]] int ChatRequests()
    {
        int count = 0;
        for (const QString &request : m_standin->Requests())
            count += request.contains(QLatin1String("xchat/update")) ? 1 : 0;
        return count;
    }

    // Loads the live list and takes hockey game 102 over as its page does; the chat follows the
    // game's chat id.
    std::unique_ptr<HockeyService> TakeOverHockey()
    {
        QSignalSpy listed(m_app->Games(), &GameModel::GamesListUpdated);
        m_app->Games()->UpdateGames();
        if (!listed.wait(5000))
            return nullptr;
        HockeyGame *record = nullptr;
        for (const auto &game : m_app->Games()->Games()) {
            if (game->ID() == 102)
                record = qobject_cast<HockeyGame *>(game.get());
        }
        if (!record)
            return nullptr;
        auto service = std::make_unique<HockeyService>(record, m_app->Chat());
        // As the page's view model does for a record that comes with its chat id.
        m_app->Chat()->UpdateChatID(record->ChatID());
        service->ManageGame();
        if (!QTest::qWaitFor([record] { return record->IsActive(); }, 5000) || !m_app->Chat()->IsUpdatesEnabled())
            return nullptr;
        return service;
    }

private Q_SLOTS:
    void init()
    {
        m_standin = std::make_unique<SessionStandin>();
        QVERIFY(m_standin->IsListening());
        m_timers = std::make_unique<ManualDispatcherTimerFactory>();
        m_app = std::make_unique<AppModel>();
        QVERIFY(m_standin->SignIn(*m_app->Account()));
    }

    void cleanup()
    {
        m_app.reset();
        m_timers.reset();
        m_standin.reset();
    }

    void endOfTheSessionStopsTheChatUntilTheNextSignIn_data()
    {
        QTest::addColumn<bool>("refusedToken");
        QTest::newRow("the league refuses the token") << true;
        QTest::newRow("the operator signs out") << false;
    }

    void endOfTheSessionStopsTheChatUntilTheNextSignIn()
    {
        QFETCH(bool, refusedToken);
        auto service = TakeOverHockey();
        QVERIFY(service);
        QCOMPARE(m_app->Chat()->ActiveChatId(), qint64(7002));
        m_standin->Mark();
        QVERIFY(ChatReload()->Fire());
        QTRY_COMPARE(ChatRequests(), 1);

        if (refusedToken) {
            QSignalSpy unauthorized(m_app.get(), &AppModel::Unauthorized);
            m_standin->Fault(QStringLiteral("*"), 401);
            service->Update();
            QVERIFY(unauthorized.wait(5000));
        } else {
            m_app->Account()->Logout();
        }
        QCOMPARE(m_app->Chat()->ActiveChatId(), qint64(0));
        QVERIFY(!m_app->Chat()->IsUpdatesEnabled());
        m_standin->Mark();
        QVERIFY(!ChatReload()->Fire());
        QTest::qWait(50);
        QCOMPARE(ChatRequests(), 0);
        service.reset();

        // Signed in again: still nothing until a game is taken over; then its chat as before.
        QVERIFY(m_standin->SignIn(*m_app->Account()));
        QVERIFY(!m_app->Chat()->IsUpdatesEnabled());
        service = TakeOverHockey();
        QVERIFY(service);
        QCOMPARE(m_app->Chat()->ActiveChatId(), qint64(7002));
        m_standin->Mark();
        QVERIFY(ChatReload()->Fire());
        QTRY_COMPARE(ChatRequests(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSessionApp)
#include "test_session_app.moc"
