// The tennis view model on the tennis fixture record: each side's state and the flow flags for
// every rule, the period label and the status line, the names a record change raises, the warm-up
// counting down, a swap done twice, and what every command logs and sends.
#include "../../support/GameManageFakes.h"
#include "../hockey/ActionLogCapture.h"

#include "client/commands/ICommand.h"
#include "client/model/gameservices/TennisService.h"
#include "client/resources/Game.h"
#include "client/viewmodels/games/TennisGameManageViewModel.h"
#include "platform/LocalSettingsStore.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Api::Enums::TennisGameStatus;
using Kelvane::Client::Commands::ICommand;
using Kelvane::Client::Model::Data::TennisGame;
using Kelvane::Client::ViewModels::Games::GameManageContext;
using Kelvane::Client::ViewModels::Games::TennisGameManageViewModel;
using GameTexts = Kelvane::Client::Resources::Game;

namespace {

// Tests pass these on as int(side): home is 1 and away is 2, as the nomPlayer values in the
// expected command paths show. U stands for no side named.
constexpr OpponentSide U = OpponentSide::Unknown;
constexpr OpponentSide H = OpponentSide::Home;
constexpr OpponentSide A = OpponentSide::Away;

// The controls states by number: None 0, Serve 1, ServeResult 2, OpponentResult 3.
enum : int { None = 0, Serve = 1, ServeResult = 2, OpponentResult = 3 };

// The fixture record with some changes, answered alike by the league, and its view model.
class Page
{
public:
    // Building the view model starts the exchange with the league, so the scripted league and the
    // record must exist first. The constructor returns once two answers have been accepted, which
    // leaves a page that is settled in the requested state.
    explicit Page(const QJsonObject &changes = {})
    {
        // The same changes go into the league's answer and into the local record. If they
        // differed, the first answer would overwrite the state a row asked for.
        m_league = StartLeague(FixtureData(QStringLiteral("tennis.json"), changes));
        m_game = FixtureRecord<TennisGame>(QStringLiteral("tennis.json"), changes);
        m_vm = std::make_unique<TennisGameManageViewModel>(m_game.get(), GameManageContext{&m_shell, &m_session});
        // The take-over and the first poll are answered with the same state.
        QSignalSpy answered(m_vm->Model(), &Kelvane::Client::Model::GameServices::GameService::AnswerAccepted);
        // The wait runs the event loop, which lets the answers arrive. A QVERIFY would merely
        // leave this constructor and let the test go on with an unsettled page, so a missing
        // answer ends the whole run instead.
        if (!QTest::qWaitFor([&answered] { return answered.size() >= 2; }))
            qFatal("The league did not answer the take-over");
        // Forgets the requests of the start-up, so that Paths() later holds just what the test's
        // own commands send.
        m_league->Clear();
    }
    // Destroy() is called here, in the body, while the record, the shell, the session and the
    // league are all still alive. The members are released after it.
    ~Page()
    {
        m_shell.AnswerAllNo();
        m_vm->Destroy();
    }
    TennisGameManageViewModel *ViewModel() const { return m_vm.get(); }
    TennisGame *Record() const { return m_game.get(); }
    ScriptedLeague *League() const { return m_league.get(); }
    const QStringList &ShellEvents() const { return m_shell.Events; }
    // Looks the command up by its property name, as a binding would. An unknown name gives a null
    // pointer and fails the test, but the QVERIFY2 returns from this helper alone, so the caller
    // still runs on to its next line.
    void Execute(const char *command, const QVariant &parameter = {}) const
    {
        auto *relay = m_vm->property(command).value<ICommand *>();
        QVERIFY2(relay, command);
        relay->Execute(parameter);
    }
    // Gives a property as text. Enumerations are turned into their number, so a state of
    // ServeResult reads "2" and can be compared with QString::number(ServeResult).
    QString Read(const char *name) const
    {
        const QVariant value = m_vm->property(name);
        return value.metaType().flags().testFlag(QMetaType::IsEnumeration) ? QString::number(value.toInt())
                                                                           : value.toString();
    }

private:
    // The order matters: members are destroyed from the last to the first. The view model holds
    // plain pointers to the record, the shell and the session, so it must stay declared after
    // them, and the league comes first so that it outlives them all.
    std::unique_ptr<ScriptedLeague> m_league;
    FakeShell m_shell;
    FakeSession m_session;
    std::unique_ptr<TennisGame> m_game;
    std::unique_ptr<TennisGameManageViewModel> m_vm;
};

// Builds the record changes for one situation. Status tells whether the match is complete (4) or
// not (2), and StatusGame is set apart from it, so rows can combine a complete match with a game
// that still awaits a serve. Zero warm-up minutes describe a game without a warm-up.
QJsonObject State(bool complete, TennisGameStatus status, OpponentSide server, int warmUpMinutes = 10)
{
    return QJsonObject{{"Status", complete ? 4 : 2},
                       {"StatusGame", int(status)},
                       {"ServePlayer", int(server)},
                       {"Config", QJsonObject{{"WarmupDuration", warmUpMinutes}}}};
}

// The names in the order they were raised, with repeats kept: the tests compare the end of this
// list and count how often a name occurs.
QStringList Raised(const QSignalSpy &spy)
{
    QStringList names;
    for (const QList<QVariant> &arguments : spy)
        names << arguments.at(0).toString();
    return names;
}

// Every property whose name holds Left or Right, and the period label, with their values as text.
QMap<QString, QString> ShownValues(const Page &page)
{
    // The properties are found through the meta-object, inherited ones included, so a Left or
    // Right property added later joins the swap comparison without a change here.
    QMap<QString, QString> values;
    const QMetaObject *meta = page.ViewModel()->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QByteArray name = meta->property(i).name();
        if (name.contains("Left") || name.contains("Right") || name == "PeriodName")
            values.insert(QString::fromLatin1(name), page.Read(name.constData()));
    }
    return values;
}

} // namespace

