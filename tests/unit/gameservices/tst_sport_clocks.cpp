/*
 * Drives the sports' game services against a scripted league server with timers that fire by hand,
 * and checks when a clock counts, when it stops, and when ending a period early has to be
 * confirmed. A typical test builds a game record and its service, takes the game over with a
 * chosen server state, then fires the service's timer and reads the record. The league lives for
 * the whole run, while the timer factory is replaced by init(), so a service must be built inside
 * a test. Answers are queued before the command that uses them, because replies arrive through the
 * event loop and are waited for.
 */
#include "ScriptedLeague.h"

#include "api/http/APIHttpClient.h"
#include "client/model/data/BasketballGame.h"
#include "client/model/data/BoxingGame.h"
#include "client/model/data/KabaddiGame.h"
#include "client/model/data/SoccerGame.h"
#include "client/model/data/TennisGame.h"
#include "client/model/gameservices/BasketballService.h"
#include "client/model/gameservices/BoxingService.h"
#include "client/model/gameservices/KabaddiService.h"
#include "client/model/gameservices/SoccerService.h"
#include "client/model/gameservices/TennisService.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;
using Kelvane::Api::Http::APIHttpClient;
using Kelvane::Platform::ManualDispatcherTimer;
using Kelvane::Platform::ManualDispatcherTimerFactory;
namespace Data = Kelvane::Client::Model::Data;
using namespace Kelvane::Client::Model::GameServices;

namespace {

// Builds the game object the league answers with: game 7 in status 2, to match the ID the tests
// give their records.
QJsonObject State(int time, bool playTime, QJsonObject extra = {}, QJsonObject config = {})
{
    QJsonObject data{{QStringLiteral("ID"), 7},
                     {QStringLiteral("Status"), 2},
                     {QStringLiteral("Time"), time},
                     {QStringLiteral("IsPlayTime"), playTime},
                     {QStringLiteral("Config"), config}};
    // insert() replaces the value of a key that is already there, so `extra` can override a fixed
    // field as well as add a new one.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        data.insert(it.key(), it.value());
    return data;
}

// qobject_cast gives null for a timer of another type, so this relies on the service having been
// built while a ManualDispatcherTimerFactory was alive.
ManualDispatcherTimer *Manual(Kelvane::Platform::DispatcherTimer *timer)
{
    return qobject_cast<ManualDispatcherTimer *>(timer);
}

} // namespace

// The clock and confirmation rules that differ from sport to sport.
class SportClocksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // Qt Test runs this before each test function and each data row, so rows do not share timers.
    void init();
    void boxingRoundStopsAtThreeMinutes_data();
    void boxingRoundStopsAtThreeMinutes();
    void boxingBreakIsSentAtOnce();
    void kabaddiCountsTheRaidOnlyDuringAnAttack_data();
    void kabaddiCountsTheRaidOnlyDuringAnAttack();
    void kabaddiWithoutPeriodLengthStopsAtTheFirstTick();
    void basketballOvertimeLimit();
    void earlyEndAsksFirst_data();
    void earlyEndAsksFirst();
    void tennisWarmUpCountdown();
    void tennisCompletionStopsTheWarmUp();
    void tennisPlayTimeWithoutWarmUpStopsAtTheFirstTick();
    void tennisPollsFastWhileWaitingForTheNextGame();
    void tennisTakeOverWhileWaitingPollsFastAtOnce();

private:
    // Takes the game over with `state` answered to the take-over and its second read.
    template <class Service>
    void TakeOver(Service &service, const QJsonObject &state)
    {
        // The same state is queued twice so that the second read does not undo what the take-over
        // brought.
        m_league->Answer(ScriptedLeague::Good(state));
        m_league->Answer(ScriptedLeague::Good(state));
        service.ManageGame();
        QTRY_COMPARE(m_league->Received().size(), 2);
        // Two received requests only prove that both were sent; the poll must also have ended
        // before a test may fire timers or queue its own answers.
        QTRY_VERIFY(!service.IsPollInFlight());
        // Forgets the take-over traffic, so a test counts its own requests from zero.
        m_league->Clear();
    }

    std::unique_ptr<ScriptedLeague> m_league;
    std::unique_ptr<ManualDispatcherTimerFactory> m_timers;
};

