#include "SessionStandin.h"

#include "client/helpers/UI.h"
#include "client/model/ScheduleGameModel.h"
#include "client/resources/Error.h"

using Kelvane::Client::Helpers::UI;
using Kelvane::Client::Model::AccountModel;
using Kelvane::Client::Model::ScheduleGameModel;
using Kelvane::Client::Model::Data::ScheduleGame;
namespace Texts = Kelvane::Client::Resources;

class TestSessionSchedule : public QObject
{
    Q_OBJECT

    std::unique_ptr<SessionStandin> m_standin;
    std::unique_ptr<AccountModel> m_account;
    std::unique_ptr<ScheduleGameModel> m_model;
    std::unique_ptr<EventLog> m_log;

    // Keeps list order, so the expected ids below also fix the sequence.
    QList<int> Ids() const
    {
        QList<int> ids;
        for (int i = 0; i < m_model->Games()->Size(); ++i)
            ids << m_model->Games()->At(i)->ID();
        return ids;
    }

    // Leaves the id unset, as for a game still to be created; edits set it themselves. The caller
    // picks the opponents, so equal ids give a game the service refuses.
    static std::unique_ptr<ScheduleGame> NewGame(int home, int away)
    {
        auto game = std::make_unique<ScheduleGame>();
        // Local time on purpose: createEditDelete compares it with the universal time in the
        // request. At two hours ahead of UTC, 19:00 has to be sent as 17:00Z.
        game->setStartAt(QDateTime(QDate(2030, 5, 6), QTime(19, 0), Qt::LocalTime));
        game->setChampionshipID(1);
        game->setOpponentHomeID(home);
        game->setOpponentAwayID(away);
        game->setLeagueID(2);
        game->setDescription(QStringLiteral("Final"));
        return game;
    }

private Q_SLOTS:
    void init()
    {
        m_standin = std::make_unique<SessionStandin>();
        QVERIFY(m_standin->IsListening());
        m_account = std::make_unique<AccountModel>();
        QVERIFY(m_standin->SignIn(*m_account));
        m_model = std::make_unique<ScheduleGameModel>();
        m_log = std::make_unique<EventLog>();
        using M = ScheduleGameModel;
        // A successful delete has no entry of its own here, because it shows up as
        // GamesListUpdated.
        m_log->Watch(m_model.get(), &M::GamesListUpdated, QStringLiteral("GamesListUpdated"));
        m_log->Watch(m_model.get(), &M::GameListUpdateFailed, QStringLiteral("GameListUpdateFailed"));
        m_log->Watch(m_model.get(), &M::GameCreated, QStringLiteral("GameCreated"));
        m_log->Watch(m_model.get(), &M::GameCreateFailed, QStringLiteral("GameCreateFailed"));
        m_log->Watch(m_model.get(), &M::GameRecevied, QStringLiteral("GameRecevied"));
        m_log->Watch(m_model.get(), &M::GameRequestFailed, QStringLiteral("GameRequestFailed"));
        m_log->Watch(m_model.get(), &M::GameUpdated, QStringLiteral("GameUpdated"));
        m_log->Watch(m_model.get(), &M::GameUpdateFailed, QStringLiteral("GameUpdateFailed"));
        m_log->Watch(m_model.get(), &M::GameDeleteFailed, QStringLiteral("GameDeleteFailed"));
        m_standin->Mark();
    }

    void cleanup()
    {
        m_log.reset();
        m_model.reset();
        m_account.reset();
        m_standin.reset();
    }

