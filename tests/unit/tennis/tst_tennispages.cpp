// The tennis page runs against the league stand-in on loopback: what each side button of the left
// set sends before and after a swap, the warm-up counting down on the page, and a match of each
// tennis sport played through the page to its end, with the waits between games and a tie-break.
#include "../../support/QuickItems.h"
#include "../../support/StandinSession.h"
#include "../../integration/standin/StandinTestClient.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"

#include "api/http/APIHttpClient.h"
#include "client/composition/QmlTypes.h"
#include "client/commands/ICommand.h"
#include "client/model/AppModel.h"
#include "client/model/data/TennisGame.h"
#include "client/model/gameservices/TennisService.h"
#include "client/resources/Game.h"
#include "client/resources/StringService.h"
#include "client/resources/games/Tennis.h"
#include "client/settings/Scoreboard.h"
#include "client/viewmodels/games/AppModelGameManageSession.h"
#include "client/viewmodels/games/ShellGameManageShell.h"
#include "client/viewmodels/games/TennisGameManageViewModel.h"
#include "client/viewmodels/scoreboard/IScoreboardSession.h"
#include "client/viewmodels/scoreboard/ScoreboardWindow.h"
#include "client/viewmodels/scoreboard/ScoreboardWindows.h"
#include "platform/ManualDispatcherTimerFactory.h"
#include "platform/ScopedLocalSettingsFile.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Api::Enums::OpponentSide;
using Kelvane::Api::Enums::TennisGameStatus;
using Kelvane::Api::Http::APIHttpClient;
using Kelvane::Client::Model::Data::TennisGame;
using Kelvane::Client::Model::GameServices::TennisService;
using Kelvane::Platform::ManualDispatcherTimer;
using namespace Kelvane::Client::ViewModels::Games;
using GameTexts = Kelvane::Client::Resources::Game;
using TennisTexts = Kelvane::Client::Resources::Games::Tennis;

namespace {

using QuickItems::Find;
using QuickItems::FindItem;
using QuickItems::Show;

constexpr int kTennis = 104;
constexpr int kTieBreakTennis = 105;
constexpr int kTouchTennis = 106;

// The managed game as the board windows see it.
class BoardSession : public Kelvane::Client::ViewModels::Scoreboard::IScoreboardSession
{
public:
    explicit BoardSession(TennisGame *game) : m_game(game)
    {
        connect(game, &TennisGame::Updated, this, &IScoreboardSession::ActiveGameUpdated);
    }
    [[nodiscard]] Kelvane::Client::Model::BaseDataModel *ActiveGame() const override { return m_game; }

private:
    TennisGame *m_game;
};

// The board window the page opened last.
Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindow *OpenedBoard()
{
    using Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindow;
    ScoreboardWindow *window = nullptr;
    for (QWindow *top : QGuiApplication::topLevelWindows())
        if (auto *board = qobject_cast<ScoreboardWindow *>(top); board && board->isVisible())
            window = board;
    return window;
}

// A block of a board within a scope (the whole board without one).
QQuickItem *BoardItem(QQuickItem *board, const char *scope, const char *name)
{
    QQuickItem *root = scope ? FindItem(board, QLatin1String(scope)) : board;
    return root ? FindItem(root, QLatin1String(name)) : nullptr;
}

// Shown and pressable: a side button not offered keeps its place but is see-through and off.
bool Shown(QQuickView &view, const char *scope, const char *name)
{
    QQuickItem *item = Find(view, scope, name);
    return item && item->isVisible() && item->isEnabled() && item->opacity() > 0;
}

bool Click(QQuickView &view, const char *scope, const char *name)
{
    QQuickItem *item = Find(view, scope, name);
    if (!item || !Shown(view, scope, name))
        return false;
    return QuickItems::ClickInside(view, item);
}

QString TextOf(QQuickView &view, const char *scope, const char *name)
{
    QQuickItem *item = Find(view, scope, name);
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

const char *const kLeft = "LeftPlayerGameControls";
const char *const kRight = "RightPlayerGameControls";
const char *const kSideButtons[] = {"ServeButton", "PointButton", "AceButton", "FaultButton"};
const char *const kFlowButtons[] = {"WarmUpActionButton", "StartGameActionButton", "TimeoutActionButton",
                                    "ResumeActionButton"};

} // namespace

class TestTennisPages : public QObject, protected StandinSession
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void sideButtonsSendTheShownSide_data();
    void sideButtonsSendTheShownSide();
    void warmUpCountsDownOnThePage();
    void matchToTheEndThroughThePage_data();
    void matchToTheEndThroughThePage();
    void boardOpenedFromThePageFollowsIt_data();
    void boardOpenedFromThePageFollowsIt();
    // Last: it changes the language.
    void picturesInBothLanguages_data();
    void picturesInBothLanguages();

private:
    struct Run
    {
        std::unique_ptr<TennisGame> game;
        std::unique_ptr<TennisGameManageViewModel> vm;
        std::unique_ptr<QQuickView> view;
        [[nodiscard]] TennisService *Service() const { return qobject_cast<TennisService *>(vm->Model()); }
    };
    // The page of a live game of the stand-in, with its view model built as navigation does.
    Run Open(int id, GameManageContext context = GameManageContext::Current());
    // Presses a button and waits for the league's answer to it.
    bool Press(Run &run, const char *scope, const char *name);
    // One poll of the game, answered.
    bool Poll(Run &run);
    // The commands the league received for this game since the test began, as path and query.
    [[nodiscard]] QStringList Commands(int id) const;
    // Plays one point won by `winner` (Home or Away): the serve where one is awaited, then an ace of
    // a winning server, or the receiver's point, or (`doubleFaults`) two faults of the server.
    bool PlayPoint(Run &run, OpponentSide winner, bool doubleFaults);
    // Between games and sets nothing is offered; the league moves on after its pause.
    bool WaitForNextGame(Run &run);

};