// The test functions build their Page as a local, so each data row starts from the fixture record
// plus its own changes and drops the page before cleanup() runs.
class TestTennisViewModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void statesAndFlags_data();
    void statesAndFlags();
    void periodName_data();
    void periodName();
    void recordChangesAreForwarded_data();
    void recordChangesAreForwarded();
    void warmUpCountsDownOnTheLabel();
    void swapTwiceRestoresEverything_data();
    void swapTwiceRestoresEverything();
    void commandsLogAndSend_data();
    void commandsLogAndSend();
    void sideUnknownSendsNothing_data();
    void sideUnknownSendsNothing();
    void boardBySportAndStoredLook_data();
    void boardBySportAndStoredLook();

private:
    std::unique_ptr<Kelvane::Platform::ManualDispatcherTimerFactory> m_timers;
    std::unique_ptr<ActionLogCapture> m_log;
};

// Runs before every data row. The timer factory has to be in place before a Page creates its
// service, since the warm-up test needs GameTimer() to be a ManualDispatcherTimer it can fire by
// hand.
void TestTennisViewModel::init()
{
    m_timers = std::make_unique<Kelvane::Platform::ManualDispatcherTimerFactory>();
    m_log = std::make_unique<ActionLogCapture>();
}

// Runs after the row's Page has gone, also when the row failed, so the factory outlives the timers
// of the page. The two are released in the reverse order of init().
void TestTennisViewModel::cleanup()
{
    m_log.reset();
    m_timers.reset();
}

