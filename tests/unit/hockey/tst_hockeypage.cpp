/*
 * Loads the real hockey page and some of its controls into a Qt Quick window and checks them
 * against the real view model. PageFixture fills a record from a contract, lets the view model
 * send its first requests to a scripted league, and shows the page over both. Tests then either
 * write a new contract into the record and wait for the bindings to follow, or click an item and
 * read the request that went out. Time locks are ended by firing a manual timer. Smaller controls
 * are loaded alone with initial properties, without a view model.
 */
#include "../../support/GameManageFakes.h"
#include "../../support/QuickItems.h"

#include "api/datacontract/response/HockeyGameContract.h"
#include "client/commands/ICommand.h"
#include "client/model/data/GameConfig.h"
#include "client/model/data/HockeyGame.h"
#include "client/model/data/PenaltyResult.h"
#include "client/model/data/RecordListModel.h"
#include "client/resources/Game.h"
#include "client/resources/StringService.h"
#include "client/resources/games/Hockey.h"
#include "client/composition/QmlTypes.h"
#include "client/services/TextLookup.h"
#include "client/viewmodels/games/HockeyGameManageViewModel.h"
#include "platform/ManualDispatcherTimer.h"
#include "platform/ManualDispatcherTimerFactory.h"
#include "platform/ScopedLocalSettingsFile.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// A statically linked QML plugin must be referenced from the executable; otherwise the linker may
// drop it and the page's module would not be found.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::Helpers::TextLookup;
using Kelvane::Client::Model::Data::HockeyGame;
using Kelvane::Client::Model::Data::PenaltyResult;
using Kelvane::Client::Model::Data::RecordList;
using Kelvane::Client::ViewModels::Games::GameManageContext;
using Kelvane::Client::ViewModels::Games::HockeyGameManageViewModel;
namespace Enums = Kelvane::Api::Enums;
namespace Response = Kelvane::Api::DataContract::Response;
namespace Texts = Kelvane::Client::Resources;

namespace {

const QUrl PageUrl(QStringLiteral("qrc:/Kelvane/Views/Games/HockeyGameManageView.qml"));

// The flow test goes through this list and expects a button to be hidden when its row does not
// name it. A new flow button is covered only after it has been added here.
const QStringList FlowButtons{
    "StartGameActionButton", "CompletePeriodActionButton", "PauseActionButton", "TimeoutActionButton",
    "ResumeActionButton", "StartPeriodActionButton", "StartOvertimeActionButton", "StartBullitsActionButton",
    "StartVarActionButton", "StopVarActionButton"};

// Builds the contract most tests start from, varying only what decides the page's state. The fixed
// values come back in the checks: 4711 as gameID in the requests, 754 seconds as 12:34 on the
// clock, and the 3 of "3:2" in the left score block.
Response::HockeyGameContract Answer(Enums::GameStatus status, Enums::HockeyGameStatus hockey, Enums::PeriodType period,
                                    bool review = false)
{
    Response::HockeyGameContract contract;
    contract.ID = 4711;
    contract.Status = status;
    contract.OpponentHome = QStringLiteral("Ice Wolves");
    contract.OpponentAway = QStringLiteral("Polar Bears");
    contract.Score = QStringLiteral("3:2");
    contract.Period = 2;
    contract.Time = 754;
    contract.PeriodType = period;
    contract.GameStatus = hockey;
    contract.IsVAR = review;
    contract.IsUndoAvailable = true;
    contract.PossessionSide = Enums::OpponentSide::Home;
    return contract;
}

// A command that keeps every parameter it was executed with.
class RecordingCommand : public Kelvane::Client::Commands::ICommand
{
    Q_OBJECT

public:
    QVariantList Executed;

    // Never refuses, so whether a press gets through depends on the button alone.
    [[nodiscard]] bool CanExecute(const QVariant &) const override { return true; }
    void Execute(const QVariant &parameter) override { Executed.append(parameter); }
};

// Every text an item shows, in tree order.
void CollectTexts(QQuickItem *item, QStringList &texts)
{
    // The text class is not public in Qt Quick, so it is recognised by its class name. Hidden
    // texts are left out, which keeps a caption's unused variants from counting.
    if (item->isVisible() && item->inherits("QQuickText"))
        texts.append(item->property("text").toString());
    // A parent comes before its children and siblings keep their order, so a caption followed by
    // its counter is read as "Foul" and then "4".
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        CollectTexts(child, texts);
}

// Items by name along the visual tree: a repeater's items are not the children of anything.
void CollectItems(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    // The search goes on below a match, so nested items of the same name are found too. The
    // starting item itself can match.
    if (item->objectName() == name)
        found.append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        CollectItems(child, name, found);
}

QList<QQuickItem *> Items(QQuickItem *root, const char *name)
{
    QList<QQuickItem *> found;
    CollectItems(root, QLatin1String(name), found);
    return found;
}

// Takes the first match in tree order and returns null when there is none. Where both sides of the
// page use the same name, pass a root that lies inside one side.
QQuickItem *Item(QQuickItem *root, const char *name)
{
    const QList<QQuickItem *> found = Items(root, name);
    return found.isEmpty() ? nullptr : found.first();
}

// A menu's items take their places after the menu has opened: until then they lie on each other.
bool MenuLaidOut(QQuickItem *item)
{
    // A missing or unattached item counts as not laid out, so a wait on it runs into its timeout
    // instead of dereferencing null.
    if (!item || !item->parentItem())
        return false;
    const QList<QQuickItem *> siblings = item->parentItem()->childItems();
    for (QQuickItem *other : siblings) {
        // Another visible sibling at the same height means the positions are not assigned yet.
        // qFuzzyCompare works relative to the size of its operands and is of no use near zero, so
        // both sides are raised by 1: two items at 0 are compared as 1 and 1.
        if (other != item && other->isVisible() && other->height() > 0 && qFuzzyCompare(other->y() + 1, item->y() + 1))
            return false;
    }
    return true;
}

// One page over a real hockey record and its view model, with the service, the dialogs and the
// session faked at their seams.
struct PageFixture
{
    // Members are destroyed in reverse order, so the view model goes before the session, the shell
    // and the record it was given, and the engine goes before the view model. Keep this order when
    // adding members.
    Kelvane::Platform::ManualDispatcherTimerFactory Timers;
    HockeyGame Game;
    // Every answer leaves the record as the test wrote it.
    std::unique_ptr<ScriptedLeague> League = StartLeague({});
    FakeShell Shell;
    FakeSession Session;
    std::unique_ptr<HockeyGameManageViewModel> ViewModel;
    QQmlEngine Engine;
    std::unique_ptr<QQuickView> View;

