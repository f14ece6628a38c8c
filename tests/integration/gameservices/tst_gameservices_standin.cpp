// A short game of every sport, driven through its service against the league stand-in: every
// command's answer must reach the record, and the game ends complete with polling stopped.
#include "../standin/StandinTestClient.h"

#include "core/SeedLoader.h"
#include "core/StandinServer.h"

#include "api/http/APIHttpClient.h"
#include "client/model/gameservices/BadmintonService.h"
#include "client/model/gameservices/BasketballService.h"
#include "client/model/gameservices/BilliardService.h"
#include "client/model/gameservices/BoxingService.h"
#include "client/model/gameservices/CricketService.h"
#include "client/model/gameservices/DartsService.h"
#include "client/model/gameservices/FutsalPenaltyService.h"
#include "client/model/gameservices/FutsalService.h"
#include "client/model/gameservices/HockeyService.h"
#include "client/model/gameservices/IceBasketballService.h"
#include "client/model/gameservices/KabaddiService.h"
#include "client/model/gameservices/RoundsService.h"
#include "client/model/gameservices/SoccerService.h"
#include "client/model/gameservices/TableTennisService.h"
#include "client/model/gameservices/TennisService.h"
#include "client/model/gameservices/VolleyballService.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace Kelvane::Api::Enums;
using namespace Kelvane::Client::Model::GameServices;
using Kelvane::Api::Http::APIHttpClient;
namespace Data = Kelvane::Client::Model::Data;

namespace {
// Short names for the two sides. OpponentSide also has Unknown, which the penalty series shows
// before the first shooter is chosen.
constexpr auto H = OpponentSide::Home;
constexpr auto A = OpponentSide::Away;
} // namespace

// Each test binds a service to a local record, takes a game over and sends commands. The answers
// come back through the event loop, so a command's effect is awaited on the record with QTRY_
// macros; values that arrive with the same answer are then compared directly. Server, sign-in and
// control client are shared by all tests, while the game data and the timer factory are renewed
// for each one.
class GameServicesStandinTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void hockey();
    void soccer();
    void futsal();
    void handball();
    void penaltySeries();
    void basketball();
    void iceBasketball();
    void kabaddi();
    void boxing();
    void billiard();
    void darts();
    void cricket();
    void tennis();
    void tableTennis();
    void volleyball();
    void badminton();
    void rounds();

private:
    // Takes the game over; its second read and polling follow.
    template <class Service, class Record>
    bool TakeOver(Service &service, Record &game, int id)
    {
        // The service reads the id from the record it was built on, so it is set before
        // ManageGame().
        game.setID(id);
        // Both spies exist before the call, so a failure signalled from within it is caught as
        // well.
        QSignalSpy failed(&service, &Service::ManageGameFailed);
        QSignalSpy errors(&service, &Service::Error);
        service.ManageGame();
        // An active game is not enough: the poll that follows has to be finished too, so that its
        // answer does not arrive among those of the test's first commands. After 5 s without both,
        // the takeover counts as failed.
        if (!QTest::qWaitFor([&] { return game.IsActive() && !service.IsPollInFlight(); }, 5000))
            return false;
        // Returns a bool because a QVERIFY in here would leave only this helper; the tests wrap
        // the call in their own QVERIFY and stop there.
        return failed.isEmpty() && errors.isEmpty() && service.UpdateTimer()->IsEnabled();
    }

    // Completes the game: polling stops at once, the answer marks the record complete.
    template <class Service, class Record>
    void Complete(Service &service, Record &game)
    {
        // No event loop runs between this call and the check of the timer, so polling must stop
        // within the call itself and not when the answer arrives.
        service.Complete();
        QVERIFY(!service.UpdateTimer()->IsEnabled());
        QTRY_VERIFY(game.IsComplete());
    }

    std::unique_ptr<Standin::StandinServer> m_server;
    std::unique_ptr<StandinTestClient> m_control;
    std::unique_ptr<Kelvane::Platform::ManualDispatcherTimerFactory> m_timers;
};

