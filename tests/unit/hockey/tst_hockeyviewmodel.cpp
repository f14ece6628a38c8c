/*
 * Runs the hockey page's view model without a window, against a scripted league, a fake shell and
 * session, and timers that tick by hand. Before each test a fresh record and view model are built,
 * the take-over and first poll are awaited, and the request list is emptied. Tests then change the
 * record directly or execute a command by its property name, and read the outcome from the
 * requests sent, the action log, the shell's questions and events, and the notices raised.
 * Requests travel through the event loop, so their effects are waited for, while locks and many
 * questions are checked at once. Afterwards open questions and held calls are ended before
 * anything is deleted.
 */
#include "../../support/GameManageFakes.h"
#include "ActionLogCapture.h"

#include "client/commands/ICommand.h"
#include "client/resources/Game.h"
#include "client/resources/games/Hockey.h"
#include "client/viewmodels/games/HockeyGameManageViewModel.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

using Kelvane::Api::Enums::GameStatus;
using Kelvane::Api::Enums::HockeyGameStatus;
using Kelvane::Api::Enums::PeriodType;
using Kelvane::Api::Enums::TimeDirection;
using Kelvane::Client::Commands::ICommand;
using Kelvane::Client::Model::GameState::HockeyGameControlsState;
using Kelvane::Client::ViewModels::Games::GameManageContext;
using Kelvane::Client::ViewModels::Games::HockeyGameManageViewModel;
using Kelvane::Client::Model::Data::HockeyGame;
namespace Texts = Kelvane::Client::Resources;

namespace {

// A hockey game in play in its first period, before any answer changes it.
QJsonObject Base()
{
    // The same state serves as the league's answer and as the starting record, so the first
    // answers bring no change. Durations are in minutes while Time is in seconds: a PeriodDuration
    // of 20 ends at 1200. A test that needs a different answer copies this object and replaces a
    // field.
    return QJsonObject{{"ID", 4711},           {"Op1", "Ice Wolves"},     {"Op2", "Polar Bears"},
                       {"Status", 2},          {"StatusGame", 1},         {"StatusPeriod", 1},
                       {"Period", 1},          {"Time", 0},               {"IsVARMode", false},
                       {"IsDangerMode", false}, {"XChatId", 0},           {"CountXMsg", 0},
                       {"PossessionSide", 0},  {"Ticker", QJsonValue()},
                       {"Config", QJsonObject{{"TimeDirection", 1}, {"PeriodDuration", 20}, {"OvertimeDuration", 5},
                                              {"ColorTeam1", QJsonValue()}, {"ColorTeam2", QJsonValue()}}}};
}

// TrueFlags() reports in the order of this list, and the expected lists in
// controlsStateAndFlags_data are compared as ordered lists. A flag added or moved here has to be
// added or moved in those rows as well.
const QStringList AvailabilityFlags = {
    QStringLiteral("IsStartGameAvailable"),     QStringLiteral("IsPauseAvailable"),
    QStringLiteral("IsTimeoutAvailable"),       QStringLiteral("IsPeriodBreakAvailable"),
    QStringLiteral("IsResumeGameAvailable"),    QStringLiteral("IsResumeBreakAvailable"),
    QStringLiteral("IsStartOvertimeAvailable"), QStringLiteral("IsAfterGameBullitsAvailable"),
    QStringLiteral("IsShootoutAvailable"),      QStringLiteral("IsStatsInfoAvailable"),
    QStringLiteral("IsRemovedPlayersStatsAvailable"), QStringLiteral("CanEditTime"),
};

// Every property whose name holds Left or Right, with its value as text.
QMap<QString, QString> SideValues(const QObject *object)
{
    QMap<QString, QString> values;
    const QMetaObject *meta = object->metaObject();
    // The properties are found by reflection, so a new property with Left or Right in its name
    // joins the swap comparison without a change here. Inherited properties are included, since
    // the loop starts at index 0.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(meta->property(i).name());
        if (!name.contains(QLatin1String("Left")) && !name.contains(QLatin1String("Right")))
            continue;
        const QVariant value = meta->property(i).read(object);
        // An object is represented by its objectName and an enumeration by its number, because
        // neither can be relied on to turn into useful text through toString().
        QObject *pointer = value.metaType().flags().testFlag(QMetaType::PointerToQObject) ? value.value<QObject *>() : nullptr;
        values.insert(name, pointer ? pointer->objectName() : value.metaType().flags().testFlag(QMetaType::IsEnumeration)
                                                              ? QString::number(value.toInt())
                                                              : value.toString());
    }
    // The score history depends on which side is left, but its name says neither Left nor Right,
    // so the loop above passes it by.
    values.insert(QStringLiteral("ScoreHistory"), object->property("ScoreHistory").toString());
    return values;
}

} // namespace

// Qt Test calls init() and cleanup() around each data row too, so no row sees the record, log or
// requests of the row before. The raw pointers below are owned by the fixture and freed in
// cleanup().
class TestHockeyViewModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void constructionTakesTheGameOver();
    void controlsStateAndFlags_data();
    void controlsStateAndFlags();
    void statusLineAndPeriodLabel_data();
    void statusLineAndPeriodLabel();
    void recordChangesAreForwarded_data();
    void recordChangesAreForwarded();
    void editModeRaisesCanEditTime();
    void swapTwiceRestoresEverything();
    void commandsLogAndCallTheService_data();
    void commandsLogAndCallTheService();
    void sideUnknownSendsNothing();
    void buttonLock_data();
    void buttonLock();
    void lockIsReleasedWhenTheCallFails();
    void earlyBreakConfirmation_data();
    void earlyBreakConfirmation();
    void goalAfterTimeConfirmation_data();
    void goalAfterTimeConfirmation();
    void confirmationWaitsWhileAnotherDialogIsOpen();
    void timeEditor_data();
    void timeEditor();
    void leavingTheGame_data();
    void leavingTheGame();
    void completeTickerMessageAndColour();
    void scoreboardAndRotations();
    void refusalsAreShownOnceAndLogged();
    void aRefusedMessageIsToldOnceByItsOwnText();
    void destroyStopsEverythingAndLateAnswersDoNothing();

private:
    void Execute(const char *command, const QVariant &parameter = {});
    [[nodiscard]] QStringList TrueFlags() const;

    // Must exist before the view model, whose timers come from it. Tests fetch the button lock's
    // timer with Last(), which relies on that timer being the last one created during
    // construction.
    std::unique_ptr<Kelvane::Platform::ManualDispatcherTimerFactory> m_timers;
    std::unique_ptr<ActionLogCapture> m_log;
    // Every request the view model's service sent, as path and query.
    [[nodiscard]] QStringList Sent() const { return m_league->Paths(); }
    // Waits for `count` requests, then a moment for any further one.
    [[nodiscard]] bool SentCount(qsizetype count) const;
    // Raises one record property's change notice, as an answer does.
    void Raise(const QString &name) { QMetaObject::invokeMethod(m_game, "PropertyChanged", Q_ARG(QString, name)); }

    std::unique_ptr<ScriptedLeague> m_league;
    // The requests sent while the view model was being built, kept aside because init() empties
    // the league's list afterwards.
    QStringList m_takeOver;
    HockeyGame *m_game = nullptr;
    FakeShell *m_shell = nullptr;
    FakeSession *m_session = nullptr;
    // A test may delete the view model itself if it then sets this to null, as the destroy test
    // does.
    HockeyGameManageViewModel *m_vm = nullptr;
};

void TestHockeyViewModel::init()
{
    m_timers = std::make_unique<Kelvane::Platform::ManualDispatcherTimerFactory>();
    m_log = std::make_unique<ActionLogCapture>();
    // The league has to be listening before the view model exists, because construction alone
    // already sends requests.
    m_league = StartLeague(FixtureData(QStringLiteral("hockey.json"), Base()));
    // Ownership leaves the unique_ptr here; cleanup() deletes the record after the view model that
    // uses it.
    m_game = FixtureRecord<HockeyGame>(QStringLiteral("hockey.json"), Base()).release();
    m_shell = new FakeShell;
    m_session = new FakeSession;
    m_vm = new HockeyGameManageViewModel(m_game, GameManageContext{m_shell, m_session});
    // The take-over and the first poll are answered with the same state.
    QSignalSpy answered(m_vm->Model(), &Kelvane::Client::Model::GameServices::GameService::AnswerAccepted);
    // Answers arrive through the event loop, so a spy attached after construction still sees both.
    // Without this wait a late poll answer could overwrite what a test has set on the record.
    QTRY_COMPARE(answered.size(), 2);
    m_takeOver = Sent();
    // From here on request counts start at 0, so a test can expect just what its own commands
    // send.
    m_league->Clear();
}