    explicit PageFixture(const Response::HockeyGameContract &answer)
    {
        Game.Config()->setTimeDirection(Enums::TimeDirection::Straight);
        Game.Update(&answer);
        // Must be set before the view model exists, because creating it already leads to requests
        // that need an answer.
        League->SetDefault(Unchanged());
        ViewModel = std::make_unique<HockeyGameManageViewModel>(&Game, GameManageContext{&Shell, &Session});
        // The take-over and the first poll.
        QTest::qWaitFor([this] { return League->Received().size() >= 2; });
        // Received counts requests, not handled answers. The short wait gives the event loop time
        // to deal with the answers before the test begins.
        QTest::qWait(10);
    }

    // The requests sent since the last call, as path and query.
    QStringList TakeSent()
    {
        // Read before the clearing, which would otherwise throw the list away. Calling this just
        // before a click makes the next comparison cover that click alone.
        const QStringList paths = League->Paths();
        League->Clear();
        return paths;
    }
    ~PageFixture()
    {
        // The view goes first, while the view model is still intact, so that no binding reads from
        // one that has been shut down. Destroy then runs before the pointer releases the object.
        View.reset();
        if (ViewModel)
            ViewModel->Destroy();
    }

    bool Show()
    {
        View = std::make_unique<QQuickView>(&Engine, nullptr);
        // Initial properties apply while the root object is being created, so they have to be in
        // place before setSource. The view model is passed as a QObject pointer, which QML can use
        // directly.
        View->setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(ViewModel.get())}});
        View->setResizeMode(QQuickView::SizeRootObjectToView);
        View->resize(1280, 800);
        View->setSource(PageUrl);
        // A page that failed to load leaves no root object. The caller gets false instead of a
        // wait for a window that shows nothing.
        if (!View->rootObject())
            return false;
        View->show();
        return QTest::qWaitForWindowExposed(View.get());
    }

    // Writes a new contract straight into the record, as if the service had answered. No request
    // is sent, and the page changes through its bindings, so checks after it usually have to
    // retry.
    void Answer(const Response::HockeyGameContract &answer) { Game.Update(&answer); }

    // Along the visual tree first (a repeater's items are nobody's children), then among the
    // objects (a menu's items live in the window's overlay).
    [[nodiscard]] QQuickItem *Find(const char *name, const char *scope = nullptr) const
    {
        // Needs a successful Show, since the view is used without a check. A scope narrows the
        // search to one part of the page, for instance the left of two equal button sets; an
        // unknown scope gives null and does not fall back to the whole page.
        QQuickItem *root = View->rootObject();
        QQuickItem *inside = scope ? Item(root, scope) : root;
        if (scope && !inside)
            inside = root->findChild<QQuickItem *>(QLatin1String(scope));
        if (!inside)
            return nullptr;
        QQuickItem *found = Item(inside, name);
        return found ? found : inside->findChild<QQuickItem *>(QLatin1String(name));
    }
    // For things that are not items, such as the menu or the state group, which do not appear in
    // the visual tree.
    [[nodiscard]] QObject *FindObject(const char *name) const
    {
        return View->rootObject()->findChild<QObject *>(QLatin1String(name));
    }

    bool Click(QQuickItem *item) const
    {
        // Refusing hidden and disabled items makes a click on a button the user could not press
        // fail the test, rather than pass with nothing sent.
        if (!item || !item->isVisible() || !item->isEnabled())
            return false;
        return QuickItems::ClickInside(*View, item);
    }
    bool Click(const char *name, const char *scope = nullptr) const { return Click(Find(name, scope)); }

    // Opens the top bar's actions menu and chooses one of its items.
    bool ChooseAction(const char *item) const
    {
        // The steps depend on each other: the menu has to be open before its items get their
        // places, and the items need their places before a click can hit the right one. A step
        // that fails or times out gives false.
        QObject *menu = FindObject("ActionsMenu");
        if (!menu || !Click("ActionsButton"))
            return false;
        // The property turns true only when the opening transition is over, not when the menu
        // first becomes visible.
        if (!QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }))
            return false;
        QQuickItem *choice = Find(item);
        if (!QTest::qWaitFor([choice] { return MenuLaidOut(choice); }))
            return false;
        return Click(choice);
    }
};

} // namespace

// The hockey page against its view model, offscreen: what a press of each side's buttons sends,
// which flow buttons each situation of the game offers, and the page's own controls.
class TestHockeyPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. The style has to be chosen before the first Qt Quick Controls
    // type is loaded; a later choice would have no effect.
    void initTestCase()
    {
        // The look the application gives its window.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        Kelvane::Client::Helpers::QmlTypes::Register();
    }
    // A warning of a page (a failed binding, a missing property) fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/|TypeError|Binding loop|QML |[Pp]olish(\\(\\))? loop|outside target window"))); }
    void leftGoalFollowsTheSwap();
    void panelsFollowTheShootout();
    void flowButtonsFollowTheRecord_data();
    void flowButtonsFollowTheRecord();
    void swapMarksFollowTheViewModel();
    void editModeOffersTimeAndColours();
    void chatBadgeShowsUnreadMessages_data();
    void chatBadgeShowsUnreadMessages();
    void shootoutMarkRecoloursInPlace();
    void controlSetEnabling_data();
    void inGameButtonsRunTheirCommand_data();
    void inGameButtonsRunTheirCommand();
    void infoBlockTextFollowsItsFont();
    void controlSetEnabling();
    void errorNoticeIsALineOfItsOwn();
    void reviewButtonWaitsForTheLock();
    void pageInPlayFitsTheWindow_data();
    void pageInPlayFitsTheWindow();
};

