// The penalty series, kabaddi and boxing pages run against the league stand-in on loopback: what
// each side button sends, a short game through each page, the penalty board following the series,
// and the top bar of the sports without a board.
#include "../../support/GameManageFakes.h"
#include "../../support/StandinPage.h"

#include "client/model/data/BoxingGame.h"
#include "client/model/data/FutsalGame.h"
#include "client/model/data/KabaddiGame.h"
#include "client/resources/Game.h"
#include "client/resources/Scoreboard.h"
#include "client/viewmodels/games/BoxingGameManageViewModel.h"
#include "client/viewmodels/games/KabaddiGameManageViewModel.h"
#include "client/viewmodels/games/PenaltySeriesGameManageViewModel.h"
#include "client/viewmodels/scoreboard/IScoreboardSession.h"
#include "client/viewmodels/scoreboard/PenaltyScoreboardViewModel.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// A statically linked QML module has to be imported by name. Without this the linker may drop it,
// and the pages' types would be unknown to the engine.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Api::Enums::OpponentSide;
using namespace Kelvane::Client::ViewModels::Games;
using Kelvane::Client::Model::BaseDataModel;

namespace {

// The stand-in's live games of these sports.
constexpr int PenaltyGame = 122;
constexpr int KabaddiGameId = 125;
constexpr int BoxingGameId = 111;

// Lets a scoreboard read the game that a page manages. It emits nothing on its own, so a test has
// to raise ActiveGameUpdated itself after the game has changed.
class ManagedGameSession : public Kelvane::Client::ViewModels::Scoreboard::IScoreboardSession
{
public:
    // Borrowed, not owned: the fixture's m_game keeps the object alive. ActiveGame() returns null
    // until a test sets it.
    BaseDataModel *Game = nullptr;
    [[nodiscard]] BaseDataModel *ActiveGame() const override { return Game; }
};

} // namespace

// Drives real pages by clicking their items and then waits for the league's answer to show up in
// the view model, the game or the page. The league connection in m_page is started once for all
// cases, while init() resets the games and builds new fakes for each case. Open() then creates the
// game and view model of one sport, and cleanup() takes them down again.
class TestSportPagesStandin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Started once for the whole run. If this fails, Qt Test runs none of the cases.
    void initTestCase() { QVERIFY(m_page.Start()); }
    void cleanupTestCase() { m_page.Stop(); }
    void init();
    void cleanup();

    void leftSetSendsTheShownSide_data();
    void leftSetSendsTheShownSide();
    void penaltySeriesFromStartToCompletion();
    void boxingBoutFromStartToCompletion();
    void boxingLastRoundOffersNoNextRound();
    void kabaddiGameFromStartToCompletion();
    void penaltyBoardShowsEachAttempt();
    void noBoardItemsWithoutABoard_data();
    void noBoardItemsWithoutABoard();

private:
    // Opens the sport's page on the stand-in's game, in the main window's size, once the game has
    // been taken over.
    bool Open(const QString &sport);
    // Clicks the item once it is shown, enabled and laid out.
    bool Click(const char *scope, const char *name)
    {
        // The click is retried until it succeeds, which also gives the answer to an earlier click
        // time to enable the button. Polling stops at the first success, so an item is clicked
        // once. After five seconds the result is false and the caller's QVERIFY fails.
        return QTest::qWaitFor([&] { return m_page.Click(name, scope); }, 5000);
    }
    bool CompleteGame();
    // Fetches the command by its property name and runs it without a parameter. The name has to
    // match exactly, because an unknown property yields a null command pointer.
    void Swap() { m_vm->property("RotateGameCommand").value<Kelvane::Client::Commands::ICommand *>()->Execute({}); }

    // The members are declared so that each comes after what it borrows: the view model is built
    // on raw pointers to the game, shell and session. Destruction in reverse order therefore ends
    // the view model first, as cleanup() does explicitly.
    StandinPage m_page;
    std::unique_ptr<Kelvane::Platform::ManualDispatcherTimerFactory> m_timers;
    std::unique_ptr<FakeShell> m_shell;
    std::unique_ptr<FakeSession> m_session;
    std::unique_ptr<BaseDataModel> m_game;
    std::unique_ptr<BaseGameManageViewModel> m_vm;
};