void SportClocksTest::initTestCase()
{
    m_league = std::make_unique<ScriptedLeague>();
    // The service address is set through a static call, so one call at the start covers the
    // services that later tests build.
    QVERIFY(APIHttpClient::SetServiceUrl(QUrl(m_league->BaseUrl())));
}

void SportClocksTest::init()
{
    m_league->Clear();
    // Requests without a queued answer get this one: a stopped clock at 0.
    m_league->SetDefault(ScriptedLeague::Good(State(0, false)));
    // One factory at a time: a nested one would put the real timers back when the outer one goes.
    m_timers.reset();
    // Assignment alone would construct the new factory before destroying the old one, which is the
    // nesting that the reset above prevents.
    m_timers = std::make_unique<ManualDispatcherTimerFactory>();
}

void SportClocksTest::boxingRoundStopsAtThreeMinutes_data()
{
    // The two lengths lie on either side of three minutes: 120 and 300 seconds. Both rows must
    // stop at 180, which shows that the configured length does not set the limit.
    QTest::addColumn<int>("periodMinutes");
    QTest::newRow("2-minute periods") << 2;
    QTest::newRow("5-minute periods") << 5;
}

void SportClocksTest::boxingRoundStopsAtThreeMinutes()
{
    QFETCH(int, periodMinutes);
    Data::BoxingGame game;
    game.setID(7);
    BoxingService service(&game);
    game.setIsPlayTime(true);
    // Starts one second short of the limit: the first tick counts 179 to 180, and the second finds
    // the limit reached, adds nothing and stops the timer.
    TakeOver(service, State(179, true, {{QStringLiteral("StatusGame"), 20}},
                            {{QStringLiteral("PeriodDuration"), periodMinutes}}));
    auto *clock = Manual(service.GameTimer());
    QVERIFY(clock->Fire());
    QCOMPARE(game.Time(), 180);
    QVERIFY(clock->Fire());
    QCOMPARE(game.Time(), 180);
    QVERIFY(!clock->IsEnabled());
}

void SportClocksTest::boxingBreakIsSentAtOnce()
{
    Data::BoxingGame game;
    game.setID(7);
    // Thirty seconds is well short of a round, yet the unconfirmed break goes out. The sports in
    // earlyEndAsksFirst raise a question in the same position.
    game.setTime(30);
    BoxingService service(&game);
    service.Break(false);
    QTRY_COMPARE(m_league->Paths(), QStringList{QStringLiteral("boxing/break?gameID=7")});
}

void SportClocksTest::kabaddiCountsTheRaidOnlyDuringAnAttack_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("attackTime");
    // Only state 1 is a running raid, so only this row expects the raid clock to go from 5 to 6;
    // the others stay at 5.
    QTest::newRow("attack") << 1 << 6;
    QTest::newRow("waiting for the first attack") << 0 << 5;
    QTest::newRow("attack stopped") << 2 << 5;
    QTest::newRow("waiting for the results") << 3 << 5;
}