void TestTennisPages::initTestCase()
{
    QVERIFY(StartStandin());
}

void TestTennisPages::cleanupTestCase()
{
    StopStandin();
}

void TestTennisPages::init()
{
    // Every test starts from the seeded games (the sign-in stays valid).
    m_server->resetToSeed();
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/|TypeError|Binding loop|QML |[Pp]olish(\\(\\))? loop|outside target window")));
}

TestTennisPages::Run TestTennisPages::Open(int id, GameManageContext context)
{
    Run run;
    run.game = std::make_unique<TennisGame>();
    run.game->setID(id);
    run.vm = std::make_unique<TennisGameManageViewModel>(run.game.get(), context);
    // The take-over and the first poll are answered before anything is pressed.
    QSignalSpy answered(run.vm->Model(), &Kelvane::Client::Model::GameServices::GameService::AnswerAccepted);
    if (!QTest::qWaitFor([&answered] { return answered.size() >= 2; }, 5000) || !run.game->IsActive())
        qFatal("The game %d was not taken over", id);
    run.view = Show(*m_engine, QStringLiteral("qrc:/Kelvane/Views/Games/TennisGameManageView.qml"), run.vm.get());
    return run;
}

bool TestTennisPages::Press(Run &run, const char *scope, const char *name)
{
    QSignalSpy answered(run.vm->Model(), &Kelvane::Client::Model::GameServices::GameService::AnswerAccepted);
    if (!Click(*run.view, scope, name)) {
        qWarning("Not pressable: %s %s", scope ? scope : "", name);
        return false;
    }
    return answered.wait(5000);
}

bool TestTennisPages::Poll(Run &run)
{
    QSignalSpy answered(run.vm->Model(), &Kelvane::Client::Model::GameServices::GameService::AnswerAccepted);
    auto *poll = qobject_cast<ManualDispatcherTimer *>(run.vm->Model()->UpdateTimer());
    return poll && poll->Fire() && answered.wait(5000);
}

QStringList TestTennisPages::Commands(int id) const
{
    QStringList commands;
    const QString marker = QStringLiteral("=%1").arg(id);
    for (const QJsonValue &entry : m_server->journal().toJson()) {
        QString path = entry.toObject().value(QStringLiteral("path")).toString();
        path = path.mid(path.indexOf(QLatin1String("tennis/")));
        if (path.startsWith(QLatin1String("tennis/")) && path.contains(marker))
            commands << path;
    }
    return commands;
}