// Presses the same left-hand goal button before and after the swap and compares the side in the
// request. The page is put together here from a fixture record, not through PageFixture, so the
// requests carry the fixture's gameID 1234.
void TestHockeyPage::leftGoalFollowsTheSwap()
{
    Kelvane::Platform::ManualDispatcherTimerFactory timers;
    // In play, no video review: the sides record.
    const QJsonObject inPlay{{"Op1", "Ice Wolves"}, {"Op2", "Polar Bears"}, {"IsVARMode", false}};
    // The same overrides go to the league and to the record, so that what the service tells the
    // page agrees with what it already shows.
    const auto league = StartLeague(FixtureData(QStringLiteral("hockey.json"), inPlay));
    const auto game = FixtureRecord<HockeyGame>(QStringLiteral("hockey.json"), inPlay);
    league->SetDefault(Unchanged());
    FakeShell shell;
    FakeSession session;
    HockeyGameManageViewModel vm(game.get(), GameManageContext{&shell, &session});

    QQmlEngine engine;
    QQuickView view(&engine, nullptr);
    view.setInitialProperties({{QStringLiteral("viewModel"), QVariant::fromValue<QObject *>(&vm)}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1280, 800);
    view.setSource(PageUrl);
    QVERIFY2(view.rootObject(), qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Lets the first requests of the view model pass and then empties the list, so the first
    // comparison below sees nothing but the goal.
    QTRY_VERIFY(league->Received().size() >= 2);
    QTest::qWait(10);
    league->Clear();
    // Both sides hold a GoalButton and a team name, so the search starts inside a named panel.
    // Without a scope it starts at the page.
    auto find = [&view](const char *scope, const char *name) -> QQuickItem * {
        QQuickItem *inside = scope ? view.rootObject()->findChild<QQuickItem *>(QLatin1String(scope)) : view.rootObject();
        return inside ? inside->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
    };
    auto click = [&view](QQuickItem *item) {
        return item && item->isVisible() && item->isEnabled() && QuickItems::ClickInside(view, item);
    };

    QVERIFY(click(find("LeftPlayerGameControls", "GoalButton")));
    // The whole list is compared, which also shows that one press sends exactly one request.
    // Before the swap the left side is player 1.
    QTRY_COMPARE(league->Paths(), QStringList{"hockey/goal?gameID=1234&nomPlayer=1"});
    QVERIFY(click(find("RightPlayerGameControls", "FoulButton")));
    QTRY_COMPARE(league->Paths().last(), QStringLiteral("hockey/foul?gameID=1234&nomPlayer=2"));

    const QString awayName = find("RightPlayerNamePanel", "TeamDisplayName")->property("text").toString();
    QVERIFY(!awayName.isEmpty());
    // The two names must differ, or finding the away name on the left after the swap would prove
    // nothing.
    QVERIFY(awayName != find("LeftPlayerNamePanel", "TeamDisplayName")->property("text").toString());
    QVERIFY(click(find(nullptr, "ActionsButton")));
    QObject *menu = view.rootObject()->findChild<QObject *>(QStringLiteral("ActionsMenu"));
    QTRY_VERIFY(menu->property("opened").toBool());
    QTRY_VERIFY(MenuLaidOut(find(nullptr, "SwapTabletSidesMenuItem")));
    QVERIFY(click(find(nullptr, "SwapTabletSidesMenuItem")));
    QTRY_COMPARE(vm.LeftPlayer(), OpponentSide::Away);
    // While the menu is still closing, a press could go to it and not to the page below.
    QTRY_VERIFY(!menu->property("visible").toBool());
    QVERIFY(click(find("LeftPlayerGameControls", "GoalButton")));
    // The button is the same one as before; only the side behind it has changed, from player 1 to
    // player 2.
    QTRY_COMPARE(league->Paths().last(), QStringLiteral("hockey/goal?gameID=1234&nomPlayer=2"));
    QCOMPARE(find("LeftPlayerNamePanel", "TeamDisplayName")->property("text").toString(), awayName);
    vm.Destroy();
}

// Moves one page from ordinary play into the shoot-out and on to the end of the game, checking the
// buttons, the lock after an undo and the period label on the way.
void TestHockeyPage::panelsFollowTheShootout()
{
    PageFixture page(Answer(Enums::GameStatus::Playing, Enums::HockeyGameStatus::Playing, Enums::PeriodType::Common));
    QVERIFY(page.Show());
    QVERIFY(page.Find("GoalButton", "LeftPlayerGameControls")->isVisible());
    QVERIFY(!page.Find("GoalBullitButton", "LeftPlayerGameControls")->isVisible());

    // The shoot-out: the sets offer only its goal and miss.
    page.Answer(Answer(Enums::GameStatus::Playing, Enums::HockeyGameStatus::Playing, Enums::PeriodType::Penalty));
    QTRY_VERIFY(page.Find("GoalBullitButton", "LeftPlayerGameControls")->isVisible());
    QVERIFY(!page.Find("GoalButton", "LeftPlayerGameControls")->isVisible());
    // Empties the list so that the comparison after the click can be exact.
    page.TakeSent();
    QVERIFY(page.Click("MissBullitButton", "RightPlayerGameControls"));
    // A miss goes out on the same path as a shoot-out goal would by its name, but with result=0;
    // the right side is player 2.
    QTRY_COMPARE(page.League->Paths(), QStringList{"hockey/goalbullit?gameID=4711&nomPlayer=2&result=0"});

    // The lock after an undo disables the sets' buttons and the undo button alike.
    QVERIFY(page.Click("UndoButton"));
    QTRY_VERIFY(!page.Find("GoalBullitButton", "LeftPlayerGameControls")->isEnabled());
    QVERIFY(!page.Find("UndoButton")->isEnabled());
    // The lock's last tick starts once the service has answered.
    auto *lock = static_cast<Kelvane::Platform::ManualDispatcherTimer *>(page.ViewModel->LockButtonsTimer());
    // The buttons are disabled as soon as undo is pressed, while the timer starts later. Firing it
    // before it is enabled would not test the end of the lock.
    QTRY_VERIFY(lock->IsEnabled());
    QVERIFY(!page.Find("GoalBullitButton", "LeftPlayerGameControls")->isEnabled());
    // Ends the lock by hand, so the test does not have to sit out the real interval.
    QVERIFY(lock->Fire());
    QTRY_VERIFY(page.Find("GoalBullitButton", "LeftPlayerGameControls")->isEnabled());
    QVERIFY(page.Find("UndoButton")->isEnabled());

    // The shoot-out decides the game: the period label says so, not "Shoot-out".
    QCOMPARE(page.Find("PeriodNameBlock")->property("text").toString(), Texts::Games::Hockey::Period_Bullits());
    page.Answer(Answer(Enums::GameStatus::Complete, Enums::HockeyGameStatus::Playing, Enums::PeriodType::Penalty));
    // The period type is still Penalty here; only the game status has changed, and it has to win.
    QTRY_COMPARE(page.Find("PeriodNameBlock")->property("text").toString(), Texts::Game::GameStatus_Complete());
}

// One row for each situation the page tells apart. Enums travel as int because a test column needs
// a type known to the meta-object system; the test casts them back. The state names have to match
// those in the page letter for letter, including their spelling.
void TestHockeyPage::flowButtonsFollowTheRecord_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("hockeyStatus");
    QTest::addColumn<int>("periodType");
    QTest::addColumn<bool>("review");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("call");

    using G = Enums::GameStatus;
    using H = Enums::HockeyGameStatus;
    using P = Enums::PeriodType;
    // The first name in shown is the button the test presses, and call is the path that press has
    // to request. Reordering a list therefore changes what is tested. An empty call means that
    // nothing is pressed.
    auto row = [](const char *name, G status, H hockey, P period, bool review, const char *state,
                  const QStringList &shown, const char *call) {
        QTest::newRow(name) << int(status) << int(hockey) << int(period) << review << QString::fromLatin1(state)
                            << shown << QString::fromLatin1(call);
    };
    // Before the start a single button is offered, and its press has to request hockey/start.
    row("not started", G::Wait, H::WaitForStart, P::Common, false, "WaitingForStartGameControlsState",
        {"StartGameActionButton"}, "hockey/start");
    row("playing", G::Playing, H::Playing, P::Common, false, "PlayingGameControlsState",
        {"PauseActionButton", "CompletePeriodActionButton", "TimeoutActionButton", "StartVarActionButton"}, "hockey/pause");
    row("paused", G::Playing, H::Paused, P::Common, false, "PausedGameControlsState",
        {"ResumeActionButton", "CompletePeriodActionButton", "StartVarActionButton"}, "hockey/resume");
    // A second way of being stopped that must look just like a pause: same state, same buttons,
    // same request.
    row("clock stopped without a break", G::Playing, H::PausedWithoutBlock, P::Common, false,
        "PausedGameControlsState", {"ResumeActionButton", "CompletePeriodActionButton", "StartVarActionButton"},
        "hockey/resume");
    row("timeout", G::Playing, H::Timeout, P::Common, false, "TimeoutGameControlsState", {"ResumeActionButton"},
        "hockey/resume");
    // The service refuses everything but the end of a review: its way out must show, also in a pause.
    row("review in a pause", G::Playing, H::Paused, P::Common, true, "VARGameControlsState",
        {"StopVarActionButton"}, "hockey/varstop");
    row("review in play", G::Playing, H::Playing, P::Common, true, "VARGameControlsState",
        {"StopVarActionButton"}, "hockey/varstop");
    // After ordinary play the operator can go on with a period, overtime or the shoot-out. The
    // press takes the first of them, which requests hockey/resumebreak.
    row("break", G::Playing, H::Break, P::Common, false, "PeriodFinnishedGameControlsState",
        {"StartPeriodActionButton", "StartOvertimeActionButton", "StartBullitsActionButton"}, "hockey/resumebreak");
    // Overtime rules out a further ordinary period, so that button is missing here and
    // StartOvertimeActionButton becomes the one pressed.
    row("break in overtime", G::Playing, H::Break, P::Overtime, false, "OvertimeFinnishedGameControlsState",
        {"StartOvertimeActionButton", "StartBullitsActionButton"}, "hockey/periodovertime");
    row("shoot-out", G::Playing, H::Playing, P::Penalty, false, "AfterGameBullitsGameControlsState", {}, "");
    row("complete", G::Complete, H::Break, P::Common, false, "CompleteGameControlsState", {}, "");
    // The hockey status still says Playing, as in the shoot-out row. The completed game status
    // alone has to switch the page to its final state.
    row("complete after shoot-out", G::Complete, H::Playing, P::Penalty, false,
        "CompleteAfterPenaltyGameControlsState", {}, "");
}

// Checks a row from several angles: the state name, the flow buttons, the status popup, the side
// panels, whether fouls can be recorded, and last the request behind the first button.
void TestHockeyPage::flowButtonsFollowTheRecord()
{
    QFETCH(int, status);
    QFETCH(int, hockeyStatus);
    QFETCH(int, periodType);
    QFETCH(bool, review);
    QFETCH(QString, state);
    QFETCH(QStringList, shown);
    QFETCH(QString, call);

    // The page opens on a game in play and then follows the record to the situation of the row.
    PageFixture page(Answer(Enums::GameStatus::Playing, Enums::HockeyGameStatus::Playing, Enums::PeriodType::Common));
    QVERIFY(page.Show());
    // Fixes the starting state, so that a row with another state proves the page has followed the
    // record and did not just open that way.
    QCOMPARE(page.FindObject("GameControlsStates")->property("state").toString(),
             QStringLiteral("PlayingGameControlsState"));
    page.Answer(Answer(Enums::GameStatus(status), Enums::HockeyGameStatus(hockeyStatus), Enums::PeriodType(periodType),
                       review));

    // Once the state has arrived, the checks below read the page without retrying.
    QTRY_COMPARE(page.FindObject("GameControlsStates")->property("state").toString(), state);
    // Works in both directions: a named button must be visible and an unnamed one hidden. The name
    // is given as the failure message, because the loop would otherwise not tell which button was
    // wrong.
    for (const QString &name : FlowButtons)
        QVERIFY2(page.Find(qPrintable(name))->isVisible() == shown.contains(name), qPrintable(name));
    QQuickItem *popup = page.Find("GameStatusPopup");
    // The popup has no visibility rule of its own in the test: it is expected exactly when the
    // view model has a text for it.
    QCOMPARE(popup->isVisible(), !page.ViewModel->GameStatusText().isEmpty());
    QCOMPARE(popup->property("text").toString(), page.ViewModel->GameStatusText());
    // Depends on the period type alone, so the shoot-out panels are expected to stay after a game
    // that a shoot-out has ended.
    const bool shootout = Enums::PeriodType(periodType) == Enums::PeriodType::Penalty;
    QCOMPARE(page.Find("LeftPlayerShootoutPanel")->isVisible(), shootout);
    QCOMPARE(page.Find("RightPlayerShootoutPanel")->isVisible(), shootout);
    QCOMPARE(page.Find("LeftPlayerRemoveTimersPanel")->isVisible(), !shootout);
    QCOMPARE(page.Find("RightPlayerRemoveTimersPanel")->isVisible(), !shootout);
    // Before the start, during a review and after the end the sides have nothing to record.
    const bool recording = !QStringList{QStringLiteral("WaitingForStartGameControlsState"),
                                        QStringLiteral("VARGameControlsState"),
                                        QStringLiteral("CompleteGameControlsState"),
                                        QStringLiteral("CompleteAfterPenaltyGameControlsState")}
                                .contains(state);
    // Breaks and timeouts are not in the list above, so fouls can still be given in them.
    QCOMPARE(page.Find("FoulButton", "LeftPlayerGameControls")->isEnabled(), recording);
    QCOMPARE(page.Find("FoulButton", "RightPlayerGameControls")->isEnabled(), recording);

    if (call.isEmpty())
        return;
    page.TakeSent();
    QVERIFY(page.Click(qPrintable(shown.first())));
    QTRY_VERIFY2(!page.League->Received().isEmpty(), qPrintable(shown.first()));
    // The query is cut off at the question mark, so a request such as "hockey/pause?gameID=4711"
    // is compared as "hockey/pause". First is used because a later request may follow the press.
    QCOMPARE(page.League->Paths().first().section(QLatin1Char('?'), 0, 0), call);
}

// Turns each mark on through the menu and off through the session, which shows that the mark
// follows the view model and not merely the click.
void TestHockeyPage::swapMarksFollowTheViewModel()
{
    PageFixture page(Answer(Enums::GameStatus::Playing, Enums::HockeyGameStatus::Playing, Enums::PeriodType::Common));
    QVERIFY(page.Show());
    // The items are looked up once, with the menu closed, and kept for the whole test.
    QQuickItem *tablet = page.Find("SwapTabletSidesMenuItem");
    QQuickItem *board = page.Find("SwapScoreboardSidesMenuItem");
    QVERIFY(!tablet->property("checked").toBool());
    QVERIFY(!board->property("checked").toBool());

    QVERIFY(page.ChooseAction("SwapTabletSidesMenuItem"));
    QTRY_VERIFY(page.ViewModel->IsTabletSwapped());
    QCOMPARE(page.ViewModel->LeftPlayer(), OpponentSide::Away);
    QVERIFY(tablet->property("checked").toBool());
    // Swapped back from elsewhere (another page's rotation reaches every page): the mark follows.
    page.Session.RaiseRotateGame();
    // The view model has turned back when the signal returns, so no retry is needed; the mark is a
    // binding in the page and gets one.
    QVERIFY(!page.ViewModel->IsTabletSwapped());
    QTRY_VERIFY(!tablet->property("checked").toBool());

    QVERIFY(page.ChooseAction("SwapScoreboardSidesMenuItem"));
    // Exactly one rotation: a command that raised it twice would cancel itself out.
    QTRY_COMPARE(page.Session.ScoreboardRotations, 1);
    QVERIFY(page.ViewModel->IsScoreboardSwapped());
    QVERIFY(board->property("checked").toBool());
    page.Session.RaiseRotateScoreboard();
    QVERIFY(!page.ViewModel->IsScoreboardSwapped());
    QTRY_VERIFY(!board->property("checked").toBool());
    // The two swaps are independent, so the board's round trip must leave the tablet mark as it
    // was.
    QVERIFY(!tablet->property("checked").toBool());
}

// Follows the time and colour editors from hidden, through offered but disabled, to opened, and
// back to hidden when edit mode ends.
void TestHockeyPage::editModeOffersTimeAndColours()
{
    PageFixture page(Answer(Enums::GameStatus::Playing, Enums::HockeyGameStatus::Playing, Enums::PeriodType::Common));
    QVERIFY(page.Show());
    QQuickItem *block = page.Find("TimeContainer");
    QQuickItem *edit = page.Find("TimeEditButton", "TimeContainer");
    // 754 seconds are 12 minutes and 34 seconds, since 12 times 60 is 720.
    QCOMPARE(page.Find("ClockText", "TimeContainer")->property("text").toString(), QStringLiteral("12:34"));
    QVERIFY(!edit->isVisible());
    QVERIFY(!page.Find("EditColorButton", "RightPlayerNamePanel")->isVisible());

    // In edit mode while the clock runs: offered, but not now, and the tooltip says why.
    QVERIFY(page.Click("EditGameButton"));
    QTRY_VERIFY(edit->isVisible());
    QVERIFY(!edit->isEnabled());
    // Compared with the looked-up text rather than a literal, so rewording the resource does not
    // break the test.
    QCOMPARE(block->property("tooltipTitle").toString(), TextLookup::Text(QStringLiteral("Game"),
                                                                          QStringLiteral("Button_TimeEditUnavailable_Tooltip")));

    page.Answer(Answer(Enums::GameStatus::Playing, Enums::HockeyGameStatus::Paused, Enums::PeriodType::Common));
    QTRY_VERIFY(edit->isEnabled());
    QCOMPARE(block->property("tooltipTitle").toString(),
             TextLookup::Text(QStringLiteral("Game"), QStringLiteral("Button_TimeEdit_Tooltip")));
    QVERIFY(page.Click(edit));
    QTRY_COMPARE(page.Shell.OpenCount(), 1);
    QCOMPARE(page.Shell.Questions.first().Kind, QStringLiteral("Time"));
    // Declines the time question. It has to be closed here, or the count of open questions after
    // the next click would be 2.
    page.Shell.AnswerAllNo();

    // The right-hand swatch opens the colour editor for the right-hand team.
    QVERIFY(page.Click("EditColorButton", "RightPlayerNamePanel"));
    QTRY_COMPARE(page.Shell.OpenCount(), 1);
    // The declined time question is still in the list, so the new one is the last and not the
    // first.
    QCOMPARE(page.Shell.Questions.last().Kind, QStringLiteral("Color"));
    // The argument holds colour and title; the two are joined so that the team's name can be found
    // without relying on its position.
    QVERIFY(page.Shell.Questions.last().Argument.toStringList().join(QLatin1Char(' ')).contains(QLatin1String("Polar Bears")));
    QVERIFY(page.Shell.Answer(QStringLiteral("Color"), true, QStringLiteral("#00FF00")));
    // The list still holds the requests from the opening of the page, so it is filtered instead of
    // compared as a whole.
    QTRY_VERIFY(!page.League->Paths().filter(QStringLiteral("changecolor")).isEmpty());
    QVERIFY(page.League->Received().last().Body.contains("#00FF00"));

    // Leaving the edit mode hides both again.
    QVERIFY(page.Click("FinishEditButton"));
    QTRY_VERIFY(!edit->isVisible());
    QVERIFY(!page.Find("EditColorButton", "RightPlayerNamePanel")->isVisible());
}

void TestHockeyPage::chatBadgeShowsUnreadMessages_data()
{
    QTest::addColumn<int>("unread");
    QTest::addColumn<bool>("badge");
    // The badge has to disappear at zero even though the chat itself stays active.
    QTest::newRow("none") << 0 << false;
    QTest::newRow("one") << 1 << true;
    QTest::newRow("many") << 12 << true;
}

void TestHockeyPage::chatBadgeShowsUnreadMessages()
{
    QFETCH(int, unread);
    QFETCH(bool, badge);
    PageFixture page(Answer(Enums::GameStatus::Playing, Enums::HockeyGameStatus::Playing, Enums::PeriodType::Common));
    QVERIFY(page.Show());
    // Without an active chat there is no button at all, whatever the number of messages.
    QVERIFY(!page.Find("ChatButton")->isVisible());

    // Starts from five unread messages, so the row with 0 has to take away a badge that was really
    // visible, not one that never appeared.
    page.Session.ActiveChat = true;
    page.Session.Unread = 5;
    Q_EMIT page.Session.ChatUpdated();
    QTRY_VERIFY(page.Find("ChatBadge")->isVisible());
    page.Session.Unread = unread;
    Q_EMIT page.Session.ChatUpdated();
    QTRY_COMPARE(page.Find("ChatBadgeText")->property("text").toString(), QString::number(unread));
    // The text is updated even at zero, when the badge is hidden, so text and visibility are
    // checked separately.
    QCOMPARE(page.Find("ChatBadge")->isVisible(), badge);
    QVERIFY(page.Find("ChatButton")->isVisible());
}

// Checks that a result changes the colour of an existing mark and does not make the panel build
// its marks anew.
void TestHockeyPage::shootoutMarkRecoloursInPlace()
{
    // The record keeps five slots while fewer attempts were taken.
    RecordList<PenaltyResult> attempts;
    for (int i = 0; i < 5; ++i) {
        auto *attempt = new PenaltyResult;
        attempt->setID(i);
        attempts.Append(attempt);
    }
    // Created after the attempts, so the view is gone before the list it displays.
    QQmlEngine engine;
    QQuickView view(&engine, nullptr);
    view.setInitialProperties({{QStringLiteral("resultsSource"), QVariant::fromValue<QObject *>(&attempts)}});
    view.setSource(QUrl(QStringLiteral("qrc:/Kelvane/Controls/ShootoutPanel.qml")));
    QVERIFY(view.rootObject());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    auto marks = [&view] {
        QList<QQuickItem *> found = Items(view.rootObject(), "ResultMark");
        // Sorted from left to right, so that the index of a mark matches the attempt it stands
        // for, whatever the order in the tree.
        std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
        return found;
    };
    QTRY_COMPARE(marks().size(), 5);
    // A QPointer becomes null when its object is deleted, which would reveal a mark that was
    // replaced.
    QPointer<QQuickItem> first = marks().first();
    // The colour of an open slot is read from the page, not written down, so the checks only need
    // it to stay the same.
    const QColor untaken = first->property("color").value<QColor>();
    QCOMPARE(marks().last()->property("color").value<QColor>(), untaken);
    QCOMPARE(first->childItems().first()->property("text").toString(), QStringLiteral("1"));

    attempts.At(0)->setResult(Enums::PenaltyShootResult::Goal);
    attempts.At(1)->setResult(Enums::PenaltyShootResult::Miss);
    QTRY_COMPARE(first->property("color").value<QColor>(), QColor(QStringLiteral("#09AA77")));
    QVERIFY(first);
    QCOMPARE(marks().first(), first.data());
    QCOMPARE(marks().at(1)->property("color").value<QColor>(), QColor(QStringLiteral("#B60505")));
    // The neighbour without a result must keep its colour when the marks before it change.
    QCOMPARE(marks().at(2)->property("color").value<QColor>(), untaken);
    QCOMPARE(marks().size(), 5);

    // Removes the last slot. The first mark must still be the same object afterwards, so removing
    // one entry must not rebuild the rest.
    attempts.RemoveAt(4);
    QTRY_COMPARE(marks().size(), 4);
    QCOMPARE(marks().first(), first.data());
}

// Properties left out of bound stay at the control's own defaults, which is what the first row
// tests.
void TestHockeyPage::controlSetEnabling_data()
{
    QTest::addColumn<QVariantMap>("bound");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QString>("counter");
    const QStringList all{"GoalButton", "FoulButton", "PossessionButton", "RemovePlayerButton", "GoalBullitButton",
                          "MissBullitButton"};
    // The side that already has possession cannot be given it again, so just that one button drops
    // out.
    QStringList withoutPossession = all;
    withoutPossession.removeAll(QStringLiteral("PossessionButton"));
    QTest::newRow("nothing bound") << QVariantMap{} << all << QStringLiteral("0");
    QTest::newRow("side in possession") << QVariantMap{{"isOnPossession", true}, {"fouls", "3"}} << withoutPossession
                                        << QStringLiteral("3");
    QTest::newRow("locked") << QVariantMap{{"isButtonsEnabled", false}} << QStringList{} << QStringLiteral("0");
    QTest::newRow("locked in possession") << QVariantMap{{"isButtonsEnabled", false}, {"isOnPossession", true}}
                                          << QStringList{} << QStringLiteral("0");
    // Not playing (a stoppage): a penalty is still given.
    QTest::newRow("stoppage") << QVariantMap{{"controlsState", 0}, {"fouls", ""}} << all << QString();
}

// The window is not shown, and visibility is not looked at. Enabled is checked for the shoot-out
// buttons too, even where the control would hide them.
void TestHockeyPage::controlSetEnabling()
{
    QFETCH(QVariantMap, bound);
    QFETCH(QStringList, enabled);
    QFETCH(QString, counter);
    QQmlEngine engine;
    QQuickView view(&engine, nullptr);
    view.setInitialProperties(bound);
    view.setSource(QUrl(QStringLiteral("qrc:/Kelvane/Controls/Games/Hockey/HockeyGameControlsSet.qml")));
    QVERIFY(view.rootObject());
    for (const char *name : {"GoalButton", "FoulButton", "PossessionButton", "RemovePlayerButton", "GoalBullitButton",
                             "MissBullitButton"}) {
        QQuickItem *button = Item(view.rootObject(), name);
        QVERIFY2(button->isEnabled() == enabled.contains(QLatin1String(name)), name);
        // With no side bound, the command parameter has to fall back to 0.
        QCOMPARE(button->property("commandParameter").toInt(), 0);
    }
    QQuickItem *possession = Item(view.rootObject(), "PossessionButton");
    // A row that does not mention possession yields an invalid value, which reads as false.
    QCOMPARE(possession->property("isActive").toBool(), bound.value(QStringLiteral("isOnPossession")).toBool());
    QCOMPARE(Item(Item(view.rootObject(), "FoulButton"), "CounterText")->property("text").toString(), counter);
}

// The last column is the visible texts in tree order, joined by "|": a caption "Foul" with the
// count 4 is expected as "Foul|4".
void TestHockeyPage::inGameButtonsRunTheirCommand_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QVariantMap>("bound");
    QTest::addColumn<QString>("shown");

    const QString buttons = QStringLiteral("qrc:/Kelvane/Controls/InGame/Buttons/");
    const QString actions = QStringLiteral("qrc:/Kelvane/Controls/InGame/GameAction/");
    QTest::newRow("caption") << buttons + "TextInGameButton.qml" << QVariantMap{{"text", "Goal"}} << "Goal";
    QTest::newRow("active caption") << buttons + "TextInGameButton.qml"
                                    << QVariantMap{{"text", "Possession"}, {"isActive", true}, {"activeText", "Ours"}}
                                    << "Ours";
    // An active button without a text for that state has to keep its ordinary caption instead of
    // going blank.
    QTest::newRow("active without its own text") << buttons + "TextInGameButton.qml"
                                                 << QVariantMap{{"text", "Possession"}, {"isActive", true}}
                                                 << "Possession";
    QTest::newRow("double fault") << buttons + "DoubleFaultInGameButton.qml"
                                  << QVariantMap{{"text", "Serve"}, {"isDoubleFault", true}, {"doubleFaultText", "Double fault"}}
                                  << "Double fault";
    // No caption and no count bound: the counter alone is shown, starting at "0".
    QTest::newRow("count never set") << buttons + "CounterInGameButton.qml" << QVariantMap{} << "0";
    QTest::newRow("caption and count") << buttons + "TextWithCounterInGameButton.qml"
                                       << QVariantMap{{"text", "Foul"}, {"counter", "4"}, {"isRightOriented", true}}
                                       << "Foul|4";
    QTest::newRow("card") << buttons + "CardCounterInGameButton.qml"
                          << QVariantMap{{"counter", "2"}, {"cardBrush", "#FFEB3B"}} << "2";
    QTest::newRow("flow button") << actions + "TextGameActionButton.qml" << QVariantMap{{"text", "Start game"}}
                                 << "Start game";
    QTest::newRow("warning on") << actions + "WarnGameActionButton.qml"
                                << QVariantMap{{"text", "Danger"}, {"isActive", true}} << "Danger";
}

