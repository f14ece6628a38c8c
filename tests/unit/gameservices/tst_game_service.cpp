/*
 * Drives a hockey service against a loopback league and checks which requests it sends and what it
 * does with the answers. Each test gets a fresh record, timer factory and service, while the
 * league and its address serve the whole run. Replies are scripted before the command that
 * consumes them, and the league hands them out in the order the requests arrive. Time moves only
 * when a test advances or fires a manual timer, but the network is real, so results of a request
 * are awaited with the QTRY macros.
 */
#include "ScriptedLeague.h"

#include "api/http/APIHttpClient.h"
#include "client/model/ChatService.h"
#include "client/model/data/GameConfig.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/gameservices/HockeyService.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;
using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Api::Http::APIHttpClient;
using Kelvane::Client::Model::ChatService;
using Kelvane::Client::Model::Data::HockeyGame;
using Kelvane::Client::Model::GameServices::HockeyService;
using Kelvane::Platform::ManualDispatcherTimer;
using Kelvane::Platform::ManualDispatcherTimerFactory;

namespace {

// The expected paths spell this number out, as in "gameID=7", so the two must change together.
constexpr int GameId = 7;

// A hockey game's state as the league service sends it: 20-minute periods, 5-minute overtime.
QJsonObject Hockey(int time, bool playTime, int periodType = 1, const QString &score = QStringLiteral("0:0"))
{
    // Time counts seconds while the durations are minutes, so a 20-minute period is full at 1200.
    // StatusPeriod chooses the duration that applies: 1 the period, 2 the overtime. The two
    // colours differ so that a mix-up of sides shows.
    return QJsonObject{{QStringLiteral("ID"), GameId},
                       {QStringLiteral("Type"), 2},
                       {QStringLiteral("Status"), 2},
                       {QStringLiteral("Score"), score},
                       {QStringLiteral("Period"), 1},
                       {QStringLiteral("StatusPeriod"), periodType},
                       {QStringLiteral("Time"), time},
                       {QStringLiteral("IsPlayTime"), playTime},
                       {QStringLiteral("Config"),
                        QJsonObject{{QStringLiteral("PeriodDuration"), 20},
                                    {QStringLiteral("OvertimeDuration"), 5},
                                    {QStringLiteral("ColorTeam1"), QStringLiteral("#FF111111")},
                                    {QStringLiteral("ColorTeam2"), QStringLiteral("#FF222222")}}}};
}

// The cast gives null for any other timer class, so the tests depend on the service's timers being
// manual ones.
ManualDispatcherTimer *Manual(Kelvane::Platform::DispatcherTimer *timer)
{
    return qobject_cast<ManualDispatcherTimer *>(timer);
}

} // namespace

// The service works on the record through a plain pointer, so the record must be there first and
// go last. Tests that need a managed game begin with TakeOver, and their request counts then start
// from two.
class GameServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void takeOverReadsAgainThenPollsEveryInterval();
    void refusedTakeOverNeverPolls();
    void takeOverInPlayRunsTheClockAtOnce();
    void fastPollingOnAndOff();
    void clockStopsAtThePeriodLength_data();
    void clockStopsAtThePeriodLength();
    void clockFollowsPlayTime();
    void earlyBreakAsksFirst();
    void goalAfterTimeIsHeldForConfirmation_data();
    void goalAfterTimeIsHeldForConfirmation();
    void stalePollAnswerIsDropped();
    void pollSkippedWhileOneIsInFlight();
    void onlyGoodAnswersAreAccepted();
    void leavingStopsBothTimersAndTheWatch();
    void completeStopsPollingWhateverTheAnswer();
    void colourChangeSendsOnlyTheColours();
    void refusedMessageGivesTheServiceText();
    void unknownSideSendsNothing();
    void chatFollowsTheChatId();

private:
    // A managed game with the take-over and its second read answered.
    void TakeOver(const QJsonObject &state);

    // Lives for all tests. Clearing it between tests empties only the recorded requests, not the
    // scripted replies, so each test has to use up what it queued or the next one would receive
    // it.
    std::unique_ptr<ScriptedLeague> m_league;
    std::unique_ptr<ManualDispatcherTimerFactory> m_timers;
    std::unique_ptr<HockeyGame> m_game;
    std::unique_ptr<HockeyService> m_service;
};