void SportClocksTest::kabaddiCountsTheRaidOnlyDuringAnAttack()
{
    QFETCH(int, state);
    QFETCH(int, attackTime);
    Data::KabaddiGame game;
    game.setID(7);
    KabaddiService service(&game);
    // 20-minute periods; one second before the end.
    TakeOver(service, State(1199, true,
                            {{QStringLiteral("StatusGame"), 20}, {QStringLiteral("StatusRulePlay"), state},
                             {QStringLiteral("TimeAttack"), 5}},
                            {{QStringLiteral("PeriodDuration"), 20}}));
    auto *clock = Manual(service.GameTimer());
    QVERIFY(clock->IsEnabled());
    // One tick moves both clocks: the game time from 1199 to 1200 = 20 * 60, and the raid time if
    // an attack is on.
    QVERIFY(clock->Fire());
    QCOMPARE(game.Time(), 1200);
    QCOMPARE(game.AttackTime(), attackTime);
    // At the period's length nothing counts any more, not even a raid.
    QVERIFY(clock->Fire());
    QCOMPARE(game.Time(), 1200);
    QCOMPARE(game.AttackTime(), attackTime);
    QVERIFY(!clock->IsEnabled());
}

void SportClocksTest::kabaddiWithoutPeriodLengthStopsAtTheFirstTick()
{
    Data::KabaddiGame game;
    game.setID(7);
    KabaddiService service(&game);
    // Setting the flag on the record is enough to start the timer; no server answer is involved,
    // and no period length has been given.
    game.setIsPlayTime(true);
    QVERIFY(service.GameTimer()->IsEnabled());
    QVERIFY(Manual(service.GameTimer())->Fire());
    QVERIFY(!service.GameTimer()->IsEnabled());
    QCOMPARE(game.Time(), 0);
}

void SportClocksTest::basketballOvertimeLimit()
{
    Data::BasketballGame game;
    game.setID(7);
    BasketballService service(&game);
    // The limit has to come from the overtime length, 5 * 60 = 300. With the normal period length,
    // 10 * 60 = 600, the second tick would count on to 301.
    TakeOver(service, State(299, true, {{QStringLiteral("StatusGame"), 1}, {QStringLiteral("StatusPeriod"), 2}},
                            {{QStringLiteral("PeriodDuration"), 10}, {QStringLiteral("OvertimeDuration"), 5}}));
    auto *clock = Manual(service.GameTimer());
    QVERIFY(clock->Fire());
    QCOMPARE(game.Time(), 300);
    QVERIFY(clock->Fire());
    QVERIFY(!clock->IsEnabled());
    QCOMPARE(game.Time(), 300);
    // The overtime has run out, so the break goes out without asking.
    QSignalSpy asked(&service, &BasketballService::PeriodBreakBeforeTimeEnds);
    service.Break(false);
    QTRY_COMPARE(m_league->Paths(), QStringList{QStringLiteral("basketball/break?gameId=7")});
    // Checked after the request has arrived, so a question raised by the call would already have
    // been counted.
    QCOMPARE(asked.size(), 0);
}

void SportClocksTest::earlyEndAsksFirst_data()
{
    QTest::addColumn<QString>("sport");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("path");
    // The path column holds each sport's exact spelling; basketball ends a period with gameId
    // where the other two use gameID.
    QTest::newRow("soccer") << QStringLiteral("soccer") << 45 << QStringLiteral("soccer/break?gameID=7");
    QTest::newRow("basketball") << QStringLiteral("basketball") << 10 << QStringLiteral("basketball/break?gameId=7");
    QTest::newRow("kabaddi") << QStringLiteral("kabaddi") << 20 << QStringLiteral("kabaddi/break?gameID=7");
}