void TestSportPagesStandin::init()
{
    // The games start over in every case.
    QVERIFY(m_page.Reset());
    m_timers = std::make_unique<Kelvane::Platform::ManualDispatcherTimerFactory>();
    m_shell = std::make_unique<FakeShell>();
    m_session = std::make_unique<FakeSession>();
}

void TestSportPagesStandin::cleanup()
{
    // Questions left open by a case are answered before anything is torn down, while the view
    // model that asked them still exists.
    if (m_shell)
        m_shell->AnswerAllNo();
    // The page was loaded with a raw pointer to the view model, so it has to go before the view
    // model does.
    m_page.Unload();
    if (m_vm)
        m_vm->Destroy();
    // The order runs from user to used: the view model holds pointers to the game, the session and
    // the shell, so it is released ahead of all three.
    m_vm.reset();
    m_game.reset();
    m_session.reset();
    m_shell.reset();
    m_timers.reset();
}

bool TestSportPagesStandin::Open(const QString &sport)
{
    // The context carries plain pointers. The fakes stay owned by the fixture and have to outlive
    // the view model.
    const GameManageContext context{m_shell.get(), m_session.get()};
    QString page;
    if (sport == QLatin1String("penalty")) {
        // The view model needs the concrete type while m_game owns the object as its base type,
        // hence the raw pointer beside it. The ID is set before the view model is built, as it
        // tells which of the league's games to manage.
        auto *game = new Kelvane::Client::Model::Data::FutsalGame;
        game->setID(PenaltyGame);
        m_game.reset(game);
        m_vm = std::make_unique<PenaltySeriesGameManageViewModel>(game, context);
        page = QStringLiteral("PenaltySeriesGameManageView");
    } else if (sport == QLatin1String("kabaddi")) {
        auto *game = new Kelvane::Client::Model::Data::KabaddiGame;
        game->setID(KabaddiGameId);
        m_game.reset(game);
        m_vm = std::make_unique<KabaddiGameManageViewModel>(game, context);
        page = QStringLiteral("KabaddiGameManageView");
    } else {
        // Every name other than "penalty" and "kabaddi" ends up here, so a misspelt sport opens
        // the boxing page instead of failing.
        auto *game = new Kelvane::Client::Model::Data::BoxingGame;
        game->setID(BoxingGameId);
        m_game.reset(game);
        m_vm = std::make_unique<BoxingGameManageViewModel>(game, context);
        page = QStringLiteral("BoxingGameManageView");
    }
    // Loading the page only after the game has become active means the first clicks do not race
    // with the takeover.
    if (!QTest::qWaitFor([this] { return m_game->property("IsActive").toBool(); }, 5000))
        return false;
    return m_page.Load(page, m_vm.get(), QSize(1280, 800));
}

// Ends the game from the top bar's command, confirmed.
bool TestSportPagesStandin::CompleteGame()
{
    m_vm->CompleteGameCommand()->Execute({});
    // The command only asks, and the confirmation may open later, so its opening is awaited before
    // it is answered. Answer()'s own result is not used here; the wait for IsComplete decides what
    // is returned.
    if (!QTest::qWaitFor([this] { return m_shell->OpenCount() > 0; }, 5000))
        return false;
    m_shell->Answer(QStringLiteral("Complete"), true);
    return QTest::qWaitFor([this] { return m_game->property("IsComplete").toBool(); }, 5000);
}

void TestSportPagesStandin::leftSetSendsTheShownSide_data()
{
    QTest::addColumn<QString>("sport");
    QTest::addColumn<bool>("swapped");
    // Three sports, each plain and swapped, make six rows.
    for (const char *sport : {"penalty", "kabaddi", "boxing"}) {
        QTest::addRow("%s", sport) << QString::fromLatin1(sport) << false;
        QTest::addRow("%s, sides swapped", sport) << QString::fromLatin1(sport) << true;
    }
}

