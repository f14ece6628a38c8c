#include "../../integration/standin/StandinTestClient.h"
#include "../../support/GameManageFakes.h"
#include "../../support/QuickItems.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"

#include "api/http/APIHttpClient.h"
#include "client/composition/QmlTypes.h"
#include "client/model/AppModel.h"
#include "client/model/data/FutsalGame.h"
#include "client/model/data/SoccerGame.h"
#include "client/viewmodels/games/AppModelGameManageSession.h"
#include "client/viewmodels/games/FutsalGameManageViewModel.h"
#include "client/viewmodels/games/ShellGameManageShell.h"
#include "client/viewmodels/games/SoccerGameManageViewModel.h"
#include "client/viewmodels/scoreboard/IScoreboardSession.h"
#include "client/viewmodels/scoreboard/ScoreboardWindow.h"
#include "client/viewmodels/scoreboard/ScoreboardWindows.h"
#include "platform/ManualDispatcherTimer.h"
#include "platform/ManualDispatcherTimerFactory.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// The QML module is linked statically, so its plugin has to be referenced here: otherwise the
// linker may drop it and the engine would not find the module's types.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Api::Http::APIHttpClient;
using Kelvane::Client::Model::BaseDataModel;
using Kelvane::Client::Model::Data::FutsalGame;
using Kelvane::Client::Model::Data::SoccerGame;
using namespace Kelvane::Client::ViewModels::Games;
using Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindow;
using Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindows;

namespace {

// The stand-in's live games of the three sports.
constexpr int SoccerGameId = 101;
// Handball has no record or page of its own in these cases: it runs on FutsalGame, the futsal page
// and the minisoccer routes, and differs by its configuration.
constexpr int HandballGameId = 110;
constexpr int FutsalGameId = 115;

// Depth-first search for an object name, the item itself first and then its subtrees in order; the
// first match wins. It walks childItems() because items made by repeaters and views have a visual
// parent but need not be QObject children, so findChild() could miss them. Null for a null root or
// when nothing matches.
QQuickItem *VisualItem(QQuickItem *root, QLatin1String name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = VisualItem(child, name))
            return found;
    }
    return nullptr;
}

// The board the page opens follows this session's record.
class BoardSession : public Kelvane::Client::ViewModels::Scoreboard::IScoreboardSession
{
public:
    // A guarded pointer: it turns null when the record is deleted. The session is declared before
    // the Page in its case and so outlives the record, and a board asking late gets null, not a
    // dangling game.
    QPointer<BaseDataModel> Active;
    [[nodiscard]] BaseDataModel *ActiveGame() const override { return Active; }
};

// One management page over a record of the stand-in's game, with the shell's questions faked.
struct Page
{
    // The order of the members counts, since they are destroyed in reverse: the view model goes
    // before the record it reads and before the shell and session whose addresses it was given,
    // and the view goes before its engine.
    Kelvane::Client::Model::AppModel App;
    AppModelGameManageSession Pages{&App};
    FakeShell Shell;
    std::unique_ptr<BaseDataModel> Game;
    std::unique_ptr<BaseGameManageViewModel> ViewModel;
    QQmlEngine Engine;
    std::unique_ptr<QQuickView> View;

    // The soccer flag picks the types, and handball passes false. The record starts with nothing
    // but its ID; Show() waits until it has become active. The raw pointer keeps the concrete type
    // for the view model's constructor, while Game owns the record as its base type.
    Page(int id, bool soccer)
    {
        if (soccer) {
            auto *game = new SoccerGame;
            game->setID(id);
            Game.reset(game);
            ViewModel = std::make_unique<SoccerGameManageViewModel>(game, GameManageContext{&Shell, &Pages});
        } else {
            auto *game = new FutsalGame;
            game->setID(id);
            Game.reset(game);
            ViewModel = std::make_unique<FutsalGameManageViewModel>(game, GameManageContext{&Shell, &Pages});
        }
    }
    ~Page()
    {
        // The view goes first, so no binding reads the view model while it is torn down. Questions
        // still open are then answered with no, while the view model they belong to exists, and
        // only after that is it told to end.
        View.reset();
        Shell.AnswerAllNo();
        ViewModel->Destroy();
    }

