// The basketball and ice basketball pages and boards run against the league stand-in on loopback:
// what each side's buttons send, a short game pressed through each page, and the two board looks.
#include "../../integration/standin/StandinTestClient.h"
#include "../../support/GameManageFakes.h"
#include "../../support/QuickItems.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"

#include "api/http/APIHttpClient.h"
#include "client/composition/QmlTypes.h"
#include "client/model/AppModel.h"
#include "client/model/data/BasketballGame.h"
#include "client/model/data/IceBasketballGame.h"
#include "client/resources/Scoreboard.h"
#include "client/resources/games/Basket.h"
#include "client/settings/Scoreboard.h"
#include "client/resources/StringService.h"
#include "client/viewmodels/games/AppModelGameManageSession.h"
#include "client/viewmodels/games/BasketballGameManageViewModel.h"
#include "client/viewmodels/games/IceBasketballGameManageViewModel.h"
#include "client/viewmodels/games/ShellGameManageShell.h"
#include "client/viewmodels/scoreboard/IScoreboardSession.h"
#include "client/viewmodels/scoreboard/ScoreboardWindow.h"
#include "client/viewmodels/scoreboard/ScoreboardWindows.h"
#include "platform/ManualDispatcherTimerFactory.h"
#include "platform/ScopedLocalSettingsFile.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// The plugin is linked in statically and nothing else here refers to it, so it has to be imported
// by name for the engine to find the module.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Api::Http::APIHttpClient;
using Kelvane::Client::Enums::ScoreboardType;
using Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindow;
using namespace Kelvane::Client::ViewModels::Games;

// A press that failed ends the test there: what follows would only repeat the failure.
#define PRESS(...)                                                                                 \
    do {                                                                                           \
        Press(__VA_ARGS__);                                                                        \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)
// QVERIFY and QCOMPARE return only from the helper they stand in, so the macro looks at the test's
// state and leaves the caller as well. The bare return restricts it to functions returning void.
// The do/while makes it one statement, so it can stand under an if or a for without braces.
#define END_PERIOD(...)                                                                            \
    do {                                                                                           \
        EndPeriod(__VA_ARGS__);                                                                    \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

namespace {

// Both ids have to exist in the built-in seed that init loads into the server. They select the
// game a view model works on and appear in the expected requests.
constexpr int kBasketball = 103;
constexpr int kIceBasketball = 124;

// Searches depth first along the visual tree, the root included, and returns the first match or
// null. Names can repeat: both sides have a PointButton, for example, so a search for one side has
// to start at that side's set. The root itself must not be null.
QQuickItem *VisualItem(QQuickItem *root, QLatin1String name)
{
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = VisualItem(child, name))
            return found;
    }
    return nullptr;
}

// Tells the boards which game to show. It does not own the game and does not notice its changes:
// after a new score the test emits ActiveGameUpdated itself.
class BoardSession : public Kelvane::Client::ViewModels::Scoreboard::IScoreboardSession
{
public:
    Kelvane::Client::Model::BaseDataModel *Active = nullptr;
    [[nodiscard]] Kelvane::Client::Model::BaseDataModel *ActiveGame() const override { return Active; }
};

} // namespace

// Each test runs against a server of its own, started in init. A click on the page leads through
// the view model to an HTTP request; the server notes it in its journal, and the tests compare
// that entry with the expected path and query. The answer then changes the game's state, which
// decides the buttons offered next. The order of the presses therefore follows the course of a
// game and cannot be rearranged freely.
class TestBasketballPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void basketballGameThroughThePage();
    void iceBasketballGameThroughThePage();
    void boardLooksFollowTheSettingAndTheAnswers();
    void picturesInBothLanguages_data();
    void picturesInBothLanguages();