// A look changes only the look: the press runs the command with its parameter, and a disabled
// button runs nothing.
void TestHockeyPage::inGameButtonsRunTheirCommand()
{
    QFETCH(QString, file);
    QFETCH(QVariantMap, bound);
    QFETCH(QString, shown);
    // Created before the engine and the view, so it outlives the button that refers to it.
    RecordingCommand command;
    bound.insert(QStringLiteral("command"), QVariant::fromValue<QObject *>(&command));
    bound.insert(QStringLiteral("commandParameter"), 2);
    QQmlEngine engine;
    QQuickView view(&engine, nullptr);
    view.setInitialProperties(bound);
    view.setSource(QUrl(file));
    QVERIFY2(view.rootObject(), qPrintable(view.errors().isEmpty() ? QString() : view.errors().first().toString()));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QStringList texts;
    CollectTexts(view.rootObject(), texts);
    QCOMPARE(texts.join(QLatin1Char('|')), shown);
    QVERIFY(view.rootObject()->height() >= 56);

    // By default a QQuickView takes the size of its root item, so the middle of the item is also
    // the middle of the window the click is sent to.
    const QPoint centre(int(view.rootObject()->width() / 2), int(view.rootObject()->height() / 2));
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, centre);
    // One entry holding 2 shows both that the command ran once and that it received the bound
    // parameter.
    QTRY_COMPARE(command.Executed, QVariantList{2});
    view.rootObject()->setEnabled(false);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, centre);
    // Lets a delayed execution happen before the count is read, so that it could not go unnoticed.
    QCoreApplication::processEvents();
    QCOMPARE(command.Executed.size(), 1);
}

