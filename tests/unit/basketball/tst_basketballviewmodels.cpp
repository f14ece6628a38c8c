/*
 * Exercises the basketball and ice basketball game management view-models against a scripted
 * service, a fake shell and session and a captured action log. Each test gets a fresh record and
 * view-model that has already taken the game over, and the ice pair is added only where a test
 * asks for it. Tests then either change the record and read the view-model back at once, or
 * execute a command and compare the request sent and the action logged. The left and right values
 * start as home and away, and rotating the game swaps them. Request and log lists are compared
 * whole, so both have to be empty before the step under test.
 */
#include "../../support/GameManageFakes.h"
#include "../hockey/ActionLogCapture.h"

#include "client/commands/ICommand.h"
#include "client/resources/Game.h"
#include "client/resources/StringService.h"
#include "client/resources/games/Basket.h"
#include "client/settings/Scoreboard.h"
#include "client/viewmodels/games/BasketballGameManageViewModel.h"
#include "client/viewmodels/games/IceBasketballGameManageViewModel.h"
#include "platform/ManualDispatcherTimerFactory.h"
#include "platform/ScopedLocalSettingsFile.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Kelvane::Api::Enums::BasketballGameStatus;
using Kelvane::Api::Enums::GameStatus;
using Kelvane::Api::Enums::IceBasketballGameStatus;
using Kelvane::Api::Enums::PeriodType;
using Kelvane::Api::Enums::TimeDirection;
using Kelvane::Client::Commands::ICommand;
using Kelvane::Client::Enums::ScoreboardType;
using Kelvane::Client::Model::Data::BasketballGame;
using Kelvane::Client::Model::Data::IceBasketballGame;
using Kelvane::Client::Model::GameState::BasketballGameControlsState;
using Kelvane::Client::ViewModels::Games::BasketballGameManageViewModel;
using Kelvane::Client::ViewModels::Games::BasketballGameState;
using Kelvane::Client::ViewModels::Games::GameManageContext;
using Kelvane::Client::ViewModels::Games::IceBasketballGameManageViewModel;
using Kelvane::Client::ViewModels::Games::IceBasketballGameState;
namespace Texts = Kelvane::Client::Resources;

namespace {

// A game in play in its second quarter: no foul running, no removals, rule set 2 (no one-point
// basket), up to five removed players, a clock counting down ten-minute quarters.
QJsonObject Base()
{
    // The same object serves both teams below, so neither side counts as the fouling one until a
    // test makes its foul info active.
    const QJsonObject noFoul{{"Active", false}, {"Foul", 0}, {"ThrowAppointed", 0}, {"ThrowNumber", 0},
                             {"Results", QJsonArray()}};
    // Several tests lean on these numbers: 4711 turns up in the expected paths and log records,
    // Period 2 in the quarter's name, Foul1 and Foul2 in the left and right fouls, and Time 100
    // against PeriodDuration 10 makes a quarter that is far from over.
    return QJsonObject{{"ID", 4711},        {"Op1", "Rovers"},        {"Op2", "United"},
                       {"Status", 2},       {"StatusGame", 1},        {"StatusPeriod", 1},
                       {"Period", 2},       {"Time", 100},            {"IsDangerMode", false},
                       {"XChatId", 0},      {"CountXMsg", 0},         {"PossessionSide", 0},
                       {"PenaltySide", 0},  {"Foul1", 1},             {"Foul2", 3},
                       {"FoulTeam1", noFoul}, {"FoulTeam2", noFoul},  {"RemovePlayers1", 0},
                       {"RemovePlayers2", 0}, {"Ticker", QJsonValue()},
                       {"Config", QJsonObject{{"TimeDirection", 0}, {"PeriodDuration", 10}, {"OvertimeDuration", 5},
                                              {"RuleSet", 2}, {"MaxRemove", 5}, {"ColorTeam1", QJsonValue()},
                                              {"ColorTeam2", QJsonValue()}}}};
}

// Takes the first argument of each recorded emission, which for PropertyChanged is the property's
// name. Order and repeats are kept, so a comparison with a list also checks how often and in what
// order names were raised.
QStringList Names(const QSignalSpy &spy)
{
    // A spy that recorded nothing gives an empty list, which is what the rows for names that are
    // not forwarded expect.
    QStringList names;
    for (const QList<QVariant> &arguments : spy)
        names << arguments.at(0).toString();
    return names;
}

// Every property whose name holds Left or Right, with its value as text.
QMap<QString, QString> SideValues(const QObject *object)
{
    // The walk starts at index 0 and so takes inherited properties in as well. The map is keyed by
    // property name, which lets two snapshots of one object be compared with a single equality.
    QMap<QString, QString> values;
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(meta->property(i).name());
        // The words may stand anywhere in the name, so IsLeftPlayerOnPossession is taken as well
        // as LeftPlayerFouls, while PeriodName is passed over.
        if (!name.contains(QLatin1String("Left")) && !name.contains(QLatin1String("Right")))
            continue;
        const QVariant value = meta->property(i).read(object);
        // An object has no text of its own, so its address stands for it: two snapshots agree only
        // when the property points at the same object.
        const bool isObject = value.metaType().flags().testFlag(QMetaType::PointerToQObject);
        // Enumerations are written as their number, so the text does not depend on how their keys
        // are spelled.
        const bool isEnum = value.metaType().flags().testFlag(QMetaType::IsEnumeration);
        values.insert(name, isObject ? QString::number(quintptr(value.value<QObject *>()))
                            : isEnum ? QString::number(value.toInt())
                                     : value.toString());
    }
    return values;
}

} // namespace

// Qt Test runs the private slots as tests: initTestCase once before all, init and cleanup around
// each test row, and a slot ending in _data to fill the table of the test it is named after. A new
// test therefore has to be a private slot, while helpers belong in the plain private section so
// that they are not run as tests.
class TestBasketballViewModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void gameState_data();
    void gameState();
    void sideStatesFollowTheFoulingSide_data();
    void sideStatesFollowTheFoulingSide();
    void periodNameAndStatusText_data();
    void periodNameAndStatusText();
    void sideValues();
    void recordChangesAreForwarded_data();
    void recordChangesAreForwarded();
    void foulInfoChangesAreForwarded_data();
    void foulInfoChangesAreForwarded();
    void lateConfigurationChangesTheFlags();
    void swapTwiceRestoresEverything();
    void commandsLogAndSend_data();
    void commandsLogAndSend();
    void sideUnknownSendsNothing();
    void countDownClockEditIsClamped_data();
    void countDownClockEditIsClamped();
    void earlyPeriodEndIsConfirmed();
    void boardLookFollowsTheSetting_data();
    void boardLookFollowsTheSetting();

    void iceFourPointAfterSwapScoresForHome();
    void iceCommandsLogAndSend_data();
    void iceCommandsLogAndSend();
    void iceFoulAvailabilityUsesItsOwnNames();
    void iceStatesFollowTheSameRules();