private:
    // Loads the sport's page over the view model.
    std::unique_ptr<QQuickView> Show(const QString &page, QObject *vm);
    // Presses a visible, enabled button of a side's set ("Left"/"Right") or of the page.
    bool Click(const char *side, const char *name);
    // Returns null while the button is missing, hidden or disabled, so that Click can poll it
    // until the page offers the button.
    QQuickItem *Clickable(const char *side, const char *name);
    // The game's requests on the sport's route since the last call, as path and query.
    QStringList Requests(const QString &route);
    // Presses and waits for exactly that request.
    void Press(const char *side, const char *name, const QString &route, const QString &expected);
    // Every button of the left set in the situation that offers it; `left` is the side it stands for.
    void PlayLeftButtons(QObject *vm, const QString &route, int game, int left, bool hasRemovals);
    // Ends the period under way, confirming that its time has not run out.
    void EndPeriod(const char *button, const QString &route, int game);

    // From here the members are declared in the order init creates them, and the view comes after
    // the engine it runs on. Cleanup releases them in reverse.
    std::unique_ptr<Kelvane::Platform::ScopedLocalSettingsFile> m_settings;
    std::unique_ptr<Kelvane::Platform::ManualDispatcherTimerFactory> m_timers;
    std::unique_ptr<Standin::StandinServer> m_server;
    std::unique_ptr<StandinTestClient> m_control;
    std::unique_ptr<Kelvane::Client::Model::AppModel> m_app;
    std::unique_ptr<AppModelGameManageSession> m_pages;
    std::unique_ptr<FakeShell> m_shell;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickView> m_view;
    // Index of the first journal entry not yet read. It belongs to the journal of the current
    // server and goes back to 0 with a new one.
    qsizetype m_seen = 0;
};

// Runs once, before any page is loaded: Qt Quick Controls takes its style only before the first
// QML that imports it, and the pages need the registered types.
void TestBasketballPages::initTestCase()
{
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    Kelvane::Client::Helpers::QmlTypes::Register();
}

void TestBasketballPages::init()
{
    // Turns matching warnings, such as a QML TypeError or a binding loop, into test failures. Qt
    // Test forgets the pattern after each test function, so it is set here and not once in
    // initTestCase.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/|TypeError|Binding loop|QML |[Pp]olish(\\(\\))? loop|outside target window")));
    // Comes first so that the settings and the language written during a test go to a file of its
    // own.
    m_settings = std::make_unique<Kelvane::Platform::ScopedLocalSettingsFile>();
    m_timers = std::make_unique<Kelvane::Platform::ManualDispatcherTimerFactory>();
    m_server = std::make_unique<Standin::StandinServer>(Standin::SeedLoader::builtIn());
    QVERIFY(m_server->seedError().isEmpty());
    // A result of 0 means the server did not start. Its base URL is asked for only after this.
    QVERIFY(m_server->start() != 0);
    m_control = std::make_unique<StandinTestClient>(m_server->baseUrl());
    // The control client signs in, and its token is then handed to the shared API client, so the
    // pages' requests run in that session without a login page. Address and token are both in
    // place before the app model is created.
    const QString token = m_control->signIn(QStringLiteral("demo"), QStringLiteral("demo"));
    QVERIFY(!token.isEmpty());
    QVERIFY(APIHttpClient::SetServiceUrl(m_server->baseUrl()));
    APIHttpClient::Instance()->SetAuthToken(token);
    m_app = std::make_unique<Kelvane::Client::Model::AppModel>();
    m_pages = std::make_unique<AppModelGameManageSession>(m_app.get());
    m_shell = std::make_unique<FakeShell>();
    m_engine = std::make_unique<QQmlEngine>();
    m_seen = 0;
}

void TestBasketballPages::cleanup()
{
    // The shell is still null if init stopped at one of its checks. Open questions are answered
    // while the pages and the app model are alive, so whatever an answer sets off still finds
    // them.
    if (m_shell)
        m_shell->AnswerAllNo();
    // The view goes before its engine, and the client side goes before the server it talks to.
    m_view.reset();
    m_engine.reset();
    m_shell.reset();
    m_pages.reset();
    m_app.reset();
    // The API client is one shared instance that outlives the test, so the token of a server about
    // to go is taken from it.
    APIHttpClient::Instance()->SetAuthToken(QString());
    m_control.reset();
    m_server.reset();
    m_timers.reset();
    m_settings.reset();
}

// Takes the page's file name without folder or ending. The result is null if the QML does not load
// or the window is not exposed in time. The view does not own the view model, so the caller has to
// keep that alive longer than the view.
std::unique_ptr<QQuickView> TestBasketballPages::Show(const QString &page, QObject *vm)
{
    auto view = std::make_unique<QQuickView>(m_engine.get(), nullptr);
    // Has to precede setSource: initial properties are applied while the root object is created,
    // so bindings find the view model at their first evaluation.
    view->setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue(vm)}});
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(1400, 900);
    view->setSource(QUrl(QStringLiteral("qrc:/Kelvane/Views/Games/") + page + QStringLiteral(".qml")));
    if (!view->rootObject())
        return nullptr;
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    return view;
}