// Sets font and text from outside and expects the inner text item to follow at once. An empty text
// must leave the frame in place.
void TestHockeyPage::infoBlockTextFollowsItsFont()
{
    QQmlEngine engine;
    QQuickView view(&engine, nullptr);
    view.setInitialProperties({{QStringLiteral("gameInfo"), QStringLiteral("120/4")}});
    view.setSource(QUrl(QStringLiteral("qrc:/Kelvane/Controls/GameInfoBlock.qml")));
    QVERIFY(view.rootObject());
    QQuickItem *text = Item(view.rootObject(), "InfoText");
    QCOMPARE(text->property("text").toString(), QStringLiteral("120/4"));
    // The font is read, changed and written back as a whole, because a value type taken from a
    // property is a copy.
    QFont font = view.rootObject()->property("font").value<QFont>();
    font.setPixelSize(50);
    view.rootObject()->setProperty("font", font);
    QCOMPARE(text->property("font").value<QFont>().pixelSize(), 50);
    view.rootObject()->setProperty("gameInfo", QString());
    QCOMPARE(text->property("text").toString(), QString());
    QVERIFY(Item(view.rootObject(), "InfoFrame")->isVisible());
}

// The review's toggle is disabled, not only ignored, while the button lock holds.
void TestHockeyPage::reviewButtonWaitsForTheLock()
{
    // Playing with no review running is the situation in which the page offers the start of a
    // review.
    PageFixture page(Answer(Enums::GameStatus::Playing, Enums::HockeyGameStatus::Playing, Enums::PeriodType::Common));
    QVERIFY(page.Show());
    QQuickItem *review = page.Find("StartVarActionButton");
    QTRY_VERIFY(review->isVisible());
    QVERIFY(review->isEnabled());
    QVERIFY(page.Click("UndoButton"));
    auto *lock = static_cast<Kelvane::Platform::ManualDispatcherTimer *>(page.ViewModel->LockButtonsTimer());
    // The lock holds from the press on, but its timer starts later, so wait for it before checking
    // and firing.
    QTRY_VERIFY(lock->IsEnabled());
    QVERIFY(!review->isEnabled());
    QVERIFY(lock->Fire());
    QTRY_VERIFY(review->isEnabled());
}