bool TestTennisPages::PlayPoint(Run &run, OpponentSide winner, bool doubleFaults)
{
    QQuickView &view = *run.view;
    const auto setOf = [&run](OpponentSide side) { return run.vm->LeftPlayer() == side ? kLeft : kRight; };
    const auto serve = [&]() {
        if (Shown(view, kLeft, "ServeButton") && Shown(view, kRight, "ServeButton"))
            return Press(run, kLeft, "ServeButton");
        if (Shown(view, kLeft, "ServeButton"))
            return Press(run, kLeft, "ServeButton");
        return Press(run, kRight, "ServeButton");
    };
    if (run.game->GameStatus() != TennisGameStatus::Playing && !serve())
        return false;
    const OpponentSide server = run.game->ServePlayer();
    if (winner == server)
        return Press(run, setOf(server), "AceButton");
    if (!doubleFaults)
        return Press(run, setOf(winner), "PointButton");
    if (!Press(run, setOf(server), "FaultButton"))
        return false;
    // The second serve: its fault now reads as a double fault on both sets.
    if (!run.game->IsFault() || TextOf(view, kLeft, "FaultButton") != TennisTexts::DoubleFault()
        || TextOf(view, kRight, "FaultButton") != TennisTexts::DoubleFault()) {
        qWarning("No double fault after a fault");
        return false;
    }
    return serve() && Press(run, setOf(server), "FaultButton");
}

bool TestTennisPages::WaitForNextGame(Run &run)
{
    QQuickView &view = *run.view;
    for (int poll = 0; poll < 5; ++poll) {
        const TennisGameStatus status = run.game->GameStatus();
        if (status != TennisGameStatus::SubPeriodEnd && status != TennisGameStatus::PeriodEnd)
            return true;
        for (const char *set : {kLeft, kRight})
            for (const char *button : kSideButtons)
                if (Shown(view, set, button)) {
                    qWarning("%s %s offered between games", set, button);
                    return false;
                }
        for (const char *button : kFlowButtons)
            if (Shown(view, nullptr, button)) {
                qWarning("%s offered between games", button);
                return false;
            }
        if (status == TennisGameStatus::SubPeriodEnd) {
            // The page says what it waits for, and the game is read every second meanwhile.
            if (!QTest::qWaitFor([&] { return TextOf(view, nullptr, "GameStatusPopup")
                                              == GameTexts::Popup_WaitingForNextGame(); }, 2000)
                || run.vm->Model()->UpdateTimer()->Interval() != std::chrono::seconds(1)) {
                qWarning("The wait for the next game is not shown or not followed every second");
                return false;
            }
        }
        m_server->clock().advanceMs(5100);
        m_server->advanceAll();
        if (!Poll(run))
            return false;
    }
    return false;
}

void TestTennisPages::sideButtonsSendTheShownSide_data()
{
    QTest::addColumn<bool>("swapped");
    QTest::addColumn<int>("side");
    QTest::newRow("home on the left") << false << 1;
    QTest::newRow("away on the left after a swap") << true << 2;
}

void TestTennisPages::sideButtonsSendTheShownSide()
{
    QFETCH(bool, swapped);
    QFETCH(int, side);
    Run run = Open(kTennis);
    QQuickView &view = *run.view;
    if (swapped) {
        run.vm->RotateGameCommand()->Execute({});
        QTRY_COMPARE(run.vm->LeftPlayer(), OpponentSide::Away);
    }
    // No serve before the start; the start skips the warm-up.
    for (const char *button : kSideButtons)
        QVERIFY2(!Shown(view, kLeft, button), button);
    QVERIFY(Press(run, nullptr, "StartGameActionButton"));
    const qsizetype before = Commands(kTennis).size();

    // The left side serves, faults, serves again and wins the point with an ace; then serves and
    // wins the rally; then a timeout while the next serve is awaited.
    QTRY_VERIFY(Shown(view, kLeft, "ServeButton") && Shown(view, kRight, "ServeButton"));
    QVERIFY(Press(run, kLeft, "ServeButton"));
    QVERIFY(!Shown(view, kRight, "AceButton") && Shown(view, kRight, "PointButton"));
    QCOMPARE(TextOf(view, kLeft, "FaultButton"), TennisTexts::Fault());
    QVERIFY(Press(run, kLeft, "FaultButton"));
    QTRY_COMPARE(TextOf(view, kLeft, "FaultButton"), TennisTexts::DoubleFault());
    QVERIFY(!Shown(view, kRight, "ServeButton"));
    QVERIFY(Press(run, kLeft, "ServeButton"));
    QVERIFY(Press(run, kLeft, "AceButton"));
    QTRY_COMPARE(TextOf(view, kLeft, "FaultButton"), TennisTexts::Fault());
    QVERIFY(Press(run, kLeft, "ServeButton"));
    QVERIFY(Press(run, kLeft, "PointButton"));
    QVERIFY(Press(run, nullptr, "TimeoutActionButton"));
    QVERIFY(!Shown(view, nullptr, "TimeoutActionButton"));
    QTRY_COMPARE(TextOf(view, nullptr, "GameStatusPopup"), GameTexts::Popup_Timeout());
    QVERIFY(!Shown(view, kLeft, "ServeButton"));
    QVERIFY(Press(run, nullptr, "ResumeActionButton"));
    QVERIFY(Shown(view, kLeft, "ServeButton"));

    const auto sent = [side](const char *word) {
        return QStringLiteral("tennis/%1?gameID=%2&nomPlayer=%3").arg(QLatin1String(word)).arg(kTennis).arg(side);
    };
    const QStringList presses = Commands(kTennis).mid(before);
    QCOMPARE(presses, (QStringList{sent("serve"), sent("fault"), sent("serve"), sent("ace"), sent("serve"),
                                   sent("point"), QStringLiteral("tennis/timeout?gameID=%1").arg(kTennis),
                                   QStringLiteral("tennis/resume?gameID=%1").arg(kTennis)}));
    // The ace and the rally are the left side's two points of the game.
    QCOMPARE(side == 1 ? run.game->Point1() : run.game->Point2(), 2);
    QCOMPARE(side == 1 ? run.game->Point2() : run.game->Point1(), 0);
    run.vm->Destroy();
}