bool TestHockeyViewModel::SentCount(qsizetype count) const
{
    // Fails on the wait's timeout if too few requests come. For a count of 0 the condition holds
    // at once, and the pause below is the whole check.
    if (!QTest::qWaitFor([this, count] { return m_league->Received().size() >= count; }))
        return false;
    QTest::qWait(20);
    // Equality, not at least: a request too many within the pause fails the test. The count covers
    // everything since the last Clear(), so it grows over a test that does not clear in between.
    return m_league->Received().size() == count;
}

void TestHockeyViewModel::cleanup()
{
    // Every open question and call ends, so that no continuation outlives the test.
    m_shell->AnswerAllNo();
    // A call that a test left on hold gets a good answer, so that its coroutine can finish while
    // the objects it uses still exist.
    m_league->Release(ScriptedLeague::Good(FixtureData(QStringLiteral("hockey.json"), Base())));
    if (m_vm)
        m_vm->Destroy();
    // The view model goes first, as it holds the session, shell and record passed to its
    // constructor. Deleting null is harmless when the test has already removed it.
    delete m_vm;
    m_vm = nullptr;
    delete m_session;
    delete m_shell;
    delete m_game;
    m_league.reset();
    m_log.reset();
    m_timers.reset();
    // The handler is static and would otherwise carry over into the next test.
    ICommand::SetUnhandledErrorHandler({});
}

void TestHockeyViewModel::Execute(const char *command, const QVariant &parameter)
{
    // Looked up by name through the meta-object, the way QML reaches a command. A misspelt name
    // gives null.
    auto *relay = m_vm->property(command).value<ICommand *>();
    // On failure this returns from Execute alone: the test is marked as failed, but the calling
    // function runs on.
    QVERIFY2(relay, command);
    relay->Execute(parameter);
}

QStringList TestHockeyViewModel::TrueFlags() const
{
    QStringList flags;
    for (const QString &flag : AvailabilityFlags)
        if (m_vm->property(flag.toLatin1().constData()).toBool())
            flags << flag;
    return flags;
}

void TestHockeyViewModel::constructionTakesTheGameOver()
{
    // The order matters: the game is taken over first and polled afterwards. Both carry the
    // record's ID, though under different parameter names.
    QCOMPARE(m_takeOver, (QStringList{QStringLiteral("games/managegame?id=4711"),
                                      QStringLiteral("games/getupdate?gameID=4711")}));
    // Two requests but one log entry: arriving on the page is recorded, the polling is not.
    QCOMPARE(m_log->Actions(), QStringList{QStringLiteral("BaseGameManageViewModel navigated_to HockeyGame - 4711")});
    QCOMPARE(m_vm->Game(), m_game);
    QVERIFY(m_vm->IsButtonsEnabled());
    QVERIFY(!m_vm->IsEditMode());
}

void TestHockeyViewModel::controlsStateAndFlags_data()
{
    QTest::addColumn<HockeyGameStatus>("status");
    QTest::addColumn<PeriodType>("periodType");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("var");
    QTest::addColumn<bool>("editMode");
    QTest::addColumn<HockeyGameControlsState>("state");
    QTest::addColumn<QStringList>("flags");

    using S = HockeyGameStatus;
    using P = PeriodType;
    using C = HockeyGameControlsState;
    // Short names for the flags, so that a row reads as the list of buttons on offer. Within a row
    // they must stand in the order of AvailabilityFlags.
    const QString pause = QStringLiteral("IsPauseAvailable"), timeout = QStringLiteral("IsTimeoutAvailable"),
                  breakAvail = QStringLiteral("IsPeriodBreakAvailable"), stats = QStringLiteral("IsStatsInfoAvailable"),
                  removed = QStringLiteral("IsRemovedPlayersStatsAvailable"), resume = QStringLiteral("IsResumeGameAvailable"),
                  resumeBreak = QStringLiteral("IsResumeBreakAvailable"), overtime = QStringLiteral("IsStartOvertimeAvailable"),
                  bullits = QStringLiteral("IsAfterGameBullitsAvailable"), shootout = QStringLiteral("IsShootoutAvailable"),
                  start = QStringLiteral("IsStartGameAvailable"), edit = QStringLiteral("CanEditTime");

    QTest::newRow("waiting for start") << S::WaitForStart << P::Common << false << false << false << C::None
                                       << QStringList{start, stats, removed};
    QTest::newRow("playing") << S::Playing << P::Common << false << false << false << C::Playing
                             << QStringList{pause, timeout, breakAvail, stats, removed};
    // A video review takes the side controls away, state None instead of Playing, but leaves the
    // game flow flags as in the row above.
    QTest::newRow("playing, video review") << S::Playing << P::Common << false << true << false << C::None
                                           << QStringList{pause, timeout, breakAvail, stats, removed};
    // CanEditTime needs edit mode and a paused game together. The timeout row below also has edit
    // mode on and does not get the flag.
    QTest::newRow("paused, edit mode") << S::Paused << P::Common << false << false << true << C::None
                                       << QStringList{resume, stats, removed, edit};
    QTest::newRow("paused without block") << S::PausedWithoutBlock << P::Overtime << false << false << false << C::None
                                          << QStringList{resume, stats, removed};
    QTest::newRow("timeout, edit mode") << S::Timeout << P::Common << false << false << true << C::None
                                        << QStringList{resume, stats, removed};
    QTest::newRow("break") << S::Break << P::Common << false << false << false << C::None
                           << QStringList{resumeBreak, overtime, bullits, stats, removed};
    // Compared with the plain break, the Penalty period offers the shoot-out in place of resuming,
    // and both statistics flags disappear.
    QTest::newRow("break before the shoot-out") << S::Break << P::Penalty << false << false << false << C::None
                                                << QStringList{overtime, bullits, shootout};
    QTest::newRow("shoot-out playing") << S::Playing << P::Penalty << false << false << false
                                       << C::WaitingAfterGameBullitResult << QStringList{shootout};
    // In the Penalty period the statuses Playing and Penalty give the same controls. The next row
    // shows that the Penalty status alone, in a Common period, does not.
    QTest::newRow("shoot-out, penalty status") << S::Penalty << P::Penalty << false << false << false
                                               << C::WaitingAfterGameBullitResult << QStringList{shootout};
    QTest::newRow("penalty status in play") << S::Penalty << P::Common << false << false << false << C::None
                                            << QStringList{stats, removed};
    // Completion clears the side controls, while the flags that go with Playing stay. In a break
    // or before the start it does remove the flow flags, as the two rows below show.
    QTest::newRow("complete while playing") << S::Playing << P::Common << true << false << false << C::None
                                            << QStringList{pause, timeout, breakAvail, stats, removed};
    QTest::newRow("complete in a break") << S::Break << P::Common << true << false << false << C::None
                                         << QStringList{stats, removed};
    QTest::newRow("complete, waiting") << S::WaitForStart << P::Common << true << false << false << C::None
                                       << QStringList{stats, removed};
}

void TestHockeyViewModel::controlsStateAndFlags()
{
    QFETCH(HockeyGameStatus, status);
    QFETCH(PeriodType, periodType);
    QFETCH(bool, complete);
    QFETCH(bool, var);
    QFETCH(bool, editMode);
    QFETCH(HockeyGameControlsState, state);
    QFETCH(QStringList, flags);

    // The record is set directly, with no answer involved, so the row tests how the view model
    // derives its state and not how answers are parsed. Edit mode belongs to the view model, not
    // to the record.
    m_game->setGameStatus(status);
    m_game->setPeriodType(periodType);
    m_game->setStatus(complete ? GameStatus::Complete : GameStatus::Playing);
    m_game->setIsVAR(var);
    m_vm->setIsEditMode(editMode);

    QCOMPARE(m_vm->LeftPlayerState(), state);
    QCOMPARE(m_vm->RightPlayerState(), state);
    // The same value once more through the property system, which is how a QML page reads it; the
    // C++ getter alone would not show a property that is missing or has another type.
    QCOMPARE(m_vm->property("LeftPlayerState").value<HockeyGameControlsState>(), state);
    QCOMPARE(TrueFlags(), flags);
}