bool TestBasketballPages::Click(const char *side, const char *name)
{
    // Wait for it to be offered, then press it once laid out.
    QTest::qWaitFor([this, side, name] { return Clickable(side, name) != nullptr; }, 5000);
    // Looked up afresh, since the result of the wait is ignored. A button that was not offered
    // within five seconds gives null here and false to the caller.
    QQuickItem *item = Clickable(side, name);
    return item && QuickItems::ClickInside(*m_view, item);
}

QQuickItem *TestBasketballPages::Clickable(const char *side, const char *name)
{
    QQuickItem *root = m_view->rootObject();
    // "Left" searches inside LeftGameControlsSet and a null side searches the whole page. The
    // joined name is a temporary, but it lives until the end of the full expression and so
    // outlasts the search.
    QQuickItem *scope = side ? VisualItem(root, QLatin1String(QByteArray(side) + "GameControlsSet")) : root;
    QQuickItem *item = scope ? VisualItem(scope, QLatin1String(name)) : nullptr;
    // The object tree can hold items that are not visual descendants of the scope. They are tried
    // second.
    if (!item && scope)
        item = scope->findChild<QQuickItem *>(QLatin1String(name));
    // Both properties are effective ones: a button inside a hidden or disabled parent counts as
    // hidden or disabled too.
    if (!item || !item->isVisible() || !item->isEnabled())
        return nullptr;
    return item;
}

QStringList TestBasketballPages::Requests(const QString &route)
{
    QStringList paths;
    const QJsonArray journal = m_server->journal().toJson();
    for (qsizetype i = m_seen; i < journal.size(); ++i) {
        const QString path = journal.at(i).toObject().value(QStringLiteral("path")).toString();
        // The slash keeps the sports apart: "basketball/" does not occur in a path with
        // "basketballice/". What precedes the route is cut off, leaving for instance
        // "basketball/start?gameID=103".
        const qsizetype at = path.indexOf(route + QLatin1Char('/'));
        if (at >= 0)
            paths << path.mid(at);
    }
    // Moves past entries of other routes too, so each entry is looked at once, whichever route was
    // asked for.
    m_seen = journal.size();
    return paths;
}

void TestBasketballPages::Press(const char *side, const char *name, const QString &route, const QString &expected)
{
    // Drops what was sent earlier, so that only this press can account for what is found below.
    Requests(route);
    QVERIFY2(Click(side, name), name);
    QStringList sent;
    // Each call consumes the entries it returns, so they are gathered in the list and not read a
    // second time.
    QTest::qWaitFor([&] { return !(sent += Requests(route)).isEmpty(); }, 5000);
    // The whole list is compared: a button that sent two requests found together fails just like
    // one that sent the wrong one.
    QCOMPARE(sent, QStringList{route + QLatin1Char('/') + expected});
    // The answer has been copied before the next press.
    QTest::qWait(50);
}