    // Takes the QML file's name without its extension. False when the record is not active within
    // five seconds, when the page does not load, or when its window is never exposed; the other
    // methods need a root object and so a successful Show().
    bool Show(const char *page)
    {
        if (!QTest::qWaitFor([this] { return Game->property("IsActive").toBool(); }, 5000))
            return false;
        View = std::make_unique<QQuickView>(&Engine, nullptr);
        // Has to come before setSource(), which creates the root object. Set later, the page's
        // bindings would first run without a view model, and their TypeErrors would fail the test
        // through the pattern set in init().
        View->setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(ViewModel.get())}});
        // The root fills the whole 1280 by 900 window, so the layout has a fixed size and the
        // buttons to click lie inside the window.
        View->setResizeMode(QQuickView::SizeRootObjectToView);
        View->resize(1280, 900);
        View->setSource(QUrl(QStringLiteral("qrc:/Kelvane/Views/Games/%1.qml").arg(QLatin1String(page))));
        // A qrc source is loaded synchronously, so a null root here already means that the page
        // could not be compiled or created.
        if (!View->rootObject())
            return false;
        View->show();
        return QTest::qWaitForWindowExposed(View.get());
    }

    // Both sides' sets use the same object names, so a search for FoulButton alone gives whichever
    // set comes first; the scope narrows it to one subtree. After the visual tree the QObject
    // children are tried as well, which reaches items not placed in the scene. Null when the scope
    // or the name is not found; the result may be hidden or disabled.
    [[nodiscard]] QQuickItem *Find(const char *name, const char *scope = nullptr) const
    {
        QQuickItem *root = View->rootObject();
        QQuickItem *inside = scope ? VisualItem(root, QLatin1String(scope)) : root;
        QQuickItem *found = VisualItem(inside, QLatin1String(name));
        return found ? found : (inside ? inside->findChild<QQuickItem *>(QLatin1String(name)) : nullptr);
    }

    // Clicks only what a user could click. A missing, hidden or disabled item gives false and no
    // click is sent, so QTRY_VERIFY around this call simply tries again until the button is ready.
    bool Click(const char *name, const char *scope = nullptr) const
    {
        QQuickItem *item = Find(name, scope);
        if (!item || !item->isVisible() || !item->isEnabled())
            return false;
        return QuickItems::ClickInside(*View, item);
    }

    // Starts the game unless it runs already; true once its sides record.
    bool Started()
    {
        // A start button that is absent or hidden means that the game runs already, and no click
        // is sent. Only a visible button that cannot be clicked is a failure.
        if (Find("StartGameActionButton") && Find("StartGameActionButton")->isVisible() && !Click("StartGameActionButton"))
            return false;
        // The click only sends a request. The left foul button stands for both sets here: once it
        // is enabled, the answer has reached the record and the page.
        return QTest::qWaitFor([this] { return Find("FoulButton", "LeftPlayerGameControls")->isEnabled(); }, 5000);
    }

    // Opens the actions menu, clicks one of its items and waits until the menu has gone, so that
    // the caller's next click meets the page and not the popup. The steps are chained with &&, so
    // the first that fails ends it with false.
    bool Choose(const char *item)
    {
        // A Qt Quick Controls popup is a QObject and not a QQuickItem, so Find() could not return
        // it.
        QObject *menu = View->rootObject()->findChild<QObject *>(QStringLiteral("ActionsMenu"));
        if (!menu || !Click("ActionsButton") || !QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }))
            return false;
        // The menu's items take their places once it has opened.
        return QuickItems::LaidOut(View.get()) && Click(item) && QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); });
    }
};

} // namespace