void GameServiceTest::initTestCase()
{
    m_league = std::make_unique<ScriptedLeague>();
    // The league listens on a port picked by the system, so the address is known only now. It has
    // to be set before any service sends a request.
    QVERIFY(APIHttpClient::SetServiceUrl(QUrl(m_league->BaseUrl())));
}

void GameServiceTest::init()
{
    m_league->Clear();
    // Requests with nothing scripted get a game with its clock at 0 and stopped, so a stray poll
    // can't start the clock.
    m_league->SetDefault(ScriptedLeague::Good(Hockey(0, false)));
    // The factory comes before the service, whose timers the tests cast to the manual kind.
    m_timers = std::make_unique<ManualDispatcherTimerFactory>();
    m_game = std::make_unique<HockeyGame>();
    m_game->setID(GameId);
    m_service = std::make_unique<HockeyService>(m_game.get());
}

void GameServiceTest::cleanup()
{
    // The service goes first because it still points to the record, and the factory goes after
    // both.
    m_service.reset();
    m_game.reset();
    m_timers.reset();
}

// Queues the same state twice, since taking over sends two requests: the command and a read after
// it. Use it only when no other reply is waiting in the queue.
void GameServiceTest::TakeOver(const QJsonObject &state)
{
    m_league->Answer(ScriptedLeague::Good(state));
    m_league->Answer(ScriptedLeague::Good(state));
    m_service->ManageGame();
    QTRY_COMPARE(m_league->Received().size(), 2);
    // Two received requests don't mean two handled answers. This wait lets the second answer
    // through, so that a test can change the record or fire a poll without it interfering.
    QTRY_VERIFY(!m_service->IsPollInFlight());
}

void GameServiceTest::takeOverReadsAgainThenPollsEveryInterval()
{
    TakeOver(Hockey(100, false));
    QCOMPARE(m_league->Paths(), (QStringList{QStringLiteral("games/managegame?id=7"),
                                             QStringLiteral("games/getupdate?gameID=7")}));
    QCOMPARE(m_league->Received().at(0).Method, QByteArray("GET"));
    QCOMPARE(m_game->Time(), 100);

    auto *poll = Manual(m_service->UpdateTimer());
    QVERIFY(poll->IsEnabled());
    QCOMPARE(poll->Interval(), 10000ms);
    m_league->SetDefault(ScriptedLeague::Good(Hockey(110, false)));
    // One millisecond short of the interval nothing fires. The next millisecond completes the
    // 10000 and gives exactly one tick.
    QCOMPARE(poll->Advance(9999ms), 0);
    QCOMPARE(poll->Advance(1ms), 1);
    QTRY_COMPARE(m_league->Received().size(), 3);
    QCOMPARE(m_league->Paths().last(), QStringLiteral("games/getupdate?gameID=7"));
    QTRY_COMPARE(m_game->Time(), 110);
    // A tick is skipped while a poll is open, so the next advance would send nothing if the answer
    // were still on its way.
    QTRY_VERIFY(!m_service->IsPollInFlight());
    QCOMPARE(poll->Advance(10s), 1);
    QTRY_COMPARE(m_league->Received().size(), 4);
}

void GameServiceTest::refusedTakeOverNeverPolls()
{
    // A refused take-over has its own signal, and the general error must stay silent, or the user
    // would be told twice.
    QSignalSpy failed(m_service.get(), &HockeyService::ManageGameFailed);
    QSignalSpy error(m_service.get(), &HockeyService::Error);
    m_league->Answer(ScriptedLeague::Refused(QStringLiteral("Game is managed by another operator"), 5));
    m_service->ManageGame();
    QTRY_COMPARE(failed.size(), 1);
    QVERIFY(failed.at(0).at(0).toString().contains(QStringLiteral("Game is managed by another operator")));
    QCOMPARE(error.size(), 0);
    QVERIFY(!m_service->UpdateTimer()->IsEnabled());
    // A minute would hold six polling intervals, yet the stopped timer gives no tick.
    QCOMPARE(Manual(m_service->UpdateTimer())->Advance(60s), 0);
    QTest::qWait(0);
    QCOMPARE(m_league->Paths(), QStringList{QStringLiteral("games/managegame?id=7")});
    QCOMPARE(m_game->Time(), 0);
}