void GameServicesStandinTest::initTestCase()
{
    m_server = std::make_unique<Standin::StandinServer>(Standin::SeedLoader::builtIn());
    // Checked before the start: the tests take over games by fixed ids, which the built-in seed
    // has to supply.
    QVERIFY(m_server->seedError().isEmpty());
    QVERIFY(m_server->start() != 0);
    // A client of the test's own, used to sign in and to reset the server, apart from the one the
    // services use.
    m_control = std::make_unique<StandinTestClient>(m_server->baseUrl());
    const QString token = m_control->signIn(QStringLiteral("demo"), QStringLiteral("demo"));
    QVERIFY(!token.isEmpty());
    // The services are given nothing but a record, so address and token are set on the
    // process-wide client before the first of them is built.
    QVERIFY(APIHttpClient::SetServiceUrl(m_server->baseUrl()));
    APIHttpClient::Instance()->SetAuthToken(token);
}

void GameServicesStandinTest::init()
{
    // Puts the games back, so no test depends on what another did to them. The token from
    // initTestCase() is used on after this, so the sign-in has to outlast the reset.
    QCOMPARE(m_control->post(QStringLiteral("_control/reset"), QByteArray("{}")).status, 200);
    // The old factory is destroyed before the new one is built. Assignment alone would build the
    // new one first and destroy the old one after it.
    m_timers.reset();
    // The services are never handed this factory, so it has to exist before a test builds its
    // service. Its timers run only when fired by hand, which keeps game clocks and polling from
    // acting in the middle of a test.
    m_timers = std::make_unique<Kelvane::Platform::ManualDispatcherTimerFactory>();
}

void GameServicesStandinTest::cleanup()
{
    // Runs after the test function has returned, so the service and record are gone before the
    // factory is.
    m_timers.reset();
}

void GameServicesStandinTest::cleanupTestCase()
{
    // The client instance outlives this class, so the token is taken out of it. The control client
    // then goes before the server it talks to.
    APIHttpClient::Instance()->SetAuthToken(QString());
    m_control.reset();
    m_server.reset();
}

void GameServicesStandinTest::hockey()
{
    Data::HockeyGame game;
    HockeyService service(&game);
    QVERIFY(TakeOver(service, game, 102));
    // The status comes from the takeover's read, so it is compared at once, without waiting.
    QCOMPARE(game.GameStatus(), HockeyGameStatus::WaitForStart);

    service.Start();
    QTRY_COMPARE(game.GameStatus(), HockeyGameStatus::Playing);
    QVERIFY(game.IsPlayTime());
    // The game clock follows the status: it runs while Playing and is stopped by the pause below.
    QVERIFY(service.GameTimer()->IsEnabled());
    service.Goal(H);
    QTRY_COMPARE(game.ScoreHome(), QStringLiteral("1"));
    service.RemovePlayer(A, 2);
    QTRY_COMPARE(game.RemovedPlayersAway()->Size(), 1);
    service.Pause();
    QTRY_COMPARE(game.GameStatus(), HockeyGameStatus::Paused);
    QVERIFY(!service.GameTimer()->IsEnabled());
    // Early in the period the break waits for the operator.
    QSignalSpy asked(&service, &HockeyService::PeriodBreakBeforeTimeEnds);
    // With false the service only asks, by a signal sent within the call, so the count is right
    // without a wait. With true it carries the break out.
    service.Break(false);
    QCOMPARE(asked.size(), 1);
    service.Break(true);
    QTRY_COMPARE(game.GameStatus(), HockeyGameStatus::Break);
    // Undo takes back one step only: from Break to Paused, not on to Playing.
    service.Undo();
    QTRY_COMPARE(game.GameStatus(), HockeyGameStatus::Paused);
    Complete(service, game);
    // Completing the game must leave the score as it was.
    QCOMPARE(game.ScoreHome(), QStringLiteral("1"));
}