// Shows a refusal, then lets a goal succeed and expects the notice to go away without the operator
// closing it.
void TestHockeyPage::errorNoticeIsALineOfItsOwn()
{
    PageFixture page(Answer(Enums::GameStatus::Playing, Enums::HockeyGameStatus::Playing, Enums::PeriodType::Common));
    QVERIFY(page.Show());
    QQuickItem *notice = page.Find("ErrorNoticeBlock");
    QVERIFY(!notice->isVisible());

    // The service's words are shown as they are, never as markup.
    const QString refusal = QStringLiteral("<b>no play</b> in progress");
    // Emits the error signal directly, so no request has to fail first.
    Q_EMIT page.ViewModel->SportService()->Error(refusal);
    QTRY_VERIFY(notice->isVisible());
    QCOMPARE(notice->property("text").toString(), refusal);
    // The text property keeps its tags in either format; it is the format that decides whether
    // they are shown as characters or read as markup.
    QCOMPARE(notice->property("textFormat").toInt(), int(Qt::PlainText));
    // Nothing to dismiss: the buttons answer at once.
    page.TakeSent();
    QVERIFY(page.Click("GoalButton", "LeftPlayerGameControls"));
    // The exact list shows that the first press already counted, with none spent on dismissing the
    // notice.
    QTRY_COMPARE(page.League->Paths(), QStringList{"hockey/goal?gameID=4711&nomPlayer=1"});

    // The goal accepted, the refusal is gone.
    QTRY_VERIFY(!notice->isVisible());
}

