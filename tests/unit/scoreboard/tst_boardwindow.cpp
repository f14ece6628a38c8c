/*
 * Shows the hockey and futsal boards in real QML windows and checks what their items display,
 * finding each item by its object name. A test changes the managed record and emits
 * ActiveGameUpdated on the session; the view model then copies the record from the event loop and
 * the QML bindings follow, which is why most checks wait. The engine, the managed game, the
 * session and the copy counter are shared by the hockey tests and filled once, so a value changed
 * in one test is still there in the next. The management page test, the futsal test and the
 * removal panel test build records of their own.
 */
#include "FakeBoardGame.h"
#include "../../support/GameManageFakes.h"
#include "../../support/QuickItems.h"

#include "api/datacontract/response/FutsalGameContract.h"
#include "api/datacontract/response/HockeyGameContract.h"
#include "client/model/data/FutsalGame.h"
#include "client/model/data/HockeyGame.h"
#include "client/viewmodels/games/HockeyGameManageViewModel.h"
#include "client/viewmodels/games/ShellGameManageShell.h"
#include "client/viewmodels/scoreboard/ScoreboardWindows.h"

#include "client/composition/QmlTypes.h"
#include "client/viewmodels/scoreboard/FutsalScoreboardViewModel.h"
#include "client/viewmodels/scoreboard/HockeyScoreboardViewModel.h"
#include "client/viewmodels/scoreboard/ScoreboardWindow.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QPointer>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Refers to the statically linked QML module's plugin, so that the linker keeps it; without the
// reference the module's types could be left out of the executable.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Api::Enums::GameStatus;
using Kelvane::Api::Enums::HockeyGameStatus;
using Kelvane::Api::Enums::PeriodType;
using Kelvane::Client::ViewModels::Scoreboard::HockeyScoreboardViewModel;
using Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindow;

// A running removal as the panel reads it; its time may be any value, as a binding may hand over.
class FakeRemoval : public Kelvane::Client::Model::BaseDataModel
{
    Q_OBJECT
    KELVANE_PROPERTY(QVariant, Time, 0)

public:
    using BaseDataModel::BaseDataModel;
};

class TestBoardWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void boardShowsAndFollowsTheGame();
    void escLeavesFullScreenAndClosingStopsTheBoard();
    void openedFromTheManagementPage();
    void removalTimersCountDown_data();
    void removalTimersCountDown();
    void futsalFoulsLinesStayLevel_data();
    void futsalFoulsLinesStayLevel();

private:
    ScoreboardWindow *Open();
    [[nodiscard]] static QString TextOf(ScoreboardWindow *window, const char *name);

    // Shared by every window and component in these tests. As the first member it is destroyed
    // last, after the game and the session.
    QQmlEngine m_engine;
    FakeBoardGame m_active;
    FakeBoardSession m_session;
    FakeBoardOps m_ops;
};

void TestBoardWindow::initTestCase()
{
    // The types must be registered before the first QML document that uses them is loaded, hence
    // here and not in each test.
    Kelvane::Client::Helpers::QmlTypes::Register();
    m_active.setStatus(GameStatus::Playing);
    m_active.setGameStatus(HockeyGameStatus::Playing);
    m_active.setPeriodType(PeriodType::Common);
    // These values are set once for all the hockey tests. The sides differ in name and score, so
    // that a mixed-up side shows in the comparison.
    m_active.setPeriod(2);
    m_active.setTeamSize(4);
    m_active.setOpponentHome(QStringLiteral("Ice Wolves"));
    m_active.setOpponentAway(QStringLiteral("Polar Bears"));
    m_active.setScoreHome(QStringLiteral("1"));
    m_active.setScoreAway(QStringLiteral("0"));
    m_active.setFoulsHome(QStringLiteral("2"));
    m_session.Active = &m_active;
}