void GameServiceTest::takeOverInPlayRunsTheClockAtOnce()
{
    // The record already shows play time, so the copied answer raises no change of it.
    m_game->setIsPlayTime(true);
    // The clock must therefore start from the state of the answer, not from a change of the flag.
    // One tick then takes 300 to 301.
    TakeOver(Hockey(300, true));
    QVERIFY(m_service->GameTimer()->IsEnabled());
    QVERIFY(Manual(m_service->GameTimer())->Fire());
    QCOMPARE(m_game->Time(), 301);
}

void GameServiceTest::fastPollingOnAndOff()
{
    auto *poll = Manual(m_service->UpdateTimer());
    QCOMPARE(poll->Interval(), 10000ms);
    // The count is taken relative to this point, because setting up the timer may already have
    // changed the interval.
    const int changes = poll->IntervalChangeCount();
    m_service->SetUseFastUpdate(true);
    // Asking for the mode already in use must not touch the timer, so the two calls together count
    // as one change.
    m_service->SetUseFastUpdate(true);
    QCOMPARE(poll->Interval(), 1000ms);
    QCOMPARE(poll->IntervalChangeCount(), changes + 1);
    m_service->SetUseFastUpdate(false);
    QCOMPARE(poll->Interval(), 10000ms);
    QCOMPARE(poll->IntervalChangeCount(), changes + 2);
}

void GameServiceTest::clockStopsAtThePeriodLength_data()
{
    QTest::addColumn<int>("periodType");
    QTest::addColumn<int>("limit");
    // The limits are the configured minutes in seconds: 20 * 60 = 1200 and 5 * 60 = 300.
    QTest::newRow("20-minute period") << 1 << 1200;
    QTest::newRow("5-minute overtime") << 2 << 300;
}

void GameServiceTest::clockStopsAtThePeriodLength()
{
    QFETCH(int, periodType);
    QFETCH(int, limit);
    // Starts one second short, for example at 1199, so that the first tick reaches the limit
    // exactly.
    TakeOver(Hockey(limit - 1, true, periodType));
    auto *clock = Manual(m_service->GameTimer());
    QVERIFY(clock->IsEnabled());
    QVERIFY(clock->Fire());
    QCOMPARE(m_game->Time(), limit);
    // Reaching the limit doesn't stop the clock yet. Only the following tick finds the period
    // full, leaves the time alone and switches the timer off.
    QVERIFY(clock->IsEnabled());
    QVERIFY(clock->Fire());
    QCOMPARE(m_game->Time(), limit);
    QVERIFY(!clock->IsEnabled());
}

void GameServiceTest::clockFollowsPlayTime()
{
    TakeOver(Hockey(10, false));
    auto *clock = Manual(m_service->GameTimer());
    QVERIFY(!clock->IsEnabled());
    m_league->Answer(ScriptedLeague::Good(Hockey(10, true)));
    m_service->Start();
    // The clock starts when the answer with play time on is copied into the record, hence the wait
    // rather than a direct check.
    QTRY_VERIFY(clock->IsEnabled());
    QCOMPARE(clock->Advance(3s), 3);
    // Three local ticks take 10 to 13 without a request. The answer to the pause then says 14, and
    // the league's time wins over the local count.
    QCOMPARE(m_game->Time(), 13);
    m_league->Answer(ScriptedLeague::Good(Hockey(14, false)));
    m_service->Pause();
    QTRY_VERIFY(!clock->IsEnabled());
    QCOMPARE(m_game->Time(), 14);
    // The first two paths belong to the take-over and are skipped.
    QCOMPARE(m_league->Paths().mid(2), (QStringList{QStringLiteral("hockey/start?gameID=7"),
                                                    QStringLiteral("hockey/pause?gameID=7")}));
}

void GameServiceTest::earlyBreakAsksFirst()
{
    // One second is missing from the 1200 of the period, just enough for a break to count as
    // early.
    TakeOver(Hockey(1199, false));
    m_league->Clear();
    QSignalSpy asked(m_service.get(), &HockeyService::PeriodBreakBeforeTimeEnds);
    // Without the confirmation the service only raises the signal. The short wait lets pending
    // events run, so a request sent by mistake has a chance to show.
    m_service->Break(false);
    QCOMPARE(asked.size(), 1);
    QTest::qWait(0);
    QVERIFY(m_league->Received().isEmpty());

    // This answer also fills the period, which sets up the last step: at 1200 the same unconfirmed
    // call goes straight to the league and asks nothing.
    m_league->Answer(ScriptedLeague::Good(Hockey(1200, false)));
    m_service->Break(true);
    QTRY_COMPARE(m_game->Time(), 1200);
    QCOMPARE(m_league->Paths(), QStringList{QStringLiteral("hockey/break?gameID=7")});
    QCOMPARE(asked.size(), 1);

    m_service->Break(false);
    QTRY_COMPARE(m_league->Received().size(), 2);
    QCOMPARE(asked.size(), 1);
}