void TestHockeyViewModel::statusLineAndPeriodLabel_data()
{
    QTest::addColumn<HockeyGameStatus>("status");
    QTest::addColumn<PeriodType>("periodType");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("var");
    QTest::addColumn<QString>("statusText");
    QTest::addColumn<QString>("periodName");

    using S = HockeyGameStatus;
    using P = PeriodType;
    // The expected label is built from the resource text, so the test holds in any language. The 2
    // matches the setPeriod(2) in the test body.
    const QString second = Texts::Games::Hockey::Status_Period().replace(QStringLiteral("{0}"), QStringLiteral("2"));
    QTest::newRow("waiting") << S::WaitForStart << P::Common << false << false << QString()
                             << Texts::Game::GameStatus_WaitingForStart();
    QTest::newRow("second period") << S::Playing << P::Common << false << false << QString() << second;
    QTest::newRow("video review") << S::Playing << P::Common << false << true << Texts::Game::Popup_VAR() << second;
    // Together with the rows below this fixes the precedence of the status line: complete, then
    // timeout, then video review, then pause. Two conditions hold at once here and the timeout
    // text wins.
    QTest::newRow("timeout beats video review") << S::Timeout << P::Common << false << true << Texts::Game::Popup_Timeout()
                                                << second;
    QTest::newRow("paused") << S::Paused << P::Common << false << false << Texts::Game::Popup_MatchPaused() << second;
    QTest::newRow("paused without block") << S::PausedWithoutBlock << P::Common << false << false
                                          << Texts::Game::Popup_MatchPaused() << second;
    // The review covers the pause: with the same Paused status and no review the line reads as
    // paused.
    QTest::newRow("video review inside a pause") << S::Paused << P::Common << false << true << Texts::Game::Popup_VAR()
                                                 << second;
    QTest::newRow("overtime") << S::Playing << P::Overtime << false << false << QString()
                              << Texts::Game::GameStatus_Overtime();
    QTest::newRow("shoot-out") << S::Playing << P::Penalty << false << false << QString()
                               << Texts::Games::Hockey::Period_Bullits();
    // Timeout, Overtime and a video review are all set, and still both texts are those of a
    // complete game.
    QTest::newRow("complete, whatever the status") << S::Timeout << P::Overtime << true << true
                                                   << Texts::Game::Popup_MatchComplete()
                                                   << Texts::Game::GameStatus_Complete();
}

void TestHockeyViewModel::statusLineAndPeriodLabel()
{
    QFETCH(HockeyGameStatus, status);
    QFETCH(PeriodType, periodType);
    QFETCH(bool, complete);
    QFETCH(bool, var);
    QFETCH(QString, statusText);
    QFETCH(QString, periodName);

    // Were the resource missing, the expected label would be empty too, and an empty label from
    // the view model would pass as correct.
    QVERIFY(!Texts::Games::Hockey::Status_Period().isEmpty());
    m_game->setPeriod(2);
    m_game->setGameStatus(status);
    m_game->setPeriodType(periodType);
    m_game->setStatus(complete ? GameStatus::Complete : GameStatus::Playing);
    m_game->setIsVAR(var);
    // Rows without a status text hold a null string; it is turned into an empty one before the
    // comparison.
    QCOMPARE(m_vm->GameStatusText(), statusText.isNull() ? QStringLiteral("") : statusText);
    QCOMPARE(m_vm->PeriodName(), periodName);
}

void TestHockeyViewModel::recordChangesAreForwarded_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("raised");

    // The lists are compared in order, so they also fix the sequence in which the notices go out.
    // GameStatusText is missing here: IsTimeout and IsVAR announce it through notices of their
    // own.
    const QStringList gameStatus = {
        QStringLiteral("LeftPlayerState"),          QStringLiteral("RightPlayerState"),
        QStringLiteral("PeriodName"),               QStringLiteral("IsPeriodBreakAvailable"),
        QStringLiteral("IsPauseAvailable"),         QStringLiteral("IsTimeoutAvailable"),
        QStringLiteral("IsAfterGameBullitsAvailable"), QStringLiteral("IsStartGameAvailable"),
        QStringLiteral("IsResumeGameAvailable"),    QStringLiteral("IsResumeBreakAvailable"),
        QStringLiteral("IsStartOvertimeAvailable"), QStringLiteral("CanEditTime")};
    // The period label turns to the complete text with the end of the game (a shoot-out's too).
    const QStringList complete = {
        QStringLiteral("LeftPlayerState"),          QStringLiteral("RightPlayerState"),
        QStringLiteral("GameStatusText"),           QStringLiteral("PeriodName"),
        QStringLiteral("IsPeriodBreakAvailable"),
        QStringLiteral("IsPauseAvailable"),         QStringLiteral("IsTimeoutAvailable"),
        QStringLiteral("IsAfterGameBullitsAvailable"), QStringLiteral("IsStartGameAvailable"),
        QStringLiteral("IsResumeGameAvailable"),    QStringLiteral("IsResumeBreakAvailable"),
        QStringLiteral("IsStartOvertimeAvailable")};
    // Unlike the two lists above, this one includes the statistics and shoot-out flags, which
    // depend on whether the period is a shoot-out.
    const QStringList bullits = {
        QStringLiteral("PeriodName"),          QStringLiteral("LeftPlayerState"),
        QStringLiteral("RightPlayerState"),    QStringLiteral("IsStatsInfoAvailable"),
        QStringLiteral("IsShootoutAvailable"), QStringLiteral("IsPeriodBreakAvailable"),
        QStringLiteral("IsPauseAvailable"),    QStringLiteral("IsTimeoutAvailable"),
        QStringLiteral("IsAfterGameBullitsAvailable"), QStringLiteral("IsStartGameAvailable"),
        QStringLiteral("IsResumeGameAvailable"), QStringLiteral("IsResumeBreakAvailable"),
        QStringLiteral("IsRemovedPlayersStatsAvailable")};

    // One score raises both sides' properties, because either side may be the one shown on the
    // left.
    QTest::newRow("ScoreHome") << "ScoreHome" << QStringList{"LeftPlayerScore", "RightPlayerScore"};
    QTest::newRow("ScoreAway") << "ScoreAway" << QStringList{"LeftPlayerScore", "RightPlayerScore"};
    QTest::newRow("ScoreHistoryAway") << "ScoreHistoryAway" << QStringList{"ScoreHistory"};
    // Another chat changes both whether one is active and how many messages it has; a new message
    // count below changes just the number.
    QTest::newRow("ChatID") << "ChatID" << QStringList{"HasActiveChat", "ChatMessagesCount"};
    QTest::newRow("MessageCount") << "MessageCount" << QStringList{"ChatMessagesCount"};
    QTest::newRow("FoulsAway") << "FoulsAway" << QStringList{"LeftPlayerFouls", "RightPlayerFouls"};
    QTest::newRow("PossessionSide") << "PossessionSide"
                                    << QStringList{"IsLeftPlayerOnPossession", "IsRightPlayerOnPossession"};
    // A video review stops the sides' buttons.
    QTest::newRow("IsVAR") << "IsVAR" << QStringList{"GameStatusText", "LeftPlayerState", "RightPlayerState"};
    QTest::newRow("IsTimeout") << "IsTimeout" << QStringList{"GameStatusText"};
    QTest::newRow("Period") << "Period" << QStringList{"PeriodName"};
    QTest::newRow("IsOvertime") << "IsOvertime" << QStringList{"PeriodName"};
    QTest::newRow("IsBullits") << "IsBullits" << bullits;
    QTest::newRow("GameStatus") << "GameStatus" << gameStatus;
    // A complete game's clock is not set.
    QTest::newRow("IsComplete") << "IsComplete" << QStringList{"CanEditTime"} + complete;
    QTest::newRow("IsPeriodEnded") << "IsPeriodEnded" << complete;
    QTest::newRow("config TeamColorHome") << "Config.TeamColorHome" << QStringList{"LeftPlayerColor", "RightPlayerColor"};
    // A change of the configuration that no property of the page shows must pass without any
    // notice.
    QTest::newRow("config PeriodDuration") << "Config.PeriodDuration" << QStringList{};
    QTest::newRow("unrelated") << "Ticker" << QStringList{};
}