void TestTennisPages::warmUpCountsDownOnThePage()
{
    Run run = Open(kTennis);
    QQuickView &view = *run.view;
    QVERIFY(Shown(view, nullptr, "WarmUpActionButton"));
    QVERIFY(Shown(view, nullptr, "StartGameActionButton"));
    QVERIFY(!Shown(view, nullptr, "TimeoutActionButton"));
    QVERIFY(Press(run, nullptr, "WarmUpActionButton"));
    // Five minutes of warm-up, counted down on the page between the polls.
    QTRY_COMPARE(TextOf(view, nullptr, "PeriodNameBlock"), QStringLiteral("05:00"));
    QCOMPARE(TextOf(view, nullptr, "GameStatusPopup"), GameTexts::Popup_WarmUp());
    QVERIFY(!Shown(view, nullptr, "WarmUpActionButton"));
    auto *clock = qobject_cast<ManualDispatcherTimer *>(run.Service()->GameTimer());
    QVERIFY(clock);
    QVERIFY(clock->Fire());
    QVERIFY(clock->Fire());
    QTRY_COMPARE(TextOf(view, nullptr, "PeriodNameBlock"), QStringLiteral("04:58"));
    // The game may start before the warm-up has run out.
    QVERIFY(Press(run, nullptr, "StartGameActionButton"));
    QCOMPARE(run.game->GameStatus(), TennisGameStatus::Started);
    QTRY_VERIFY(!Find(view, nullptr, "GameStatusPopup")->isVisible());
    QVERIFY(TextOf(view, nullptr, "PeriodNameBlock") != QStringLiteral("04:58"));
    run.vm->Destroy();
}

void TestTennisPages::matchToTheEndThroughThePage_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("sets");
    QTest::addColumn<bool>("tieBreak");
    QTest::addColumn<bool>("doubleFaults");
    // Tennis: the first set goes to six games all and its tie-break, the second is won outright.
    QTest::newRow("tennis") << kTennis << 2 << true << false;
    QTest::newRow("tie-break tennis") << kTieBreakTennis << 1 << true << false;
    // Touch tennis: the away side loses its serves by double faults.
    QTest::newRow("touch tennis") << kTouchTennis << 2 << false << true;
}