// The expected states are those of the left and right places on the page, not of home and away. A
// swapped row therefore has its two states exchanged compared with the same row unswapped.
void TestTennisViewModel::statesAndFlags_data()
{
    QTest::addColumn<QJsonObject>("state");
    QTest::addColumn<bool>("swapped");
    // Left state, right state; then warm-up, start, timeout, resume.
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<QList<bool>>("flow");
    QTest::addColumn<QString>("status");
    using S = TennisGameStatus;
    // A null string equals an empty one in QCOMPARE, so this matches a view model that has no
    // status text to show.
    const QString none;
    QTest::newRow("created with a warm-up: warm-up and start")
        << State(false, S::Created, U) << false << QList<int>{None, None} << QList<bool>{true, true, false, false} << none;
    QTest::newRow("created without a warm-up: only the start")
        << State(false, S::Created, U, 0) << false << QList<int>{None, None} << QList<bool>{false, true, false, false}
        << none;
    QTest::newRow("warm-up: the start stays offered")
        << State(false, S::WarmUp, U) << false << QList<int>{None, None} << QList<bool>{false, true, false, false}
        << GameTexts::Popup_WarmUp();
    // The record names home as the server here, yet both sides get Serve: before the first serve
    // the named server does not narrow the choice.
    QTest::newRow("started: both may serve")
        << State(false, S::Started, H) << false << QList<int>{Serve, Serve} << QList<bool>{false, false, false, false}
        << none;
    QTest::newRow("serve awaited, nobody named: both serve, timeout")
        << State(false, S::WaitingForServe, U) << false << QList<int>{Serve, Serve}
        << QList<bool>{false, false, true, false} << none;
    // Once a serve is awaited, a named server does narrow it: the same status gave Serve to both
    // sides with U, and gives it to the away side alone with A.
    QTest::newRow("serve awaited, away serves")
        << State(false, S::WaitingForServe, A) << false << QList<int>{None, Serve}
        << QList<bool>{false, false, true, false} << none;
    QTest::newRow("serve awaited, away serves, swapped")
        << State(false, S::WaitingForServe, A) << true << QList<int>{Serve, None}
        << QList<bool>{false, false, true, false} << none;
    // After the serve the two sides differ: the server gets ServeResult (2) and the other side
    // OpponentResult (3). The timeout is withdrawn until the point is decided.
    QTest::newRow("point played, home served")
        << State(false, S::Playing, H) << false << QList<int>{ServeResult, OpponentResult}
        << QList<bool>{false, false, false, false} << none;
    QTest::newRow("point played, home served, swapped")
        << State(false, S::Playing, H) << true << QList<int>{OpponentResult, ServeResult}
        << QList<bool>{false, false, false, false} << none;
    QTest::newRow("timeout: only resume")
        << State(false, S::Timeout, H) << false << QList<int>{None, None} << QList<bool>{false, false, false, true}
        << GameTexts::Popup_Timeout();
    QTest::newRow("between games: nothing offered")
        << State(false, S::SubPeriodEnd, A) << false << QList<int>{None, None}
        << QList<bool>{false, false, false, false} << GameTexts::Popup_WaitingForNextGame();
    QTest::newRow("set over")
        << State(false, S::PeriodEnd, A) << false << QList<int>{None, None} << QList<bool>{false, false, false, false}
        << none;
    // The game status alone says complete here, while the record's Status is still 2. That gives
    // the text for a complete game, not the one for a complete match.
    QTest::newRow("game over, match not complete")
        << State(false, S::Complete, A) << false << QList<int>{None, None} << QList<bool>{false, false, false, false}
        << GameTexts::Popup_GameComplete();
    QTest::newRow("unknown status")
        << State(false, S::Unknown, A) << false << QList<int>{None, None} << QList<bool>{false, false, false, false}
        << none;
    // Completion of the match outranks the game status. WaitingForServe with home serving would
    // offer a serve and a timeout, but with Status 4 nothing is offered and the match text is
    // shown. The next two rows show the same over Created and over Timeout.
    QTest::newRow("complete while a serve is awaited")
        << State(true, S::WaitingForServe, H) << false << QList<int>{None, None}
        << QList<bool>{false, false, false, false} << GameTexts::Popup_MatchComplete();
    QTest::newRow("complete before the start")
        << State(true, S::Created, U) << false << QList<int>{None, None} << QList<bool>{false, false, false, false}
        << GameTexts::Popup_MatchComplete();
    QTest::newRow("complete in a timeout")
        << State(true, S::Timeout, U) << false << QList<int>{None, None} << QList<bool>{false, false, false, false}
        << GameTexts::Popup_MatchComplete();
}

// The swap is done after the page has settled, through the same command the page uses.
// LeftPlayer() is checked first, so a swap that did not happen is reported as such and not as a
// wrong state.
void TestTennisViewModel::statesAndFlags()
{
    QFETCH(QJsonObject, state);
    QFETCH(bool, swapped);
    QFETCH(QList<int>, states);
    QFETCH(QList<bool>, flow);
    QFETCH(QString, status);
    Page page(state);
    if (swapped)
        page.Execute("RotateGameCommand");
    TennisGameManageViewModel *vm = page.ViewModel();
    QCOMPARE(vm->LeftPlayer(), swapped ? A : H);
    QCOMPARE(int(vm->LeftPlayerState()), states.at(0));
    QCOMPARE(int(vm->RightPlayerState()), states.at(1));
    QCOMPARE((QList<bool>{vm->IsWarmUpAvailable(), vm->IsStartGameAvailable(), vm->IsTimeoutAvailable(),
                          vm->IsResumeGameAvailable()}),
             flow);
    QCOMPARE(vm->GameStatusText(), status);
}