// Begins and ends in Playing, so it can run once for each side. It stops at the first failure, but
// returns only to its caller, which has to check currentTestFailed itself.
void TestBasketballPages::PlayLeftButtons(QObject *vm, const QString &route, int game, int left, bool hasRemovals)
{
    // Sides are numbered 1 and 2, so 3 - 1 gives 2 and 3 - 2 gives 1.
    const int right = 3 - left;
    // Builds the expected request: side("goal", 1, "&point=2") for game 103 gives
    // "goal?gameID=103&nomPlayer=1&point=2".
    auto side = [game](const char *command, int side, const QString &more = QString()) {
        return QStringLiteral("%1?gameID=%2&nomPlayer=%3%4").arg(QLatin1String(command)).arg(game).arg(side).arg(more);
    };
    // Read by property name because the two sports have different view model classes. The number
    // is compared with basketball's enum for ice too, so both enums have to keep the same values
    // for the states used here.
    auto state = [vm] { return vm->property("GameState").toInt(); };
    const int playing = int(BasketballGameState::Playing);

    PRESS("Left", "OnePointButton", route, side("goal", left, QStringLiteral("&point=1")));
    PRESS("Left", "TwoPointButton", route, side("goal", left, QStringLiteral("&point=2")));
    PRESS("Left", "ThreePointButton", route, side("goal", left, QStringLiteral("&point=3")));
    if (route == QLatin1String("basketballice"))
        PRESS("Left", "FourPointButton", route, side("goal", left, QStringLiteral("&point=4")));
    // The command is compared letter by letter, in exactly this spelling.
    PRESS("Left", "PossessionButton", route, side("posession", left));
    if (hasRemovals)
        PRESS("Left", "RemovePlayerButton", route, side("removeplayer", left));
    PRESS("Left", "TimeoutButton", route, side("timeout", left));
    QTRY_COMPARE(state(), int(BasketballGameState::Timeout));
    PRESS(nullptr, "ResumeGameActionButton", route, QStringLiteral("resume?gameID=%1").arg(game));
    QTRY_COMPARE(state(), playing);

    // The other side fouls: the left side is awarded free throws and shoots them.
    PRESS("Right", "FoulButton", route, side("foulteam", right));
    QTRY_COMPARE(state(), int(BasketballGameState::PossibleFoul));
    PRESS("Left", "TwoThrowButton", route, side("setfreethrow", left, QStringLiteral("&count=2")));
    QTRY_COMPARE(state(), int(BasketballGameState::FreeThrow));
    // One throw scored and one missed use up the two awarded, and only then does the game wait for
    // the throw-in.
    PRESS("Left", "PointButton", route, side("freethrowresult", left, QStringLiteral("&result=1")));
    PRESS("Left", "FreeThrowMissedButton", route, side("freethrowresult", left, QStringLiteral("&result=0")));
    QTRY_COMPARE(state(), int(BasketballGameState::WaitForThrowIn));
    // The side that fouled ends the foul, so this request carries the other side's number.
    PRESS("Right", "BackInGameButton", route, side("foulteamcomplete", right));
    QTRY_COMPARE(state(), playing);

    // The left side fouls: the team-foul button counts it once, then says so and cannot count it
    // twice; play goes on.
    PRESS("Left", "FoulButton", route, side("foulteam", left));
    QTRY_COMPARE(state(), int(BasketballGameState::PossibleFoul));
    // The item itself is kept, not looked up through Clickable, because its text and counter are
    // read after it has been disabled.
    QQuickItem *leftSet = VisualItem(m_view->rootObject(), QLatin1String("LeftGameControlsSet"));
    QQuickItem *addFoul = VisualItem(leftSet, QLatin1String("AddFoulButton"));
    QTRY_VERIFY(addFoul->isVisible() && addFoul->isEnabled());
    QCOMPARE(addFoul->property("text").toString(), Kelvane::Client::Resources::Games::Basket::AddFoul());
    const int foulsBefore = addFoul->property("counter").toString().toInt();
    PRESS("Left", "AddFoulButton", route, side("foulteamresult", left));
    QTRY_VERIFY(addFoul->isVisible() && !addFoul->isEnabled());
    QCOMPARE(addFoul->property("counter").toString(), QString::number(foulsBefore + 1));
    QCOMPARE(addFoul->property("text").toString(), Kelvane::Client::Resources::Games::Basket::FoulAdded());
    PRESS("Left", "BackInGameButton", route, side("foulteamcomplete", left));
    QTRY_COMPARE(state(), playing);

    // The other side's fouls on the left: one, one and three throws.
    PRESS("Right", "FoulButton", route, side("foulteam", right));
    PRESS("Left", "OneThrowButton", route, side("setfreethrow", left, QStringLiteral("&count=1")));
    PRESS("Left", "PointButton", route, side("freethrowresult", left, QStringLiteral("&result=1")));
    PRESS("Right", "BackInGameButton", route, side("foulteamcomplete", right));
    PRESS("Right", "FoulButton", route, side("foulteam", right));
    PRESS("Left", "ThreeThrowButton", route, side("setfreethrow", left, QStringLiteral("&count=3")));
    QTRY_COMPARE(state(), int(BasketballGameState::FreeThrow));
    // The fouling side's set holds the count of the throws.
    QQuickItem *count = VisualItem(m_view->rootObject(), QLatin1String("RightGameControlsSet"));
    // Searched inside the right set only, so a block of the same name on the left cannot satisfy
    // the check.
    count = count ? VisualItem(count, QLatin1String("FreeThrowsStatBlock")) : nullptr;
    QVERIFY(count && count->isVisible());
    // Three awarded throws take three results. Each press waits for its own request, so the misses
    // cannot run together.
    for (int i = 0; i < 3; ++i)
        PRESS("Left", "FreeThrowMissedButton", route, side("freethrowresult", left, QStringLiteral("&result=0")));
    PRESS("Right", "BackInGameButton", route, side("foulteamcomplete", right));
    QTRY_COMPARE(state(), playing);
}