private:
    // Finds the command through the property system by its name, much as a page would, so one
    // helper serves both view-models and the tables can hold command names as text.
    void Execute(QObject *vm, const char *command, const QVariant &parameter = {});
    // The paths of the requests received since the league was last cleared, in order.
    [[nodiscard]] QStringList Sent() const { return m_league->Paths(); }
    // True when exactly this many requests have arrived, with a short extra wait for surplus ones.
    // It spins the event loop, so it has to come before Sent is compared.
    [[nodiscard]] bool SentCount(qsizetype count) const;
    // Invokes the record's PropertyChanged by name without changing a value. That isolates the
    // forwarding: whatever the view-model raises in answer comes from the name alone.
    void Raise(QObject *record, const QString &name)
    {
        QMetaObject::invokeMethod(record, "PropertyChanged", Q_ARG(QString, name));
    }
    // An ice basketball page over the same state, taken over like the basketball one.
    IceBasketballGameManageViewModel *StartIce();

    // This one lives for the whole run. The league, the log, the timers and the raw pointers below
    // are made anew for each test and released in cleanup.
    std::unique_ptr<Kelvane::Platform::ScopedLocalSettingsFile> m_settings;
    std::unique_ptr<Kelvane::Platform::ManualDispatcherTimerFactory> m_timers;
    std::unique_ptr<ActionLogCapture> m_log;
    std::unique_ptr<ScriptedLeague> m_league;
    BasketballGame *m_game = nullptr;
    FakeShell *m_shell = nullptr;
    FakeSession *m_session = nullptr;
    BasketballGameManageViewModel *m_vm = nullptr;
    // Both ice pointers stay null unless the test calls StartIce, and cleanup sets them back to
    // null so that the next test does not meet deleted objects.
    IceBasketballGame *m_iceGame = nullptr;
    IceBasketballGameManageViewModel *m_ice = nullptr;
};

// One settings file for the whole run, in English: the tables' expected texts are read before
// each test's init.
void TestBasketballViewModels::initTestCase()
{
    m_settings = std::make_unique<Kelvane::Platform::ScopedLocalSettingsFile>();
    Kelvane::Client::Services::StringService::SetLanguageCode(QStringLiteral("en"));
}

// Builds the world of one test. The league has to be scripted before the view-model exists,
// because taking the game over sends two requests without any command being executed.
void TestBasketballViewModels::init()
{
    m_timers = std::make_unique<Kelvane::Platform::ManualDispatcherTimerFactory>();
    m_log = std::make_unique<ActionLogCapture>();
    m_league = StartLeague(FixtureData(QStringLiteral("basketball.json"), Base()));
    // The record comes from the same fixture file and Base values as the service's answer, so the
    // takeover does not bring in other values. The pointer is released from its owner here and
    // deleted in cleanup.
    m_game = FixtureRecord<BasketballGame>(QStringLiteral("basketball.json"), Base()).release();
    m_shell = new FakeShell;
    m_session = new FakeSession;
    m_vm = new BasketballGameManageViewModel(m_game, GameManageContext{m_shell, m_session});
    // The spy is attached only after the constructor has run, so it relies on the answers arriving
    // later, through the event loop that the next line keeps turning.
    QSignalSpy answered(m_vm->Model(), &Kelvane::Client::Model::GameServices::GameService::AnswerAccepted);
    // One answer belongs to the manage request and one to the first update. Going on after the
    // first would let the second change the record in the middle of a test.
    QTRY_COMPARE(answered.size(), 2);
    // Pins the order of the takeover too: the game is claimed first and its update fetched second.
    QCOMPARE(Sent(), (QStringList{QStringLiteral("games/managegame?id=4711"),
                                  QStringLiteral("games/getupdate?gameID=4711")}));
    // From here on, whatever the league and the log hold was caused by the test itself, which lets
    // tests compare against complete lists.
    m_league->Clear();
    m_log->Clear();
}

// Adds the ice pair to the one made in init, sharing its shell, session, league and log. Call it
// first in a test: it empties the league and the log at its end, and with them anything the test
// had gathered before.
IceBasketballGameManageViewModel *TestBasketballViewModels::StartIce()
{
    // The scripted answer has to change before the ice view-model is made, because that
    // view-model's own takeover requests are to be answered with the ice fixture.
    m_league->SetDefault(ScriptedLeague::Good(FixtureData(QStringLiteral("basketballice.json"), Base())));
    m_iceGame = FixtureRecord<IceBasketballGame>(QStringLiteral("basketballice.json"), Base()).release();
    m_ice = new IceBasketballGameManageViewModel(m_iceGame, GameManageContext{m_shell, m_session});
    QSignalSpy answered(m_ice->Model(), &Kelvane::Client::Model::GameServices::GameService::AnswerAccepted);
    // The QTRY and QCOMPARE macros leave the function with a bare return, which does not fit one
    // that returns a pointer. The wait is therefore written out, and a timeout gives a warning
    // instead of ending the test here.
    if (!QTest::qWaitFor([&answered] { return answered.size() >= 2; }))
        qWarning("The ice basketball game was not taken over");
    m_league->Clear();
    m_log->Clear();
    return m_ice;
}

// Works in two steps, because waiting for a number to be reached says nothing about a request too
// many. With count 1 and two requests sent, the first wait succeeds and the final comparison gives
// false.
bool TestBasketballViewModels::SentCount(qsizetype count) const
{
    // With count 0 this condition holds at once, so the pause below is the whole of the check that
    // nothing was sent.
    if (!QTest::qWaitFor([this, count] { return m_league->Received().size() >= count; }))
        return false;
    // Gives a surplus request 20 milliseconds to arrive before the exact count is taken.
    QTest::qWait(20);
    return m_league->Received().size() == count;
}

// Takes things down from the users to the used: questions still open are answered first, then the
// view-models go, and only then the session, shell and records they were given as pointers.
void TestBasketballViewModels::cleanup()
{
    // Done while the view-models still exist, since answering a question may call back into the
    // one that asked it.
    m_shell->AnswerAllNo();
    // The casts give both pointers one common type for the list. The ice entry is null in tests
    // that did not call StartIce, hence the check before Destroy.
    for (Kelvane::Client::Model::BaseDataModel *vm : {static_cast<Kelvane::Client::Model::BaseDataModel *>(m_vm),
                                                      static_cast<Kelvane::Client::Model::BaseDataModel *>(m_ice)}) {
        if (vm)
            vm->Destroy();
    }
    delete m_vm;
    delete m_ice;
    m_vm = nullptr;
    m_ice = nullptr;
    // The ice view-model was handed the same shell and session as the court one, so these two may
    // go only after both view-models are deleted.
    delete m_session;
    delete m_shell;
    delete m_game;
    delete m_iceGame;
    // init does not assign the ice record, so without this a later test that never starts ice
    // would delete the old pointer a second time. The court pointers need no such reset, as init
    // sets them anew.
    m_iceGame = nullptr;
    m_league.reset();
    m_log.reset();
    m_timers.reset();
    // The handler is set by a static call and so does not go away with the objects above. An empty
    // one keeps a handler of this test from reaching into the next.
    ICommand::SetUnhandledErrorHandler({});
}

// An unknown property name gives an invalid value and thus a null command, which is reported with
// the command's name. The check returns from this helper only: the failure is recorded, but the
// calling test runs on to its next line.
void TestBasketballViewModels::Execute(QObject *vm, const char *command, const QVariant &parameter)
{
    auto *relay = vm->property(command).value<ICommand *>();
    QVERIFY2(relay, command);
    relay->Execute(parameter);
}