void SportClocksTest::earlyEndAsksFirst()
{
    QFETCH(QString, sport);
    QFETCH(int, minutes);
    QFETCH(QString, path);
    // The clock counts seconds, so soccer's 45 minutes give 2700, and `before` stands at 2699.
    const int length = minutes * 60;
    // Play time is off in both states, so the clock moves only through the server's answers.
    const QJsonObject before = State(length - 1, false, {}, {{QStringLiteral("PeriodDuration"), minutes}});
    const QJsonObject atEnd = State(length, false, {}, {{QStringLiteral("PeriodDuration"), minutes}});

    // Each sport names the command differently; the check is the same.
    auto run = [&](auto &service, auto &game, auto endPeriod) {
        using Service = std::remove_reference_t<decltype(service)>;
        // A failed check returns only from this lambda, not from the test, so the call to run()
        // should stay the last statement of its branch.
        TakeOver(service, before);
        QSignalSpy asked(&service, &Service::PeriodBreakBeforeTimeEnds);
        endPeriod(false);
        QCOMPARE(asked.size(), 1);
        // Lets the event loop run, so that a request sent by the unconfirmed call has a chance to
        // show up.
        QTest::qWait(0);
        QVERIFY(m_league->Received().isEmpty());
        // Confirmed, it goes out; its answer brings the clock to the period's end.
        m_league->Answer(ScriptedLeague::Good(atEnd));
        endPeriod(true);
        QTRY_COMPARE(game.Time(), length);
        QCOMPARE(m_league->Paths(), QStringList{path});
        // With the time run out nothing is asked.
        endPeriod(false);
        // The confirmed request is still in the list, so the second entry is the one sent by this
        // unconfirmed call.
        QTRY_COMPARE(m_league->Received().size(), 2);
        QCOMPARE(m_league->Paths().last(), path);
        QCOMPARE(asked.size(), 1);
    };
    // In each branch the record is declared before the service that holds its address, so it is
    // destroyed after the service.
    if (sport == QLatin1String("soccer")) {
        Data::SoccerGame game;
        game.setID(7);
        SoccerService service(&game);
        run(service, game, [&](bool confirmed) { service.CompletePeriod(confirmed); });
    } else if (sport == QLatin1String("basketball")) {
        Data::BasketballGame game;
        game.setID(7);
        BasketballService service(&game);
        run(service, game, [&](bool confirmed) { service.Break(confirmed); });
    } else {
        Data::KabaddiGame game;
        game.setID(7);
        KabaddiService service(&game);
        run(service, game, [&](bool confirmed) { service.Break(confirmed); });
    }
}

void SportClocksTest::tennisWarmUpCountdown()
{
    Data::TennisGame game;
    game.setID(7);
    TennisService service(&game);
    TakeOver(service, State(0, false, {{QStringLiteral("StatusGame"), 0}}));
    auto *clock = Manual(service.GameTimer());
    QVERIFY(!clock->IsEnabled());

    // Status 4 with 300 seconds left starts the countdown, which runs on the same timer as the
    // game clock.
    m_league->Answer(ScriptedLeague::Good(
        State(0, false, {{QStringLiteral("StatusGame"), 4}, {QStringLiteral("WarmupTime"), 300}})));
    service.StartWarmUp();
    QTRY_VERIFY(clock->IsEnabled());
    // Five seconds give five ticks, so 300 goes down to 295.
    QCOMPARE(clock->Advance(5s), 5);
    QCOMPARE(game.WarmUpTime(), 295);
    // A poll brings the server's countdown.
    m_league->Answer(ScriptedLeague::Good(
        State(0, false, {{QStringLiteral("StatusGame"), 4}, {QStringLiteral("WarmupTime"), 2}})));
    service.Update();
    QTRY_COMPARE(game.WarmUpTime(), 2);
    QCOMPARE(clock->Advance(2s), 2);
    QCOMPARE(game.WarmUpTime(), 0);
    QVERIFY(clock->IsEnabled());
    // Reaching zero does not stop the timer by itself. The next tick does, without taking the
    // countdown below zero or touching the game time.
    QVERIFY(clock->Fire());
    QVERIFY(!clock->IsEnabled());
    QCOMPARE(game.WarmUpTime(), 0);
    QCOMPARE(game.Time(), 0);
}