// Press does not fit here: it would wait for the request right after the click, while the question
// in between still needs its answer.
void TestBasketballPages::EndPeriod(const char *button, const QString &route, int game)
{
    Requests(route);
    QVERIFY2(Click(nullptr, button), button);
    // The period's time has not run out: the operator is asked first.
    QVERIFY(QTest::qWaitFor([this] { return m_shell->Answer(QStringLiteral("PeriodComplete"), true); }, 5000));
    QStringList sent;
    QTest::qWaitFor([&] { return !(sent += Requests(route)).isEmpty(); }, 5000);
    // This request has gameId where start and the side commands have gameID. The comparison is
    // case sensitive, so the difference matters.
    QCOMPARE(sent, QStringList{QStringLiteral("%1/break?gameId=%2").arg(route).arg(game)});
    QTest::qWait(50);
}

void TestBasketballPages::basketballGameThroughThePage()
{
    const QString route = QStringLiteral("basketball");
    // Declared before the view model, which holds its address. At the end of the scope the guard
    // closes the page first, then the view model goes, and the game last.
    Kelvane::Client::Model::Data::BasketballGame game;
    game.setID(kBasketball);
    auto vm = std::make_unique<BasketballGameManageViewModel>(&game, GameManageContext{m_shell.get(), m_pages.get()});
    // The page goes before its view model, also when the test ends early.
    const auto closePage = qScopeGuard([this] { m_view.reset(); });
    // The view model was given only an id. The page is opened once the game's data has arrived
    // from the server.
    QTRY_VERIFY_WITH_TIMEOUT(game.IsActive(), 5000);
    m_view = Show(QStringLiteral("BasketballGameManageView"), vm.get());
    QVERIFY(m_view);
    // The seeded game allows removals and has every basket.
    QTRY_VERIFY(game.IsRemovePlayerAllowed());
    QVERIFY(VisualItem(m_view->rootObject(), QLatin1String("OnePointButton"))->isVisible());

    PRESS(nullptr, "StartGameActionButton", route, QStringLiteral("start?gameID=%1").arg(kBasketball));
    QTRY_COMPARE(vm->GameState(), BasketballGameState::Playing);
    PlayLeftButtons(vm.get(), route, kBasketball, 1, true);
    // The helper's own checks ended only the helper, so the test has to stop here by itself.
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(vm->LeftPlayerRemovedPlayersCount(), 1);
    QVERIFY(vm->LeftPlayerScore().toInt() > 0);

    // After the exchange the left set stands for side 2, and the same buttons have to send
    // nomPlayer=2.
    vm->RotateGameCommand()->Execute({});
    QTRY_COMPARE(vm->LeftPlayer(), Kelvane::Api::Enums::OpponentSide::Away);
    PlayLeftButtons(vm.get(), route, kBasketball, 2, true);

    // Four quarters, then overtime, then the game is completed from the top bar.
    for (int quarter = 1; quarter < 4; ++quarter) {
        END_PERIOD("CompletePeriodActionButton", route, kBasketball);
        // The next period can be started only from this state. The loop ends periods 1 to 3 and
        // sees the period number become 2, 3 and 4; the fourth period ends below it.
        QTRY_COMPARE(vm->GameState(), BasketballGameState::MainPeriodFinished);
        PRESS(nullptr, "StartPeriodActionButton", route, QStringLiteral("resumebreak?gameId=%1").arg(kBasketball));
        QTRY_COMPARE(game.Period(), quarter + 1);
    }
    END_PERIOD("CompletePeriodActionButton", route, kBasketball);
    PRESS(nullptr, "StartOvertimeActionButton", route, QStringLiteral("overtime?gameID=%1").arg(kBasketball));
    QTRY_COMPARE(vm->GameState(), BasketballGameState::Overtime);
    QCOMPARE(vm->PeriodName(), Kelvane::Client::Resources::Games::Basket::Status_Overtime());
    // The sides are still exchanged, so Left means side 2. Both sides pressed the same buttons
    // before, which makes this the one basket without a counterpart.
    PRESS("Left", "ThreePointButton", route, QStringLiteral("goal?gameID=%1&nomPlayer=2&point=3").arg(kBasketball));
    END_PERIOD("CompleteOvertimeActionButton", route, kBasketball);
    QTRY_COMPARE(vm->GameState(), BasketballGameState::OvertimeFinished);

    // Run on the view model directly, not through a button of the page. The question that follows
    // still has to be answered before the game completes.
    vm->CompleteGameCommand()->Execute({});
    QVERIFY(QTest::qWaitFor([this] { return m_shell->Answer(QStringLiteral("Complete"), true); }, 5000));
    QTRY_COMPARE_WITH_TIMEOUT(vm->GameState(), BasketballGameState::Complete, 5000);
    QTRY_VERIFY(!VisualItem(m_view->rootObject(), QLatin1String("LeftSide"))->isEnabled());
    vm->Destroy();
}