void TestHockeyViewModel::recordChangesAreForwarded()
{
    QFETCH(QString, change);
    QFETCH(QStringList, raised);

    QSignalSpy spy(m_vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    // The configuration is an object of its own with its own notice. The prefix is 7 characters
    // long, so Config.TeamColorHome is raised there as TeamColorHome. The values stay as they are:
    // the notice alone has to be enough for the forwarding.
    if (change.startsWith(QLatin1String("Config.")))
        QMetaObject::invokeMethod(m_game->Config(), "PropertyChanged", Q_ARG(QString, change.mid(7)));
    else
        Raise(change);
    QStringList names;
    for (const QList<QVariant> &arguments : spy)
        names << arguments.at(0).toString();
    // An exact match: a notice that is missing, extra, repeated or out of order fails the row.
    QCOMPARE(names, raised);
}

void TestHockeyViewModel::editModeRaisesCanEditTime()
{
    // Paused before the spy is attached, so the notices of this change are not counted.
    m_game->setGameStatus(HockeyGameStatus::Paused);
    QSignalSpy spy(m_vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    Execute("ToggleEditModeCommand");
    QStringList names;
    for (const QList<QVariant> &arguments : spy)
        names << arguments.at(0).toString();
    // The order of these two notices is left open, so they are sorted before the comparison.
    names.sort();
    QCOMPARE(names, (QStringList{"CanEditTime", "IsEditMode"}));
    QVERIFY(m_vm->CanEditTime());
    // Edit mode is still on, but a running clock cannot be set.
    m_game->setGameStatus(HockeyGameStatus::Playing);
    QVERIFY(!m_vm->CanEditTime());
    QVERIFY(m_log->Actions().filter(QStringLiteral("ToggleEditMode")).isEmpty());
}

void TestHockeyViewModel::swapTwiceRestoresEverything()
{
    // Home and away get different values throughout, since a swap of equal values would not show.
    m_game->setScoreHome(QStringLiteral("3"));
    m_game->setScoreAway(QStringLiteral("1"));
    m_game->setFoulsHome(QStringLiteral("2"));
    m_game->setFoulsAway(QStringLiteral("5"));
    m_game->setPossessionSide(OpponentSide::Away);
    m_game->Config()->setTeamColorHome(QStringLiteral("#FF0000"));
    m_game->Config()->setTeamColorAway(QStringLiteral("#0000FF"));
    const QMap<QString, QString> before = SideValues(m_vm);
    QCOMPARE(before.value(QStringLiteral("LeftPlayerName")), QStringLiteral("Ice Wolves"));
    QVERIFY(!m_vm->IsLeftPlayerOnPossession());
    m_log->Clear();

    QSignalSpy spy(m_vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    Execute("RotateGameCommand");
    QStringList names;
    for (const QList<QVariant> &arguments : spy)
        names << arguments.at(0).toString();
    // Everything that reads differently after a swap has to be announced, or the page would go on
    // showing the old side. Sorting leaves the order open, but a repeated notice would still make
    // the lists differ.
    QStringList expected = {"LeftPlayer", "LeftPlayerName", "LeftPlayerColor", "LeftPlayerScore", "LeftTeam",
                            "RightPlayer", "RightPlayerName", "RightPlayerColor", "RightPlayerScore", "RightTeam",
                            "ScoreHistory", "IsTabletSwapped", "LeftPlayerState", "RightPlayerState",
                            "LeftPlayerRemovedPlayers", "RightPlayerRemovedPlayers", "LeftPlayerBullits",
                            "RightPlayerBullits", "LeftPlayerFouls", "RightPlayerFouls", "IsLeftPlayerOnPossession",
                            "IsRightPlayerOnPossession"};
    names.sort();
    expected.sort();
    QCOMPARE(names, expected);

    QCOMPARE(m_vm->LeftPlayer(), OpponentSide::Away);
    QCOMPARE(m_vm->RightPlayer(), OpponentSide::Home);
    QCOMPARE(m_vm->LeftPlayerName(), QStringLiteral("Polar Bears"));
    QCOMPARE(m_vm->LeftPlayerScore(), QStringLiteral("1"));
    QCOMPARE(m_vm->LeftPlayerFouls(), QStringLiteral("5"));
    QCOMPARE(m_vm->LeftPlayerColor(), QStringLiteral("#0000FF"));
    // The teams, shoot-out shots and removed players are compared as pointers: the view model
    // hands out the record's own objects for the other side, not copies.
    QCOMPARE(m_vm->LeftTeam(), m_game->TeamAway());
    QCOMPARE(m_vm->LeftPlayerBullits(), m_game->property("BullitsAway").value<QObject *>());
    QCOMPARE(m_vm->RightPlayerRemovedPlayers(), m_game->property("RemovedPlayersHome").value<QObject *>());
    QVERIFY(m_vm->IsLeftPlayerOnPossession());
    QVERIFY(!m_vm->IsRightPlayerOnPossession());
    // The history reads from the left side's view: every set mirrored.
    QStringList mirrored;
    for (const QString &set : before.value(QStringLiteral("ScoreHistory")).split(QLatin1Char(' '))) {
        const QStringList sides = set.split(QLatin1Char(':'));
        // Swaps the two numbers within a set and keeps the order of the sets: 1:0 0:2 becomes 0:1
        // 2:0.
        mirrored << sides.value(1) + QLatin1Char(':') + sides.value(0);
    }
    // With an empty history the comparison below would say nothing about the mirroring.
    QVERIFY(!before.value(QStringLiteral("ScoreHistory")).isEmpty());
    QCOMPARE(m_vm->ScoreHistory(), mirrored.join(QLatin1Char(' ')));

    // The left goal button passes LeftPlayer: after the swap it scores for the away side.
    m_league->Clear();
    // Refused, so that the record stays as the test set it.
    m_league->Answer(ScriptedLeague::Refused(QStringLiteral("No goal"), 5));
    Execute("GoalCommand", QVariant::fromValue(m_vm->LeftPlayer()));
    QVERIFY(SentCount(1));
    QCOMPARE(Sent(), QStringList{QStringLiteral("hockey/goal?gameID=4711&nomPlayer=2")});

    // The second swap comes from the session's event instead of the command. Both ways must lead
    // to the same place, so the sides are back and the log holds two equal entries.
    m_session->RaiseRotateGame();
    // Covers the properties that are not checked by name above. The refused goal left the record
    // alone, so the earlier values can be expected again.
    QCOMPARE(SideValues(m_vm), before);
    QCOMPARE(m_log->Actions().filter(QStringLiteral(" SwapSides ")),
             (QStringList{QStringLiteral("SwapSides click HockeyGame SwapSides -"),
                          QStringLiteral("SwapSides click HockeyGame SwapSides -")}));
}

void TestHockeyViewModel::commandsLogAndCallTheService_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QVariant>("parameter");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("record");

    const QVariant none;
    // The side travels as an enum value and becomes nomPlayer in the request: Home gives 1 and
    // Away gives 2. The action log writes it as a word.
    const QVariant home = QVariant::fromValue(OpponentSide::Home);
    const QVariant away = QVariant::fromValue(OpponentSide::Away);
    QTest::newRow("start") << "StartGameCommand" << none << "hockey/start?gameID=4711" << "StartGame click HockeyGame StartGame -";
    QTest::newRow("pause") << "PauseGameCommand" << none << "hockey/pause?gameID=4711" << "PauseGame click HockeyGame PauseGame -";
    QTest::newRow("timeout") << "TimeoutCommand" << none << "hockey/timeout?gameID=4711" << "Timeout click HockeyGame Timeout -";
    QTest::newRow("resume") << "ResumeGameCommand" << none << "hockey/resume?gameID=4711" << "ResumeGame click HockeyGame ResumeGame -";
    // At the end of the period's time a break is sent without a question.
    QTest::newRow("period break") << "CompletePeriodCommand" << none << "hockey/break?gameID=4711"
                                  << "BreakGame click HockeyGame BreakGame -";
    // Command, request and log use different names for the same step: StartPeriodCommand sends
    // resumebreak and is logged as ResumeBreak. The rows pin each name separately.
    QTest::newRow("start period") << "StartPeriodCommand" << none << "hockey/resumebreak?gameID=4711"
                                  << "ResumeBreak click HockeyGame ResumeBreak -";
    QTest::newRow("overtime") << "StartOvertimeCommand" << none << "hockey/periodovertime?gameID=4711"
                              << "StartOvertime click HockeyGame StartOvertime -";
    QTest::newRow("shoot-out") << "StartBullitsCommand" << none << "hockey/periodbullit?gameID=4711"
                               << "StartBullits click HockeyGame StartBullits -";
    QTest::newRow("pause without block") << "PauseTimeWithoutBlockCommand" << none << "hockey/pausetime?gameID=4711"
                                         << "PauseGameTimeWithoutBlock click HockeyGame PauseGameTimeWithoutBlock -";
    QTest::newRow("goal home") << "GoalCommand" << home << "hockey/goal?gameID=4711&nomPlayer=1" << "Goal click HockeyGame Goal Home";
    // Goal and miss in the shoot-out share one path and differ in the result parameter, 1 for this
    // row and 0 for the next.
    QTest::newRow("shoot-out goal away") << "GoalBullitCommand" << away << "hockey/goalbullit?gameID=4711&nomPlayer=2&result=1"
                                         << "GoalBullit click HockeyGame GoalBullit Away";
    QTest::newRow("shoot-out miss home") << "MissBullitCommand" << home << "hockey/goalbullit?gameID=4711&nomPlayer=1&result=0"
                                         << "MissBullit click HockeyGame MissBullit Home";
    QTest::newRow("foul away") << "FoulCommand" << away << "hockey/foul?gameID=4711&nomPlayer=2" << "Foul click HockeyGame Foul Away";
    QTest::newRow("removal home") << "RemovePlayerCommand" << home << "hockey/removeplayer?gameID=4711&nomPlayer=1"
                                  << "RemovePlayer click HockeyGame RemovePlayer Home";
    QTest::newRow("possession away") << "PossessionCommand" << away << "hockey/posession?gameID=4711&nomPlayer=2"
                                     << "Possession click HockeyGame Possession Away";
    // The log keeps the state before the press. With IsVAR false the toggle asks for varstart;
    // buttonLock covers the opposite direction.
    QTest::newRow("video review") << "ToggleVARCommand" << none << "hockey/varstart?gameID=4711"
                                  << "ToggleVAR click HockeyGame ToggleVAR IsVAR:False";
    QTest::newRow("undo") << "UndoCommand" << none << "games/undolastevent?gameID=4711" << "Undo click HockeyGame Undo 4711";
    // An empty path stands for a command that sends nothing but is logged all the same.
    QTest::newRow("danger mode") << "ToggleDangerModeCommand" << none << ""
                                 << "ToggleDangerMode click HockeyGame ToggleDangerMode 4711 | False";
}

void TestHockeyViewModel::commandsLogAndCallTheService()
{
    QFETCH(QString, command);
    QFETCH(QVariant, parameter);
    QFETCH(QString, path);
    QFETCH(QString, record);

    // Without this the period break row would open a question instead of sending its request, as
    // earlyBreakConfirmation shows with a time of 60.
    m_game->setTime(20 * 60); // the period of 20 minutes is over
    m_league->Clear();
    m_log->Clear();
    Execute(command.toLatin1().constData(), parameter);
    // The danger mode is the game's own: nothing is sent for it.
    QVERIFY(SentCount(path.isEmpty() ? 0 : 1));
    QCOMPARE(Sent(), path.isEmpty() ? QStringList{} : QStringList{path});
    // Exactly one entry per press, so a command that logs twice or under another name fails.
    QCOMPARE(m_log->Actions(), QStringList{record});
}

void TestHockeyViewModel::sideUnknownSendsNothing()
{
    m_league->Clear();
    m_log->Clear();
    for (const char *command : {"GoalCommand", "GoalBullitCommand", "MissBullitCommand", "FoulCommand",
                                "RemovePlayerCommand", "PossessionCommand"}) {
        Execute(command, QVariant::fromValue(OpponentSide::Unknown));
        Execute(command, QVariant::fromValue(0));
        // Cut to an integer this would be 2, the number that is sent for the away side. The
        // parameter has to be a side already and is not converted into one.
        Execute(command, QVariant::fromValue(2.5));
        Execute(command, QVariant::fromValue(QStringLiteral("2"))); // a text is not a side
    }
    // A rejected parameter leaves no trace at all: the press is not logged either, unlike the
    // danger mode, which sends nothing but is logged.
    QVERIFY(SentCount(0));
    QVERIFY(m_log->Actions().isEmpty());
}

void TestHockeyViewModel::buttonLock_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    // The second call reads the record as it is when its lock starts.
    QTest::newRow("undo") << "UndoCommand" << "games/undolastevent?gameID=4711" << "games/undolastevent?gameID=4711";
    // The answer released in the test turns the video review on, so the same command must ask for
    // varstop the second time. A path chosen from the old record would repeat varstart.
    QTest::newRow("video review") << "ToggleVARCommand" << "hockey/varstart?gameID=4711" << "hockey/varstop?gameID=4711";
}

void TestHockeyViewModel::buttonLock()
{
    QFETCH(QString, command);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QByteArray name = command.toLatin1();
    Kelvane::Platform::ManualDispatcherTimer *lock = m_timers->Last();
    QVERIFY(lock);
    // The lock's tick is one second, fired by hand below so that the test does not have to wait
    // for it.
    QCOMPARE(lock->Interval(), std::chrono::milliseconds(1000));

    m_league->Clear();
    // Calls now stay open until Release(), which makes it possible to look at the page between the
    // request and its answer.
    m_league->Hold();
    QSignalSpy enabled(m_vm, &HockeyGameManageViewModel::IsButtonsEnabledChanged);
    Execute(name.constData());
    // The lock is in place as soon as Execute returns, before the event loop has run. That is what
    // stops a quick second tap.
    QVERIFY(!m_vm->IsButtonsEnabled());
    Execute(name.constData()); // a double tap while the call is open
    QVERIFY(SentCount(1));
    QCOMPARE(Sent(), QStringList{first});
    // The timer waits for the call to end. If it started with the press, a call slower than one
    // second would unlock the buttons while still open.
    QVERIFY(!lock->IsEnabled());

    // The answer arrives: the record changes, the buttons stay locked for one more tick.
    QJsonObject changed = Base();
    changed.insert(QStringLiteral("IsVARMode"), true);
    m_league->Release(ScriptedLeague::Good(FixtureData(QStringLiteral("hockey.json"), changed)));
    QTRY_VERIFY(lock->IsEnabled());
    QVERIFY(m_game->IsVAR());
    QVERIFY(!m_vm->IsButtonsEnabled());
    // A third press, after the answer but before the tick, is dropped as well; the request count
    // stays at 1.
    Execute(name.constData());
    QVERIFY(SentCount(1));

    // One tick unlocks the buttons and stops the timer, so it does not go on ticking between
    // calls.
    QVERIFY(lock->Fire());
    QVERIFY(m_vm->IsButtonsEnabled());
    QVERIFY(!lock->IsEnabled());
    // One change for locking and one for unlocking; the ignored presses raised nothing.
    QCOMPARE(enabled.size(), 2);

    m_league->Answer(ScriptedLeague::Good(FixtureData(QStringLiteral("hockey.json"), changed)));
    // Proves that the lock opens fully: the same command goes through again and takes its path
    // from the updated record.
    Execute(name.constData());
    QVERIFY(SentCount(2));
    QCOMPARE(Sent(), (QStringList{first, second}));
    QTRY_VERIFY(lock->IsEnabled());
}

void TestHockeyViewModel::lockIsReleasedWhenTheCallFails()
{
    QStringList reported;
    Kelvane::Platform::ManualDispatcherTimer *lock = m_timers->Last();
    // Nothing suspends: the call, its failure and the lock all happen before this returns.
    auto run = [](HockeyGameManageViewModel *vm, QStringList *errors) -> QCoro::Task<> {
        // The view model and the error list come in as parameters, which a coroutine keeps in its
        // frame; captures of the lambda would not be stored there.
        try {
            co_await vm->CallWithButtonsLock([]() -> QCoro::Task<> {
                throw std::runtime_error("undo went wrong");
                // Not reached, but it makes the lambda a coroutine: the exception is then stored
                // in the task and comes out at the co_await, as from a real service call.
                co_return;
            });
        } catch (const std::exception &e) {
            errors->append(QString::fromUtf8(e.what()));
        }
    };
    (void)run(m_vm, &reported);
    // The lock does not swallow the error: it passes it on to the caller and still starts the
    // timer, so a failed call cannot leave the buttons locked.
    QCOMPARE(reported, QStringList{QStringLiteral("undo went wrong")});
    QVERIFY(lock->IsEnabled());
    QVERIFY(!m_vm->IsButtonsEnabled());
    QVERIFY(lock->Fire());
    QVERIFY(m_vm->IsButtonsEnabled());

    // A refusal of the service ends the call as well.
    m_league->Answer(ScriptedLeague::Refused(QStringLiteral("Nothing to undo"), 5));
    Execute("UndoCommand");
    QTRY_VERIFY(lock->IsEnabled());
    QVERIFY(lock->Fire());
    QVERIFY(m_vm->IsButtonsEnabled());
    // Compared by its ending, because the notice may put words of its own before the service's
    // text.
    QVERIFY(m_vm->ErrorNotice().endsWith(QStringLiteral("Nothing to undo")));
}

void TestHockeyViewModel::earlyBreakConfirmation_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("answerRecord");

    QTest::newRow("yes") << true << QStringList{"hockey/break?gameID=4711"}
                         << "OnPeriodBreakBeforeTimeEnds period_break_confirmed HockeyGame - -";
    // A declined question sends nothing, but the refusal to go on is logged with an entry of its
    // own.
    QTest::newRow("no") << false << QStringList{}
                        << "OnPeriodBreakBeforeTimeEnds period_break_cancelled HockeyGame - -";
}