void TestTennisPages::matchToTheEndThroughThePage()
{
    QFETCH(int, id);
    QFETCH(int, sets);
    QFETCH(bool, tieBreak);
    QFETCH(bool, doubleFaults);
    Run run = Open(id);
    QQuickView &view = *run.view;
    QVERIFY(Press(run, nullptr, "StartGameActionButton"));
    bool sawTieBreak = false;
    for (int point = 0; point < 400 && !run.game->IsComplete(); ++point) {
        QVERIFY(WaitForNextGame(run));
        if (run.game->IsComplete())
            break;
        sawTieBreak = sawTieBreak || run.game->IsTieBreak();
        // In tennis's first set the side behind in games wins the next, up to six all. The
        // running set's games are its item in the set history (the score is the game's points).
        const bool firstSet = run.game->MatchScoreHome() == QLatin1String("0")
            && run.game->MatchScoreAway() == QLatin1String("0");
        OpponentSide winner = OpponentSide::Home;
        if (id == kTennis && firstSet && !run.game->IsTieBreak()
            && run.game->ScoreHistoryHome().value(0) > run.game->ScoreHistoryAway().value(0))
            winner = OpponentSide::Away;
        QVERIFY(PlayPoint(run, winner, doubleFaults && winner != run.game->ServePlayer()));
    }
    QVERIFY(run.game->IsComplete());
    QCOMPARE(sawTieBreak, tieBreak);
    QCOMPARE(run.game->MatchScoreHome(), QString::number(sets));
    QCOMPARE(run.game->MatchScoreAway(), QStringLiteral("0"));
    QTRY_COMPARE(TextOf(view, nullptr, "GameStatusPopup"), GameTexts::Popup_MatchComplete());
    QVERIFY(Find(view, nullptr, "GameStatusPopup")->isVisible());
    for (const char *flow : kFlowButtons)
        QVERIFY2(!Shown(view, nullptr, flow), flow);
    for (const char *set : {kLeft, kRight})
        for (const char *button : kSideButtons)
            QVERIFY2(!Shown(view, set, button), button);
    // Tie-break tennis names its sets in the period label; the others what the league says.
    QTRY_COMPARE(TextOf(view, nullptr, "PeriodNameBlock"),
                 id == kTieBreakTennis ? run.vm->ScoreHistory() : run.game->AdditionalInfo());
    QVERIFY(!TextOf(view, nullptr, "PeriodNameBlock").isEmpty());
    run.vm->Destroy();
}

void TestTennisPages::boardOpenedFromThePageFollowsIt_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("look");
    QTest::addColumn<QString>("board");
    const int pro = int(Kelvane::Client::Enums::ScoreboardType::TennisPro);
    const int colours = int(Kelvane::Client::Enums::ScoreboardType::Colorful);
    QTest::newRow("tennis, TennisPro") << kTennis << pro << "TennisProScoreboardFullView";
    QTest::newRow("tennis, team colours") << kTennis << colours << "TeamColorsScoreboardFullView";
    QTest::newRow("touch tennis, team colours") << kTouchTennis << colours << "TeamColorsScoreboardFullView";
    QTest::newRow("tie-break, TennisPro") << kTieBreakTennis << pro << "TennisProScoreboardFullView";
    QTest::newRow("tie-break, team colours") << kTieBreakTennis << colours << "TeamColorsScoreboardFullView";
}