// Each press waits for its answer before the next: requests out at the same time may reach the
// league in either order.
void TestSportPagesStandin::leftSetSendsTheShownSide()
{
    QFETCH(QString, sport);
    QFETCH(bool, swapped);
    QVERIFY(Open(sport));
    // The side number the left set has to send: 1 for Home, or 2 for Away once the sides are
    // swapped. The right set's number is then 3 - n.
    const int n = swapped ? 2 : 1;
    if (swapped) {
        Swap();
        QTRY_COMPARE(m_vm->LeftPlayer(), OpponentSide::Away);
    }
    if (sport == QLatin1String("penalty")) {
        const QString route = QStringLiteral("penalty_ms/");
        // Only %1 is filled here; arg() replaces the lowest marker left. With n = 1,
        // result.arg(n).arg(1) ends in gameID=122&nomPlayer=1&result=1, a goal by Home. A miss
        // sends result=0.
        const QString result = QStringLiteral("penalty_ms/resultpenalty?gameID=%1&nomPlayer=%2&result=%3").arg(PenaltyGame);
        QVERIFY(m_page.Press(route, "StartGameActionButton", route + QStringLiteral("start?gameID=%1").arg(PenaltyGame)));
        // The left side is made first shooter, which is what opens its goal and miss buttons for
        // the next press.
        QVERIFY(m_page.Press(route, "StartSeriesButton",
                             route + QStringLiteral("teampenalty?gameID=%1&nomPlayer=%2").arg(PenaltyGame).arg(n),
                             "LeftPlayerGameControls"));
        QVERIFY(m_page.Press(route, "GoalButton", result.arg(n).arg(1), "LeftPlayerGameControls"));
        // The other side's attempt hands the turn back.
        QVERIFY(m_page.Press(route, "GoalButton", result.arg(3 - n).arg(1), "RightPlayerGameControls"));
        QVERIFY(m_page.Press(route, "MissButton", result.arg(n).arg(0), "LeftPlayerGameControls"));
    } else if (sport == QLatin1String("boxing")) {
        const QString route = QStringLiteral("boxing/");
        // The game and side are filled in now and %3 is left for the value. Swapped, points.arg(5)
        // gives boxing/points?gameID=111&nomPlayer=2&value=5.
        const QString points = QStringLiteral("boxing/points?gameID=%1&nomPlayer=%2&value=%3").arg(BoxingGameId).arg(n);
        QVERIFY(m_page.Press(route, "StartGameActionButton", route + QStringLiteral("start?gameID=%1").arg(BoxingGameId)));
        QVERIFY(m_page.Press(route, "OnePointButton", points.arg(1), "LeftPlayerControls"));
        QVERIFY(m_page.Press(route, "TwoPointButton", points.arg(2), "LeftPlayerControls"));
        QVERIFY(m_page.Press(route, "FivePointButton", points.arg(5), "LeftPlayerControls"));
        // The knock-out is pressed last because it decides the bout, after which the side's
        // controls are no longer offered.
        QVERIFY(m_page.Press(route, "KnockOutButton",
                             route + QStringLiteral("knockout?gameID=%1&nomPlayer=%2").arg(BoxingGameId).arg(n),
                             "LeftPlayerControls"));
    } else {
        const QString route = QStringLiteral("kabaddi/");
        const auto request = [n](const char *command) {
            return QStringLiteral("kabaddi/%1?gameID=%2&nomPlayer=%3").arg(QLatin1String(command)).arg(KabaddiGameId).arg(n);
        };
        // request() has already filled its own markers, so the appended %1 is the only one left.
        // Unswapped, points.arg(2) gives kabaddi/point?gameID=125&nomPlayer=1&value=2.
        const QString points = request("point") + QStringLiteral("&value=%1");
        QVERIFY(m_page.Press(route, "StartGameActionButton", route + QStringLiteral("start?gameID=%1").arg(KabaddiGameId)));
        // The points are pressed between the start and the stop of the left side's attack, so the
        // order of these four presses follows a raid as it is played.
        QVERIFY(m_page.Press(route, "AttackButton", request("attack"), "LeftPlayerGameControls"));
        QVERIFY(m_page.Press(route, "OnePointButton", points.arg(1), "LeftPlayerGameControls"));
        QVERIFY(m_page.Press(route, "TwoPointButton", points.arg(2), "LeftPlayerGameControls"));
        QVERIFY(m_page.Press(route, "StopAttackButton", request("stopattack"), "LeftPlayerGameControls"));
        QVERIFY(m_page.Press(route, "RemovePlayerButton", request("removeplayerrest"), "LeftPlayerGameControls"));
        // The players panel's buttons are there in edit mode.
        m_vm->setIsEditMode(true);
        // The same button name is used in two places, and the scope tells them apart: in the game
        // controls it sends removeplayerrest, in the players panel removeplayer.
        QVERIFY(m_page.Press(route, "RemovePlayerButton", request("removeplayer"), "LeftPlayersCount"));
        QVERIFY(m_page.Press(route, "RestorePlayerButton", request("restoreplayer"), "LeftPlayersCount"));
    }
}