void TestHockeyViewModel::earlyBreakConfirmation()
{
    QFETCH(bool, yes);
    QFETCH(QStringList, calls);
    QFETCH(QString, answerRecord);

    m_league->Clear();
    m_log->Clear();
    // The period's time still runs: the service holds the break back and asks.
    m_game->setTime(60);
    Execute("CompletePeriodCommand");
    // The question is there without waiting, since the view model's service decides from the
    // record's time, 60 of 1200 seconds, before any request goes out.
    QCOMPARE(m_shell->OpenCount(), 1);
    QVERIFY(SentCount(0));
    QVERIFY(m_shell->Answer(QStringLiteral("PeriodComplete"), yes));
    QVERIFY(SentCount(calls.size()));
    QCOMPARE(Sent(), calls);
    // Three entries in this order: the press, the question being raised, and the answer given to
    // it.
    QCOMPARE(m_log->Actions(), (QStringList{QStringLiteral("BreakGame click HockeyGame BreakGame -"),
                                            QStringLiteral("OnPeriodBreakBeforeTimeEnds period_break_before_time HockeyGame - -"),
                                            answerRecord}));
}

void TestHockeyViewModel::goalAfterTimeConfirmation_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("answerRecord");

    // A confirmed goal takes two requests: the plain goal that was refused, then goalconfirm for
    // the same side. Declining leaves it at the first.
    QTest::newRow("yes") << true << QStringList{"hockey/goal?gameID=4711&nomPlayer=2", "hockey/goalconfirm?gameID=4711&nomPlayer=2"}
                         << "OnGoalAfterTime goal_after_time_confirmed HockeyGame - -";
    QTest::newRow("no") << false << QStringList{"hockey/goal?gameID=4711&nomPlayer=2"} << "OnGoalAfterTime goal_after_time_cancelled HockeyGame - -";
}