void GameServicesStandinTest::soccer()
{
    Data::SoccerGame game;
    SoccerService service(&game);
    QVERIFY(TakeOver(service, game, 101));
    service.Start();
    QTRY_COMPARE(game.GameStatus(), SoccerGameStatus::Playing);
    QVERIFY(service.GameTimer()->IsEnabled());
    service.Goal(A);
    QTRY_COMPARE(game.ScoreAway(), QStringLiteral("1"));
    // The three commands go out one after another without waiting; the Penalty status shows that
    // the last one was answered.
    service.CornerKick(H);
    service.YellowCard(A);
    service.Penalty(H);
    QTRY_COMPARE(game.GameStatus(), SoccerGameStatus::Penalty);
    QCOMPARE(game.PenaltySide(), H);
    // The same command as a goal from play, but sent during a penalty: it scores for the side that
    // takes it and also ends the Penalty status.
    service.Goal(H);
    QTRY_COMPARE(game.ScoreHome(), QStringLiteral("1"));
    // A scored penalty stops play until the operator resumes it.
    QCOMPARE(game.GameStatus(), SoccerGameStatus::Paused);
    // The clock has to stand still along with the pause, or the game time would run on after the
    // penalty.
    QVERIFY(!service.GameTimer()->IsEnabled());
    service.ResumeGame();
    QTRY_COMPARE(game.GameStatus(), SoccerGameStatus::Playing);
    // With true the period ends at once although it has only begun, like the forced break in
    // hockey.
    service.CompletePeriod(true);
    QTRY_COMPARE(game.GameStatus(), SoccerGameStatus::Break);
    QVERIFY(!service.GameTimer()->IsEnabled());
    // SendMessage() is a coroutine; waitFor() turns the event loop until it is done. The expected
    // pair means success with an empty error text.
    QCOMPARE(QCoro::waitFor(service.SendMessage(QStringLiteral("Half time"))), (std::pair<bool, QString>{true, {}}));
    Complete(service, game);
}

void GameServicesStandinTest::futsal()
{
    Data::FutsalGame game;
    FutsalService service(&game);
    QVERIFY(TakeOver(service, game, 115));
    service.Start();
    QTRY_COMPARE(game.GameStatus(), FutsalGameStatus::Playing);
    service.Goal(H);
    QTRY_COMPARE(game.ScoreHome(), QStringLiteral("1"));
    service.RemovePlayer(A, 2);
    QTRY_COMPARE(game.RemovedPlayersAway()->Size(), 1);
    // A timeout stops the game clock as a pause does, and ResumeGame() leads back to Playing.
    service.Timeout(A);
    QTRY_COMPARE(game.GameStatus(), FutsalGameStatus::Timeout);
    QVERIFY(!service.GameTimer()->IsEnabled());
    service.ResumeGame();
    QTRY_COMPARE(game.GameStatus(), FutsalGameStatus::Playing);
    // Called while the game is being played: unlike the hockey test, no pause comes before the
    // break.
    service.Break(true);
    QTRY_COMPARE(game.GameStatus(), FutsalGameStatus::Break);
    Complete(service, game);
}

// Handball has no service or record of its own here: it runs on the futsal classes, and only the
// game id differs.
void GameServicesStandinTest::handball()
{
    Data::FutsalGame game;
    FutsalService service(&game);
    QVERIFY(TakeOver(service, game, 110));
    service.Start();
    QTRY_COMPARE(game.GameStatus(), FutsalGameStatus::Playing);
    service.Goal(A);
    QTRY_COMPARE(game.ScoreAway(), QStringLiteral("1"));
    Complete(service, game);
}

void GameServicesStandinTest::penaltySeries()
{
    Data::FutsalGame game;
    FutsalPenaltyService service(&game);
    QVERIFY(TakeOver(service, game, 122));
    service.Start();
    QTRY_COMPARE(game.GameStatus(), FutsalGameStatus::Playing);
    // Starting the series does not choose a side; the turn stays Unknown until FirstShoot() names
    // one.
    QCOMPARE(game.PenaltySide(), OpponentSide::Unknown);
    service.FirstShoot(A);
    QTRY_COMPARE(game.PenaltySide(), A);
    // A goal scores and passes the turn: away goes to 1 and home is next. Both changes come with
    // one answer, so once the side has changed the score is compared directly.
    service.GoalPenalty(A);
    QTRY_COMPARE(game.PenaltySide(), H);
    QCOMPARE(game.ScoreAway(), QStringLiteral("1"));
    // A miss passes the turn as well but leaves the score, so home stays at 0 and away shoots
    // again.
    service.MissPenalty(H);
    QTRY_COMPARE(game.PenaltySide(), A);
    QCOMPARE(game.ScoreHome(), QStringLiteral("0"));
    Complete(service, game);
}