void TestBasketballPages::iceBasketballGameThroughThePage()
{
    const QString route = QStringLiteral("basketballice");
    Kelvane::Client::Model::Data::IceBasketballGame game;
    game.setID(kIceBasketball);
    auto vm =
        std::make_unique<IceBasketballGameManageViewModel>(&game, GameManageContext{m_shell.get(), m_pages.get()});
    // The page goes before its view model, also when the test ends early.
    const auto closePage = qScopeGuard([this] { m_view.reset(); });
    QTRY_VERIFY_WITH_TIMEOUT(game.IsActive(), 5000);
    m_view = Show(QStringLiteral("IceBasketballGameManageView"), vm.get());
    QVERIFY(m_view);
    // No removals on ice.
    QQuickItem *removal = VisualItem(m_view->rootObject(), QLatin1String("RemovePlayerButton"));
    // Either form is accepted: the ice page may leave the button out or keep it hidden.
    QVERIFY(!removal || !removal->isVisible());

    PRESS(nullptr, "StartGameActionButton", route, QStringLiteral("start?gameID=%1").arg(kIceBasketball));
    QTRY_COMPARE(vm->GameState(), IceBasketballGameState::Playing);
    // False leaves out the removal press. The four-point press is added by the route name.
    PlayLeftButtons(vm.get(), route, kIceBasketball, 1, false);
    if (QTest::currentTestFailed())
        return;
    // The side in possession cannot take it again.
    QQuickItem *left = VisualItem(m_view->rootObject(), QLatin1String("LeftGameControlsSet"));
    QTRY_VERIFY(!VisualItem(left, QLatin1String("PossessionButton"))->isEnabled());

    vm->RotateGameCommand()->Execute({});
    QTRY_COMPARE(vm->LeftPlayer(), Kelvane::Api::Enums::OpponentSide::Away);
    PlayLeftButtons(vm.get(), route, kIceBasketball, 2, false);

    for (int quarter = 1; quarter < 4; ++quarter) {
        END_PERIOD("CompletePeriodActionButton", route, kIceBasketball);
        // The state after the break is not checked first as in the basketball test. The click
        // itself waits up to five seconds for the button to be offered.
        PRESS(nullptr, "StartPeriodActionButton", route, QStringLiteral("resumebreak?gameId=%1").arg(kIceBasketball));
        QTRY_COMPARE(game.Period(), quarter + 1);
    }
    END_PERIOD("CompletePeriodActionButton", route, kIceBasketball);
    PRESS(nullptr, "StartOvertimeActionButton", route, QStringLiteral("overtime?gameID=%1").arg(kIceBasketball));
    QTRY_COMPARE(vm->GameState(), IceBasketballGameState::Overtime);
    END_PERIOD("CompleteOvertimeActionButton", route, kIceBasketball);
    vm->CompleteGameCommand()->Execute({});
    QVERIFY(QTest::qWaitFor([this] { return m_shell->Answer(QStringLiteral("Complete"), true); }, 5000));
    QTRY_COMPARE_WITH_TIMEOUT(vm->GameState(), IceBasketballGameState::Complete, 5000);
    vm->Destroy();
}