void TestHockeyViewModel::goalAfterTimeConfirmation()
{
    QFETCH(bool, yes);
    QFETCH(QStringList, calls);
    QFETCH(QString, answerRecord);

    m_league->Clear();
    m_log->Clear();
    // The service refuses the goal as scored after time.
    m_league->Answer(ScriptedLeague::Refused(QStringLiteral("late"), 101));
    Execute("GoalCommand", QVariant::fromValue(OpponentSide::Away));
    // Waited for, unlike the break's question: this one opens when the league's refusal has come
    // back.
    QTRY_COMPARE(m_shell->OpenCount(), 1);
    QCOMPARE(Sent(), QStringList{"hockey/goal?gameID=4711&nomPlayer=2"});
    QVERIFY(m_shell->Answer(QStringLiteral("GoalConfirm"), yes));
    QVERIFY(SentCount(calls.size()));
    QCOMPARE(Sent(), calls);
    QCOMPARE(m_log->Actions(), (QStringList{QStringLiteral("Goal click HockeyGame Goal Away"),
                                            QStringLiteral("OnGoalAfterTime goal_after_time HockeyGame - -"), answerRecord}));
}

void TestHockeyViewModel::confirmationWaitsWhileAnotherDialogIsOpen()
{
    m_game->setGameStatus(HockeyGameStatus::Paused);
    Execute("ShowTimeEditorCommand");
    // Two refused goals while the time editor is open: each gets its own question.
    m_league->Answer(ScriptedLeague::Refused(QStringLiteral("late"), 101));
    // Scripted answers are used up one per request, so two goals need two of them.
    m_league->Answer(ScriptedLeague::Refused(QStringLiteral("late"), 101));
    Execute("GoalCommand", QVariant::fromValue(OpponentSide::Home));
    // The first refusal is awaited before the second goal is sent, so the home question is known
    // to be the older one. The count includes the time editor.
    QTRY_COMPARE(m_shell->OpenCount(), 2);
    Execute("GoalCommand", QVariant::fromValue(OpponentSide::Away));
    QTRY_COMPARE(m_shell->OpenCount(), 3);
    // Removes the two refused goals from the list, so that what follows shows just the requests
    // caused by the answers.
    m_league->Clear();

    QVERIFY(m_shell->Answer(QStringLiteral("Time"), true, 30));
    QVERIFY(m_shell->Answer(QStringLiteral("GoalConfirm"), false));
    // The two goal questions have the same name and are answered oldest first: Home is declined
    // and Away confirmed. The confirmation therefore has to carry nomPlayer=2, which shows that
    // each question kept its own side.
    QVERIFY(m_shell->Answer(QStringLiteral("GoalConfirm"), true));
    QVERIFY(SentCount(2));
    QCOMPARE(Sent(), (QStringList{"hockey/changetime?gameID=4711&time=30", "hockey/goalconfirm?gameID=4711&nomPlayer=2"}));
}

void TestHockeyViewModel::timeEditor_data()
{
    QTest::addColumn<TimeDirection>("direction");
    QTest::addColumn<PeriodType>("periodType");
    QTest::addColumn<int>("entered");
    QTest::addColumn<QString>("sent");

    // The league counts elapsed time, so a clock running down is converted: 5 minutes are 300
    // seconds, less the 120 entered gives 180. The overtime's length is used here, not the
    // period's.
    QTest::newRow("counting down, overtime of 5") << TimeDirection::Reverse << PeriodType::Overtime << 120
                                                  << "hockey/changetime?gameID=4711&time=180";
    QTest::newRow("counting up, overtime") << TimeDirection::Straight << PeriodType::Overtime << 120 << "hockey/changetime?gameID=4711&time=120";
    QTest::newRow("counting down, period of 20") << TimeDirection::Reverse << PeriodType::Common << 120
                                                 << "hockey/changetime?gameID=4711&time=1080";
    // 1200 less 1500 would be negative and is held at 0. Counting up has no such limit, as the
    // last row shows.
    QTest::newRow("counting down, more than the period") << TimeDirection::Reverse << PeriodType::Common << 1500
                                                         << "hockey/changetime?gameID=4711&time=0";
    QTest::newRow("counting down, the whole period") << TimeDirection::Reverse << PeriodType::Common << 0
                                                     << "hockey/changetime?gameID=4711&time=1200";
    QTest::newRow("counting up, beyond the period is sent as entered")
        << TimeDirection::Straight << PeriodType::Common << 1500 << "hockey/changetime?gameID=4711&time=1500";
}