// The view model gets a fresh FakeBoardGame to copy into, while m_active is reached only through
// the session. The caller has to end the window, either with delete or with close(); closing
// destroys the view model along with it.
ScoreboardWindow *TestBoardWindow::Open()
{
    auto *vm = new HockeyScoreboardViewModel(new FakeBoardGame, m_ops.Ops(), &m_session);
    auto *window = new ScoreboardWindow(&m_engine, QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/Hockey/HockeyScoreboardView.qml")), vm);
    window->show();
    return window;
}

// Copes with a root object that failed to load and with an item that isn't found: both give "<no
// LeftScoreBlock>" or the like, so a failed comparison names the item instead of showing an empty
// text.
QString TestBoardWindow::TextOf(ScoreboardWindow *window, const char *name)
{
    auto *item = window->rootObject() ? window->rootObject()->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
    return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

void TestBoardWindow::boardShowsAndFollowsTheGame()
{
    QPointer<ScoreboardWindow> window = Open();
    // The error list is tested before first() is called because the message is built even when the
    // load succeeded, and first() must not be called on an empty list.
    QVERIFY2(window->rootObject(), qPrintable(window->errors().isEmpty() ? QString() : window->errors().first().toString()));
    QVERIFY(window->minimumWidth() >= 640 && window->minimumHeight() >= 480);
    QVERIFY(window->transientParent() == nullptr); // a top-level window of its own
    // The first copy of the game is queued, so the score is waited for; the name and the fouls
    // arrive in the same copy and need no wait.
    QTRY_COMPARE(TextOf(window, "LeftScoreBlock"), QStringLiteral("1"));
    QCOMPARE(TextOf(window, "LeftNameBlock"), QStringLiteral("Ice Wolves"));
    // Only the digit is looked for, which leaves the block free to show a label around the number.
    QVERIFY(TextOf(window, "LeftFoulsValueBlock").contains(QLatin1Char('2')));

    // The answer to a goal changes the managed game; the board shows it after the queued copy.
    m_active.setScoreAway(QStringLiteral("1"));
    Q_EMIT m_session.ActiveGameUpdated();
    // The event loop hasn't run since the signal, so the old score must still be there. This shows
    // that the copy is queued and not made inside the emit.
    QCOMPARE(TextOf(window, "RightScoreBlock"), QStringLiteral("0"));
    QTRY_COMPARE(TextOf(window, "RightScoreBlock"), QStringLiteral("1"));

    Q_EMIT m_session.RotateScoreboard();
    // The score is 1:1 by now, so the name is what proves that the sides have changed places; the
    // "1" checked after it would be the same either way.
    QTRY_COMPARE(TextOf(window, "LeftNameBlock"), QStringLiteral("Polar Bears"));
    QCOMPARE(TextOf(window, "LeftScoreBlock"), QStringLiteral("1"));
    delete window;
}

void TestBoardWindow::escLeavesFullScreenAndClosingStopsTheBoard()
{
    QPointer<ScoreboardWindow> window = Open();
    QVERIFY(window->rootObject());
    // Held in a QPointer so that the test can see the view model's destruction, which it doesn't
    // carry out itself.
    QPointer<HockeyScoreboardViewModel> vm = static_cast<HockeyScoreboardViewModel *>(window->ViewModel());
    // Key clicks and the full-screen change need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QTest::keyClick(window, Qt::Key_F11);
    QTRY_VERIFY(vm->IsFullscreen());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!vm->IsFullscreen());

    // Taken just before closing, since the copies made so far depend on how often the event loop
    // has run.
    const int updates = m_ops.Updates;
    window->close();
    // The window deletes itself after close(), but not necessarily within the call, so its end is
    // waited for. The view model must be gone by the same moment.
    QTRY_VERIFY(window.isNull());
    QVERIFY(vm.isNull());
    Q_EMIT m_session.ActiveGameUpdated();
    // One turn of the event loop gives a copy queued by a board that is still connected the chance
    // to run and be counted; without it the comparison below would prove nothing.
    QTest::qWait(1);
    QCOMPARE(m_ops.Updates, updates);
}

void TestBoardWindow::openedFromTheManagementPage()
{
    namespace Response = Kelvane::Api::DataContract::Response;
    // A real record, filled from an answer as the client does it, so this test also covers the
    // split of "1:0" into the two side scores.
    Kelvane::Client::Model::Data::HockeyGame game;
    Response::HockeyGameContract answer;
    answer.ID = 4711;
    answer.OpponentHome = QStringLiteral("Ice Wolves");
    answer.OpponentAway = QStringLiteral("Polar Bears");
    answer.Score = QStringLiteral("1:0");
    answer.GameStatus = HockeyGameStatus::Playing;
    game.Update(&answer);
    FakeBoardSession boards;
    boards.Active = &game;
    // Gives the window opener its engine and session before the page's command runs, as the
    // command itself is executed with no arguments.
    Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindows::Install(&m_engine, &boards);

    const auto league = StartLeague({});
    league->SetDefault(Unchanged());
    FakeSession session;
    Kelvane::Client::ViewModels::Games::HockeyGameManageViewModel page(
        &game, {Kelvane::Client::ViewModels::Games::ShellGameManageShell::Instance(), &session});
    page.ShowScoreboardCommand()->Execute({});
    // The command hands back no window, so it is searched for among the application's top-level
    // windows. The cast skips windows of other types, and the tests before this one end their own
    // boards, so the match is the one just opened.
    ScoreboardWindow *window = nullptr;
    for (QWindow *top : QGuiApplication::topLevelWindows())
        if (auto *board = qobject_cast<ScoreboardWindow *>(top))
            window = board;
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QTRY_COMPARE(TextOf(window, "LeftScoreBlock"), QStringLiteral("1"));

    // The answer to a goal of the away side: the board shows the new score.
    answer.Score = QStringLiteral("1:1");
    game.Update(&answer);
    Q_EMIT boards.ActiveGameUpdated();
    QTRY_COMPARE(TextOf(window, "RightScoreBlock"), QStringLiteral("1"));
    // The window is deleted while the session and the game it reads, both locals of this test, are
    // still alive.
    delete window;
    page.Destroy();
}

void TestBoardWindow::removalTimersCountDown_data()
{
    QTest::addColumn<QVariant>("seconds");
    QTest::addColumn<QString>("shown");

    // Whole seconds are shown as minutes and seconds, each padded to two digits: 90 is 1 × 60 +
    // 30, so "01:30". There is no hour part, and the minutes run on past 59: 3725 is 62 × 60 + 5,
    // so "62:05".
    QTest::newRow("a minute and a half") << QVariant(90) << "01:30";
    QTest::newRow("under a minute") << QVariant(7) << "00:07";
    QTest::newRow("an hour and more: total minutes") << QVariant(3725) << "62:05";
    QTest::newRow("a whole number as a double") << QVariant(45.0) << "00:45";
    // Anything but a whole number of seconds reads "0", never an empty entry.
    QTest::newRow("a fraction") << QVariant(12.5) << "0";
    // The text is not converted, although it spells a number: the type of the value decides, not
    // its content.
    QTest::newRow("a text") << QVariant(QStringLiteral("12")) << "0";
    QTest::newRow("no value") << QVariant() << "0";
}

void TestBoardWindow::removalTimersCountDown()
{
    QFETCH(QVariant, seconds);
    QFETCH(QString, shown);

    // The panel is loaded alone, without a window or a board. On a QML error create() returns
    // null, and the reason is then in the component's errorString().
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/Kelvane/Controls/ScoreboardRemoveTimersPanel.qml")));
    std::unique_ptr<QObject> panel(component.create());
    QVERIFY2(panel, qPrintable(component.errorString()));
    // The delegates' texts in the order shown.
    auto texts = [&panel] {
        // Looks two levels down: the panel's children are the entries, and their children hold the
        // texts. Having a "textFormat" property marks an item as a text, so helper items and
        // shapes are passed over.
        QStringList shownTexts;
        for (QQuickItem *entry : qobject_cast<QQuickItem *>(panel.get())->childItems())
            for (QQuickItem *item : entry->childItems())
                if (item->metaObject()->indexOfProperty("textFormat") >= 0)
                    shownTexts << item->property("text").toString();
        return shownTexts;
    };
    QVERIFY(texts().isEmpty());

    FakeRemoval first;
    FakeRemoval second;
    first.setTime(seconds);
    // The second removal always has a plain value, so each row also shows that an odd value in the
    // first entry leaves its neighbour alone.
    second.setTime(30);
    panel->setProperty("model", QVariant::fromValue(QList<QObject *>{&first, &second}));
    QTRY_COMPARE(texts(), (QStringList{shown, QStringLiteral("00:30")}));
    // Only the record changes here and the model stays as it is, so the entry has to follow
    // through its binding to Time.
    second.setTime(29); // the record counts down
    QTRY_COMPARE(texts(), (QStringList{shown, QStringLiteral("00:29")}));
    // With the first removal taken out, one entry must remain, and it must show the second
    // record's current 29 seconds.
    panel->setProperty("model", QVariant::fromValue(QList<QObject *>{&second}));
    QTRY_COMPARE(texts(), QStringList{QStringLiteral("00:29")});
}

void TestBoardWindow::futsalFoulsLinesStayLevel_data()
{
    QTest::addColumn<int>("homeRemovals");
    QTest::addColumn<int>("awayRemovals");
    // Each row has at least one removal, on one side only or unequal on both, so the columns
    // differ in length and a fouls line pushed out of place would show.
    QTest::newRow("a removal of the home side") << 1 << 0;
    QTest::newRow("two of the away side") << 0 << 2;
    QTest::newRow("one and two") << 1 << 2;
}

// A running removal lengthens its side's column under the score: the fouls line of that side stays
// level with the other's and centred over its removals.
void TestBoardWindow::futsalFoulsLinesStayLevel()
{
    QFETCH(int, homeRemovals);
    QFETCH(int, awayRemovals);
    namespace Response = Kelvane::Api::DataContract::Response;
    Response::FutsalGameContract answer;
    answer.ID = 4712;
    answer.Sport = Kelvane::Api::Enums::Sport::Futsal;
    answer.Status = GameStatus::Playing;
    answer.GameStatus = Kelvane::Api::Enums::FutsalGameStatus::Playing;
    answer.OpponentHome = QStringLiteral("Rovers");
    answer.OpponentAway = QStringLiteral("United");
    answer.Score = QStringLiteral("1:1");
    answer.Period = 1;
    QList<Response::RemovedPlayerContract> removals;
    // The first homeRemovals entries go to the home side and the rest to the away side. For one
    // and two, i = 0 is home with 95 seconds, and i = 1 and 2 are away with 96 and 97; the IDs run
    // from 1 to 3.
    for (int i = 0; i < homeRemovals + awayRemovals; ++i) {
        Response::RemovedPlayerContract removal;
        removal.ID = i + 1;
        removal.Team = i < homeRemovals ? Kelvane::Api::Enums::OpponentSide::Home : Kelvane::Api::Enums::OpponentSide::Away;
        removal.Time = 95 + i;
        removals.append(removal);
    }
    answer.RemovedPlayers = removals;
    Kelvane::Client::Model::Data::FutsalGame game;
    game.Update(&answer);
    FakeBoardSession session;
    session.Active = &game;

    // Owned by a smart pointer because a failed check returns early. Declared after the session
    // and the game, the window is destroyed before them.
    std::unique_ptr<ScoreboardWindow> window(new ScoreboardWindow(
        &m_engine, QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/Futsal/FutsalScoreboardView.qml")),
        Kelvane::Client::ViewModels::Scoreboard::FutsalScoreboardViewModel::Create(&session)));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(window->rootObject());
    // The items have different parents, so their rectangles are converted to scene coordinates
    // before they can be compared. An item that isn't found gives an empty rectangle.
    const auto place = [&window](const char *name) {
        auto *item = window->rootObject()->findChild<QQuickItem *>(QLatin1String(name));
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    };
    QTRY_COMPARE(TextOf(window.get(), "LeftScoreBlock"), QStringLiteral("1"));
    // The removals are shown, the longer list the taller.
    QTRY_COMPARE(place("LeftRemovedPlayersBlock").height() > 0, homeRemovals > 0);
    // Both sides of the comparison are booleans, so one line covers a shown list and an absent
    // one: with no removals the height must be 0.
    QTRY_COMPARE(place("RightRemovedPlayersBlock").height() > 0, awayRemovals > 0);
    QVERIFY(QuickItems::LaidOut(window.get()));

    const QRectF left = place("LeftFoulsValueBlock");
    const QRectF right = place("RightFoulsValueBlock");
    // Two empty rectangles would both have their top at 0 and pass as level, so both fouls lines
    // must have a real size first.
    QVERIFY(!left.isEmpty() && !right.isEmpty());
    QCOMPARE(left.top(), right.top());
    for (const char *side : {"Left", "Right"}) {
        const QRectF fouls = place(qPrintable(QStringLiteral("%1FoulsValueBlock").arg(QLatin1String(side))));
        const QRectF list = place(qPrintable(QStringLiteral("%1RemovedPlayersBlock").arg(QLatin1String(side))));
        // A side without removals has no list to be centred over and is skipped. Otherwise the
        // centres may differ by up to 1, which leaves room for rounding.
        if (list.width() > 0)
            QVERIFY2(qAbs(fouls.center().x() - list.center().x()) <= 1,
                     qPrintable(QStringLiteral("%1: fouls centred at %2, removals at %3")
                                    .arg(QLatin1String(side)).arg(fouls.center().x()).arg(list.center().x())));
    }
}

// These tests show windows and send key clicks, so they need a GUI application and not just a core
// one.
QTEST_MAIN(TestBoardWindow)
#include "tst_boardwindow.moc"