void TestHockeyPage::pageInPlayFitsTheWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ru") << QStringLiteral("ru");
}

// The page in play as the operator sees it, in both languages: every part of it inside the
// window and the two sides apart. (Its picture comes from the layout check.)
void TestHockeyPage::pageInPlayFitsTheWindow()
{
    QFETCH(QString, language);
    // The language is a setting: switched in a file of this test's own, so that tests running
    // beside this one keep theirs.
    const Kelvane::Platform::ScopedLocalSettingsFile settings;
    QVERIFY(settings.IsValid());
    // Switched before the page is created, so that its texts are built in the tested language from
    // the start.
    Kelvane::Client::Services::StringService::SetLanguageCode(language);
    auto answer = Answer(Enums::GameStatus::Playing, Enums::HockeyGameStatus::Playing, Enums::PeriodType::Common);
    Response::RemovedPlayerContract removal;
    removal.ID = 1;
    removal.Team = Enums::OpponentSide::Home;
    // 95 seconds are 1 minute and 35 seconds, which the removal's clock has to show as 01:35.
    removal.Time = 95;
    answer.RemovedPlayers = QList<Response::RemovedPlayerContract>{removal};
    answer.Sport = Enums::Sport::Hockey;
    Response::ChampionshipContract championship;
    championship.ID = 7;
    championship.Name = QStringLiteral("Кубок Севера");
    championship.NameEn = QStringLiteral("Northern Cup");
    answer.Championship = championship;
    Response::LeagueContract league;
    league.ID = 3;
    league.Name = QStringLiteral("Высшая лига");
    league.NameEN = QStringLiteral("Premier League");
    answer.League = league;
    PageFixture page(answer);
    page.Session.ActiveChat = true;
    page.Session.Unread = 2;
    // The fields were changed silently; this signal makes the view model read them.
    Q_EMIT page.Session.ChatUpdated();
    page.Game.setFoulsHome(QStringLiteral("2"));
    page.Game.setFoulsAway(QStringLiteral("4"));
    page.Game.Config()->setTeamColorHome(QStringLiteral("#E53935"));
    page.Game.Config()->setTeamColorAway(QStringLiteral("#1E88E5"));

    // The window the application shows its pages in, with its look.
    QQmlComponent frame(&page.Engine);
    // The Loader sets its source only on completion, because it passes vm on as an initial
    // property and needs the value by then.
    frame.setData(R"(
        import QtQuick
        import QtQuick.Controls
        import QtQuick.Controls.Material
        import Kelvane.Client
        ApplicationWindow {
            property QtObject vm
            width: 1280; height: 800
            Material.theme: Material.Dark
            Material.accent: Material.Amber
            Material.primary: Material.BlueGrey
            font.pixelSize: Theme.fontSize
            Loader {
                objectName: "pageLoader"
                anchors.fill: parent
                Component.onCompleted: setSource("qrc:/Kelvane/Views/Games/HockeyGameManageView.qml", { viewModel: vm })
            }
        })", QUrl());
    // Initial properties are set before completion, so the handler in the frame already finds vm.
    // The owner is declared after the page fixture, so the window goes first even when a check
    // ends the test early.
    std::unique_ptr<QObject> created(frame.createWithInitialProperties(
        {{QStringLiteral("vm"), QVariant::fromValue<QObject *>(page.ViewModel.get())}}));
    // If the frame failed to compile, nothing was created and the cast gives null; the error text
    // is then reported.
    auto *window = qobject_cast<QQuickWindow *>(created.get());
    QVERIFY2(window, qPrintable(frame.errorString()));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *root = window->contentItem();
    auto find = [root](const char *name) { return Item(root, name); };
    // RemovalFrame comes from the removal in the contract, so waiting for it shows that the page
    // is loaded and has its record's data.
    QTRY_VERIFY(find("LeftPlayerGameControls") && find("RemovalFrame"));
    QTRY_VERIFY(find("PauseActionButton")->isVisible());

    const QRectF area(0, 0, window->width(), window->height());
    for (const char *name : {"TopPanel", "LeftPlayerNamePanel", "RightPlayerNamePanel", "LeftScoreBlock",
                             "RightScoreBlock", "TimeContainer", "LeftPlayerGameControls", "RightPlayerGameControls",
                             "PauseActionButton", "StartVarActionButton", "TimeoutActionButton",
                             "CompletePeriodActionButton", "RemovalFrame", "ChatButton"}) {
        QQuickItem *item = find(name);
        // Mapped to the scene because an item's own position is relative to its parent, while the
        // area is given in window coordinates.
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // An item collapsed to nothing would lie inside the window as well, so an empty box fails
        // too.
        QVERIFY2(area.contains(box) && !box.isEmpty(), name);
    }
    const QRectF left = find("LeftPlayerGameControls")->mapRectToScene(QRectF(QPointF(), find("LeftPlayerGameControls")->size()));
    const QRectF right = find("RightPlayerGameControls")->mapRectToScene(QRectF(QPointF(), find("RightPlayerGameControls")->size()));
    // Strictly less, so the two button sets may not even touch.
    QVERIFY(left.right() < right.left());
    QCOMPARE(find("RemovalTimeText")->property("text").toString(), QStringLiteral("01:35"));
    QCOMPARE(find("LeftScoreBlock")->property("text").toString(), QStringLiteral("3"));
    QVERIFY(find("ChatBadge")->isVisible());

    // The page's picture is taken from the client's window, by the layout check.
    created.reset();
    // Put back for the tests that follow, after the window is gone and while the test's own
    // settings file is still in use.
    Kelvane::Client::Services::StringService::SetLanguageCode(QStringLiteral("en"));
}

// Creates a GUI application, which the windows of these tests need.
QTEST_MAIN(TestHockeyPage)
#include "tst_hockeypage.moc"