void TestHockeyViewModel::timeEditor()
{
    QFETCH(TimeDirection, direction);
    QFETCH(PeriodType, periodType);
    QFETCH(int, entered);
    QFETCH(QString, sent);

    m_game->Config()->setTimeDirection(direction);
    m_game->setPeriodType(periodType);
    m_game->setTime(95);
    m_league->Clear();
    m_log->Clear();

    Execute("ShowTimeEditorCommand");
    // The editor opens on the press itself, before any request.
    QCOMPARE(m_shell->Questions.size(), 1);
    // The editor opens on the clock as the page shows it.
    QCOMPARE(m_shell->Questions.at(0).Argument.toInt(), m_game->GameTime());
    // It takes no time longer than the running period (the dialog refuses one).
    QCOMPARE(m_shell->TimeLimits.last(), periodType == PeriodType::Overtime ? 5 * 60 : 20 * 60);
    QVERIFY(m_shell->Answer(QStringLiteral("Time"), true, entered));
    QVERIFY(SentCount(1));
    QCOMPARE(Sent(), QStringList{sent});
    // The log keeps the time as the operator entered it, not the converted one: the first row logs
    // 120 and sends 180.
    QCOMPARE(m_log->Actions(),
             (QStringList{QStringLiteral("ShowTimeEditor click HockeyGame ShowTimeEditor 4711"),
                          QStringLiteral("ShowTimeEditor timeEdit_confirmed HockeyGame - %1").arg(entered)}));

    m_log->Clear();
    Execute("ShowTimeEditorCommand");
    QVERIFY(m_shell->Answer(QStringLiteral("Time"), false));
    // Still the one request from the confirmed editor, since the list was not cleared; declining
    // adds none.
    QVERIFY(SentCount(1));
    QCOMPARE(m_log->Actions().last(), QStringLiteral("ShowTimeEditor timeEdit_cancelled HockeyGame - 4711"));
}

void TestHockeyViewModel::leavingTheGame_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("answerRecord");

    // A finished game is left without a question, yet it is logged as confirmed, just like an
    // answer of yes.
    QTest::newRow("complete: no question") << true << false << false << true
                                           << QStringList{"GoGamesListPage"}
                                           << "GoGamesList go_back_confirmed HockeyGame - IsComplete:True";
    QTest::newRow("running, confirmed") << false << true << true << true
                                        << QStringList{"GoGamesListPage"}
                                        << "GoGamesList go_back_confirmed HockeyGame - IsComplete:False";
    QTest::newRow("running, declined") << false << true << false << false << QStringList{}
                                       << "GoGamesList go_back_cancelled HockeyGame - -";
}

void TestHockeyViewModel::leavingTheGame()
{
    QFETCH(bool, complete);
    QFETCH(bool, asked);
    QFETCH(bool, yes);
    QFETCH(bool, stopped);
    QFETCH(QStringList, events);
    QFETCH(QString, answerRecord);

    m_game->setStatus(complete ? GameStatus::Complete : GameStatus::Playing);
    m_log->Clear();
    Execute("GoGamesListCommand");
    // With no question to open, the page change and the stop have already happened when Execute
    // returns.
    QCOMPARE(m_shell->OpenCount(), asked ? 1 : 0);
    if (asked)
        QVERIFY(m_shell->Answer(QStringLiteral("LeaveGame"), yes));
    // Leaving stops the service and its polling. After a no the page stays, so the service has to
    // go on running.
    QCOMPARE(m_vm->SportService()->IsStopped(), stopped);
    QCOMPARE(m_shell->Events, events);
    const QStringList actions = m_log->Actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0), QStringLiteral("GoGamesList click HockeyGame GoGamesList IsComplete:%1")
                                .arg(complete ? QStringLiteral("True") : QStringLiteral("False")));
    QCOMPARE(actions.at(1), answerRecord);
}

void TestHockeyViewModel::completeTickerMessageAndColour()
{
    m_league->Clear();
    m_log->Clear();

    Execute("CompleteGameCommand");
    // Declined first: SentCount(1) further down would fail if this answer sent anything.
    QVERIFY(m_shell->Answer(QStringLiteral("Complete"), false));
    QSignalSpy answered(m_vm->Model(), &Kelvane::Client::Model::GameServices::GameService::AnswerAccepted);
    Execute("CompleteGameCommand");
    QVERIFY(m_shell->Answer(QStringLiteral("Complete"), true));
    // Each request is awaited before the next editor opens: requests that are out at the same time
    // may reach the league in either order. The answer brings the league's ticker.
    QVERIFY(SentCount(1));
    QTRY_COMPARE(answered.size(), 1);
    // Set after the answer has been taken in, because that answer would overwrite the ticker.
    m_game->setTicker(QStringLiteral("Old news"));

    Execute("ShowTickerEditorCommand");
    QCOMPARE(m_shell->Questions.last().Argument.toString(), QStringLiteral("Old news"));
    // The ticker and the technical message treat empty input differently: an empty ticker is a
    // valid way to clear the text, a message of blanks is dropped.
    QVERIFY(m_shell->Answer(QStringLiteral("Ticker"), true, QStringLiteral(""))); // an empty ticker is sent
    QVERIFY(SentCount(2));

    Execute("ShowTechMessageEditorCommand");
    QVERIFY(m_shell->Answer(QStringLiteral("TechMessage"), true, QStringLiteral("   "))); // blanks: not sent
    Execute("ShowTechMessageEditorCommand");
    QVERIFY(m_shell->Answer(QStringLiteral("TechMessage"), true, QStringLiteral("Ice repair")));
    QVERIFY(SentCount(3));

    // The right side is away; the alpha of the chosen colour is dropped.
    m_game->Config()->setTeamColorAway(QStringLiteral("#0000FF"));
    Execute("ShowRightPlayerColorEditorCommand");
    // The editor is opened with the current colour and the name of the team on that side, so it
    // follows the sides as they are shown.
    QCOMPARE(m_shell->Questions.last().Argument.toStringList(),
             (QStringList{QStringLiteral("#0000FF"), QStringLiteral("Polar Bears")}));
    // Read as alpha 80 and colour ff8800; what is sent and logged is #FF8800, without the alpha
    // and in capitals.
    QVERIFY(m_shell->Answer(QStringLiteral("Color"), true, QStringLiteral("#80ff8800")));
    Execute("ShowLeftPlayerColorEditorCommand");
    QVERIFY(m_shell->Answer(QStringLiteral("Color"), false));

    QVERIFY(SentCount(4));
    QCOMPARE(Sent(), (QStringList{"games/completegame?gameID=4711", "games/ticker", "games/message",
                                  "games/changecolor?gameID=4711"}));
    // The bodies are found by position in the request list: 0 is the completed game, 1 the ticker,
    // 2 the message, 3 the colour. An extra request earlier on would shift them.
    QVERIFY(m_league->Received().at(1).Body.contains("\"Msg\":\"\""));
    QVERIFY(m_league->Received().at(2).Body.contains("Ice repair"));
    QVERIFY(m_league->Received().at(3).Body.contains("#FF8800"));
    // One status for the two message attempts, because the blank one was not sent. A failed
    // message carries its reason after the blank; here that place is empty.
    QCOMPARE(m_shell->Events, QStringList{"TechMessageStatus:ok "});

    // The blank message is logged as confirmed although nothing was sent for it. The log follows
    // what the operator did, the request list what reached the league.
    QCOMPARE(m_log->Actions(), (QStringList{
                                   "CompleteGame click HockeyGame CompleteGame 4711",
                                   "CompleteGame complete_cancelled HockeyGame - 4711",
                                   "CompleteGame click HockeyGame CompleteGame 4711",
                                   "CompleteGame complete_confirmed HockeyGame - 4711",
                                   "ShowTickerEditor click HockeyGame ShowTickerEditor 4711",
                                   "ShowTickerEditor ticker_confirmed HockeyGame - ",
                                   "ShowTechMessageEditor click HockeyGame ShowTechMessageEditor 4711",
                                   "ShowTechMessageEditor techMessage_confirmed HockeyGame -    ",
                                   "ShowTechMessageEditor click HockeyGame ShowTechMessageEditor 4711",
                                   "ShowTechMessageEditor techMessage_confirmed HockeyGame - Ice repair",
                                   "ShowTeamColorEditor click HockeyGame ShowTeamColorEditor 4711|Away",
                                   "ShowTeamColorEditor color_confirmed HockeyGame #FF8800 Away",
                                   "ShowTeamColorEditor click HockeyGame ShowTeamColorEditor 4711|Home",
                                   "ShowTeamColorEditor color_cancelled HockeyGame - 4711",
                               }));
}