void TestBasketballPages::boardLooksFollowTheSettingAndTheAnswers()
{
    using Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindows;
    // Pairs a setting with the object name expected at the root of the board it opens.
    struct Case
    {
        ScoreboardType look;
        const char *page;
    };
    for (const bool ice : {false, true}) {
        std::unique_ptr<Kelvane::Client::Model::Data::Game> game;
        std::unique_ptr<Kelvane::Client::Model::BaseDataModel> vm;
        BoardSession boards;
        // Installed in each round, before the command that opens a board, because the session
        // lives only for that round.
        ScoreboardWindows::Install(m_engine.get(), &boards);
        const GameManageContext context{ShellGameManageShell::Instance(), m_pages.get()};
        if (ice) {
            // The view model needs the concrete type, while the game is kept by its base class.
            // The raw pointer serves the constructor, and ownership has already passed to game.
            auto *record = new Kelvane::Client::Model::Data::IceBasketballGame;
            record->setID(kIceBasketball);
            game.reset(record);
            vm = std::make_unique<IceBasketballGameManageViewModel>(record, context);
        } else {
            auto *record = new Kelvane::Client::Model::Data::BasketballGame;
            record->setID(kBasketball);
            game.reset(record);
            vm = std::make_unique<BasketballGameManageViewModel>(record, context);
        }
        boards.Active = game.get();
        QTRY_VERIFY_WITH_TIMEOUT(game->IsActive(), 5000);
        // Commands are fetched by property name, since vm is held by a base class common to both
        // sports.
        vm->property("StartGameCommand").value<Kelvane::Client::Commands::ICommand *>()->Execute({});
        QTRY_COMPARE_WITH_TIMEOUT(vm->property("GameState").toInt(), int(BasketballGameState::Playing), 5000);

        for (const Case &look : {Case{ScoreboardType::FullHD, "FullHDScoreboardView"},
                                 Case{ScoreboardType::Scaled, "ScaledScoreboardView"}}) {
            // Set before the show command, which picks the page by it. The ice board follows the
            // same basketball setting.
            Kelvane::Client::Settings::Scoreboard::SetBasketball(look.look);
            vm->property("ShowScoreboardCommand").value<Kelvane::Client::Commands::ICommand *>()->Execute({});
            // The command does not hand back its window, so it is searched for among the top-level
            // windows. That is unambiguous only while one board is visible, hence the delete at
            // the end of each round.
            ScoreboardWindow *window = nullptr;
            for (QWindow *top : QGuiApplication::topLevelWindows())
                if (auto *board = qobject_cast<ScoreboardWindow *>(top); board && board->isVisible())
                    window = board;
            QVERIFY(window && window->rootObject());
            QCOMPARE(window->rootObject()->objectName(), QLatin1String(look.page));
            // A missing item gives an empty text, not a crash, so the polling comparisons can go
            // on until the item appears.
            auto text = [window](const char *name) {
                QQuickItem *item = VisualItem(window->rootObject(), QLatin1String(name));
                return item ? item->property("text").toString() : QString();
            };
            QTRY_COMPARE(text("LeftScoreBlock"), game->property("ScoreHome").toString());

            // A basket of the away side: the board shows the new score after the answer.
            const int before = game->property("ScoreAway").toInt();
            vm->property("TwoPointCommand")
                .value<Kelvane::Client::Commands::ICommand *>()
                ->Execute(QVariant::fromValue(Kelvane::Api::Enums::OpponentSide::Away));
            QTRY_COMPARE_WITH_TIMEOUT(game->property("ScoreAway").toInt(), before + 2, 5000);
            Q_EMIT boards.ActiveGameUpdated();
            QTRY_COMPARE(text("RightScoreBlock"), QString::number(before + 2));
            QVERIFY(!text("GameStatusBlock").isEmpty());
            delete window;
        }
        vm->Destroy();
    }
}

void TestBasketballPages::picturesInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ru") << QStringLiteral("ru");
}