void GameServiceTest::goalAfterTimeIsHeldForConfirmation_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("goalsAfterTime");
    QTest::addColumn<int>("errors");
    // The code alone tells the two refusals apart: 101 raises the question about a late goal,
    // while 5 ends as an ordinary error.
    QTest::newRow("after time") << QByteArray("Error") << 101 << 1 << 0;
    QTest::newRow("other refusal") << QByteArray("Error") << 5 << 0 << 1;
}

void GameServiceTest::goalAfterTimeIsHeldForConfirmation()
{
    QFETCH(QByteArray, status);
    QFETCH(int, code);
    QFETCH(int, goalsAfterTime);
    QFETCH(int, errors);
    TakeOver(Hockey(1200, false, 1, QStringLiteral("1:1")));
    const QString scoreAway = m_game->ScoreAway();
    QSignalSpy afterTime(m_service.get(), &HockeyService::GoalAfterTime);
    QSignalSpy error(m_service.get(), &HockeyService::Error);
    m_league->Answer(ScriptedLeague::Refused(QStringLiteral("late"), code));
    m_service->Goal(OpponentSide::Away);
    // Waits for whichever signal comes first. The two checks after it then tell which one it was.
    QTRY_COMPARE(afterTime.size() + error.size(), 1);
    QCOMPARE(afterTime.size(), goalsAfterTime);
    QCOMPARE(error.size(), errors);
    if (goalsAfterTime)
        QCOMPARE(afterTime.at(0).at(0).value<OpponentSide>(), OpponentSide::Away);
    // A refused goal must leave the score as it was, in both cases.
    QCOMPARE(m_game->ScoreAway(), scoreAway);
    // The away side travels as player 2.
    QCOMPARE(m_league->Paths().last(), QStringLiteral("hockey/goal?gameID=7&nomPlayer=2"));

    // The confirmation is a fresh command, checked the same way.
    m_league->Answer(ScriptedLeague::Good(Hockey(1200, false, 1, QStringLiteral("1:2"))));
    m_service->ConfirmGoal(OpponentSide::Away);
    QTRY_COMPARE(m_game->ScoreAway(), QStringLiteral("2"));
    QCOMPARE(m_league->Paths().last(), QStringLiteral("hockey/goalconfirm?gameID=7&nomPlayer=2"));
    Q_UNUSED(status);
}

void GameServiceTest::stalePollAnswerIsDropped()
{
    TakeOver(Hockey(100, false, 1, QStringLiteral("0:0")));
    // Takes effect on the next request to arrive, which must be the poll. The wait for the third
    // request makes sure of that before the goal is sent and its reply queued.
    m_league->Hold();
    QCOMPARE(Manual(m_service->UpdateTimer())->Advance(10s), 1);
    QTRY_COMPARE(m_league->Received().size(), 3);
    QVERIFY(m_service->IsPollInFlight());

    m_league->Answer(ScriptedLeague::Good(Hockey(105, false, 1, QStringLiteral("1:0"))));
    m_service->Goal(OpponentSide::Home);
    QTRY_COMPARE(m_game->ScoreHome(), QStringLiteral("1"));

    // The poll was asked before the goal's answer came: its older state must not come back.
    m_league->Release(ScriptedLeague::Good(Hockey(101, false, 1, QStringLiteral("0:0"))));
    // Dropping the answer must still end the poll. Otherwise each later tick would be skipped as
    // if a request were open.
    QTRY_VERIFY(!m_service->IsPollInFlight());
    QCOMPARE(m_game->ScoreHome(), QStringLiteral("1"));
    // The time shows it too: 105 came with the goal, and the late answer's 101 would have turned
    // the clock back.
    QCOMPARE(m_game->Time(), 105);

    // The next poll is current again.
    m_league->Answer(ScriptedLeague::Good(Hockey(115, false, 1, QStringLiteral("1:0"))));
    QCOMPARE(Manual(m_service->UpdateTimer())->Advance(10s), 1);
    QTRY_COMPARE(m_game->Time(), 115);
}