void TestTennisPages::boardOpenedFromThePageFollowsIt()
{
    using Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindows;
    QFETCH(int, id);
    QFETCH(int, look);
    QFETCH(QString, board);
    Kelvane::Platform::ScopedLocalSettingsFile settings;
    Kelvane::Client::Settings::Scoreboard::SetTennis(Kelvane::Client::Enums::ScoreboardType(look));
    Run run = Open(id, {ShellGameManageShell::Instance(), m_pages.get()});
    BoardSession session(run.game.get());
    ScoreboardWindows::Install(m_engine.get(), &session);
    QVERIFY(Press(run, nullptr, "StartGameActionButton"));

    // The top bar's board command opens the look of the setting, in the sport's variant.
    auto *open = Find(*run.view, nullptr, "TopPanel")->property("showScoreboardCommand")
                     .value<Kelvane::Client::Commands::ICommand *>();
    QVERIFY(open);
    open->Execute({});
    std::unique_ptr<Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindow> window(OpenedBoard());
    QVERIFY(window && window->rootObject());
    QCOMPARE(window->source().toString(),
             QStringLiteral("qrc:/Kelvane/Views/Scoreboard/%1/%2.qml")
                 .arg(id == kTieBreakTennis ? QStringLiteral("TennisTieBreak") : QStringLiteral("Tennis"), board));
    QQuickItem *root = window->rootObject();
    const bool tennisPro = board.startsWith(QLatin1String("TennisPro"));
    const char *left = tennisPro ? "TeamHomeDetails" : nullptr;
    const char *right = tennisPro ? "TeamAwayDetails" : nullptr;
    const char *leftScore = tennisPro ? "GameScoreBlock" : "LeftScoreBlock";
    const char *rightScore = tennisPro ? "GameScoreBlock" : "RightScoreBlock";
    const char *leftServe = tennisPro ? "ServeIcon" : "LeftServeBlock";
    const char *rightServe = tennisPro ? "ServeIcon" : "RightServeBlock";
    const auto shown = [root](const char *scope, const char *name) {
        QQuickItem *block = BoardItem(root, scope, name);
        return block && block->isVisible();
    };
    const auto text = [root](const char *scope, const char *name) {
        QQuickItem *block = BoardItem(root, scope, name);
        return block ? block->property("text").toString() : QStringLiteral("<missing>");
    };

    // The home side serves from the page: the board marks it on the left.
    QVERIFY(Press(run, kLeft, "ServeButton"));
    QTRY_VERIFY(shown(left, leftServe));
    QVERIFY(!shown(right, rightServe));
    // Home wins points from the page until the serve moves to the other side: after the game in
    // tennis, after the first point in a tie-break. Each answer's score reaches the board.
    for (int point = 0; point < 8 && run.game->ServePlayer() == OpponentSide::Home; ++point) {
        QVERIFY(WaitForNextGame(run));
        if (run.game->GameStatus() != TennisGameStatus::Playing)
            QVERIFY(Press(run, kLeft, "ServeButton"));
        QVERIFY(Press(run, kLeft, "AceButton"));
        QTRY_COMPARE(text(left, leftScore), run.game->ScoreHome());
        QCOMPARE(text(right, rightScore), run.game->ScoreAway());
    }
    QCOMPARE(run.game->ServePlayer(), OpponentSide::Away);
    QTRY_VERIFY(shown(right, rightServe));
    QVERIFY(!shown(left, leftServe));
    // The game score is the running game's points: the first game is won, the next starts at 0.
    if (id != kTieBreakTennis)
        QCOMPARE(text(left, leftScore), QStringLiteral("0"));
    window.reset();
    run.vm->Destroy();
}

void TestTennisPages::picturesInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("ru") << "ru";
}

// The page during play and every board look as the operator sees them, in the page's language.
// The pictures come from the client's window (pages) and from test_board_layout (boards).
void TestTennisPages::picturesInBothLanguages()
{
    using Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindows;
    QFETCH(QString, language);
    // The language is a setting: it goes into this test's own settings.
    Kelvane::Platform::ScopedLocalSettingsFile settings;
    Kelvane::Client::Services::StringService::SetLanguageCode(language);
    const auto restore = qScopeGuard([] { Kelvane::Client::Services::StringService::SetLanguageCode(QStringLiteral("en")); });

    for (const int id : {kTennis, kTieBreakTennis}) {
        m_server->resetToSeed();
        Run run = Open(id, {ShellGameManageShell::Instance(), m_pages.get()});
        BoardSession session(run.game.get());
        ScoreboardWindows::Install(m_engine.get(), &session);
        QVERIFY(Press(run, nullptr, "StartGameActionButton"));
        // Tennis: the home side wins the first game, then the away side serves and faults.
        // Tie-break tennis: two points to the home side, then the away side serves and faults.
        for (int point = 0; point < (id == kTennis ? 4 : 2); ++point)
            QVERIFY(PlayPoint(run, OpponentSide::Home, false));
        QVERIFY(WaitForNextGame(run));
        QCOMPARE(run.game->ServePlayer(), OpponentSide::Away);
        QVERIFY(Press(run, kRight, "ServeButton"));
        QVERIFY(Press(run, kRight, "FaultButton"));
        QVERIFY(Press(run, kRight, "ServeButton"));
        QTRY_COMPARE(TextOf(*run.view, kRight, "FaultButton"), TennisTexts::DoubleFault());
        // The page's own picture is taken from the client's window, by the layout check.

        for (const auto look : {Kelvane::Client::Enums::ScoreboardType::TennisPro,
                                Kelvane::Client::Enums::ScoreboardType::Colorful}) {
            Kelvane::Client::Settings::Scoreboard::SetTennis(look);
            run.vm->ShowScoreboardCommand()->Execute({});
            std::unique_ptr<Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindow> window(OpenedBoard());
            QVERIFY(window && window->rootObject());
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
        run.vm->Destroy();
    }
}

QTEST_MAIN(TestTennisPages)
#include "tst_tennispages.moc"