    void listLoadsAndTheActiveGame()
    {
        m_model->LoadGame(3);
        QVERIFY(m_log->WaitFor(1));
        QVERIFY(m_model->ActiveGame());
        QCOMPARE(m_model->ActiveGame()->ID(), 3);
        QCOMPARE(m_model->ActiveGame()->OpponentHomeID(), 1);
        QVERIFY(m_model->ActiveGame()->StartAt().isValid());

        // The active game is set by the load above, so the check right after this call sees it
        // being dropped, not merely missing.
        m_model->UpdateGames(1);
        // A list load drops the game read before it at once.
        QVERIFY(!m_model->ActiveGame());
        QVERIFY(m_log->WaitFor(2));
        QCOMPARE(Ids(), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(m_log->Events(), (QStringList{QStringLiteral("GameRecevied"), QStringLiteral("GamesListUpdated")}));

        // The answer of the latest championship wins, even when an older one comes later.
        m_standin->Fault(QStringLiteral("schedule/games"), 0, std::nullopt, QString(), 200);
        m_model->UpdateGames(1);
        m_model->UpdateGames(2);
        QVERIFY(m_log->WaitFor(3));
        // Gives the answer for championship 1 time to arrive after the one for 2. The event total
        // must stay at 3 and the list must keep games 5 and 6, which belong to championship 2.
        QTest::qWait(300);
        QCOMPARE(m_log->Events().size(), 3);
        QCOMPARE(Ids(), (QList<int>{5, 6}));

        m_standin->Fault(QStringLiteral("schedule/games"), 0, 9, QStringLiteral("No schedule"));
        m_model->UpdateGames(1);
        QVERIFY(m_log->WaitFor(4));
        QCOMPARE(m_log->Events().last(), QStringLiteral("GameListUpdateFailed:") +
                                             UI::Format(Texts::Error::FetchGameInfoFailed(), QStringLiteral("No schedule")));
        // A failed load keeps the list of the last good one, although the active game is cleared
        // by the call itself.
        QCOMPARE(Ids(), (QList<int>{5, 6}));
        QVERIFY(!m_model->ActiveGame());

        m_model->LoadGame(4242);
        QVERIFY(m_log->WaitFor(5));
        QCOMPARE(m_log->Events().last(), QStringLiteral("GameRequestFailed:") +
                                             UI::Format(Texts::Error::FetchGameInfoFailed(),
                                                        QStringLiteral("Scheduled game 4242 not found")));
    }

    void createEditDelete()
    {
        m_model->UpdateGames(1);
        QVERIFY(m_log->WaitFor(1));
        // Drops the list load from the recorded requests, so the first one compared below is the
        // create.
        m_standin->Mark();
        const auto game = NewGame(1, 4);
        // The model only borrows the game; the test still owns it and reads its start time again
        // below.
        m_model->CreateGame(game.get());
        QVERIFY(m_log->WaitFor(2));
        const QJsonObject body = QJsonDocument::fromJson(m_standin->LastRequest().value(QLatin1String("body")).toString().toUtf8()).object();
        QCOMPARE(body.value(QLatin1String("Team1ID")).toInt(), 1);
        QCOMPARE(body.value(QLatin1String("SubchampId")).toInt(), 2);
        // The body's time is universal.
        const QString date = body.value(QLatin1String("Date")).toString();
        QVERIFY2(date.endsWith(u'Z'), qPrintable(date));
        QCOMPARE(QDateTime::fromString(date, Qt::ISODate), game->StartAt().toUTC());
        // Creating a game leaves the loaded list alone; the new game appears only with a later
        // list from the service.
        QCOMPARE(Ids(), (QList<int>{1, 2, 3, 4}));

        auto edited = NewGame(3, 2);
        // The id does not come from the list: it is set by hand and ends up in the query of the
        // update, as id=2.
        edited->setID(2);
        m_model->UpdateGame(edited.get());
        QVERIFY(m_log->WaitFor(3));
        QCOMPARE(m_standin->Requests(), (QStringList{QStringLiteral("POST schedule/addgame"),
                                                     QStringLiteral("POST schedule/updategame?id=2")}));
        // A null game is ignored without a signal or a request. The totals further down prove it,
        // as they have no room for either.
        m_model->CreateGame(nullptr);
        m_model->UpdateGame(nullptr);

        // A delete shows its effect through the list the service sends back.
        m_model->DeleteGame(1);
        QVERIFY(m_log->WaitFor(4));
        QVERIFY(!Ids().contains(1));
        // Four seeded games plus the created one minus game 1 leaves four, so this list also shows
        // the earlier create for the first time.
        QCOMPARE(Ids().size(), 4);
        m_model->DeleteGame(1);
        QVERIFY(m_log->WaitFor(5));
        // Skips the first entry, the list load at the start of the test.
        QCOMPARE(m_log->Events().mid(1),
                 (QStringList{QStringLiteral("GameCreated"), QStringLiteral("GameUpdated"), QStringLiteral("GamesListUpdated"),
                              QStringLiteral("GameDeleteFailed:") +
                                  UI::Format(Texts::Error::GameDeleteFailed(), QStringLiteral("Scheduled game 1 not found"))}));
        // Create, update and two deletes. There is no fifth request because the new list arrives
        // in the answer to the delete, not through a separate load.
        QCOMPARE(m_standin->Requests().size(), 4);
    }

    void refusedEdits()
    {
        // A team cannot play itself, so both the create and the update are refused.
        auto same = NewGame(1, 1);
        m_model->CreateGame(same.get());
        QVERIFY(m_log->WaitFor(1));
        same->setID(777);
        m_model->UpdateGame(same.get());
        QVERIFY(m_log->WaitFor(2));
        // Only the fixed start of each text is compared, with the detail left empty, so the
        // service's wording of the refusal may change.
        QVERIFY(m_log->Events().at(0).startsWith(QStringLiteral("GameCreateFailed:") +
                                                 UI::Format(Texts::Error::GameCreationFailed(), QString())));
        QVERIFY(m_log->Events().at(1).startsWith(QStringLiteral("GameUpdateFailed:") +
                                                 UI::Format(Texts::Error::GameUpdateFailed(), QString())));
    }
};

// Runs the tests under a core application without a GUI; the include below brings in the moc code
// for the class in this source file.
QTEST_GUILESS_MAIN(TestSessionSchedule)
#include "test_session_schedule.moc"
