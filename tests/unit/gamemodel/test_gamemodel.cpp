/*
 * Tests the game list model against a local server: loading the list, choosing a game to manage,
 * relaying changes of the active game and creating games. Each test gets its own server, queues
 * the answers in the order the requests will need them, calls the model and waits for its signals.
 * Records are compared by shared pointer, so the checks tell a kept record from a new one with the
 * same ID.
 */
#include "LoopbackService.h"

#include "api/http/APIHttpClient.h"
#include "client/helpers/UI.h"
#include "client/model/GameModel.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/data/TennisGame.h"
#include "client/model/data/CommonGame.h"
#include "client/resources/Error.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using Kelvane::Client::Model::GameModel;
using Kelvane::Client::Model::Data::Game;
namespace Data = Kelvane::Client::Model::Data;
using Kelvane::Api::Http::APIHttpClient;
using Kelvane::Client::Helpers::UI;
using Kelvane::Client::Resources::Error;

namespace {

// `status` is the game's overall status on the wire (4: complete).
QByteArray GameJson(int id, int sport, bool active, int status = 1)
{
    return QStringLiteral(R"({"ID":%1,"Type":%2,"IsActive":%3,"Status":%4,"Op1":"Home %1","Op2":"Away %1"})")
        .arg(id)
        .arg(sport)
        .arg(active ? QStringLiteral("true") : QStringLiteral("false"))
        .arg(status)
        .toUtf8();
}

// Games listed with their activity; `complete` is the id of a game listed as complete.
QByteArray GamesJson(const QList<std::pair<int, bool>> &games, int sport = 2, int complete = 0)
{
    QByteArrayList items;
    for (const auto &[id, active] : games)
        items.append(GameJson(id, sport, active, id == complete ? 4 : 1));
    return "[" + items.join(',') + "]";
}

} // namespace

class GameModelTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<LoopbackService> m_Service;

    // Reloads the model's list from the given answer and waits for it.
    bool Load(GameModel &model, const QByteArray &games)
    {
        // The reply has to be queued before the request goes out, or the server would answer with
        // null data.
        m_Service->Enqueue(200, LoopbackService::Envelope(games));
        QSignalSpy updated(&model, &GameModel::GamesListUpdated);
        model.UpdateGames();
        // The wait sees only signals emitted while it runs, so this relies on the list arriving
        // later and not inside UpdateGames. It returns false after five seconds without one.
        return updated.wait(5000);
    }