// Both pages during play and both board looks as the operator sees them, in the page's language.
// The pictures come from the client's window (pages) and from test_board_layout (boards).
void TestBasketballPages::picturesInBothLanguages()
{
    using Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindows;
    QFETCH(QString, language);
    // Set before the page is created, so its texts are built in this language from the start.
    Kelvane::Client::Services::StringService::SetLanguageCode(language);
    const GameManageContext context{ShellGameManageShell::Instance(), m_pages.get()};
    // The name has to be a property that both sports' view models have, because the pointer is
    // used without a check.
    auto command = [](QObject *vm, const char *name) {
        return vm->property(name).value<Kelvane::Client::Commands::ICommand *>();
    };
    const QVariant home = QVariant::fromValue(Kelvane::Api::Enums::OpponentSide::Home);
    const QVariant away = QVariant::fromValue(Kelvane::Api::Enums::OpponentSide::Away);

    for (const bool ice : {false, true}) {
        std::unique_ptr<Kelvane::Client::Model::Data::Game> game;
        std::unique_ptr<Kelvane::Client::Model::BaseDataModel> vm;
        if (ice) {
            auto *record = new Kelvane::Client::Model::Data::IceBasketballGame;
            record->setID(kIceBasketball);
            game.reset(record);
            vm = std::make_unique<IceBasketballGameManageViewModel>(record, context);
        } else {
            auto *record = new Kelvane::Client::Model::Data::BasketballGame;
            record->setID(kBasketball);
            game.reset(record);
            vm = std::make_unique<BasketballGameManageViewModel>(record, context);
        }
        QTRY_VERIFY_WITH_TIMEOUT(game->IsActive(), 5000);
        m_view = Show(ice ? QStringLiteral("IceBasketballGameManageView") : QStringLiteral("BasketballGameManageView"),
                      vm.get());
        QVERIFY(m_view);
        command(vm.get(), "StartGameCommand")->Execute({});
        QTRY_COMPARE_WITH_TIMEOUT(vm->property("GameState").toInt(), int(BasketballGameState::Playing), 5000);
        command(vm.get(), "ThreePointCommand")->Execute(home);
        command(vm.get(), "TwoPointCommand")->Execute(away);
        command(vm.get(), "PossessionCommand")->Execute(home);
        // A single two-point basket was given to the away side, so "2" shows that the answer to it
        // has arrived.
        QTRY_COMPARE(game->property("ScoreAway").toString(), QStringLiteral("2"));
        // The page speaks the chosen language.
        QQuickItem *twoPoints = VisualItem(m_view->rootObject(), QLatin1String("TwoPointButton"));
        QTRY_VERIFY(twoPoints && twoPoints->isVisible());
        // The expected text comes from the resources in the current language, so one comparison
        // serves both rows.
        QCOMPARE(twoPoints->property("text").toString(), Kelvane::Client::Resources::Games::Basket::TwoPoint());
        // The page's own picture is taken from the client's window, by the layout check.

        // A foul of the away side, two free throws for the home side, the first one under way.
        command(vm.get(), "FoulCommand")->Execute(away);
        QTRY_COMPARE_WITH_TIMEOUT(vm->property("GameState").toInt(), int(BasketballGameState::PossibleFoul), 5000);
        command(vm.get(), "TwoFreeThrowCommand")->Execute(home);
        QTRY_COMPARE_WITH_TIMEOUT(vm->property("GameState").toInt(), int(BasketballGameState::FreeThrow), 5000);
        QQuickItem *point = VisualItem(m_view->rootObject(), QLatin1String("PointButton"));
        QTRY_VERIFY(point && point->isVisible());
        QCOMPARE(point->property("text").toString(), Kelvane::Client::Resources::Games::Basket::Point());

        if (!ice) {
            // Lives only inside this block. Each window opened on it is deleted within the loop,
            // before the session goes.
            BoardSession boards;
            boards.Active = game.get();
            ScoreboardWindows::Install(m_engine.get(), &boards);
            for (const ScoreboardType look : {ScoreboardType::Scaled, ScoreboardType::FullHD}) {
                Kelvane::Client::Settings::Scoreboard::SetBasketball(look);
                // Opened by page name, without the show command, so the window is returned and
                // need not be searched for.
                ScoreboardWindow *window = ScoreboardWindows::Open(
                    look == ScoreboardType::FullHD ? QStringLiteral("Basketball.FullHDScoreboardView")
                                                   : QStringLiteral("Basketball.ScaledScoreboardView"));
                QVERIFY(window && window->rootObject());
                window->resize(1280, 720);
                QVERIFY(QTest::qWaitForWindowExposed(window));
                QQuickItem *status = VisualItem(window->rootObject(), QLatin1String("GameStatusBlock"));
                // No update is emitted here: a newly opened board has to read the free throw from
                // the game by itself.
                QTRY_COMPARE(status->property("text").toString(), Kelvane::Client::Resources::Scoreboard::FreeThrow());
                delete window;
            }
        }
        // The page is closed before the view model it is bound to is destroyed, and the member is
        // free for the next sport.
        m_view.reset();
        vm->Destroy();
    }
    // Returns to English, so a test run after this one does not start in Russian.
    Kelvane::Client::Services::StringService::SetLanguageCode(QStringLiteral("en"));
}

// The pages and boards are real windows, so a GUI application is needed here, not just a core one.
QTEST_MAIN(TestBasketballPages)
#include "tst_basketballpages.moc"