void GameServiceTest::onlyGoodAnswersAreAccepted()
{
    // The spy is set before the take-over, so the command and the read that follows count as the
    // first two accepted answers.
    QSignalSpy accepted(m_service.get(), &HockeyService::AnswerAccepted);
    TakeOver(Hockey(100, true));
    QCOMPARE(accepted.size(), 2);

    // A refusal and the clock running on are not answers of the service that a notice may wait for.
    QSignalSpy error(m_service.get(), &HockeyService::Error);
    m_league->Answer(ScriptedLeague::Refused(QStringLiteral("not now"), 4));
    m_service->Foul(OpponentSide::Home);
    QTRY_COMPARE(error.size(), 1);
    QVERIFY(Manual(m_service->GameTimer())->Fire());
    QVERIFY(Manual(m_service->GameTimer())->Fire());
    // Two local ticks move the record from 100 to 102, yet the count of accepted answers stays at
    // two.
    QCOMPARE(m_game->Time(), 102);
    QCOMPARE(accepted.size(), 2);

    m_league->Answer(ScriptedLeague::Good(Hockey(103, true)));
    m_service->Foul(OpponentSide::Home);
    QTRY_COMPARE(accepted.size(), 3);
    QCOMPARE(error.size(), 1);
}

void GameServiceTest::pollSkippedWhileOneIsInFlight()
{
    TakeOver(Hockey(100, false));
    auto *poll = Manual(m_service->UpdateTimer());
    m_league->Hold();
    QCOMPARE(poll->Advance(10s), 1);
    QTRY_COMPARE(m_league->Received().size(), 3);
    // The timer keeps running and ticks three times, but no tick sends a request while the held
    // one is open. Skipped polls aren't made up for later.
    QCOMPARE(poll->Advance(30s), 3);
    QTest::qWait(0);
    QCOMPARE(m_league->Received().size(), 3);

    m_league->Release(ScriptedLeague::Good(Hockey(140, false)));
    QTRY_COMPARE(m_game->Time(), 140);
    QCOMPARE(poll->Advance(10s), 1);
    QTRY_COMPARE(m_league->Received().size(), 4);
}

void GameServiceTest::leavingStopsBothTimersAndTheWatch()
{
    // Play time is on both here and in the answer, so both timers run before the service is
    // stopped.
    m_game->setIsPlayTime(true);
    TakeOver(Hockey(100, true));
    QVERIFY(m_service->UpdateTimer()->IsEnabled());
    QVERIFY(m_service->GameTimer()->IsEnabled());

    m_service->StopUpdates();
    QVERIFY(!m_service->UpdateTimer()->IsEnabled());
    QVERIFY(!m_service->GameTimer()->IsEnabled());
    // The record goes on living with the games model; its changes no longer reach this service.
    m_game->setIsPlayTime(false);
    // Switching off and on again makes two real changes. Setting true alone would change nothing
    // and so prove nothing about the watch.
    m_game->setIsPlayTime(true);
    QVERIFY(!m_service->GameTimer()->IsEnabled());
}

void GameServiceTest::completeStopsPollingWhateverTheAnswer()
{
    TakeOver(Hockey(100, false));
    QSignalSpy error(m_service.get(), &HockeyService::Error);
    m_league->Answer(ScriptedLeague::Refused(QStringLiteral("not allowed"), 4));
    m_service->Complete();
    // Checked right after the call, before an answer can be handled: polling ends with the command
    // itself. The last check makes sure that the refusal doesn't start it again.
    QVERIFY(!m_service->UpdateTimer()->IsEnabled());
    QTRY_COMPARE(error.size(), 1);
    QCOMPARE(m_league->Paths().last(), QStringLiteral("games/completegame?gameID=7"));
    QCOMPARE(m_league->Received().last().Method, QByteArray("GET"));
    QVERIFY(!m_service->UpdateTimer()->IsEnabled());
}