void SportClocksTest::tennisCompletionStopsTheWarmUp()
{
    Data::TennisGame game;
    game.setID(7);
    TennisService service(&game);
    TakeOver(service, State(0, false, {{QStringLiteral("StatusGame"), 0}}));
    m_league->Answer(ScriptedLeague::Good(
        State(0, false, {{QStringLiteral("StatusGame"), 4}, {QStringLiteral("WarmupTime"), 300}})));
    service.StartWarmUp();
    QTRY_VERIFY(service.GameTimer()->IsEnabled());
    // The final answer still reports a warm-up with 290 seconds left, so it is the completion, not
    // the end of the countdown, that must stop both timers.
    QJsonObject complete = State(0, false, {{QStringLiteral("StatusGame"), 4}, {QStringLiteral("WarmupTime"), 290}});
    complete.insert(QStringLiteral("Status"), 4);
    m_league->Answer(ScriptedLeague::Good(complete));
    service.Complete();
    QTRY_VERIFY(game.IsComplete());
    QVERIFY(!service.GameTimer()->IsEnabled());
    QVERIFY(!service.UpdateTimer()->IsEnabled());
}

void SportClocksTest::tennisPlayTimeWithoutWarmUpStopsAtTheFirstTick()
{
    Data::TennisGame game;
    game.setID(7);
    TennisService service(&game);
    TakeOver(service, State(0, false, {{QStringLiteral("StatusGame"), 5}}));
    // Play time comes on with no warm-up time to count, so the timer starts, but its first tick
    // stops it and the game time stays 0.
    m_league->Answer(ScriptedLeague::Good(State(0, true, {{QStringLiteral("StatusGame"), 1}})));
    service.Serve(Kelvane::Api::Enums::OpponentSide::Home);
    QTRY_VERIFY(service.GameTimer()->IsEnabled());
    QVERIFY(Manual(service.GameTimer())->Fire());
    QVERIFY(!service.GameTimer()->IsEnabled());
    QCOMPARE(game.Time(), 0);
}

void SportClocksTest::tennisPollsFastWhileWaitingForTheNextGame()
{
    Data::TennisGame game;
    game.setID(7);
    TennisService service(&game);
    TakeOver(service, State(0, true, {{QStringLiteral("StatusGame"), 1}}));
    auto *poll = Manual(service.UpdateTimer());
    QCOMPARE(poll->Interval(), 10000ms);

    // Status 7 shortens the polling interval from ten seconds to one.
    m_league->Answer(ScriptedLeague::Good(State(0, false, {{QStringLiteral("StatusGame"), 7}})));
    service.Point(Kelvane::Api::Enums::OpponentSide::Away);
    QTRY_COMPARE(poll->Interval(), 1000ms);
    // The answer queued next is meant for the poll that the timer sends, so no other poll may
    // still be running.
    QTRY_VERIFY(!service.IsPollInFlight());
    m_league->Answer(ScriptedLeague::Good(State(0, false, {{QStringLiteral("StatusGame"), 7}})));
    QCOMPARE(poll->Advance(1s), 1);
    QTRY_COMPARE(m_league->Received().size(), 2);
    QTRY_VERIFY(!service.IsPollInFlight());

    // Leaving status 7 must bring the slow interval back, here through a poll and not through a
    // command.
    m_league->Answer(ScriptedLeague::Good(State(0, false, {{QStringLiteral("StatusGame"), 2}})));
    QCOMPARE(poll->Advance(1s), 1);
    QTRY_COMPARE(poll->Interval(), 10000ms);
}

void SportClocksTest::tennisTakeOverWhileWaitingPollsFastAtOnce()
{
    Data::TennisGame game;
    game.setID(7);
    // Set before the service is built, so the service gets no change notice from this either.
    game.setGameStatus(Kelvane::Api::Enums::TennisGameStatus::SubPeriodEnd);
    TennisService service(&game);
    // The take-over answer changes nothing, so no notice tells the service what it took over.
    TakeOver(service, State(0, false, {{QStringLiteral("StatusGame"), 7}}));
    QCOMPARE(service.UpdateTimer()->Interval(), 1000ms);
}

// Runs the tests with an event loop but without a GUI. The moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(SportClocksTest)
#include "tst_sport_clocks.moc"