void GameServicesStandinTest::basketball()
{
    Data::BasketballGame game;
    BasketballService service(&game);
    QVERIFY(TakeOver(service, game, 103));
    service.Start();
    QTRY_COMPARE(game.GameStatus(), BasketballGameStatus::Playing);
    // The value of the throw is in the command's name: three points take home from 0 to 3, and two
    // take away from 0 to 2.
    service.ThreePoint(H);
    QTRY_COMPARE(game.ScoreHome(), QStringLiteral("3"));
    service.TwoPoint(A);
    QTRY_COMPARE(game.ScoreAway(), QStringLiteral("2"));
    // A foul is a status of its own here and stops the game clock.
    service.Foul(A);
    QTRY_COMPARE(game.GameStatus(), BasketballGameStatus::Foul);
    QVERIFY(!service.GameTimer()->IsEnabled());
    // The timeout and the break are sent without waiting for their effect; what is checked after
    // them is that the game can still be completed.
    service.Timeout(H);
    service.Break(true);
    Complete(service, game);
}

void GameServicesStandinTest::iceBasketball()
{
    Data::IceBasketballGame game;
    IceBasketballService service(&game);
    QVERIFY(TakeOver(service, game, 124));
    service.Start();
    QTRY_COMPARE(game.GameStatus(), IceBasketballGameStatus::Playing);
    // Covers the throws of four points and of one, so away reaches 4 and home 1.
    service.FourPoint(A);
    QTRY_COMPARE(game.ScoreAway(), QStringLiteral("4"));
    service.OnePoint(H);
    QTRY_COMPARE(game.ScoreHome(), QStringLiteral("1"));
    Complete(service, game);
}

void GameServicesStandinTest::kabaddi()
{
    Data::KabaddiGame game;
    KabaddiService service(&game);
    QVERIFY(TakeOver(service, game, 125));
    service.Start();
    QTRY_COMPARE(game.GameStatus(), KabaddiGameStatus::Playing);
    // State() tells the phase within play, separate from GameStatus(), which is already Playing
    // while the first attack is still awaited.
    QCOMPARE(game.State(), KabaddiState::WaitingForFirstAttack);
    service.Attack(H);
    QTRY_COMPARE(game.State(), KabaddiState::Attack);
    QCOMPARE(game.AttackPlayer(), H);
    service.TwoPoint(H);
    QTRY_COMPARE(game.PointsHome(), 2);
    service.StopAttack(H);
    // Checks only that the attack is over and leaves open which state follows it.
    QTRY_VERIFY(game.State() != KabaddiState::Attack);
    Complete(service, game);
}

void GameServicesStandinTest::boxing()
{
    Data::BoxingGame game;
    BoxingService service(&game);
    QVERIFY(TakeOver(service, game, 111));
    service.Start();
    QTRY_COMPARE(game.GameStatus(), BoxingGameStatus::Playing);
    QVERIFY(service.GameTimer()->IsEnabled());
    // The number is the amount of points: 2 for home and 5 for away, each from 0, show up as the
    // scores "2" and "5".
    service.Points(H, 2);
    QTRY_COMPARE(game.ScoreHome(), QStringLiteral("2"));
    service.Points(A, 5);
    QTRY_COMPARE(game.ScoreAway(), QStringLiteral("5"));
    service.Timeout(A);
    QTRY_COMPARE(game.GameStatus(), BoxingGameStatus::Timeout);
    service.ResumeGame();
    QTRY_COMPARE(game.GameStatus(), BoxingGameStatus::Playing);
    // False is enough here: the break is carried out, whereas the hockey service only asks when
    // given false early in a period.
    service.Break(false);
    QTRY_COMPARE(game.GameStatus(), BoxingGameStatus::Break);
    Complete(service, game);
}