void GameServiceTest::colourChangeSendsOnlyTheColours()
{
    TakeOver(Hockey(100, false));
    m_service->UpdateColor(OpponentSide::Away, QStringLiteral("#FF00FF00"));
    QTRY_COMPARE(m_league->Received().size(), 3);
    const auto &request = m_league->Received().last();
    QCOMPARE(request.Path, QStringLiteral("games/changecolor?gameID=7"));
    const QJsonObject body = QJsonDocument::fromJson(request.Body).object();
    // The side that wasn't changed is sent with the game's present colour, so the request doesn't
    // overwrite it.
    QCOMPARE(body.value(QStringLiteral("ColorTeam1")).toString(), QStringLiteral("#FF111111"));
    QCOMPARE(body.value(QStringLiteral("ColorTeam2")).toString(), QStringLiteral("#FF00FF00"));
    // Everything else is the reset configuration, not the game's.
    const QJsonObject reset =
        QJsonDocument::fromJson(Kelvane::Api::Json::WriteBytes(Kelvane::Client::Model::Data::GameConfig().ToContract()))
            .object();
    for (auto it = reset.begin(); it != reset.end(); ++it) {
        if (it.key() == QLatin1String("ColorTeam1") || it.key() == QLatin1String("ColorTeam2"))
            continue;
        QCOMPARE(body.value(it.key()), it.value());
    }
    // The game itself has 20 here, so a 0 proves that the body wasn't filled from its
    // configuration.
    QCOMPARE(body.value(QStringLiteral("PeriodDuration")).toInt(), 0);
}

void GameServiceTest::refusedMessageGivesTheServiceText()
{
    TakeOver(Hockey(100, false));
    QSignalSpy error(m_service.get(), &HockeyService::Error);
    m_league->Answer(ScriptedLeague::Refused(QStringLiteral("chat closed"), 4));
    // The reply has to be queued before this call. The result is a pair: whether the message was
    // accepted, and the refusal text, which is empty on success.
    auto task = m_service->SendMessage(QStringLiteral("Need a referee"));
    // Runs an event loop until the coroutine is done, which lets the league in this same thread
    // answer meanwhile.
    const auto result = QCoro::waitFor(std::move(task));
    QCOMPARE(result.first, false);
    QCOMPARE(result.second, QStringLiteral("chat closed"));
    // The sender tells the refusal, by the text that names the message: the service's own error
    // (the page's banner of a game not saved) says nothing of it.
    QCOMPARE(error.size(), 0);
    const QJsonObject body = QJsonDocument::fromJson(m_league->Received().last().Body).object();
    QCOMPARE(m_league->Received().last().Path, QStringLiteral("games/message"));
    QCOMPARE(body.value(QStringLiteral("GameID")).toInt(), GameId);

    m_league->Answer(ScriptedLeague::Good(Hockey(100, false)));
    const auto good = QCoro::waitFor(m_service->SendMessage(QStringLiteral("Thanks")));
    QCOMPARE(good, (std::pair<bool, QString>{true, QString()}));
}

void GameServiceTest::unknownSideSendsNothing()
{
    TakeOver(Hockey(100, false));
    // Forgets the two requests of the take-over, so that an empty list means nothing was sent
    // since.
    m_league->Clear();
    m_service->Goal(OpponentSide::Unknown);
    m_service->Foul(OpponentSide::Unknown);
    m_service->RemovePlayer(OpponentSide::Unknown, 2);
    QTest::qWait(0);
    QVERIFY(m_league->Received().isEmpty());
    // A timeout of the game carries no side, so it goes out.
    m_service->Timeout(OpponentSide::Unknown);
    // The path has no nomPlayer, unlike the goal's.
    QTRY_COMPARE(m_league->Paths(), QStringList{QStringLiteral("hockey/timeout?gameID=7")});
}

void GameServiceTest::chatFollowsTheChatId()
{
    ChatService chat;
    // A second service on the same record, this one with a chat. The chat is declared before it
    // and so outlives it.
    HockeyService service(m_game.get(), &chat);
    QVERIFY(!chat.IsUpdatesEnabled());
    // A chat id other than 0 makes that chat the active one and turns its updates on. Going back
    // to 0 turns them off, with no call on the service in between.
    m_game->setChatID(77);
    QCOMPARE(chat.ActiveChatId(), 77);
    QVERIFY(chat.IsUpdatesEnabled());
    m_game->setChatID(0);
    QVERIFY(!chat.IsUpdatesEnabled());
}

// The tests run on a QCoreApplication: its event loop carries the sockets, and no display is
// needed.
QTEST_GUILESS_MAIN(GameServiceTest)
#include "tst_game_service.moc"