void TestHockeyViewModel::scoreboardAndRotations()
{
    m_log->Clear();
    Execute("ShowScoreboardCommand");
    QCOMPARE(m_shell->Events, QStringList{"Scoreboard:HockeyScoreboardView 4711"});
    QCOMPARE(m_log->Actions(), QStringList{"ShowScoreboard click HockeyGame ShowScoreboard 4711"});

    // Rotating the boards leaves the page's sides alone.
    Execute("RotateScoreboardCommand");
    // The scoreboard's rotation is passed to the session and counted there; the page itself keeps
    // Home on the left.
    QCOMPARE(m_session->ScoreboardRotations, 1);
    QCOMPARE(m_vm->LeftPlayer(), OpponentSide::Home);

    m_session->Unread = 3;
    m_session->ActiveChat = true;
    QSignalSpy spy(m_vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    // The signal carries no values, so the view model has to read the count and the active chat
    // from the session, which is why both are set first.
    Q_EMIT m_session->ChatUpdated();
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("ChatMessagesCount"));
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("HasActiveChat"));
    QCOMPARE(m_vm->ChatMessagesCount(), 3);
    QVERIFY(m_vm->HasActiveChat());
}

void TestHockeyViewModel::refusalsAreShownOnceAndLogged()
{
    m_log->Clear();
    // The service's signals are raised by hand in this test, so no request or scripted refusal is
    // needed.
    Q_EMIT m_vm->SportService()->ManageGameFailed(QStringLiteral("Another operator manages this game"));
    // A page the league refused is not left on the screen: back to the list, polling stopped.
    QCOMPARE(m_shell->Events, (QStringList{"ErrorDialog:Another operator manages this game", "GoGamesListPage"}));
    QVERIFY(m_vm->SportService()->IsStopped());
    // Takes the page change out of the events, leaving just the dialog, so the size of 1 checked
    // below means that no further dialog was opened.
    m_shell->Events.removeLast();

    QSignalSpy notice(m_vm, &HockeyGameManageViewModel::ErrorNoticeChanged);
    Q_EMIT m_vm->SportService()->Error(QStringLiteral("Timeout"));
    Q_EMIT m_vm->SportService()->Error(QStringLiteral("Timeout"));
    QCOMPARE(m_vm->ErrorNotice(), QStringLiteral("Timeout"));
    // The second failure has the same text, so the notice does not change and raises nothing.
    QCOMPARE(notice.size(), 1);
    QCOMPARE(m_shell->Events.size(), 1); // no dialog per failure
    // A refused command stays on screen through the polls' answers, until a command is accepted.
    Q_EMIT m_vm->SportService()->AnswerAccepted();
    QCOMPARE(m_vm->ErrorNotice(), QStringLiteral("Timeout"));
    Q_EMIT m_vm->SportService()->AnswerAccepted();
    // A poll's accepted answer says nothing about the refused command. The notice is cleared by an
    // accepted command, and that is the second change counted below.
    Q_EMIT m_vm->SportService()->CommandAccepted();
    QVERIFY(m_vm->ErrorNotice().isEmpty());
    QCOMPARE(notice.size(), 2);

    const QStringList messages = m_log->Messages();
    // One entry for the refused take-over and one for each of the two failures: the repeated one
    // is hidden on the page but not in the log.
    QCOMPARE(messages.size(), 3);
    QVERIFY(messages.at(0).startsWith(QStringLiteral("WARN ")));
    QVERIFY(messages.at(0).contains(QStringLiteral("Another operator manages this game")));
    QVERIFY(messages.at(1).startsWith(QStringLiteral("WARN ")));
    QVERIFY(messages.at(1).contains(QStringLiteral("Timeout")));
}

// A technical message the league refuses is told by the text that names the message, and not
// a second time by the page's banner of a game not saved.
void TestHockeyViewModel::aRefusedMessageIsToldOnceByItsOwnText()
{
    m_league->Clear();
    m_shell->Events.clear();
    m_league->Answer(ScriptedLeague::Refused(QStringLiteral("Message refused by the service"), 4));
    Execute("ShowTechMessageEditorCommand");
    QVERIFY(m_shell->Answer(QStringLiteral("TechMessage"), true, QStringLiteral("Ice repair")));
    QVERIFY(SentCount(1));
    QTRY_COMPARE(m_shell->Events, QStringList{"TechMessageStatus:failed Message refused by the service"});
    // Gives a banner that arrives after the status event time to show up; an immediate check could
    // miss it.
    QTest::qWait(50);
    QVERIFY2(m_vm->ErrorNotice().isEmpty(), qPrintable(QStringLiteral("the banner also says: ") + m_vm->ErrorNotice()));
    QCOMPARE(m_shell->Events.size(), 1);
}

void TestHockeyViewModel::destroyStopsEverythingAndLateAnswersDoNothing()
{
    Kelvane::Platform::ManualDispatcherTimer *lock = m_timers->Last();
    // The service is used after Destroy() below; a QPointer turns null if the object is gone,
    // where a plain pointer would dangle.
    QPointer<Kelvane::Client::Model::GameServices::HockeyService> service = m_vm->SportService();
    m_league->Answer(ScriptedLeague::Refused(QStringLiteral("late"), 101));
    Execute("GoalCommand", QVariant::fromValue(OpponentSide::Home));
    // The goal is answered before the calls are put on hold, so its question is already open when
    // the undo starts to wait.
    QTRY_COMPARE(m_shell->OpenCount(), 1);
    m_league->Clear();
    m_league->Hold();
    Execute("UndoCommand");
    QVERIFY(SentCount(1));
    Execute("CompleteGameCommand");
    // Three things are now pending: a goal question, a held undo call and the question about
    // completing the game. Destroy() has to cope with them all.
    QCOMPARE(m_shell->OpenCount(), 2);

    m_vm->Destroy();
    QVERIFY(service->IsStopped());
    QVERIFY(!service->GameTimer()->IsEnabled());
    QVERIFY(!lock->IsEnabled());
    // The view model lets go of the record but does not delete it; the record is still changed
    // further down and is freed in cleanup().
    QCOMPARE(m_vm->Game(), nullptr);

    // Late answers and events no longer reach it, and the page deletes it before the questions
    // are answered.
    m_league->Release(ScriptedLeague::Good(FixtureData(QStringLiteral("hockey.json"), Base())));
    QTest::qWait(20);
    // The end of the undo call would normally start the lock's timer. After Destroy() it must not,
    // or a tick would reach a page that is gone.
    QVERIFY(!lock->IsEnabled());
    // Must not open another question. The final count shows it: two answers bring the open
    // questions to 0.
    Q_EMIT service->GoalAfterTime(OpponentSide::Away);
    m_session->RaiseRotateGame();
    QCOMPARE(m_vm->LeftPlayer(), OpponentSide::Home);
    QSignalSpy raised(m_vm, &Kelvane::Client::Model::BaseDataModel::PropertyChanged);
    m_game->setScoreHome(QStringLiteral("4"));
    QCOMPARE(raised.size(), 0);
    // Deleted with both questions still open. The null keeps cleanup() from deleting it a second
    // time.
    delete m_vm;
    m_vm = nullptr;
    // Both answers are yes, the case in which a continuation would act on the deleted view model.
    // It has to notice that the object is gone and stop.
    QVERIFY(m_shell->Answer(QStringLiteral("GoalConfirm"), true));
    QVERIFY(m_shell->Answer(QStringLiteral("Complete"), true));
    // Just the undo from before: neither goalconfirm nor completegame was sent for the late
    // answers.
    QVERIFY(SentCount(1));
    QCOMPARE(m_shell->OpenCount(), 0);
}

// No window is shown here, so an application object without a GUI is enough and the test needs no
// display.
QTEST_GUILESS_MAIN(TestHockeyViewModel)
#include "tst_hockeyviewmodel.moc"