// The rows fix an order of precedence: completion comes before everything, then the game's own
// status, and the period type decides only for breaks and for play. So a free throw in overtime
// stays FreeThrow, while playing in overtime becomes Overtime.
void TestBasketballViewModels::gameState_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<BasketballGameStatus>("status");
    QTest::addColumn<PeriodType>("periodType");
    QTest::addColumn<BasketballGameState>("expected");
    // The period played and the configured count of regular periods (0: none configured).
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("periods");

    using S = BasketballGameStatus;
    using P = PeriodType;
    using G = BasketballGameState;
    QTest::newRow("complete beats a timeout") << true << S::TimeOut << P::Common << G::Complete << 1 << 4;
    QTest::newRow("complete beats a break in overtime") << true << S::Break << P::Overtime << G::Complete << 1 << 4;
    QTest::newRow("waiting") << false << S::WaitForStart << P::Common << G::WaitingForStart << 1 << 4;
    QTest::newRow("paused") << false << S::Paused << P::Common << G::Paused << 1 << 4;
    QTest::newRow("paused without block, overtime") << false << S::PausedWithoutBlock << P::Overtime << G::Paused << 1 << 4;
    QTest::newRow("possible foul") << false << S::Foul << P::Common << G::PossibleFoul << 1 << 4;
    QTest::newRow("free throw in overtime") << false << S::FreeThrow << P::Overtime << G::FreeThrow << 1 << 4;
    QTest::newRow("throw-in") << false << S::WaitingThrowIn << P::Common << G::WaitForThrowIn << 1 << 4;
    QTest::newRow("timeout in overtime") << false << S::TimeOut << P::Overtime << G::Timeout << 1 << 4;
    QTest::newRow("break in overtime") << false << S::Break << P::Overtime << G::OvertimeFinished << 1 << 4;
    // A break offers the next quarter, or overtime once the regular periods are played.
    QTest::newRow("break after quarter 1") << false << S::Break << P::Common << G::MainPeriodFinished << 1 << 4;
    QTest::newRow("break after quarter 3") << false << S::Break << P::Common << G::MainPeriodFinished << 3 << 4;
    QTest::newRow("break after quarter 4") << false << S::Break << P::Common << G::AllMainPeriodsFinished << 4 << 4;
    QTest::newRow("break after two halves of two") << false << S::Break << P::Common << G::AllMainPeriodsFinished
                                                   << 2 << 2;
    // A count of 0 is treated as four: period 3 still has a quarter to follow and period 4 does
    // not, the same results as with 4 configured.
    QTest::newRow("no count configured: four quarters") << false << S::Break << P::Common
                                                        << G::MainPeriodFinished << 3 << 0;
    QTest::newRow("no count configured, after quarter 4") << false << S::Break << P::Common
                                                          << G::AllMainPeriodsFinished << 4 << 0;
    // Playing, Penalty and Unknown have no state of their own and fall through to the period:
    // Overtime in overtime, otherwise Playing.
    QTest::newRow("playing in overtime") << false << S::Playing << P::Overtime << G::Overtime << 1 << 4;
    QTest::newRow("penalty in overtime") << false << S::Penalty << P::Overtime << G::Overtime << 1 << 4;
    QTest::newRow("playing") << false << S::Playing << P::Common << G::Playing << 1 << 4;
    QTest::newRow("penalty") << false << S::Penalty << P::Common << G::Playing << 1 << 4;
    QTest::newRow("unknown") << false << S::Unknown << P::Common << G::Playing << 1 << 4;
}

// Sets the record directly and reads the state straight after, with no event loop in between, so
// the view-model has to work from the record's present values.
void TestBasketballViewModels::gameState()
{
    QFETCH(bool, complete);
    QFETCH(BasketballGameStatus, status);
    QFETCH(PeriodType, periodType);
    QFETCH(BasketballGameState, expected);
    QFETCH(int, period);
    QFETCH(int, periods);

    m_game->setGameStatus(status);
    m_game->setPeriodType(periodType);
    m_game->setPeriod(period);
    // Set in each row, 0 included, so that the row does not depend on what the fixture's
    // configuration holds.
    m_game->Config()->setPeriodsCount(periods);
    m_game->setStatus(complete ? GameStatus::Complete : GameStatus::Playing);
    QCOMPARE(m_vm->GameState(), expected);
    // A finished game offers neither side any controls, whatever status it was in when it ended.
    if (complete) {
        QCOMPARE(m_vm->LeftPlayerState(), BasketballGameControlsState::None);
        QCOMPARE(m_vm->RightPlayerState(), BasketballGameControlsState::None);
    }
}

// The columns speak of home and away rather than left and right, so one row can be checked both
// before and after the sides are swapped.
void TestBasketballViewModels::sideStatesFollowTheFoulingSide_data()
{
    QTest::addColumn<BasketballGameStatus>("status");
    QTest::addColumn<BasketballGameControlsState>("homeState");
    QTest::addColumn<BasketballGameControlsState>("awayState");

    // The home team committed the foul.
    using S = BasketballGameStatus;
    using C = BasketballGameControlsState;
    QTest::newRow("foul") << S::Foul << C::Foul << C::OpponentFoul;
    // The two restarts after a foul point in opposite directions: for free throws the side that
    // fouled has None, for the throw-in it is the one with a state. Statuses that do not depend on
    // a foul give both sides the same.
    QTest::newRow("free throws: the fouled team throws") << S::FreeThrow << C::None << C::FreeThrow;
    QTest::newRow("throw-in by the fouling team") << S::WaitingThrowIn << C::WaitingThrowIn << C::None;
    QTest::newRow("playing") << S::Playing << C::Playing << C::Playing;
    QTest::newRow("paused") << S::Paused << C::Pause << C::Pause;
    QTest::newRow("break") << S::Break << C::None << C::None;
}

void TestBasketballViewModels::sideStatesFollowTheFoulingSide()
{
    QFETCH(BasketballGameStatus, status);
    QFETCH(BasketballGameControlsState, homeState);
    QFETCH(BasketballGameControlsState, awayState);

    // The active foul info is what marks home as the fouling side. It is set before the status, so
    // both are in place when the states are read.
    m_game->Team1FoulInfo()->setIsActive(true);
    m_game->setGameStatus(status);
    QCOMPARE(m_vm->LeftPlayerState(), homeState);
    QCOMPARE(m_vm->RightPlayerState(), awayState);
    // Rotating must carry the states along with the teams: in the foul row the left goes from Foul
    // to OpponentFoul and the right the other way.
    Execute(m_vm, "RotateGameCommand");
    QCOMPARE(m_vm->LeftPlayerState(), awayState);
    QCOMPARE(m_vm->RightPlayerState(), homeState);
}

// The expected texts are taken from the string resources while the table is built, so they follow
// the language chosen in initTestCase and not a wording copied here.
void TestBasketballViewModels::periodNameAndStatusText_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<BasketballGameStatus>("status");
    QTest::addColumn<PeriodType>("periodType");
    QTest::addColumn<QString>("periodName");
    QTest::addColumn<QString>("statusText");

    using S = BasketballGameStatus;
    using P = PeriodType;
    // Base is in period 2, so the placeholder {0} in the period text becomes 2.
    const QString quarter = Texts::Games::Basket::Status_Period().replace(QStringLiteral("{0}"), QStringLiteral("2"));
    // Completion wins over both of the other columns here: the row is also paused and in overtime,
    // yet neither shows in the two texts.
    QTest::newRow("complete") << true << S::Paused << P::Overtime << Texts::Game::GameStatus_Complete()
                              << Texts::Game::Popup_MatchComplete();
    QTest::newRow("overtime timeout") << false << S::TimeOut << P::Overtime << Texts::Games::Basket::Status_Overtime()
                                      << Texts::Game::Popup_Timeout();
    // A free throw takes the place of the quarter's name and has no status text of its own.
    QTest::newRow("free throw") << false << S::FreeThrow << P::Common << Texts::Games::Basket::Status_FreeThrow()
                                << QString();
    QTest::newRow("paused") << false << S::Paused << P::Common << quarter << Texts::Game::Popup_MatchPaused();
    QTest::newRow("paused without block") << false << S::PausedWithoutBlock << P::Common << quarter
                                          << Texts::Game::Popup_MatchPaused();
    QTest::newRow("playing") << false << S::Playing << P::Common << quarter << QString();
    QTest::newRow("waiting") << false << S::WaitForStart << P::Common << Texts::Game::GameStatus_WaitingForStart()
                             << QString();
}