// The soccer, futsal and handball pages against the stand-in, offscreen: what each side button
// sends before and after a swap, a short game through the page, and the futsal board they open.
class TestSoccerLikePages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The controls' style can be chosen only before the first QML that uses them is loaded,
        // and the types have to be registered before a page is compiled. The service's address is
        // set last, once the server has started and knows it.
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        Kelvane::Client::Helpers::QmlTypes::Register();
        m_server = std::make_unique<Standin::StandinServer>(Standin::SeedLoader::builtIn());
        QVERIFY(m_server->seedError().isEmpty());
        QVERIFY(m_server->start() != 0);
        m_control = std::make_unique<StandinTestClient>(m_server->baseUrl());
        QVERIFY(APIHttpClient::SetServiceUrl(m_server->baseUrl()));
    }
    // Every case starts from the seed's games, signed in anew.
    void init()
    {
        // Fails the running case on a matching warning, such as a broken binding or a layout loop,
        // which would otherwise only be logged. Qt Test forgets these patterns after each test
        // function, so they are set again here.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/|TypeError|Binding loop|QML |[Pp]olish(\\(\\))? loop|outside target window")));
        // The rows play on the same three games: without the reset, a goal, a pause or a completed
        // game of one row would meet the next.
        m_server->resetToSeed();
        const QString token = m_control->signIn(QStringLiteral("demo"), QStringLiteral("demo"));
        QVERIFY(!token.isEmpty());
        APIHttpClient::Instance()->SetAuthToken(token);
    }
    void cleanupTestCase()
    {
        // The client is a singleton that outlives this class, so its token is dropped here. The
        // control client then goes before the server whose address it holds.
        APIHttpClient::Instance()->SetAuthToken(QString());
        m_control.reset();
        m_server.reset();
    }

    // One row for each sport and button, with the sport's prefix and the button's route joined:
    // futsal's GoalButton expects "minisoccer/goal". Soccer gets 6 + 2 + 1 = 9 rows, futsal 6 + 2
    // + 1 + 1 = 10 and handball, without corners and balls out, 6 + 1 + 1 = 8.
    void leftSetSendsItsSide_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("route");
        struct Sport { const char *name; int game; const char *route; };
        const Sport sports[] = {{"soccer", SoccerGameId, "soccer/"}, {"futsal", FutsalGameId, "minisoccer/"},
                                {"handball", HandballGameId, "minisoccer/"}};
        for (const Sport &sport : sports) {
            QList<std::pair<const char *, const char *>> buttons = {
                {"GoalButton", "goal"}, {"ShotOnTargetButton", "shotongoal"}, {"ShotButton", "shot"},
                {"FoulButton", "foul"}, {"YellowCardButton", "yellowcard"}, {"RedCardButton", "redcard"},
            };
            // The handball game's configuration allows neither corner kicks nor balls out: its
            // sets do not offer them (handballOffersNoCornerOrOut).
            if (sport.game != HandballGameId) {
                buttons.append(std::pair<const char *, const char *>("CornerKickButton", "cornerkick"));
                buttons.append(std::pair<const char *, const char *>("OutButton", "ballout"));
            }
            if (sport.game != SoccerGameId)
                buttons.append(std::pair<const char *, const char *>("RemovePlayerButton", "removeplayer"));
            // The penalty leaves the kicking side waiting for its result: last.
            buttons.append(std::pair<const char *, const char *>("PenaltyButton", "penalty"));
            for (const auto &[button, route] : buttons)
                QTest::addRow("%s %s", sport.name, button) << sport.game << QString::fromLatin1(button)
                                                          << QLatin1String(sport.route) + QLatin1String(route);
        }
    }

    // The left set belongs to whichever side stands on the left. The same button has to send
    // nomPlayer=1 before the swap and nomPlayer=2 after it, and each click has to add exactly one
    // request: the count goes from before to before + 1 and then to before + 2.
    void leftSetSendsItsSide()
    {
        QFETCH(int, game);
        QFETCH(QString, button);
        QFETCH(QString, route);
        // Made before the page and destroyed after it, so the timers the view model makes are
        // manual: they tick when a case calls Fire() and not with real time.
        Kelvane::Platform::ManualDispatcherTimerFactory timers;
        Page page(game, game == SoccerGameId);
        QVERIFY(page.Show(game == SoccerGameId ? "SoccerGameManageView" : "FutsalGameManageView"));
        QVERIFY(page.Started());
        const QByteArray name = button.toLatin1();
        const qsizetype before = Sent(route).size();
        QVERIFY(page.Click(name.constData(), "LeftPlayerGameControls"));
        QTRY_COMPARE_WITH_TIMEOUT(Sent(route).size(), before + 1, 5000);
        // Looks for a part and not for the whole path, because some routes carry more after the
        // side, as the removal does with &time=120.
        QVERIFY2(Sent(route).last().contains(QStringLiteral("?gameID=%1&nomPlayer=1").arg(game)), qPrintable(Sent(route).last()));
        // The other side records nothing while a penalty is taken: it is missed, and play goes on.
        if (button == QLatin1String("PenaltyButton")) {
            // Three steps lead back to play: the miss ends the penalty, the resume button restarts
            // the game, and the right side's foul button shows that both sets record again.
            // Without them the second click on the penalty button would find it unavailable.
            QTRY_VERIFY_WITH_TIMEOUT(page.Click("MissPenaltyButton", "LeftPlayerGameControls"), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(page.Click("ResumeActionButton"), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(page.Find("FoulButton", "RightPlayerGameControls")->isEnabled(), 5000);
        }

        QVERIFY(page.Choose("SwapTabletSidesMenuItem"));
        QTRY_COMPARE(page.ViewModel->LeftPlayer(), OpponentSide::Away);
        // The set now serves the other side, so the button is looked up anew on every try and
        // waited for; the Click() below does not wait by itself.
        QVERIFY(QTest::qWaitFor([&page, &name] {
            QQuickItem *item = page.Find(name.constData(), "LeftPlayerGameControls");
            return item && item->isVisible() && item->isEnabled();
        }));
        QVERIFY(page.Click(name.constData(), "LeftPlayerGameControls"));
        QTRY_COMPARE_WITH_TIMEOUT(Sent(route).size(), before + 2, 5000);
        QVERIFY2(Sent(route).last().contains(QStringLiteral("?gameID=%1&nomPlayer=2").arg(game)), qPrintable(Sent(route).last()));
    }

    // The review's and the danger mode's toggles are disabled while the button lock holds.
    void lockDisablesReviewAndDanger()
    {
        Kelvane::Platform::ManualDispatcherTimerFactory timers;
        Page page(FutsalGameId, false);
        QVERIFY(page.Show("FutsalGameManageView"));
        QVERIFY(page.Started());
        QTRY_VERIFY(page.Find("StartVarActionButton")->isVisible());
        QVERIFY(page.Find("DangerActionButton")->isEnabled());
        QVERIFY(page.Click("StartVarActionButton"));
        // The cast is unchecked and holds because the factory above made this timer.
        auto *lock = static_cast<Kelvane::Platform::ManualDispatcherTimer *>(page.ViewModel->LockButtonsTimer());
        // The lock starts with the click on the review toggle. While it holds, the stop toggle is
        // already in its place but disabled, and that is the state the next lines look at; Fire()
        // then stands for the lock's time running out.
        QTRY_VERIFY_WITH_TIMEOUT(lock->IsEnabled(), 5000);
        QTRY_VERIFY(page.Find("StopVarActionButton")->isVisible());
        QVERIFY(!page.Find("StopVarActionButton")->isEnabled());
        QVERIFY(!page.Find("DangerActionButton")->isEnabled());
        QVERIFY(lock->Fire());
        QTRY_VERIFY(page.Find("StopVarActionButton")->isEnabled());
        QVERIFY(page.Find("DangerActionButton")->isEnabled());
    }

    // The configuration counts neither corner kicks nor balls out: their buttons stay away in
    // play and whenever play stops, and the sides' grids keep their rows.
    void handballOffersNoCornerOrOut()
    {
        Kelvane::Platform::ManualDispatcherTimerFactory timers;
        Page page(HandballGameId, false);
        QVERIFY(page.Show("FutsalGameManageView"));
        QVERIFY(page.Started());
        const auto *game = static_cast<FutsalGame *>(page.Game.get());
        // The permissions are checked before any button, so a seed with another configuration
        // fails here, where the cause is plain.
        QVERIFY(!game->Config()->IsOutAllowed());
        QVERIFY(!game->Config()->IsCornerKickAllowed());
        QCOMPARE(page.ViewModel->property("LeftPlayerState").toInt(),
                 int(Kelvane::Client::Model::GameState::FutsalGameControlsState::PlayingWithoutOutAndCornerKick));
        // True while neither set shows an out or a corner button. The foul button has to be
        // visible as well, or a set hidden as a whole would pass.
        const auto offersNone = [&page] {
            for (const char *side : {"LeftPlayerGameControls", "RightPlayerGameControls"}) {
                if (page.Find("OutButton", side)->isVisible() || page.Find("CornerKickButton", side)->isVisible()
                    || !page.Find("FoulButton", side)->isVisible())
                    return false;
            }
            return true;
        };
        QVERIFY(offersNone());
        // The height in play is the measure for each stop below: a grid that lost or gained a row
        // would change it.
        const qreal rows = page.Find("EventButtons", "LeftPlayerGameControls")->implicitHeight();

        struct Stop { const char *press; const char *back; };
        for (const Stop &stop : {Stop{"PauseActionButton", "ResumeActionButton"},
                                 Stop{"TimeoutActionButton", "ResumeActionButton"}}) {
            QVERIFY2(page.Click(stop.press), stop.press);
            QTRY_VERIFY_WITH_TIMEOUT(page.Find(stop.back)->isVisible(), 5000);
            // At a stop the state is None and no longer says that outs and corners are missing, so
            // the buttons have to stay away because of the configuration itself and not because of
            // the state.
            QCOMPARE(page.ViewModel->property("LeftPlayerState").toInt(),
                     int(Kelvane::Client::Model::GameState::FutsalGameControlsState::None));
            QVERIFY2(offersNone(), stop.press);
            QCOMPARE(page.Find("EventButtons", "LeftPlayerGameControls")->implicitHeight(), rows);
            QVERIFY(page.Click(stop.back));
            QTRY_VERIFY_WITH_TIMEOUT(page.Find("PauseActionButton")->isVisible(), 5000);
        }
    }

    void reviewStopsTheSides_data()
    {
        QTest::addColumn<int>("game");
        QTest::newRow("soccer") << SoccerGameId;
        QTest::newRow("futsal") << FutsalGameId;
        QTest::newRow("handball") << HandballGameId;
    }

    // The service takes no event of a side during a video review: the sides' buttons are off
    // until it ends, and their state is None.
    void reviewStopsTheSides()
    {
        QFETCH(int, game);
        Kelvane::Platform::ManualDispatcherTimerFactory timers;
        Page page(game, game == SoccerGameId);
        QVERIFY(page.Show(game == SoccerGameId ? "SoccerGameManageView" : "FutsalGameManageView"));
        QVERIFY(page.Started());
        auto *lock = static_cast<Kelvane::Platform::ManualDispatcherTimer *>(page.ViewModel->LockButtonsTimer());
        QTRY_VERIFY(page.Find("StartVarActionButton")->isVisible());
        QVERIFY(page.Click("StartVarActionButton"));
        QTRY_VERIFY_WITH_TIMEOUT(lock->IsEnabled(), 5000);
        // The lock is ended before the sides are checked, so that their disabled buttons are due
        // to the review and not to the lock.
        QVERIFY(lock->Fire());
        QTRY_VERIFY(page.Find("StopVarActionButton")->isEnabled());
        // Read as numbers because the soccer and futsal view models use different state types; 0
        // is None in both.
        QCOMPARE(page.ViewModel->property("LeftPlayerState").toInt(), 0);
        QCOMPARE(page.ViewModel->property("RightPlayerState").toInt(), 0);
        for (const char *side : {"LeftPlayerGameControls", "RightPlayerGameControls"}) {
            for (const char *button : {"GoalButton", "PenaltyButton", "FoulButton", "YellowCardButton"})
                QVERIFY2(!page.Find(button, side)->isEnabled(), button);
        }

        QVERIFY(page.Click("StopVarActionButton"));
        // Ending the review locks the buttons a second time, so the timer has to be fired again
        // before the sides can record.
        QTRY_VERIFY_WITH_TIMEOUT(lock->IsEnabled(), 5000);
        QVERIFY(lock->Fire());
        QTRY_VERIFY_WITH_TIMEOUT(page.Find("GoalButton", "LeftPlayerGameControls")->isEnabled(), 5000);
        QVERIFY(page.Find("FoulButton", "RightPlayerGameControls")->isEnabled());
    }

    void inGamePenaltyOffersOnlyItsResult_data()
    {
        QTest::addColumn<int>("game");
        QTest::newRow("soccer") << SoccerGameId;
        QTest::newRow("futsal") << FutsalGameId;
        QTest::newRow("handball") << HandballGameId;
    }

    // While one side takes an in-game penalty, its set offers the penalty's result only and the
    // other side's set offers nothing (the service would refuse it); the result ends it.
    void inGamePenaltyOffersOnlyItsResult()
    {
        QFETCH(int, game);
        Kelvane::Platform::ManualDispatcherTimerFactory timers;
        const bool soccer = game == SoccerGameId;
        Page page(game, soccer);
        QVERIFY(page.Show(soccer ? "SoccerGameManageView" : "FutsalGameManageView"));
        QVERIFY(page.Started());
        // Away, on the right, takes the penalty.
        QVERIFY(page.Click("PenaltyButton", "RightPlayerGameControls"));
        QTRY_VERIFY_WITH_TIMEOUT(page.Find("GoalPenaltyButton", "RightPlayerGameControls")->isVisible(), 5000);
        QCOMPARE(page.ViewModel->property("LeftPlayerState").toInt(), 0);
        // Only that it is not None is asked, since the waiting state belongs to a different type
        // in each sport.
        QVERIFY(page.ViewModel->property("RightPlayerState").toInt() != 0);
        QVERIFY(!page.Find("EventButtons", "RightPlayerGameControls")->isVisible());
        QVERIFY(page.Find("MissPenaltyButton", "RightPlayerGameControls")->isEnabled());
        // The two sets differ here: the kicking side's ordinary buttons give place to the result
        // buttons, while the other side keeps its ordinary buttons on view, all of them disabled.
        QVERIFY(page.Find("EventButtons", "LeftPlayerGameControls")->isVisible());
        QVERIFY(!page.Find("GoalPenaltyButton", "LeftPlayerGameControls")->isVisible());
        QStringList offered;
        for (const char *button : {"GoalButton", "PenaltyButton", "PossessionButton", "ShotOnTargetButton", "ShotButton",
                                   "FoulButton", "CornerKickButton", "OutButton", "RemovePlayerButton",
                                   "YellowCardButton", "RedCardButton"}) {
            // A button that a page does not have counts as not offered, so one list serves every
            // sport. The names are collected, and a failure then tells which buttons were still on
            // offer, as in "GoalButton,FoulButton".
            QQuickItem *item = page.Find(button, "LeftPlayerGameControls");
            if (item && item->isVisible() && item->isEnabled())
                offered << QLatin1String(button);
        }
        QVERIFY2(offered.isEmpty(), qPrintable(offered.join(u',')));

        // The penalty scored: play waits for its restart, and both sides record again once it runs.
        const QString result = QLatin1String(soccer ? "soccer/" : "minisoccer/") + QLatin1String("goalbullit");
        // The result of a penalty in play goes by the same goalbullit route as a result of the
        // penalty series.
        const qsizetype before = Sent(result).size();
        QVERIFY(page.Click("GoalPenaltyButton", "RightPlayerGameControls"));
        QTRY_COMPARE_WITH_TIMEOUT(Sent(result).size(), before + 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(page.Find("ResumeActionButton")->isVisible(), 5000);
        QCOMPARE(page.ViewModel->property("RightPlayerScore").toString(), QStringLiteral("1"));
        QVERIFY(page.Click("ResumeActionButton"));
        QTRY_VERIFY_WITH_TIMEOUT(page.Find("GoalButton", "LeftPlayerGameControls")->isEnabled(), 5000);
        QVERIFY(page.Find("GoalButton", "RightPlayerGameControls")->isEnabled());
    }

    void futsalBoardFollowsThePage_data()
    {
        QTest::addColumn<int>("game");
        QTest::newRow("from the soccer page") << SoccerGameId;
        QTest::newRow("from the futsal page") << FutsalGameId;
    }

    void futsalBoardFollowsThePage()
    {
        QFETCH(int, game);
        Kelvane::Platform::ManualDispatcherTimerFactory timers;
        BoardSession boards;
        // The board gets its engine and its session from here. The engine is a member and the
        // session is declared before the page, so both outlive the window, and the last line of
        // the case withdraws them before the session goes out of scope.
        ScoreboardWindows::Install(&m_boardEngine, &boards);
        Page page(game, game == SoccerGameId);
        QVERIFY(page.Show(game == SoccerGameId ? "SoccerGameManageView" : "FutsalGameManageView"));
        QVERIFY(page.Started());
        // The board asks the session for the game to show, so the record is set before the window
        // opens.
        boards.Active = page.Game.get();
        // The page's own shell opens the board: the test's fake would only note the request.
        ShellGameManageShell::Instance()->ShowScoreboardWindow(QStringLiteral("FutsalScoreboardView"), page.Game.get());
        ScoreboardWindow *window = nullptr;
        // The window is found by its type among all top-level windows; the page's own view is one
        // of them too, but it is no ScoreboardWindow.
        for (QWindow *top : QGuiApplication::topLevelWindows())
            if (auto *board = qobject_cast<ScoreboardWindow *>(top))
                window = board;
        QVERIFY(window);
        QVERIFY(window->rootObject());
        // A missing item reads as an empty text, so a comparison waits and then fails with both
        // values instead of using a null pointer.
        auto text = [window](const char *name) {
            QQuickItem *item = VisualItem(window->rootObject(), QLatin1String(name));
            return item ? item->property("text").toString() : QString();
        };
        QTRY_COMPARE(text("LeftScoreBlock"), page.ViewModel->LeftPlayerScore());

        const QString score = page.ViewModel->LeftPlayerScore();
        QVERIFY(page.Click("GoalButton", "LeftPlayerGameControls"));
        QTRY_VERIFY_WITH_TIMEOUT(page.ViewModel->LeftPlayerScore() != score, 5000);
        // BoardSession emits nothing by itself, so the case has to announce each change of the
        // record to the board.
        Q_EMIT boards.ActiveGameUpdated();
        QTRY_COMPARE(text("LeftScoreBlock"), page.ViewModel->LeftPlayerScore());

        // A removal of the home side shows its timer on the board once the service answers.
        const QString removal = QStringLiteral("removeplayer?gameID=%1&nomPlayer=1&time=120").arg(game);
        // For soccer the removal goes through the sport's service object, without a button. It
        // takes minutes and the request carries seconds: 2 becomes time=120, the same as the
        // futsal button sends.
        if (game == SoccerGameId)
            static_cast<SoccerGameManageViewModel *>(page.ViewModel.get())->SportService()->RemovePlayer(OpponentSide::Home, 2);
        else
            QVERIFY(page.Click("RemovePlayerButton", "LeftPlayerGameControls"));
        // Sent() cuts each path at the route and contains() compares whole entries of the list, so
        // game, side and time all have to match.
        QTRY_VERIFY_WITH_TIMEOUT(Sent(QStringLiteral("removeplayer")).contains(removal), 5000);
        // Read by name because the page holds its record as the base type, and the soccer and
        // futsal records both have this property.
        auto *removals = qobject_cast<QAbstractItemModel *>(page.Game->property("RemovedPlayersHome").value<QObject *>());
        QVERIFY(removals);
        QTRY_VERIFY_WITH_TIMEOUT(removals->rowCount() > 0, 5000);
        Q_EMIT boards.ActiveGameUpdated();
        // The panel's entry shows the time left as mm:ss.
        QTRY_VERIFY(!Texts(VisualItem(window->rootObject(), QLatin1String("LeftRemovedPlayersBlock")))
                         .filter(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")))
                         .isEmpty());
        // The window goes first, while the engine and the session it uses still stand.
        delete window;
        ScoreboardWindows::Install(nullptr, nullptr);
    }

    void shortGameThroughThePage_data()
    {
        QTest::addColumn<int>("game");
        QTest::newRow("soccer") << SoccerGameId;
        QTest::newRow("futsal") << FutsalGameId;
        QTest::newRow("handball") << HandballGameId;
    }

    void shortGameThroughThePage()
    {
        QFETCH(int, game);
        Kelvane::Platform::ManualDispatcherTimerFactory timers;
        Page page(game, game == SoccerGameId);
        QVERIFY(page.Show(game == SoccerGameId ? "SoccerGameManageView" : "FutsalGameManageView"));
        QVERIFY(page.Started());
        // The page keeps its phase as the name of a state, which changes only after the service's
        // answer has reached the record; hence the waits after each click.
        QObject *states = page.View->rootObject()->findChild<QObject *>(QStringLiteral("GameControlsStates"));
        QTRY_COMPARE(states->property("state").toString(), QStringLiteral("PlayingGameControlsState"));
        const QString score = page.ViewModel->LeftPlayerScore();
        QVERIFY(page.Click("GoalButton", "LeftPlayerGameControls"));
        QTRY_VERIFY_WITH_TIMEOUT(page.ViewModel->LeftPlayerScore() != score, 5000);
        QVERIFY(page.Click("PauseActionButton"));
        QTRY_COMPARE_WITH_TIMEOUT(states->property("state").toString(), QStringLiteral("PausedGameControlsState"), 5000);
        QVERIFY(page.Click("ResumeActionButton"));
        QTRY_COMPARE_WITH_TIMEOUT(states->property("state").toString(), QStringLiteral("PlayingGameControlsState"), 5000);
        QVERIFY(page.Choose("CompleteGameMenuItem"));
        // Completing asks first: the fake shell keeps the question open, and the game goes on
        // until it is answered with yes.
        QTRY_COMPARE(page.Shell.OpenCount(), 1);
        QVERIFY(page.Shell.Answer(QStringLiteral("Complete"), true));
        QTRY_COMPARE_WITH_TIMEOUT(states->property("state").toString(), QStringLiteral("CompleteGameControlsState"), 5000);
        QVERIFY(!page.Find("FoulButton", "LeftPlayerGameControls")->isEnabled());
    }

private:
    // Gathers the visible texts in tree order, a parent's before its children's. A null item gives
    // an empty list, so a caller can wait for a panel that is not there yet. The text class is
    // private to Qt Quick and is therefore matched by its name.
    static QStringList Texts(QQuickItem *item)
    {
        QStringList texts;
        if (!item)
            return texts;
        if (item->inherits("QQuickText") && item->isVisible())
            texts << item->property("text").toString();
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children)
            texts << Texts(child);
        return texts;
    }

    // The journal's requests whose path holds `route`, from the route on.
    [[nodiscard]] QStringList Sent(const QString &route) const
    {
        QStringList paths;
        // The route is matched as plain text anywhere in the path: "soccer/shot" is found in
        // "soccer/shotongoal" and in "minisoccer/shot" as well. Callers therefore compare counts
        // taken before and after a click, or look for a full request.
        for (const QJsonValue &entry : m_server->journal().toJson()) {
            const QString path = entry.toObject().value(QStringLiteral("path")).toString();
            const qsizetype at = path.indexOf(route);
            if (at >= 0)
                paths << path.mid(at);
        }
        return paths;
    }

    // Separate from the engine of a Page and alive as long as the test object, so the board does
    // not depend on the page's engine.
    QQmlEngine m_boardEngine;
    std::unique_ptr<Standin::StandinServer> m_server;
    std::unique_ptr<StandinTestClient> m_control;
};

// The pages need windows and so a QGuiApplication, which this macro creates.
QTEST_MAIN(TestSoccerLikePages)
#include "tst_soccerlike_pages.moc"