void TestSportPagesStandin::penaltySeriesFromStartToCompletion()
{
    QVERIFY(Open(QStringLiteral("penalty")));
    // The casts are valid because Open("penalty") has just created exactly these two types.
    auto *vm = static_cast<PenaltySeriesGameManageViewModel *>(m_vm.get());
    auto *game = static_cast<Kelvane::Client::Model::Data::FutsalGame *>(m_game.get());
    QQuickItem *leftList = m_page.Item("LeftPlayerShootoutPanel");
    // The panel exists from the start but stays hidden until the series runs, so finding it and
    // seeing it are checked separately.
    QVERIFY(leftList && !leftList->isVisible());
    QVERIFY(Click(nullptr, "StartGameActionButton"));
    QTRY_VERIFY_WITH_TIMEOUT(vm->IsShootoutAvailable(), 5000);
    QTRY_VERIFY(leftList->isVisible());
    QVERIFY(Click("LeftPlayerGameControls", "StartSeriesButton"));
    // Home scores every kick, away misses every one: three rounds decide a series of five.
    using State = Kelvane::Client::Model::GameState::PenaltySeriesGameControlsState;
    // After three rounds Home leads 3 to 0. Away has two kicks left and can reach 2 at most, so
    // the series is decided.
    for (int round = 0; round < 3; ++round) {
        QVERIFY(Click("LeftPlayerGameControls", "GoalButton"));
        // Once the turn has passed to the right, the answer to the goal has arrived, so the score
        // below can be compared without waiting.
        QTRY_COMPARE_WITH_TIMEOUT(vm->RightPlayerState(), State::WaitingResult, 5000);
        QCOMPARE(vm->LeftPlayerScore(), QString::number(round + 1));
        QVERIFY(Click("RightPlayerGameControls", "MissButton"));
        // After the first two rounds the turn goes back to Home. After the third nobody is to
        // shoot any more, which the record shows as Unknown.
        QTRY_COMPARE_WITH_TIMEOUT(game->PenaltySide(), round < 2 ? OpponentSide::Home : OpponentSide::Unknown, 5000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(vm->LeftPlayerScore(), QStringLiteral("3"), 5000);
    // A decided series is not yet a completed game; that takes the top bar's command, and the
    // completed text appears only after it.
    QVERIFY(CompleteGame());
    QTRY_COMPARE(vm->GameStatusText(), Kelvane::Client::Resources::Game::Popup_MatchComplete());
    QCOMPARE(vm->LeftPlayerState(), Kelvane::Client::Model::GameState::PenaltySeriesGameControlsState::None);
    QTRY_VERIFY(m_page.Shown("GameStatusPopup"));
}

void TestSportPagesStandin::boxingBoutFromStartToCompletion()
{
    QVERIFY(Open(QStringLiteral("boxing")));
    auto *vm = static_cast<BoxingGameManageViewModel *>(m_vm.get());
    QVERIFY(Click(nullptr, "StartGameActionButton"));
    QVERIFY(Click("LeftPlayerControls", "TwoPointButton"));
    // Waiting for the score before the round is ended makes sure the points were counted in the
    // round they belong to.
    QTRY_COMPARE_WITH_TIMEOUT(vm->LeftPlayerScore(), QStringLiteral("2"), 5000);
    QVERIFY(Click(nullptr, "CompletePeriodActionButton"));
    QTRY_VERIFY_WITH_TIMEOUT(vm->IsStartPeriodAvailable(), 5000);
    QVERIFY(Click(nullptr, "StartPeriodActionButton"));
    QTRY_COMPARE_WITH_TIMEOUT(m_game->property("Period").toInt(), 2, 5000);
    // No wait is needed between the two clicks: Click() keeps trying until the resume button is
    // there, which happens once the pause has been answered.
    QVERIFY(Click(nullptr, "PauseActionButton"));
    QVERIFY(Click(nullptr, "ResumeActionButton"));
    // The sides are not swapped here, so the right set belongs to Away. That is why player 2 has
    // to win and why the status line has to hold the away opponent's name.
    QVERIFY(Click("RightPlayerControls", "KnockOutButton"));
    QTRY_VERIFY_WITH_TIMEOUT(m_game->property("IsPlayer2Win").toBool(), 5000);
    QCOMPARE(vm->LeftPlayerState(), Kelvane::Client::Model::GameState::BoxingGameControlsState::None);
    QVERIFY(vm->GameStatusText().contains(m_game->property("OpponentAway").toString()));
    QVERIFY(CompleteGame());
    QTRY_VERIFY(!vm->IsPauseAvailable() && !vm->IsResumeAvailable());
    // Completion replaces the knock-out text that was checked above.
    QCOMPARE(vm->GameStatusText(), Kelvane::Client::Resources::Game::Popup_MatchComplete());
}

// After the bout's last round the page offers no round more; a round asked for all the same is
// refused by the service, and the page says so.
void TestSportPagesStandin::boxingLastRoundOffersNoNextRound()
{
    QVERIFY(Open(QStringLiteral("boxing")));
    auto *vm = static_cast<BoxingGameManageViewModel *>(m_vm.get());
    // The loop below and the final Period check rely on this number, so a different round count
    // fails here first with a clear message.
    QCOMPARE(vm->LastRound(), 12);
    QVERIFY(Click(nullptr, "StartGameActionButton"));
    for (int round = 1; round <= 12; ++round) {
        QTRY_COMPARE_WITH_TIMEOUT(m_game->property("Period").toInt(), round, 5000);
        QVERIFY(Click(nullptr, "CompletePeriodActionButton"));
        // Both conditions are needed to know the round is over on the page: the status popup is up
        // and the pause button is gone.
        QTRY_VERIFY_WITH_TIMEOUT(m_page.Shown("GameStatusPopup") && !m_page.Shown("PauseActionButton"), 5000);
        // Eleven starts lead from round 1 to round 12. After the twelfth there must be nothing to
        // click.
        if (round < 12)
            QVERIFY(Click(nullptr, "StartPeriodActionButton"));
    }
    QVERIFY(!vm->IsStartPeriodAvailable());
    QVERIFY(!m_page.Shown("StartPeriodActionButton"));
    // No notice may be showing yet, so the one awaited below can only come from the request for a
    // further round.
    QVERIFY(!m_page.Shown("ErrorNoticeBlock"));

    // The button is hidden, so the command is run directly to get the request out to the service.
    vm->StartPeriodCommand()->Execute({});
    QTRY_VERIFY_WITH_TIMEOUT(m_page.Shown("ErrorNoticeBlock"), 5000);
    // The second argument prints the notice's actual text when the check fails.
    QVERIFY2(m_page.Item("ErrorNoticeBlock")->property("text").toString().contains(QStringLiteral("every round has been fought")),
             qPrintable(m_page.Item("ErrorNoticeBlock")->property("text").toString()));
    // The refused request must not have moved the game on to a thirteenth round.
    QCOMPARE(m_game->property("Period").toInt(), 12);
    // The bout ends with its completion.
    QVERIFY(CompleteGame());
    QTRY_VERIFY(!m_page.Shown("ErrorNoticeBlock"));
}

void TestSportPagesStandin::kabaddiGameFromStartToCompletion()
{
    QVERIFY(Open(QStringLiteral("kabaddi")));
    // Open("kabaddi") created this type, so the cast holds.
    auto *vm = static_cast<KabaddiGameManageViewModel *>(m_vm.get());
    // Before the start and after the end no player leaves or comes back.
    QVERIFY(!m_page.Shown("RemovePlayerButton", "LeftPlayerGameControls"));
    QVERIFY(Click(nullptr, "StartGameActionButton"));
    QTRY_VERIFY_WITH_TIMEOUT(m_page.Shown("RemovePlayerButton", "RightPlayerGameControls"), 5000);
    QVERIFY(Click("LeftPlayerGameControls", "AttackButton"));
    QTRY_VERIFY_WITH_TIMEOUT(vm->IsLeftPlayerAttackTimerVisible(), 5000);
    QVERIFY(Click("LeftPlayerGameControls", "TwoPointButton"));
    QVERIFY(Click("LeftPlayerGameControls", "StopAttackButton"));
    // Pausing becoming available is the sign that the stop of the attack has been answered. The
    // points were sent before it, so the score is compared directly.
    QTRY_VERIFY_WITH_TIMEOUT(vm->IsPauseAvailable(), 5000);
    QCOMPARE(vm->LeftPlayerScore(), QStringLiteral("2"));
    // The scores are the page's own templated texts, in place of the shared score boxes; after a
    // swap each shows the other side.
    const auto shown = [this](const char *name) {
        // A missing item and an invisible one both read as "hidden", a value no score can have.
        // The checks on the shared score boxes therefore pass in either case.
        QQuickItem *item = m_page.Item(name);
        return item && item->isVisible() ? item->property("text").toString() : QStringLiteral("hidden");
    };
    QTRY_COMPARE(shown("LeftPlayerScore"), QStringLiteral("2"));
    QCOMPARE(shown("RightPlayerScore"), vm->RightPlayerScore());
    QCOMPARE(shown("LeftScoreBlock"), QStringLiteral("hidden"));
    QCOMPARE(shown("RightScoreBlock"), QStringLiteral("hidden"));
    Swap();
    QTRY_COMPARE(shown("RightPlayerScore"), QStringLiteral("2"));
    // Swapping back puts Home on the left again, so the steps that follow start from the original
    // sides.
    Swap();
    QTRY_COMPARE(shown("LeftPlayerScore"), QStringLiteral("2"));
    QVERIFY(Click("RightPlayerGameControls", "AttackButton"));
    QVERIFY(Click("RightPlayerGameControls", "StopAttackButton"));
    // The period's time has not run out: the page asks before ending it.
    QVERIFY(Click(nullptr, "CompletePeriodActionButton"));
    // Exactly one question may be open. It has to be answered before the period ends, since the
    // start of the next one is offered only afterwards.
    QTRY_COMPARE_WITH_TIMEOUT(m_shell->OpenCount(), 1, 5000);
    QVERIFY(m_shell->Answer(QStringLiteral("PeriodComplete"), true));
    QTRY_VERIFY_WITH_TIMEOUT(vm->IsStartPeriodAvailable(), 5000);
    QVERIFY(Click(nullptr, "StartPeriodActionButton"));
    QTRY_COMPARE_WITH_TIMEOUT(m_game->property("Period").toInt(), 2, 5000);
    QVERIFY(CompleteGame());
    QTRY_COMPARE(vm->GameStatusText(), Kelvane::Client::Resources::Game::Popup_MatchComplete());
    // The completed game also takes back the period button, and the remove buttons of both sides
    // disappear again as they were before the start.
    QVERIFY(!vm->IsCompletePeriodAvailable());
    QVERIFY(!m_page.Shown("RemovePlayerButton", "LeftPlayerGameControls"));
    QVERIFY(!m_page.Shown("RemovePlayerButton", "RightPlayerGameControls"));
    // The period's label says the game is over, not the period it ended in.
    QQuickItem *period = m_page.Item("PeriodNameBlock");
    QVERIFY(period);
    QTRY_COMPARE(period->property("text").toString(), Kelvane::Client::Resources::Game::GameStatus_Complete());
}

void TestSportPagesStandin::penaltyBoardShowsEachAttempt()
{
    QVERIFY(Open(QStringLiteral("penalty")));
    // Declared before the board that reads from it, so it is destroyed after it.
    ManagedGameSession boards;
    boards.Game = m_game.get();
    std::unique_ptr<Kelvane::Client::ViewModels::Scoreboard::BaseScoreboardViewModel> board(
        Kelvane::Client::ViewModels::Scoreboard::PenaltyScoreboardViewModel::Create(&boards));
    // The board's window shares the page's engine, so both views live in one QML environment, as
    // two windows of one application.
    QQuickView boardView(m_page.View().engine(), nullptr);
    // Initial properties only take effect when they are set before setSource(), which creates the
    // root object.
    boardView.setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(board.get())}});
    boardView.setResizeMode(QQuickView::SizeRootObjectToView);
    boardView.resize(1280, 720);
    boardView.setSource(QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/Penalty/PenaltyScoreboardView.qml")));
    // The root object is null if the QML failed to load, and the lookups below would then
    // dereference it.
    QVERIFY(boardView.rootObject());
    boardView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&boardView));
    QObject *line = boardView.rootObject()->findChild<QObject *>(QStringLiteral("GameStatusBlock"));
    QObject *leftScore = boardView.rootObject()->findChild<QObject *>(QStringLiteral("LeftScoreBlock"));
    QVERIFY(line && leftScore);

    QVERIFY(Click(nullptr, "StartGameActionButton"));
    QVERIFY(Click("LeftPlayerGameControls", "StartSeriesButton"));
    auto *series = static_cast<PenaltySeriesGameManageViewModel *>(m_vm.get());
    // The first shooter must be known before the loop starts. Otherwise the loop would read
    // Unknown as the shooter, and its wait for a change would end with the answer to the series
    // start instead of the first kick.
    QTRY_COMPARE_WITH_TIMEOUT(series->LeftPlayerState(),
                              Kelvane::Client::Model::GameState::PenaltySeriesGameControlsState::WaitingResult, 5000);
    const QString pattern = Kelvane::Client::Resources::Scoreboard::Info_Penalty();
    // replace() changes the string in place, so it works on a copy and the pattern keeps its {0}
    // for the next kick.
    auto expectLine = [&pattern](int kick) { return QString(pattern).replace(QLatin1String("{0}"), QString::number(kick)); };
    // The kick is the one the board announces after the attempt. Once Home has shot, Away still
    // has kick 1 to take; once Away has shot too, the line moves to 2. Home scores only in its
    // first attempt, so its score stays at 1 throughout.
    const struct { const char *set; const char *button; int kick; const char *homeScore; } attempts[] = {
        {"LeftPlayerGameControls", "GoalButton", 1, "1"},
        {"RightPlayerGameControls", "MissButton", 2, "1"},
        {"LeftPlayerGameControls", "MissButton", 2, "1"},
        {"RightPlayerGameControls", "GoalButton", 3, "1"},
    };
    auto *game = static_cast<Kelvane::Client::Model::Data::FutsalGame *>(m_game.get());
    for (const auto &attempt : attempts) {
        // Read before the click, because the wait below recognises the answer by the turn having
        // left this side.
        const OpponentSide shooter = game->PenaltySide();
        QVERIFY(Click(attempt.set, attempt.button));
        // The answer hands the turn to the other side; the board then reads the managed game.
        QTRY_VERIFY_WITH_TIMEOUT(game->PenaltySide() != shooter, 5000);
        // The session in this test does not watch the game, so the board is told by hand that
        // there is something new to read.
        Q_EMIT boards.ActiveGameUpdated();
        QTRY_COMPARE_WITH_TIMEOUT(line->property("text").toString(), expectLine(attempt.kick), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(leftScore->property("text").toString(), QString::fromLatin1(attempt.homeScore), 5000);
    }
    // The board is shut down while its session and the managed game still exist; cleanup()
    // releases the game only later.
    board->Destroy();
}