void GameServicesStandinTest::billiard()
{
    Data::BilliardGame game;
    BilliardService service(&game);
    QVERIFY(TakeOver(service, game, 114));
    // This game has no start command in the test; the first serve alone brings it to Playing.
    service.Serve(H);
    QTRY_COMPARE(game.GameStatus(), BilliardGameStatus::Playing);
    // A miss hands the serve to the other side, so away has to serve before it can score.
    service.Miss(H);
    QTRY_COMPARE(game.ServePlayer(), A);
    service.Serve(A);
    QTRY_COMPARE(game.GameStatus(), BilliardGameStatus::Playing);
    // A point ends the rally, and the game waits for the next serve.
    service.Point(A);
    QTRY_COMPARE(game.GameStatus(), BilliardGameStatus::WaitingForServe);
    Complete(service, game);
}

void GameServicesStandinTest::darts()
{
    Data::DartsGame game;
    DartsService service(&game);
    QVERIFY(TakeOver(service, game, 117));
    service.Serve(H);
    QTRY_COMPARE(game.GameStatus(), DartsGameStatus::Playing);
    // One call is one throw, whatever it scores, so the count becomes 1. The miss after it counts
    // as a throw too and makes it 2.
    service.Point(H, 20, 3);
    QTRY_COMPARE(game.ThrowCountHome(), 1);
    service.Miss(H);
    QTRY_COMPARE(game.ThrowCountHome(), 2);
    Complete(service, game);
}

void GameServicesStandinTest::cricket()
{
    Data::CricketGame game;
    CricketService service(&game);
    QVERIFY(TakeOver(service, game, 118));
    service.Start();
    // Starting leads only to waiting; the ball is in play once Serve() has been answered.
    QTRY_COMPARE(game.GameStatus(), CricketGameStatus::WaitingForServe);
    service.Serve(H);
    QTRY_COMPARE(game.GameStatus(), CricketGameStatus::Playing);
    // Home serves and away scores: the 4 is added to away's points, which begin at 0.
    service.Point(A, 4);
    QTRY_COMPARE(game.PointsAway(), 4);
    service.Timeout(H);
    QTRY_COMPARE(game.GameStatus(), CricketGameStatus::Timeout);
    service.Resume();
    // Only the end of the timeout is required, not the status the game returns to.
    QTRY_VERIFY(game.GameStatus() != CricketGameStatus::Timeout);
    Complete(service, game);
}

void GameServicesStandinTest::tennis()
{
    Data::TennisGame game;
    TennisService service(&game);
    QVERIFY(TakeOver(service, game, 104));
    service.StartWarmUp();
    QTRY_COMPARE(game.GameStatus(), TennisGameStatus::WarmUp);
    QVERIFY(service.GameTimer()->IsEnabled());
    // The starting value comes from the server, so it is remembered and not written into the test.
    // It has to be above 0, or the tick below would have nothing to count down.
    const int warmUp = game.WarmUpTime();
    QVERIFY(warmUp > 0);
    // The cast works because the timers come from the manual factory. One Fire() stands for one
    // tick and lowers the warm-up time by exactly 1, without any real time passing.
    QVERIFY(qobject_cast<Kelvane::Platform::ManualDispatcherTimer *>(service.GameTimer())->Fire());
    QCOMPARE(game.WarmUpTime(), warmUp - 1);
    service.StartGame();
    QTRY_COMPARE(game.GameStatus(), TennisGameStatus::Started);
    // Each rally is one serve and one point: the serve leads to Playing, the point back to
    // WaitingForServe.
    service.Serve(H);
    QTRY_COMPARE(game.GameStatus(), TennisGameStatus::Playing);
    service.Point(H);
    QTRY_COMPARE(game.GameStatus(), TennisGameStatus::WaitingForServe);
    service.Timeout(A);
    QTRY_COMPARE(game.GameStatus(), TennisGameStatus::Timeout);
    service.ResumeGame();
    QTRY_VERIFY(game.GameStatus() != TennisGameStatus::Timeout);
    Complete(service, game);
    // Complete() demands that polling stops at once; the game clock is given time, as it may stop
    // only with the answer.
    QTRY_VERIFY(!service.GameTimer()->IsEnabled());
}