void TestBasketballViewModels::periodNameAndStatusText()
{
    QFETCH(bool, complete);
    QFETCH(BasketballGameStatus, status);
    QFETCH(PeriodType, periodType);
    QFETCH(QString, periodName);
    QFETCH(QString, statusText);

    // The period number is left at Base's 2, which the quarter rows count on.
    m_game->setGameStatus(status);
    m_game->setPeriodType(periodType);
    m_game->setStatus(complete ? GameStatus::Complete : GameStatus::Playing);
    QCOMPARE(m_vm->PeriodName(), periodName);
    QCOMPARE(m_vm->GameStatusText(), statusText);
}

// Goes through the per-side values one at a time with the sides unswapped, so left is home and
// right is away throughout.
void TestBasketballViewModels::sideValues()
{
    // Rule set 2 has no one-point basket; removals are allowed up to five.
    QVERIFY(!m_vm->IsOnePointButtonAvailable());
    QVERIFY(m_game->IsRemovePlayerAllowed());
    // These are Foul1 and Foul2 of Base, given as text.
    QCOMPARE(m_vm->LeftPlayerFouls(), QStringLiteral("1"));
    QCOMPARE(m_vm->RightPlayerFouls(), QStringLiteral("3"));

    // Five reaches MaxRemove, so away has no removal left. Home still has none taken, which shows
    // that the limit is counted for each team by itself.
    m_game->setRemovedPlayersAway(5);
    QCOMPARE(m_vm->RightPlayerRemovedPlayersCount(), 5);
    QVERIFY(m_vm->IsLeftPlayerRemovePlayersAvailable());
    QVERIFY(!m_vm->IsRightPlayerRemovePlayersAvailable());

    m_game->setPossessionSide(OpponentSide::Away);
    QVERIFY(!m_vm->IsLeftPlayerOnPossession());
    QVERIFY(m_vm->IsRightPlayerOnPossession());

    // HasFoul takes the foul away from the team that holds it and leaves the other side's
    // available, so the away team's flag turns off the right.
    m_game->Team2FoulInfo()->setHasFoul(true);
    QVERIFY(m_vm->IsLeftPlayerFoulAvailable());
    QVERIFY(!m_vm->IsRightPlayerFoulAvailable());

    // The throw under way counts from 1.
    m_game->Team1FoulInfo()->setTotalThrows(3);
    m_game->Team1FoulInfo()->setCurrentThrow(0);
    // CurrentThrow 0 with TotalThrows 3 gives the numbers 1 and 3, set between the two words from
    // the resources.
    QCOMPARE(m_vm->LeftPlayerFreeThrowsStatus(), QStringLiteral("%1 1 %2 3")
                                                     .arg(Texts::Games::Basket::ThrowsTitle(),
                                                          Texts::Games::Basket::ThrowsOf()));
}

// Each row names a property raised on the record and the complete list the view-model must raise
// in answer. The lists are compared in order, so adding or moving a forwarded name means changing
// its row.
void TestBasketballViewModels::recordChangesAreForwarded_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("raised");

    // One team's change raises both sides' names, here and in the pairs below. The list therefore
    // holds whichever side that team is shown on.
    const QStringList fouls = {"LeftPlayerFouls", "RightPlayerFouls"};
    const QStringList removed = {"LeftPlayerRemovedPlayersCount", "RightPlayerRemovedPlayersCount"};
    const QStringList removable = {"IsLeftPlayerRemovePlayersAvailable", "IsRightPlayerRemovePlayersAvailable"};
    // A new period may be the last regular one: the break after it offers overtime.
    QTest::newRow("Period") << "Period" << QStringList{"PeriodName", "GameState"};
    QTest::newRow("Config PeriodsCount") << "Config.PeriodsCount" << QStringList{"GameState"};
    // Completion reaches the view-model under two names: Status renews GameState alone, while
    // IsComplete renews the side states, the texts and the clock's editability. The same split
    // holds for PeriodType and IsOvertime.
    QTest::newRow("Status") << "Status" << QStringList{"GameState"};
    QTest::newRow("FoulsHome") << "FoulsHome" << fouls;
    QTest::newRow("FoulsAway") << "FoulsAway" << fouls;
    // A complete game's clock is not set.
    QTest::newRow("IsComplete") << "IsComplete"
                                << QStringList{"CanEditTime", "LeftPlayerState", "RightPlayerState", "PeriodName", "GameStatusText"};
    QTest::newRow("IsOvertime") << "IsOvertime" << QStringList{"PeriodName"};
    QTest::newRow("GameStatus") << "GameStatus"
                                << QStringList{"GameState",  "LeftPlayerState", "RightPlayerState",
                                               "PeriodName", "GameStatusText",  "CanEditTime"};
    QTest::newRow("PeriodType") << "PeriodType" << QStringList{"GameState"};
    QTest::newRow("PenaltySide") << "PenaltySide" << QStringList{"LeftPlayerState", "RightPlayerState"};
    QTest::newRow("PossessionSide") << "PossessionSide"
                                    << QStringList{"IsLeftPlayerOnPossession", "IsRightPlayerOnPossession"};
    QTest::newRow("RemovedPlayersHome") << "RemovedPlayersHome" << removed;
    QTest::newRow("RemovedPlayersAway") << "RemovedPlayersAway" << removed;
    QTest::newRow("IsRemovePlayerAvailableHome") << "IsRemovePlayerAvailableHome" << removable;
    QTest::newRow("IsRemovePlayerAvailableAway") << "IsRemovePlayerAvailableAway" << removable;
    QTest::newRow("Config.RuleSet") << "Config.RuleSet" << QStringList{"IsOnePointButtonAvailable"};
    // The record raises its availabilities, each of which raises both sides'.
    QTest::newRow("Config.MaxRemovedPlayers") << "Config.MaxRemovedPlayers" << removable + removable;
    // A name the view-model has no use for must raise nothing at all, rather than a general
    // refresh.
    QTest::newRow("a name of nobody's") << "Ticker" << QStringList{};
}