private Q_SLOTS:
    void init()
    {
        // A new server starts with no queued replies and no recorded paths, so nothing a test left
        // unused reaches the next one. Its port may differ, hence the new service URL on the next
        // line.
        m_Service = std::make_unique<LoopbackService>();
        QVERIFY(APIHttpClient::SetServiceUrl(QUrl(m_Service->BaseUrl())));
    }

    void cleanup()
    {
        m_Service.reset();
        // Runs pending deleteLater requests now, so that no leftover object lives on into the next
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void listFilledInOrderWithRecordsOfEachSport()
    {
        GameModel model;
        // The IDs 5, 3 and 9 are deliberately unsorted: the list must keep the order of the
        // answer.
        const QByteArray games = "[" + GameJson(5, 2, false) + "," + GameJson(3, 4, true) + "," + GameJson(9, 1025, false) + "]";
        QVERIFY(Load(model, games));
        QCOMPARE(m_Service->Paths(), QStringList{"games/games?typesport=0"});
        QCOMPARE(model.Games().size(), 3);
        QCOMPARE(model.Games().at(0)->ID(), 5);
        QVERIFY(qobject_cast<Data::HockeyGame *>(model.Games().at(0).get()));
        QVERIFY(qobject_cast<Data::TennisGame *>(model.Games().at(1).get()));
        QVERIFY(qobject_cast<Data::CommonGame *>(model.Games().at(2).get()));
        QCOMPARE(model.Games().at(1)->OpponentHome(), QStringLiteral("Home 3"));
        QVERIFY(model.HasActiveGame());

        // Holding the old record keeps its address in use, so the new record for game 5 cannot get
        // the same pointer and the inequality below is meaningful.
        const auto first = model.Games().at(0);
        QVERIFY(Load(model, GamesJson({{5, false}})));
        QCOMPARE(model.Games().size(), 1);
        QVERIFY(model.Games().at(0) != first);
        QVERIFY(!model.HasActiveGame());
    }

    // A failed reload must not read as "no live games": the last good list stays.
    void listKeptDuringAndAfterAFailedReload()
    {
        GameModel model;
        QVERIFY(Load(model, GamesJson({{1, false}, {2, false}})));
        // A copy of the list, compared later pointer by pointer: reloaded records with equal
        // contents would not pass.
        const auto before = model.Games();
        // The HTTP status is still 200; the failure is told only by the envelope.
        m_Service->Enqueue(200, LoopbackService::Envelope("null", "Error", R"("boom")"));
        QSignalSpy error(&model, &GameModel::Error);
        QSignalSpy updated(&model, &GameModel::GamesListUpdated);
        model.UpdateGames();
        // The request is under way but the event loop has not run, so this checks that starting a
        // reload does not clear the list.
        QCOMPARE(model.Games(), before);
        QVERIFY(error.wait(5000));
        QCOMPARE(error.at(0).at(0).toString(), UI::Format(Error::FetchGamesListFailed(), QStringLiteral("boom")));
        QCOMPARE(updated.count(), 0);
        QCOMPARE(model.Games(), before);
    }

    void overlappingReloadsKeepTheLatestAnswer()
    {
        GameModel model;
        // Replies go out in the order requests arrive: the first gets games 1 and 2, the second
        // gets game 3. Only the second may fill the list.
        m_Service->Enqueue(200, LoopbackService::Envelope(GamesJson({{1, false}, {2, false}})));
        m_Service->Enqueue(200, LoopbackService::Envelope(GamesJson({{3, false}})));
        QSignalSpy updated(&model, &GameModel::GamesListUpdated);
        model.UpdateGames();
        model.UpdateGames();
        QVERIFY(updated.wait(5000));
        // Let the other answer arrive too; it must not add its games.
        QTRY_COMPARE_WITH_TIMEOUT(m_Service->Paths().size(), 2, 5000);
        // Two recorded paths prove that both requests arrived, not that both answers were handled;
        // the pause leaves time for that.
        QTest::qWait(50);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(model.Games().size(), 1);
        QCOMPARE(model.Games().at(0)->ID(), 3);
    }

    void selection_data()
    {
        QTest::addColumn<QList<bool>>("active");  // IsActive of games 1, 2, 3
        QTest::addColumn<int>("chosen");          // 0 none, -1 a record that is not listed, else its ID
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("outcome");

        QTest::newRow("nothing chosen") << QList<bool>{false, false, false} << 0 << false << "GameNotSelected";
        // Game 3 is listed as complete: its page is not opened.
        QTest::newRow("complete: refused") << QList<bool>{false, false, false} << 3 << false << "GameComplete";
        // Game 1 is active here, yet the outcome is GameComplete and not HasActive: completeness
        // is decided first, and force does not override it.
        QTest::newRow("complete, forced: refused") << QList<bool>{true, false, false} << 3 << true << "GameComplete";
        QTest::newRow("not in the list") << QList<bool>{false, false, false} << -1 << false << "GameUnavailable";
        QTest::newRow("none active: any") << QList<bool>{false, false, false} << 2 << false << "ManageSuccess";
        QTest::newRow("other active: refused") << QList<bool>{true, false, false} << 2 << false << "HasActive";
        QTest::newRow("other active: forced") << QList<bool>{true, false, false} << 2 << true << "ManageSuccess";
        QTest::newRow("the active one") << QList<bool>{false, true, false} << 2 << false << "ManageSuccess";
        // Another active game is no obstacle when the chosen one is active itself.
        QTest::newRow("two active, one chosen") << QList<bool>{true, true, false} << 1 << false << "ManageSuccess";
    }

    void selection()
    {
        QFETCH(QList<bool>, active);
        QFETCH(int, chosen);
        QFETCH(bool, force);
        QFETCH(QString, outcome);

        GameModel model;
        // Game 3 is complete in every row, whichever games are active.
        QVERIFY(Load(model, GamesJson({{1, active[0]}, {2, active[1]}, {3, active[2]}}, 2, 3)));
        GameModel::GamePtr game;
        // IDs run from 1 in list order, so game 2 is at index 1. A choice of 0 leaves the pointer
        // null.
        if (chosen > 0)
            game = model.Games().at(chosen - 1);
        if (chosen < 0) {
            // A valid record with an ID that the list does not have.
            game = std::make_shared<Data::CommonGame>();
            game->setID(44);
        }
        QSignalSpy failed(&model, &GameModel::ManageFailed);
        QSignalSpy refused(&model, &GameModel::HasActive);
        QSignalSpy success(&model, &GameModel::ManageSuccess);
        // The league agrees to what the list lets through.
        m_Service->Enqueue(200, LoopbackService::Envelope(GameJson(chosen, 2, true)));

        model.ManageGame(game, force);

        // Summing the three counters also covers an outcome signalled inside ManageGame, which a
        // later wait on a spy would miss. The pause that follows gives a second, contradictory
        // signal time to appear.
        QTRY_COMPARE_WITH_TIMEOUT(failed.count() + refused.count() + success.count(), 1, 5000);
        QTest::qWait(20);
        QCOMPARE(failed.count() + refused.count() + success.count(), 1);
        if (outcome == QLatin1String("GameNotSelected")) {
            QCOMPARE(failed.at(0).at(0).toString(), Error::GameNotSelected());
        } else if (outcome == QLatin1String("GameUnavailable")) {
            QCOMPARE(failed.at(0).at(0).toString(), Error::GameUnavailable());
        } else if (outcome == QLatin1String("GameComplete")) {
            QCOMPARE(failed.at(0).at(0).toString(), Error::GameComplete());
            QVERIFY(!model.ActiveGame());
        } else if (outcome == QLatin1String("HasActive")) {
            // The refused game is handed back with the signal, so the receiver knows which one was
            // asked for.
            QCOMPARE(refused.at(0).at(0).value<GameModel::GamePtr>(), game);
            QVERIFY(!model.ActiveGame());
        } else {
            // The active game is the very record chosen from the list, not a new one made from the
            // answer.
            QCOMPARE(success.at(0).at(0).value<GameModel::GamePtr>(), game);
            QCOMPARE(model.ActiveGame(), game);
        }
    }

    // The league decides the take-over: the game becomes the active one only once it agrees, and a
    // refusal says why with the league's own text.
    void takeOverIsAskedOfTheLeague_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("refusal");
        // Columns are the league's answer, whether the game is taken over, and the exact refusal
        // text.
        QTest::newRow("agreed") << LoopbackService::Envelope(GameJson(2, 2, true)) << true << QString();
        QTest::newRow("managed by another operator")
            << LoopbackService::Envelope("null", "Error", R"("the game is managed by Second Operator")") << false
            << UI::Format(Error::GameSelectionFailed(), QStringLiteral("the game is managed by Second Operator"));
        // An empty refusal means that no exact text is expected; only its fixed beginning is then
        // checked.
        QTest::newRow("no answer") << QByteArray("not json") << false << QString();
    }

    void takeOverIsAskedOfTheLeague()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, taken);
        QFETCH(QString, refusal);
        GameModel model;
        QVERIFY(Load(model, GamesJson({{1, false}, {2, false}})));
        const auto game = model.Games().at(1);
        QSignalSpy failed(&model, &GameModel::ManageFailed);
        QSignalSpy success(&model, &GameModel::ManageSuccess);
        m_Service->Enqueue(200, answer);

        // Not forced, and no listed game is active, so the list has no objection and the request
        // goes to the league.
        model.ManageGame(game, false);
        // Nothing is decided before the league answers.
        QCOMPARE(failed.count() + success.count(), 0);
        QVERIFY(!model.ActiveGame());
        QTRY_COMPARE_WITH_TIMEOUT(failed.count() + success.count(), 1, 5000);
        // The last path is checked because the list request was recorded before it.
        QCOMPARE(m_Service->Paths().last(), QStringLiteral("games/managegame?id=2"));
        QCOMPARE(success.count(), taken ? 1 : 0);
        // After a refusal there must be no active game at all, not the one that was asked for.
        QCOMPARE(model.ActiveGame(), taken ? game : GameModel::GamePtr());
        if (!taken && !refusal.isEmpty())
            QCOMPARE(failed.at(0).at(0).toString(), refusal);
        // Takes the part of the message template before its {0} placeholder, which any refusal
        // must start with whatever detail follows.
        if (!taken)
            QVERIFY(failed.at(0).at(0).toString().startsWith(Error::GameSelectionFailed().section(QStringLiteral("{0}"), 0, 0)));
    }

    // The rows on screen stay selectable while a reload runs; the reload's answer replaces them.
    void selectionDuringReloadTakesTheShownGame()
    {
        GameModel model;
        QVERIFY(Load(model, GamesJson({{1, false}})));
        // This shared pointer keeps the first record alive through the reload, which makes the
        // pointer comparisons below reliable.
        const auto game = model.Games().at(0);
        QSignalSpy failed(&model, &GameModel::ManageFailed);
        QSignalSpy success(&model, &GameModel::ManageSuccess);
        m_Service->Enqueue(200, LoopbackService::Envelope(GameJson(1, 2, true)));
        model.ManageGame(game, false);
        QTRY_COMPARE_WITH_TIMEOUT(success.count(), 1, 5000);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(model.ActiveGame(), game);
        // The reload lists the same ID again, so any difference found afterwards comes from the
        // record being replaced and not from another game.
        m_Service->Enqueue(200, LoopbackService::Envelope(GamesJson({{1, false}})));
        QSignalSpy updated(&model, &GameModel::GamesListUpdated);
        model.UpdateGames();
        // While the reload runs, the rows shown are still those that can be picked.
        QVERIFY(model.Games().at(0) == game);
        QVERIFY(updated.wait(5000));
        QVERIFY(model.Games().at(0) != game);
        // The active game was one of the replaced records, so the reload leaves none active, even
        // though game 1 is still listed.
        QVERIFY(!model.ActiveGame());
    }

    void activeRecordUpdatesAreRelayedUntilTheNextReload()
    {
        GameModel model;
        QVERIFY(Load(model, GamesJson({{1, false}, {2, false}})));
        const auto game = model.Games().at(1);
        // The raw pointer stays valid because game shares ownership of the record.
        auto *hockey = qobject_cast<Data::HockeyGame *>(game.get());
        QVERIFY(hockey);
        QSignalSpy relayed(&model, &GameModel::ActiveGameUpdated);

        // No reply is queued for these requests, so the server answers with success and null data,
        // which is enough for the take-over. The spy is created before the call and lives for one
        // take-over only.
        const auto takeOver = [&model](const GameModel::GamePtr &chosen) {
            QSignalSpy success(&model, &GameModel::ManageSuccess);
            model.ManageGame(chosen, false);
            return success.wait(5000);
        };
        QVERIFY(takeOver(game));
        // Selecting the same record again does not listen twice.
        QVERIFY(takeOver(game));
        hockey->TickGameTimer();
        // Two take-overs of the same record and one tick must give one relay; a doubled connection
        // would give two.
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(relayed.at(0).at(0).value<Data::Game *>(), game.get());

        // Another record replaces it: only the new one is followed.
        const auto other = model.Games().at(0);
        QVERIFY(takeOver(other));
        // The count stays at 1 because the replaced record is no longer followed; the tick of the
        // new one then raises it to 2.
        hockey->TickGameTimer();
        QCOMPARE(relayed.count(), 1);
        qobject_cast<Data::HockeyGame *>(other.get())->TickGameTimer();
        QCOMPARE(relayed.count(), 2);

        QVERIFY(Load(model, GamesJson({{1, false}})));
        QVERIFY(!model.ActiveGame());
        // The local pointer keeps the old record alive after the reload, so it can still tick, but
        // the model must have stopped listening.
        qobject_cast<Data::HockeyGame *>(other.get())->TickGameTimer();
        QCOMPARE(relayed.count(), 2);
    }

    void createGame()
    {
        GameModel model;
        QSignalSpy created(&model, &GameModel::GameCreated);
        QSignalSpy failed(&model, &GameModel::GameCreationFailed);
        // One reply is enough: creating a game must not trigger a reload of the list.
        m_Service->Enqueue(200, LoopbackService::Envelope(GameJson(8, 2, false)));
        Kelvane::Api::DataContract::Request::GameRequest request;
        request.ChampionshipName = QStringLiteral("Friendly");
        model.CreateGame(request);
        QVERIFY(created.wait(5000));
        QCOMPARE(m_Service->Paths().last(), QStringLiteral("games/creategame"));
        // The created game is listed at the next reload, not now.
        QVERIFY(model.Games().isEmpty());

        // The same request is now refused, and the league's text must end up in the failure
        // message.
        m_Service->Enqueue(200, LoopbackService::Envelope("null", "Error", R"("no rights")"));
        model.CreateGame(request);
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.at(0).at(0).toString(), UI::Format(Error::GameCreationFailed(), QStringLiteral("no rights")));
        // The single creation is the one from the first request; the refused one adds none.
        QCOMPARE(created.count(), 1);
    }
};

// No GUI is needed, but the application object is, since sockets and timed waits depend on its
// event loop.
QTEST_GUILESS_MAIN(GameModelTest)
#include "test_gamemodel.moc"