// The sport numbers are 4 for tennis, 4001 for tie-break tennis and 4002 for touch tennis.
void TestTennisViewModel::periodName_data()
{
    QTest::addColumn<int>("sport");
    QTest::addColumn<int>("gameStatus");
    QTest::addColumn<int>("warmUpTime");
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<QString>("label");
    // The league's score: sets 1:0, the sets played 6:4 and 3:6, games 2:1.
    const int warmUp = int(TennisGameStatus::WarmUp);
    const int waiting = int(TennisGameStatus::WaitingForServe);
    // The label shows minutes and seconds with two digits each: 65 s is 1 x 60 + 5, so 01:05, and
    // 185 s is 3 x 60 + 5, so 03:05.
    QTest::newRow("warm-up, 65 s left") << 4 << warmUp << 65 << false << "01:05";
    QTest::newRow("warm-up, 185 s left") << 4 << warmUp << 185 << false << "03:05";
    // The status decides, not the time left: at 0 s the label stays on the clock and does not fall
    // back to the sets until the status changes.
    QTest::newRow("warm-up over, still warm-up") << 4 << warmUp << 0 << false << "00:00";
    QTest::newRow("tie-break tennis in the warm-up") << 4001 << warmUp << 9 << false << "00:09";
    QTest::newRow("tennis: the league's text") << 4 << waiting << 0 << false << "6:4 3:6";
    QTest::newRow("tennis swapped: the league's text as it is") << 4 << waiting << 0 << true << "6:4 3:6";
    QTest::newRow("touch tennis: the league's text") << 4002 << waiting << 0 << false << "6:4 3:6";
    // This sport's label is put together from the sides as they are shown. Unswapped it reads like
    // the league's text, but after a swap each set is turned round: 6:4 becomes 4:6 and 3:6
    // becomes 6:3.
    QTest::newRow("tie-break tennis: the sets") << 4001 << waiting << 0 << false << "6:4 3:6";
    QTest::newRow("tie-break tennis swapped: the sets as shown") << 4001 << waiting << 0 << true << "4:6 6:3";
}