void TestBasketballViewModels::recordChangesAreForwarded()
{
    QFETCH(QString, change);
    QFETCH(QStringList, raised);

    // Attached just before the raise, so the list holds only what this one change caused.
    QSignalSpy spy(m_vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    // The prefix only chooses the object to raise on. It is seven characters long, so mid(7) turns
    // Config.RuleSet into RuleSet.
    if (change.startsWith(QLatin1String("Config.")))
        Raise(m_game->Config(), change.mid(7));
    else
        Raise(m_game, change);
    QCOMPARE(Names(spy), raised);
}

// The foul infos are objects of their own with their own change signals, so the view-model has to
// listen to both of them besides the record. The away flag chooses which of the two raises the
// change.
void TestBasketballViewModels::foulInfoChangesAreForwarded_data()
{
    QTest::addColumn<bool>("away");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("raised");

    QTest::newRow("home IsActive") << false << "IsActive" << QStringList{"LeftPlayerState", "RightPlayerState"};
    QTest::newRow("away HasFoul") << true << "HasFoul"
                                  << QStringList{"IsLeftPlayerFoulAvailable", "IsRightPlayerFoulAvailable"};
    QTest::newRow("home CurrentThrow") << false << "CurrentThrow"
                                       << QStringList{"LeftPlayerFreeThrowsStatus", "RightPlayerFreeThrowsStatus"};
    QTest::newRow("away TotalThrows") << true << "TotalThrows"
                                      << QStringList{"LeftPlayerFreeThrowsStatus", "RightPlayerFreeThrowsStatus"};
    // No per-side value is renewed by the throw results, so this change stops at the foul info.
    QTest::newRow("away Results") << true << "Results" << QStringList{};
}

void TestBasketballViewModels::foulInfoChangesAreForwarded()
{
    QFETCH(bool, away);
    QFETCH(QString, change);
    QFETCH(QStringList, raised);

    QSignalSpy spy(m_vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    Raise(away ? static_cast<QObject *>(m_game->Team2FoulInfo()) : m_game->Team1FoulInfo(), change);
    QCOMPARE(Names(spy), raised);
}

// The flags drawn from the configuration must not be fixed at construction: a later update of the
// same record has to change them and announce the change.
void TestBasketballViewModels::lateConfigurationChangesTheFlags()
{
    // A record of a game whose configuration has not come yet, then the service's answer with it.
    QJsonObject before = Base();
    // Replaces Base's whole Config. With MaxRemove 0 removals are not allowed at all, so even a
    // team with no removals has none available.
    before.insert("Config", QJsonObject{{"RuleSet", 2}, {"MaxRemove", 0}});
    // The source record is a temporary that lasts until the end of this statement, so its address
    // is good for the length of the Update call and no longer.
    m_game->Update(&*FixtureRecord<BasketballGame>(QStringLiteral("basketball.json"), before));
    QVERIFY(!m_vm->IsOnePointButtonAvailable());
    QVERIFY(!m_game->IsRemovePlayerAllowed());
    QVERIFY(!m_vm->IsLeftPlayerRemovePlayersAvailable());

    // Both spies are created after the first update, so the names found below can only come from
    // the second one.
    QSignalSpy vm(m_vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    QSignalSpy record(m_game, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    QJsonObject after = Base();
    after.insert("Config", QJsonObject{{"RuleSet", 4}, {"MaxRemove", 5}});
    m_game->Update(&*FixtureRecord<BasketballGame>(QStringLiteral("basketball.json"), after));

    QVERIFY(m_vm->IsOnePointButtonAvailable());
    QVERIFY(m_game->IsRemovePlayerAllowed());
    QVERIFY(m_vm->IsLeftPlayerRemovePlayersAvailable());
    // Looks for single names instead of comparing the whole list, since an update of a full record
    // may raise others besides.
    QVERIFY(Names(vm).contains(QStringLiteral("IsOnePointButtonAvailable")));
    QVERIFY(Names(vm).contains(QStringLiteral("IsLeftPlayerRemovePlayersAvailable")));
    QVERIFY(Names(vm).contains(QStringLiteral("IsRightPlayerRemovePlayersAvailable")));
    // The page binds the record's flag: it is raised by the record itself.
    QVERIFY(Names(record).contains(QStringLiteral("IsRemovePlayerAllowed")));

    // Rule sets 1 and 3 have no one-point basket either; 0 has one.
    for (const auto &[ruleSet, available] : {std::pair{1, false}, std::pair{3, false}, std::pair{0, true}}) {
        // Together with the values 2 and 4 checked above, this covers 0 to 4: 0 and 4 have the
        // one-point basket, 1, 2 and 3 do not.
        m_game->Config()->setRuleSet(ruleSet);
        QCOMPARE(m_vm->IsOnePointButtonAvailable(), available);
    }
}

// Checks the swap in three ways: the right names are raised, the values cross over, and a second
// swap brings back each collected value.
void TestBasketballViewModels::swapTwiceRestoresEverything()
{
    // The setup makes home and away differ in possession, removals, fouls and free throws. With
    // equal sides a rotation that did nothing would pass the comparisons below.
    m_game->setScoreHome(QStringLiteral("40"));
    m_game->setScoreAway(QStringLiteral("38"));
    m_game->setPossessionSide(OpponentSide::Away);
    m_game->setRemovedPlayersHome(2);
    m_game->Team2FoulInfo()->setHasFoul(true);
    m_game->Team2FoulInfo()->setTotalThrows(2);
    m_game->setGameStatus(BasketballGameStatus::Foul);
    m_game->Team2FoulInfo()->setIsActive(true);
    const QMap<QString, QString> before = SideValues(m_vm);

    QSignalSpy spy(m_vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    Execute(m_vm, "RotateGameCommand");
    const QStringList raised = Names(spy);
    // Crossed values alone are not enough, as bound views read a property again only when its name
    // is raised. The name is also passed as the message, so a failure tells which one was missing.
    for (const char *name : {"LeftPlayerState", "RightPlayerState", "LeftPlayerFouls", "RightPlayerFouls",
                             "IsLeftPlayerOnPossession", "IsRightPlayerOnPossession", "IsLeftPlayerFoulAvailable",
                             "IsRightPlayerFoulAvailable", "LeftPlayerFreeThrowsStatus", "RightPlayerFreeThrowsStatus",
                             "LeftPlayerRemovedPlayersCount", "RightPlayerRemovedPlayersCount",
                             "IsLeftPlayerRemovePlayersAvailable", "IsRightPlayerRemovePlayersAvailable"})
        QVERIFY2(raised.contains(QLatin1String(name)), name);

    const QMap<QString, QString> swapped = SideValues(m_vm);
    // What was on the right before must now be on the left. For the fouls, Base's 1 and 3 become 3
    // and 1.
    QCOMPARE(swapped.value("LeftPlayerFouls"), before.value("RightPlayerFouls"));
    QCOMPARE(swapped.value("LeftPlayerState"), before.value("RightPlayerState"));
    QCOMPARE(swapped.value("IsLeftPlayerOnPossession"), before.value("IsRightPlayerOnPossession"));
    QCOMPARE(swapped.value("IsLeftPlayerFoulAvailable"), before.value("IsRightPlayerFoulAvailable"));
    QCOMPARE(swapped.value("LeftPlayerFreeThrowsStatus"), before.value("RightPlayerFreeThrowsStatus"));
    QCOMPARE(swapped.value("RightPlayerRemovedPlayersCount"), before.value("LeftPlayerRemovedPlayersCount"));
    QCOMPARE(swapped.value("LeftPlayer"), before.value("RightPlayer"));
    // Guards the crossed comparisons: if both sides had held the same values, those would have
    // passed without any swap.
    QVERIFY(swapped != before);

    // Compares the full snapshots and so covers the properties not picked out above, object
    // pointers by address included.
    Execute(m_vm, "RotateGameCommand");
    QCOMPARE(SideValues(m_vm), before);
}

// Each row ties a command to the one request it sends and the one record it logs. In the path home
// is nomPlayer 1 and away is 2, so two points for away end in nomPlayer=2&point=2. In the record
// the last word is the side, or a dash for a command without one. Paths are compared letter by
// letter, including gameId for break and resumebreak against gameID in the others.
void TestBasketballViewModels::commandsLogAndSend_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QVariant>("parameter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("record");

    // An invalid QVariant, the same as what Execute passes when it is called without a parameter.
    const QVariant none;
    const QVariant home = QVariant::fromValue(OpponentSide::Home);
    const QVariant away = QVariant::fromValue(OpponentSide::Away);
    // Turns the plain texts into the QString columns, so that each row fits on one line.
    auto row = [](const char *tag, const char *command, const QVariant &side, const char *path, const char *record) {
        QTest::newRow(tag) << QString::fromLatin1(command) << side << QString::fromLatin1(path) << QString::fromLatin1(record);
    };
    row("start", "StartGameCommand", none, "basketball/start?gameID=4711", "StartGame click BasketballGame StartGame -");
    row("pause", "PauseGameCommand", none, "basketball/pause?gameID=4711", "PauseGame click BasketballGame PauseGame -");
    row("resume", "ResumeGameCommand", none, "basketball/resume?gameID=4711", "ResumeGame click BasketballGame ResumeGame -");
    row("timeout", "TimeoutCommand", away, "basketball/timeout?gameID=4711&nomPlayer=2", "Timeout click BasketballGame Timeout Away");
    row("one point", "OnePointCommand", home, "basketball/goal?gameID=4711&nomPlayer=1&point=1", "OnePoint click BasketballGame OnePoint Home");
    row("two points", "TwoPointCommand", away, "basketball/goal?gameID=4711&nomPlayer=2&point=2", "TwoPoint click BasketballGame TwoPoint Away");
    row("three points", "ThreePointCommand", home, "basketball/goal?gameID=4711&nomPlayer=1&point=3", "ThreePoint click BasketballGame ThreePoint Home");
    row("foul", "FoulCommand", away, "basketball/foulteam?gameID=4711&nomPlayer=2", "Foul click BasketballGame Foul Away");
    row("team foul", "AddTeamFoulCommand", home, "basketball/foulteamresult?gameID=4711&nomPlayer=1", "AddTeamFoul click BasketballGame AddTeamFoul Home");
    // The log name need not be the command's name: this one is recorded as BackInGameWithoutFoul.
    row("back in game", "BackInGameCommand", away, "basketball/foulteamcomplete?gameID=4711&nomPlayer=2", "BackInGameWithoutFoul click BasketballGame BackInGameWithoutFoul Away");
    row("one free throw", "OneFreeThrowCommand", home, "basketball/setfreethrow?gameID=4711&nomPlayer=1&count=1", "OneFreeThrow click BasketballGame OneFreeThrow Home");
    row("two free throws", "TwoFreeThrowCommand", away, "basketball/setfreethrow?gameID=4711&nomPlayer=2&count=2", "TwoFreeThrow click BasketballGame TwoFreeThrow Away");
    row("three free throws", "ThreeFreeThrowCommand", home, "basketball/setfreethrow?gameID=4711&nomPlayer=1&count=3", "ThreeFreeThrow click BasketballGame ThreeFreeThrow Home");
    row("free throw scored", "PointFreeThrowCommand", away, "basketball/freethrowresult?gameID=4711&nomPlayer=2&result=1", "PointFreeThrow click BasketballGame PointFreeThrow Away");
    row("free throw missed", "MissFreeThrowCommand", home, "basketball/freethrowresult?gameID=4711&nomPlayer=1&result=0", "MissFreeThrow click BasketballGame MissFreeThrow Home");
    row("possession", "PossessionCommand", away, "basketball/posession?gameID=4711&nomPlayer=2", "Possession click BasketballGame Possession Away");
    row("removal", "RemovePlayerCommand", home, "basketball/removeplayer?gameID=4711&nomPlayer=1", "RemovePlayer click BasketballGame RemovePlayer Home");
    // The quarter's time is over: the break is sent without a question.
    row("end of quarter", "CompletePeriodCommand", none, "basketball/break?gameId=4711", "CompletePeriod click BasketballGame CompletePeriod -");
    // Ending overtime sends the same request and logs the same record as ending a quarter, so only
    // the command's name tells these two rows apart.
    row("end of overtime", "CompleteOvertimeCommand", none, "basketball/break?gameId=4711", "CompletePeriod click BasketballGame CompletePeriod -");
    row("next quarter", "StartPeriodCommand", none, "basketball/resumebreak?gameId=4711", "StartPeriod click BasketballGame StartPeriod -");
    row("overtime", "StartOvertimeCommand", none, "basketball/overtime?gameID=4711", "StartOvertime click BasketballGame StartOvertime -");
}

void TestBasketballViewModels::commandsLogAndSend()
{
    QFETCH(QString, command);
    QFETCH(QVariant, parameter);
    QFETCH(QString, path);
    QFETCH(QString, record);

    // 600 seconds is the full ten-minute quarter. With Base's 100 the two rows that end a period
    // would ask a question first and send nothing.
    m_game->setTime(10 * 60);
    // Cleared once more after the clock was set, so that only the command's own request and record
    // are counted.
    m_league->Clear();
    m_log->Clear();
    Execute(m_vm, command.toLatin1().constData(), parameter);
    QVERIFY(SentCount(1));
    QCOMPARE(Sent(), QStringList{path});
    QCOMPARE(m_log->Actions(), QStringList{record});
}

// A command that needs a side must do nothing at all without a proper one: no request and no log
// record, on either view-model.
void TestBasketballViewModels::sideUnknownSendsNothing()
{
    StartIce();
    // Collects the commands from the view-model's own properties, without the inherited ones, so a
    // side command added later is tried here without being listed by hand.
    const QMetaObject *meta = m_vm->metaObject();
    QStringList sideCommands;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(meta->property(i).name());
        if (name.endsWith(QLatin1String("Command")) && !name.startsWith(QLatin1String("Start"))
            && !name.startsWith(QLatin1String("Complete")) && name != QLatin1String("PauseGameCommand")
            && name != QLatin1String("ResumeGameCommand"))
            sideCommands << name;
    }
    // Matches the commands that are given a side in commandsLogAndSend_data. If a command is added
    // or renamed so that the filter above takes it differently, this count shows it.
    QCOMPARE(sideCommands.size(), 14);
    // Not among the court's commands, so it is added by hand for the ice view-model.
    sideCommands << QStringLiteral("FourPointCommand");
    for (QObject *vm : {static_cast<QObject *>(m_vm), static_cast<QObject *>(m_ice)}) {
        for (const QString &command : sideCommands) {
            if (!vm->property(command.toLatin1().constData()).isValid())
                continue; // no removals on ice, no four points on a court
            Execute(vm, command.toLatin1().constData(), QVariant::fromValue(OpponentSide::Unknown));
            // A plain integer is a different case from the Unknown side: the value inside the
            // parameter is not of the side type at all.
            Execute(vm, command.toLatin1().constData(), QVariant::fromValue(0));
        }
    }
    // One check at the end is enough for all the commands together, since a single request from
    // any of them would break the count.
    QVERIFY(SentCount(0));
    QVERIFY(m_log->Actions().isEmpty());
}

// The service is sent the time played, so a count-down entry is subtracted from the period's
// length: 180 left of 600 gives 420, and 60 left of a 300-second overtime gives 240. An entry of
// 900 exceeds the quarter and gives 0 rather than -300. A count-up entry goes out as it is.
void TestBasketballViewModels::countDownClockEditIsClamped_data()
{
    QTest::addColumn<TimeDirection>("direction");
    QTest::addColumn<PeriodType>("periodType");
    QTest::addColumn<int>("entered");
    QTest::addColumn<QString>("sent");

    // Quarters of 10 minutes, overtime of 5; a count-down clock shows the time left.
    QTest::newRow("count-down") << TimeDirection::Reverse << PeriodType::Common << 180
                                << "basketball/changetime?gameID=4711&time=420";
    QTest::newRow("count-down in overtime") << TimeDirection::Reverse << PeriodType::Overtime << 60
                                            << "basketball/changetime?gameID=4711&time=240";
    QTest::newRow("count-down past the quarter's length") << TimeDirection::Reverse << PeriodType::Common << 900
                                                          << "basketball/changetime?gameID=4711&time=0";
    QTest::newRow("count-up") << TimeDirection::Straight << PeriodType::Common << 180
                              << "basketball/changetime?gameID=4711&time=180";
}

void TestBasketballViewModels::countDownClockEditIsClamped()
{
    QFETCH(TimeDirection, direction);
    QFETCH(PeriodType, periodType);
    QFETCH(int, entered);
    QFETCH(QString, sent);

    // Direction and period type are set before the editor opens, so the whole exchange runs under
    // the row's conditions.
    m_game->Config()->setTimeDirection(direction);
    m_game->setPeriodType(periodType);
    Execute(m_vm, "ShowTimeEditorCommand");
    // The command only opens the editor. The request follows from the confirmed answer, and Answer
    // also has to report that there was a question named Time to be answered.
    QVERIFY(m_shell->Answer(QStringLiteral("Time"), true, entered));
    QVERIFY(SentCount(1));
    QCOMPARE(Sent(), QStringList{sent});
    // Two records are expected: the click, with the game's ID, and the confirmation, with the
    // value as it was entered. So the first row logs 180 although 420 is sent.
    QCOMPARE(m_log->Actions(),
             (QStringList{QStringLiteral("ShowTimeEditor click BasketballGame ShowTimeEditor 4711"),
                          QStringLiteral("ShowTimeEditor timeEdit_confirmed BasketballGame - %1").arg(entered)}));
}

// Ending a period before its time takes two steps, a question and then the request. Both answers
// are tried, each through a different command.
void TestBasketballViewModels::earlyPeriodEndIsConfirmed()
{
    // 100 seconds into a ten-minute quarter: the service asks first and sends nothing.
    Execute(m_vm, "CompletePeriodCommand");
    QVERIFY(SentCount(0));
    // A refusal must leave the service untouched, which the repeated count of 0 confirms.
    QVERIFY(m_shell->Answer(QStringLiteral("PeriodComplete"), false));
    QVERIFY(SentCount(0));

    // The overtime command asks the same question and, once confirmed, sends the same break
    // request. The first question is already answered by now, so the next answer belongs to this
    // one.
    Execute(m_vm, "CompleteOvertimeCommand");
    QVERIFY(m_shell->Answer(QStringLiteral("PeriodComplete"), true));
    QVERIFY(SentCount(1));
    QCOMPARE(Sent(), QStringList{"basketball/break?gameId=4711"});
    // The clicks are logged as well, so the records are filtered by name. One of each shows that
    // each answer was recorded once and under its own outcome.
    const QStringList actions = m_log->Actions();
    QCOMPARE(actions.filter(QStringLiteral("period_break_cancelled")).size(), 1);
    QCOMPARE(actions.filter(QStringLiteral("period_break_confirmed")).size(), 1);
}

// A setting can name a look that basketball has no board for. Such a value falls back to the
// scaled board instead of opening none.
void TestBasketballViewModels::boardLookFollowsTheSetting_data()
{
    QTest::addColumn<ScoreboardType>("look");
    QTest::addColumn<QString>("board");

    QTest::newRow("full HD") << ScoreboardType::FullHD << "Basketball.FullHDScoreboardView";
    QTest::newRow("scaled") << ScoreboardType::Scaled << "Basketball.ScaledScoreboardView";
    QTest::newRow("a look basketball has not") << ScoreboardType::TennisPro << "Basketball.ScaledScoreboardView";
}

void TestBasketballViewModels::boardLookFollowsTheSetting()
{
    QFETCH(ScoreboardType, look);
    QFETCH(QString, board);

    // Ice is started before the setting is changed and before the shell's events are gathered, so
    // both view-models meet the same look.
    StartIce();
    // The setting is static and the settings file is kept for the whole run, so it outlasts this
    // test. Each row sets its own look and takes nothing from the one before.
    Kelvane::Client::Settings::Scoreboard::SetBasketball(look);
    Execute(m_vm, "ShowScoreboardCommand");
    Execute(m_ice, "ShowScoreboardCommand");
    // Both view-models open the same basketball board for the same game ID. Only the third word of
    // the log records tells them apart.
    QCOMPARE(m_shell->Events, (QStringList{"Scoreboard:" + board + " 4711", "Scoreboard:" + board + " 4711"}));
    QCOMPARE(m_log->Actions(), (QStringList{"ShowScoreboard click BasketballGame ShowScoreboard 4711",
                                            "ShowScoreboard click IceBasketballGame ShowScoreboard 4711"}));
}

// The command's parameter is a team and not a place on the screen. After the swap the right-hand
// button carries Home, so its four points must go to nomPlayer 1.
void TestBasketballViewModels::iceFourPointAfterSwapScoresForHome()
{
    StartIce();
    Execute(m_ice, "RotateGameCommand");
    QCOMPARE(m_ice->RightPlayer(), OpponentSide::Home);
    // Drops whatever the rotation may have logged, so the record compared below is the goal's
    // alone. The league is not cleared, so the count of 1 also shows that rotating sends no
    // request.
    m_log->Clear();
    Execute(m_ice, "FourPointCommand", QVariant::fromValue(m_ice->RightPlayer()));
    QVERIFY(SentCount(1));
    QCOMPARE(Sent(), QStringList{"basketballice/goal?gameID=4711&nomPlayer=1&point=4"});
    QCOMPARE(m_log->Actions(), QStringList{"FourPoint click IceBasketballGame FourPoint Home"});
}

// Follows the court's table under the basketballice path and the IceBasketballGame name. The
// shared side commands are given the opposite side here, so between the two tables each is tried
// for home and for away. Four points are added and the removal is left out.
void TestBasketballViewModels::iceCommandsLogAndSend_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QVariant>("parameter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("record");

    const QVariant none;
    const QVariant home = QVariant::fromValue(OpponentSide::Home);
    const QVariant away = QVariant::fromValue(OpponentSide::Away);
    auto row = [](const char *tag, const char *command, const QVariant &side, const char *path, const char *record) {
        QTest::newRow(tag) << QString::fromLatin1(command) << side << QString::fromLatin1(path) << QString::fromLatin1(record);
    };
    row("start", "StartGameCommand", none, "basketballice/start?gameID=4711", "StartGame click IceBasketballGame StartGame -");
    row("pause", "PauseGameCommand", none, "basketballice/pause?gameID=4711", "PauseGame click IceBasketballGame PauseGame -");
    row("resume", "ResumeGameCommand", none, "basketballice/resume?gameID=4711", "ResumeGame click IceBasketballGame ResumeGame -");
    row("timeout", "TimeoutCommand", home, "basketballice/timeout?gameID=4711&nomPlayer=1", "Timeout click IceBasketballGame Timeout Home");
    row("one point", "OnePointCommand", away, "basketballice/goal?gameID=4711&nomPlayer=2&point=1", "OnePoint click IceBasketballGame OnePoint Away");
    row("two points", "TwoPointCommand", home, "basketballice/goal?gameID=4711&nomPlayer=1&point=2", "TwoPoint click IceBasketballGame TwoPoint Home");
    row("three points", "ThreePointCommand", away, "basketballice/goal?gameID=4711&nomPlayer=2&point=3", "ThreePoint click IceBasketballGame ThreePoint Away");
    // Found on ice only; it uses the same goal request as the other baskets, with point=4.
    row("four points", "FourPointCommand", away, "basketballice/goal?gameID=4711&nomPlayer=2&point=4", "FourPoint click IceBasketballGame FourPoint Away");
    row("foul", "FoulCommand", home, "basketballice/foulteam?gameID=4711&nomPlayer=1", "Foul click IceBasketballGame Foul Home");
    row("team foul", "AddTeamFoulCommand", away, "basketballice/foulteamresult?gameID=4711&nomPlayer=2", "AddTeamFoul click IceBasketballGame AddTeamFoul Away");
    row("back in game", "BackInGameCommand", home, "basketballice/foulteamcomplete?gameID=4711&nomPlayer=1", "BackInGameWithoutFoul click IceBasketballGame BackInGameWithoutFoul Home");
    row("one free throw", "OneFreeThrowCommand", away, "basketballice/setfreethrow?gameID=4711&nomPlayer=2&count=1", "OneFreeThrow click IceBasketballGame OneFreeThrow Away");
    row("two free throws", "TwoFreeThrowCommand", home, "basketballice/setfreethrow?gameID=4711&nomPlayer=1&count=2", "TwoFreeThrow click IceBasketballGame TwoFreeThrow Home");
    row("three free throws", "ThreeFreeThrowCommand", away, "basketballice/setfreethrow?gameID=4711&nomPlayer=2&count=3", "ThreeFreeThrow click IceBasketballGame ThreeFreeThrow Away");
    row("free throw scored", "PointFreeThrowCommand", home, "basketballice/freethrowresult?gameID=4711&nomPlayer=1&result=1", "PointFreeThrow click IceBasketballGame PointFreeThrow Home");
    row("free throw missed", "MissFreeThrowCommand", away, "basketballice/freethrowresult?gameID=4711&nomPlayer=2&result=0", "MissFreeThrow click IceBasketballGame MissFreeThrow Away");
    row("possession", "PossessionCommand", home, "basketballice/posession?gameID=4711&nomPlayer=1", "Possession click IceBasketballGame Possession Home");
    row("end of quarter", "CompletePeriodCommand", none, "basketballice/break?gameId=4711", "CompletePeriod click IceBasketballGame CompletePeriod -");
    row("end of overtime", "CompleteOvertimeCommand", none, "basketballice/break?gameId=4711", "CompletePeriod click IceBasketballGame CompletePeriod -");
    row("next quarter", "StartPeriodCommand", none, "basketballice/resumebreak?gameId=4711", "StartPeriod click IceBasketballGame StartPeriod -");
    row("overtime", "StartOvertimeCommand", none, "basketballice/overtime?gameID=4711", "StartOvertime click IceBasketballGame StartOvertime -");
}

// Like commandsLogAndSend, but without clearing again, because StartIce leaves the league and the
// log empty.
void TestBasketballViewModels::iceCommandsLogAndSend()
{
    QFETCH(QString, command);
    QFETCH(QVariant, parameter);
    QFETCH(QString, path);
    QFETCH(QString, record);

    StartIce();
    // Set on the ice record, as that is the one its view-model reads. It lets the rows that end a
    // period send their request without a question.
    m_iceGame->setTime(10 * 60);
    Execute(m_ice, command.toLatin1().constData(), parameter);
    QVERIFY(SentCount(1));
    QCOMPARE(Sent(), QStringList{path});
    QCOMPARE(m_log->Actions(), QStringList{record});
    // An unknown property reads as an invalid value, which shows that the ice view-model does not
    // offer these two at all, rather than offering them switched off.
    QVERIFY(!m_ice->property("RemovePlayerCommand").isValid());
    QVERIFY(!m_ice->property("IsOnePointButtonAvailable").isValid());
}

// The ice properties end in Availble, unlike those of the court. A binding goes by the exact name,
// so the raised names must match these properties letter by letter.
void TestBasketballViewModels::iceFoulAvailabilityUsesItsOwnNames()
{
    StartIce();
    QSignalSpy spy(m_ice, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    // Home has the foul and is on the left at the start, so the left is unavailable and the right
    // available, the same rule as on the court.
    m_iceGame->Team1FoulInfo()->setHasFoul(true);
    QCOMPARE(Names(spy), (QStringList{"IsLeftPlayerFoulAvailble", "IsRightPlayerFoulAvailble"}));
    QVERIFY(!m_ice->IsLeftPlayerFoulAvailble());
    QVERIFY(m_ice->IsRightPlayerFoulAvailble());

    // Emptied so that the name looked for next can only have come from the rotation.
    spy.clear();
    Execute(m_ice, "RotateGameCommand");
    QVERIFY(Names(spy).contains(QStringLiteral("IsLeftPlayerFoulAvailble")));
    QVERIFY(m_ice->IsLeftPlayerFoulAvailble());
    QVERIFY(!m_ice->IsRightPlayerFoulAvailble());
}

// Takes a few points from the court's tables to show that ice gives the same answers, changing one
// record step by step instead of starting afresh for each.
void TestBasketballViewModels::iceStatesFollowTheSameRules()
{
    StartIce();
    m_iceGame->setGameStatus(IceBasketballGameStatus::Break);
    m_iceGame->setPeriodType(PeriodType::Overtime);
    QCOMPARE(m_ice->GameState(), IceBasketballGameState::OvertimeFinished);
    // The period type is still overtime here, so PossibleFoul also shows that a foul comes before
    // the overtime state. Away is the fouling side this time, the mirror of the court's table.
    m_iceGame->Team2FoulInfo()->setIsActive(true);
    m_iceGame->setGameStatus(IceBasketballGameStatus::Foul);
    QCOMPARE(m_ice->GameState(), IceBasketballGameState::PossibleFoul);
    // Compared as numbers, so that the ice state can be held against the basketball enumeration.
    // The two must therefore keep the same numeric values.
    QCOMPARE(qint32(m_ice->LeftPlayerState()), qint32(BasketballGameControlsState::OpponentFoul));
    QCOMPARE(qint32(m_ice->RightPlayerState()), qint32(BasketballGameControlsState::Foul));
    // The foul is still active and the status still Foul, so the None and the period name below
    // come from completion alone.
    m_iceGame->setStatus(GameStatus::Complete);
    QCOMPARE(m_ice->GameState(), IceBasketballGameState::Complete);
    QCOMPARE(qint32(m_ice->LeftPlayerState()), qint32(BasketballGameControlsState::None));
    QCOMPARE(m_ice->PeriodName(), Texts::Game::GameStatus_Complete());
}

// Makes a main with a QCoreApplication and no GUI, which supplies the event loop that the waits
// above need. The moc include below is required because the Q_OBJECT class is declared in a source
// file.
QTEST_GUILESS_MAIN(TestBasketballViewModels)
#include "tst_basketballviewmodels.moc"