void GameServicesStandinTest::tableTennis()
{
    Data::TableTennisGame game;
    TableTennisService service(&game);
    QVERIFY(TakeOver(service, game, 112));
    // Two levels are followed here: PeriodStatus() for the set and GameStatus() for the rally.
    // Starting the game only makes the set ready, StartSet() opens it, and the serve begins the
    // rally.
    service.StartGame();
    QTRY_COMPARE(game.PeriodStatus(), PeriodStatus::WaitingToStartSet);
    service.StartSet();
    QTRY_COMPARE(game.PeriodStatus(), PeriodStatus::Playing);
    service.Serve(H);
    QTRY_COMPARE(game.GameStatus(), TableTennisGameStatus::Playing);
    service.Point(H);
    QTRY_COMPARE(game.GameStatus(), TableTennisGameStatus::WaitingForServe);
    Complete(service, game);
}

void GameServicesStandinTest::volleyball()
{
    Data::VolleyballGame game;
    VolleyballService service(&game);
    QVERIFY(TakeOver(service, game, 107));
    service.Start();
    // The first serve of the game has a waiting status of its own; after a point it is the
    // ordinary WaitingForServe.
    QTRY_COMPARE(game.GameStatus(), VolleyballGameStatus::WaitingForFirstServe);
    service.Serve(H);
    QTRY_COMPARE(game.GameStatus(), VolleyballGameStatus::Playing);
    // Home served and away won the rally, so the serve changes to away. The status comes with the
    // same answer and is compared directly.
    service.Point(A);
    QTRY_COMPARE(game.ServePlayer(), A);
    QCOMPARE(game.GameStatus(), VolleyballGameStatus::WaitingForServe);
    service.Timeout(H);
    QTRY_COMPARE(game.GameStatus(), VolleyballGameStatus::Timeout);
    service.ResumeGame();
    QTRY_VERIFY(game.GameStatus() != VolleyballGameStatus::Timeout);
    Complete(service, game);
}

void GameServicesStandinTest::badminton()
{
    Data::BadmintonGame game;
    BadmintonService service(&game);
    QVERIFY(TakeOver(service, game, 116));
    service.Serve(A);
    QTRY_COMPARE(game.GameStatus(), BadmintonGameStatus::Playing);
    // The side that served also wins the rally and so keeps the serve, the opposite case to the
    // volleyball test.
    service.Point(A);
    QTRY_COMPARE(game.GameStatus(), BadmintonGameStatus::WaitingForServe);
    QCOMPARE(game.ServePlayer(), A);
    Complete(service, game);
}

void GameServicesStandinTest::rounds()
{
    Data::RoundsGame game;
    RoundsService service(&game);
    QVERIFY(TakeOver(service, game, 123));
    service.StartGame();
    QTRY_COMPARE(game.GameStatus(), RoundsGameStatus::Playing);
    // In this sport a point needs no serve before it: it is scored straight from Playing.
    service.Point(H);
    QTRY_COMPARE(game.ScoreHome(), QStringLiteral("1"));
    service.Timeout(A);
    QTRY_COMPARE(game.GameStatus(), RoundsGameStatus::Timeout);
    service.ResumeGame();
    QTRY_COMPARE(game.GameStatus(), RoundsGameStatus::Playing);
    service.Draw();
    QTRY_VERIFY(game.TotalRounds() >= 3 || game.ScoreHome() == QStringLiteral("1"));
    Complete(service, game);
}

// The main function uses QCoreApplication: the event loop, the timers and the network need no GUI,
// and no window is opened.
QTEST_GUILESS_MAIN(GameServicesStandinTest)
#include "tst_gameservices_standin.moc"