// The record carries the sets twice: in the middle part of Score, and per side in Score1Sets and
// Score2Sets, keyed by set number. Both must describe the same sets, 6:4 and 3:6, or the rows for
// the different sports would not be comparable.
void TestTennisViewModel::periodName()
{
    QFETCH(int, sport);
    QFETCH(int, gameStatus);
    QFETCH(int, warmUpTime);
    QFETCH(bool, swapped);
    QFETCH(QString, label);
    Page page({{"Type", sport},
               {"StatusGame", gameStatus},
               {"WarmupTime", warmUpTime},
               {"Score", "1:0|6:4;3:6|2:1"},
               {"Score1Sets", QJsonObject{{"1", 6}, {"2", 3}}},
               {"Score2Sets", QJsonObject{{"1", 4}, {"2", 6}}}});
    // Created after the page has settled, so names raised by the first answers are not recorded.
    // In an unswapped row PeriodName must then be absent, which also shows that reading the label
    // raises nothing.
    QSignalSpy spy(page.ViewModel(), &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    if (swapped)
        page.Execute("RotateGameCommand");
    QCOMPARE(page.ViewModel()->PeriodName(), label);
    // A swap re-reads the label, which may show the sides' sets.
    QCOMPARE(Raised(spy).contains(QStringLiteral("PeriodName")), swapped);
}

// Each row names a record property and the view model names that must follow from it, in this
// order. A missing name would leave a stale value on the page.
void TestTennisViewModel::recordChangesAreForwarded_data()
{
    QTest::addColumn<QString>("recordProperty");
    QTest::addColumn<QStringList>("raised");
    // The names that depend on the game status or on completion. PeriodName is not among them,
    // because completion leaves the label alone; the status row adds it, as the label switches
    // between clock and sets with the status.
    const QStringList flow{"GameStatusText",       "LeftPlayerState",    "RightPlayerState",     "IsWarmUpAvailable",
                           "IsStartGameAvailable", "IsTimeoutAvailable", "IsResumeGameAvailable"};
    QTest::newRow("warm-up flag") << "IsWarmUp" << QStringList{"PeriodName"};
    QTest::newRow("warm-up time") << "WarmUpTime" << QStringList{"PeriodName"};
    QTest::newRow("the league's text") << "AdditionalInfo" << QStringList{"PeriodName"};
    QTest::newRow("home sets") << "ScoreHistoryHome" << QStringList{"PeriodName"};
    QTest::newRow("away sets") << "ScoreHistoryAway" << QStringList{"PeriodName"};
    QTest::newRow("sport") << "Sport" << QStringList{"PeriodName"};
    QTest::newRow("tennis status") << "GameStatus" << flow + QStringList{"PeriodName"};
    QTest::newRow("completion") << "IsComplete" << flow;
    // A change of server affects what each side may press but none of the flow buttons, so two
    // names are enough.
    QTest::newRow("server") << "ServePlayer" << QStringList{"LeftPlayerState", "RightPlayerState"};
}

void TestTennisViewModel::recordChangesAreForwarded()
{
    QFETCH(QString, recordProperty);
    QFETCH(QStringList, raised);
    Page page;
    QSignalSpy spy(page.ViewModel(), &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    // Raises the record's signal without changing a value, so the row tests the forwarding alone.
    // Record and test share a thread, so the call is direct and the names are in the spy when it
    // returns.
    QMetaObject::invokeMethod(page.Record(), "PropertyChanged", Q_ARG(QString, recordProperty));
    // The base's shared names come first; the tennis names follow in their order.
    const QStringList names = Raised(spy);
    // Guards the subtraction below: with fewer names than expected the start position would be
    // negative. On failure it prints the names that did arrive.
    QVERIFY2(names.size() >= raised.size(), qPrintable(names.join(u',')));
    // Compares the tail of the list. If five names were raised and two are expected, mid(3) takes
    // the last two.
    QCOMPARE(names.mid(names.size() - raised.size()), raised);
}

// Drives the record directly instead of through a league answer, then moves the clock by hand, so
// the test needs no real seconds.
void TestTennisViewModel::warmUpCountsDownOnTheLabel()
{
    // The warm-up was just started: the league's answer says 65 s are left.
    Page page(State(false, TennisGameStatus::Created, U));
    auto *service = qobject_cast<Kelvane::Client::Model::GameServices::TennisService *>(page.ViewModel()->Model());
    QVERIFY(service);
    QSignalSpy spy(page.ViewModel(), &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    // The time goes in before the status, so the label already has its 65 s when the warm-up
    // status arrives.
    page.Record()->setWarmUpTime(65);
    page.Record()->setGameStatus(TennisGameStatus::WarmUp);
    QCOMPARE(page.ViewModel()->PeriodName(), QStringLiteral("01:05"));
    QVERIFY(Raised(spy).contains(QStringLiteral("IsStartGameAvailable")));
    QVERIFY(page.ViewModel()->IsStartGameAvailable());
    QVERIFY(!page.ViewModel()->IsWarmUpAvailable());

    auto *clock = qobject_cast<Kelvane::Platform::ManualDispatcherTimer *>(service->GameTimer());
    QVERIFY(clock && clock->IsEnabled());
    // Drops the names raised by the two setters, so the count at the end covers the two ticks
    // alone.
    spy.clear();
    QVERIFY(clock->Fire());
    QVERIFY(clock->Fire());
    QCOMPARE(page.ViewModel()->PeriodName(), QStringLiteral("01:03"));
    // Two ticks take 65 s down to 63 s, and the label is announced once per tick, neither skipped
    // nor doubled.
    QCOMPARE(Raised(spy).count(QStringLiteral("PeriodName")), 2);
}

// Both kinds of label are covered: the one of tennis stays the same through a swap, the one of
// tie-break tennis is turned round.
void TestTennisViewModel::swapTwiceRestoresEverything_data()
{
    QTest::addColumn<int>("sport");
    QTest::newRow("tennis") << 4;
    QTest::newRow("tie-break tennis") << 4001;
}

void TestTennisViewModel::swapTwiceRestoresEverything()
{
    QFETCH(int, sport);
    // Home has served and the point is being played: the two sides differ in every value.
    Page page({{"Type", sport}, {"StatusGame", int(TennisGameStatus::Playing)}, {"ServePlayer", 1},
               {"Score", "1:0|6:4;3:6|3:2"},
               {"Score1Sets", QJsonObject{{"1", 6}, {"2", 3}}},
               {"Score2Sets", QJsonObject{{"1", 4}, {"2", 6}}}});
    const QMap<QString, QString> before = ShownValues(page);
    // Confirms the starting point: home is on the left and has served. Without this the checks
    // after the swap could pass on two equal sides.
    QCOMPARE(before.value(QStringLiteral("LeftPlayerState")), QString::number(ServeResult));

    QSignalSpy spy(page.ViewModel(), &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    page.Execute("RotateGameCommand");
    const QStringList names = Raised(spy);
    // PeriodName is expected for tennis too, although its text does not change: the swap raises
    // the name whatever the sport.
    for (const char *name : {"LeftPlayerState", "RightPlayerState", "PeriodName"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    const QMap<QString, QString> swapped = ShownValues(page);
    QCOMPARE(swapped.value(QStringLiteral("LeftPlayerState")), QString::number(OpponentResult));
    QCOMPARE(swapped.value(QStringLiteral("RightPlayerState")), QString::number(ServeResult));
    QCOMPARE(swapped.value(QStringLiteral("LeftPlayerName")), before.value(QStringLiteral("RightPlayerName")));
    QCOMPARE(swapped.value(QStringLiteral("LeftPlayerScore")), before.value(QStringLiteral("RightPlayerScore")));

    // The whole map is compared, so a single Left or Right property that stays swapped, or that
    // was not turned back with the others, fails the test.
    page.Execute("RotateGameCommand");
    QCOMPARE(ShownValues(page), before);
}

// The target and param columns are the last two words of the log line. A command without a
// parameter logs "-", while the timeout logs the side Unknown.
void TestTennisViewModel::commandsLogAndSend_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("sided");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("param");
    QTest::addColumn<QString>("path");
    QTest::newRow("serve") << "ServeCommand" << true << "Serve" << "Away" << "tennis/serve?gameID=1234&nomPlayer=2";
    QTest::newRow("fault") << "FaultCommand" << true << "Fault" << "Away" << "tennis/fault?gameID=1234&nomPlayer=2";
    QTest::newRow("point") << "PointCommand" << true << "Point" << "Away" << "tennis/point?gameID=1234&nomPlayer=2";
    QTest::newRow("ace") << "AceCommand" << true << "Ace" << "Away" << "tennis/ace?gameID=1234&nomPlayer=2";
    QTest::newRow("timeout: no side") << "TimeoutCommand" << false << "Timeout" << "Unknown" << "tennis/timeout?gameID=1234";
    QTest::newRow("resume") << "ResumeGameCommand" << false << "ResumeGame" << "-" << "tennis/resume?gameID=1234";
    QTest::newRow("start") << "StartGameCommand" << false << "StartGame" << "-" << "tennis/start?gameID=1234";
    QTest::newRow("warm-up") << "StartWarmUpCommand" << false << "StartWarmUp" << "-" << "tennis/warmup?gameID=1234";
}

// Every command is handed the away side. The sided ones must pass it on as nomPlayer=2, the others
// must send the game's ID alone.
void TestTennisViewModel::commandsLogAndSend()
{
    QFETCH(QString, command);
    QFETCH(bool, sided);
    QFETCH(QString, target);
    QFETCH(QString, param);
    QFETCH(QString, path);
    Page page;
    m_log->Clear();
    // The timeout takes no side, even when a button hands it one.
    page.Execute(command.toLatin1().constData(), QVariant::fromValue(A));
    // The request reaches the league through the event loop, so the path is waited for. Comparing
    // the whole list also rules out a second request.
    QTRY_COMPARE(page.League()->Paths(), QStringList{path});
    // The target fills both %1 places and the param fills %2, so the serve row expects "Serve
    // click TennisGame Serve Away".
    QCOMPARE(m_log->Actions(), QStringList{QStringLiteral("%1 click TennisGame %1 %2").arg(target, param)});
    if (!sided)
        return;
    // The side goes out as given, also on the home side.
    page.League()->Clear();
    page.Execute(command.toLatin1().constData(), QVariant::fromValue(H));
    QTRY_COMPARE(page.League()->Paths(), QStringList{QString(path).replace(QLatin1String("nomPlayer=2"),
                                                                           QLatin1String("nomPlayer=1"))});
}

void TestTennisViewModel::sideUnknownSendsNothing_data()
{
    QTest::addColumn<QString>("command");
    for (const char *command : {"ServeCommand", "FaultCommand", "PointCommand", "AceCommand"})
        QTest::newRow(command) << QString::fromLatin1(command);
}

// Tries two ways of having no side: the explicit Unknown and an empty parameter, as from a button
// that passes nothing.
void TestTennisViewModel::sideUnknownSendsNothing()
{
    QFETCH(QString, command);
    Page page;
    m_log->Clear();
    page.Execute(command.toLatin1().constData(), QVariant::fromValue(U));
    page.Execute(command.toLatin1().constData(), QVariant());
    // There is no event to wait for when nothing is sent, so a short fixed wait gives an unwanted
    // request the time to show up.
    QTest::qWait(50);
    QVERIFY(page.League()->Paths().isEmpty());
    // The press is not logged either, so the side is checked before the log line is written.
    QVERIFY(m_log->Actions().isEmpty());
}

// The sport picks the part before the dot and the stored look the part after it. Look 2 gives the
// team colours; 0, 1, 3, the unknown 9 and a missing setting all give TennisPro.
void TestTennisViewModel::boardBySportAndStoredLook_data()
{
    QTest::addColumn<int>("sport");
    QTest::addColumn<QVariant>("look");
    QTest::addColumn<QString>("board");
    const QString pro = QStringLiteral("Tennis.TennisProScoreboardFullView");
    const QString colours = QStringLiteral("Tennis.TeamColorsScoreboardFullView");
    const QString tieBreakPro = QStringLiteral("TennisTieBreak.TennisProScoreboardFullView");
    const QString tieBreakColours = QStringLiteral("TennisTieBreak.TeamColorsScoreboardFullView");
    // An invalid QVariant means that the row writes no setting, which is different from storing 0.
    const QVariant none;
    QTest::newRow("tennis, nothing stored") << 4 << none << pro;
    QTest::newRow("tennis, team colours") << 4 << QVariant(2) << colours;
    QTest::newRow("tennis, scaled") << 4 << QVariant(0) << pro;
    QTest::newRow("tennis, full HD") << 4 << QVariant(1) << pro;
    QTest::newRow("tennis, TennisPro") << 4 << QVariant(3) << pro;
    QTest::newRow("tennis, unknown look") << 4 << QVariant(9) << pro;
    QTest::newRow("touch tennis, team colours") << 4002 << QVariant(2) << colours;
    QTest::newRow("touch tennis, nothing stored") << 4002 << none << pro;
    QTest::newRow("tie-break, nothing stored") << 4001 << none << tieBreakPro;
    QTest::newRow("tie-break, team colours") << 4001 << QVariant(2) << tieBreakColours;
    QTest::newRow("tie-break, full HD") << 4001 << QVariant(1) << tieBreakPro;
}

void TestTennisViewModel::boardBySportAndStoredLook()
{
    QFETCH(int, sport);
    QFETCH(QVariant, look);
    QFETCH(QString, board);
    // A new directory per row means a look stored by an earlier row cannot leak in. It is declared
    // before the page, so the settings file's place exists for as long as the page does.
    QTemporaryDir dir;
    Kelvane::Platform::LocalSettingsStore::UseFile(dir.filePath(QStringLiteral("settings.json")));
    if (look.isValid())
        QVERIFY(Kelvane::Platform::LocalSettingsStore::Current().Write(QStringLiteral("SCOREBOARD_TYPE_TENNIS"),
                                                                        look.toInt()));
    Page page({{"Type", sport}});
    page.Execute("ShowScoreboardCommand");
    // Comparing the whole list proves that the command asks the shell for one board and nothing
    // else, for example "Scoreboard:Tennis.TennisProScoreboardFullView 1234".
    QCOMPARE(page.ShellEvents(), QStringList{QStringLiteral("Scoreboard:%1 1234").arg(board)});
}

QTEST_MAIN(TestTennisViewModel)
#include "tst_tennisviewmodel.moc"