void TestSportPagesStandin::noBoardItemsWithoutABoard_data()
{
    QTest::addColumn<QString>("sport");
    QTest::addColumn<bool>("board");
    QTest::newRow("kabaddi") << QStringLiteral("kabaddi") << false;
    QTest::newRow("boxing") << QStringLiteral("boxing") << false;
    QTest::newRow("penalty series") << QStringLiteral("penalty") << true;
}

void TestSportPagesStandin::noBoardItemsWithoutABoard()
{
    QFETCH(QString, sport);
    QFETCH(bool, board);
    QVERIFY(Open(sport));
    QVERIFY(m_page.OpenMenu());
    for (const char *name : {"ShowScoreboardMenuItem", "SwapScoreboardSidesMenuItem"}) {
        // The item has to exist even where it is hidden. Without this check a renamed item would
        // pass as correctly not shown for kabaddi and boxing.
        QVERIFY2(m_page.Item(name), name);
        QCOMPARE(m_page.Shown(name), board);
    }
    // Swapping the sides on the tablet does not depend on a board, so it is offered for all three
    // sports. It also proves that the menu is really open when the board items are missing.
    QVERIFY(m_page.Shown("SwapTabletSidesMenuItem"));
}

// Unlike a guiless main, this one creates a GUI application, which the Quick views in these cases
// need.
QTEST_MAIN(TestSportPagesStandin)
#include "tst_sportpages_standin.moc"
