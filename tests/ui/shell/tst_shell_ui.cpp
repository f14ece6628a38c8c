#include "../../support/ClientWindow.h"
#include "../../integration/standin/StandinTestClient.h"

#include "api/enums/OpponentSide.h"
#include "client/commands/ICommand.h"
#include "client/model/AppModel.h"
#include "client/model/ChatService.h"
#include "client/model/GameModel.h"
#include "client/helpers/UI.h"
#include "client/resources/Error.h"
#include "client/resources/StringService.h"
#include "client/composition/App.h"
#include "client/services/DialogService.h"
#include "client/services/NotificationService.h"
#include "client/services/NavigationService.h"
#include "client/viewmodels/scoreboard/ScoreboardWindow.h"
#include "client/composition/QmlTypes.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"
#include "platform/AppConfiguration.h"
#include "platform/ScopedLocalSettingsFile.h"
#include "platform/window/ApplicationView.h"
#include "utils/logging/LogHelper.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <QtQml/qqmlextensionplugin.h>

#include <functional>
#include <memory>

// The QML module is linked in statically, so nothing refers to its plugin class by itself. Without
// this import the linker may drop the plugin and the engine would not find the module's types.
Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::App;
using Kelvane::Client::Helpers::DialogRequest;
using Kelvane::Client::Helpers::DialogService;
using Kelvane::Client::Helpers::NavigationService;
using Kelvane::Client::Services::StringService;

// Every QML file the engine is asked for, in order.
class LoadedFiles : public QQmlAbstractUrlInterceptor
{
public:
    // Grows for as long as the engine has this interceptor; a file asked for twice is listed
    // twice.
    QStringList Files;
    // The engine passes URLs through here before it loads them. The URL goes back unchanged, so
    // listening does not alter what is loaded.
    QUrl intercept(const QUrl &url, DataType type) override
    {
        // The engine also asks for qmldir files, scripts and plain URL values; those are left out,
        // so the list holds QML documents only.
        if (type == QmlFile)
            Files << url.toString();
        return url;
    }
};

// QtTest runs the private slots as tests, in the order they are declared, while the plain private
// methods above them are helpers it does not call. QObject has to stay the first base class, since
// moc requires it. The window and the server come from ClientWindow and are shared by all the
// tests.
class ShellUiTest : public QObject, protected ClientWindow
{
    Q_OBJECT

    LoadedFiles m_loadedFiles;
    // A copy of the list taken at start-up, because the interceptor's own list goes on growing as
    // later tests open pages and dialogs.
    QStringList m_filesAtFirstFrame;

    // Searches all QObject descendants of the window by object name; null when there is no window
    // or no match of that type. Popups such as dialogs and drawers are QObjects but not
    // QQuickItems, so they must be looked up as Find<QObject>.
    template <class T = QQuickItem>
    T *Find(const QString &name) const
    {
        return m_window ? m_window->findChild<T *>(name) : nullptr;
    }

    // The item of the page now shown, by name (pages replaced earlier may linger until deleted).
    QQuickItem *FindOnPage(const QString &name) const
    {
        auto *pages = Find(QStringLiteral("pages"));
        auto *page = pages ? pages->property("currentItem").value<QQuickItem *>() : nullptr;
        return page ? page->findChild<QQuickItem *>(name) : nullptr;
    }

    // Emits the button's clicked signal directly, with no mouse event. A disabled or covered
    // button therefore reacts too, so a test about enabling has to check isEnabled itself or send
    // a real mouse click. False means that no item has this name or that it has no such signal.
    bool Click(const QString &name) const
    {
        QQuickItem *button = FindOnPage(name);
        // Dialog buttons such as closeButton sit outside the page, so the whole window is searched
        // second. The shown page goes first because a page on its way out may still hold a button
        // of the same name.
        if (!button)
            button = Find(name);
        return button && QMetaObject::invokeMethod(button, "clicked");
    }

    // The window's dialogs closed, and a turn of the event loop for them to go.
    void CloseAllDialogs()
    {
        CloseDialogs();
        QTest::qWait(1);
    }

    // Fills in the two fields and presses the button, but does not wait for an answer: each caller
    // waits for the outcome it expects, be it the games list, an error dialog or a text on the
    // page.
    void SignIn(const QString &login, const QString &password)
    {
        QTRY_VERIFY(FindOnPage(QStringLiteral("loginBox")));
        FindOnPage(QStringLiteral("loginBox"))->setProperty("text", login);
        FindOnPage(QStringLiteral("passwordBox"))->setProperty("text", password);
        QVERIFY(Click(QStringLiteral("loginButton")));
    }

    // Signs in afresh, opens the live game from the list and waits until it is taken over; the
    // page's view model, or null.
    QObject *OpenLiveGame(int id)
    {
        // The old page is left before the server's data is put back, so that no page is still
        // working on a game whose state is reset beneath it.
        BackToSignIn();
        m_server->resetToSeed();
        SignIn(QStringLiteral("demo"), QStringLiteral("demo"));
        // The QTRY macros leave with a bare return, which a function that returns a pointer cannot
        // use. Each wait is therefore a qWaitFor of at most 5 seconds, with null returned when it
        // runs out.
        if (!QTest::qWaitFor([this] { return NavigationService::RootFrame()->CurrentPage() == NavigationService::AvailableGamesView; }, 5000))
            return nullptr;
        // The page can be current before its games have arrived; a click is possible only once the
        // list has rows.
        if (!QTest::qWaitFor([this] {
                auto *list = FindOnPage(QStringLiteral("gamesList"));
                return list && list->property("count").toInt() > 0;
            }, 5000))
            return nullptr;
        // The UndoButton is taken as the sign that a management page is now the current one, since
        // the games list has none.
        if (!ClickLiveGame(id) || !QTest::qWaitFor([this] { return FindOnPage(QStringLiteral("UndoButton")) != nullptr; }, 5000))
            return nullptr;
        auto *page = Find(QStringLiteral("pages"))->property("currentItem").value<QQuickItem *>();
        QObject *viewModel = page ? page->property("viewModel").value<QObject *>() : nullptr;
        // The page can be up before the take-over has reached its record. Commands run by the
        // tests count on an active game, so the view model is handed out only once IsActive is
        // true.
        if (!viewModel || !QTest::qWaitFor([viewModel] {
                auto *record = viewModel->property("Game").value<QObject *>();
                return record && record->property("IsActive").toBool();
            }, 5000))
            return nullptr;
        return viewModel;
    }

    // Brings the live game's row into view and clicks it; false when no row shows that game.
    bool ClickLiveGame(int id)
    {
        // Works on the list as it stands and does not wait for it, so callers first make sure that
        // the list has rows.
        auto *list = FindOnPage(QStringLiteral("gamesList"));
        if (!list)
            return false;
        const int count = list->property("count").toInt();
        // A ListView builds items only for rows in or near its visible part, so each row is
        // scrolled into view before its item is looked for. Rows that are already visible do not
        // move in this mode.
        for (int row = 0; row < count; ++row) {
            constexpr int contain = 4; // ListView.Contain
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, contain));
            // Rows hang from the content item as visual children only.
            auto *content = list->property("contentItem").value<QQuickItem *>();
            // The children come in no dependable order and include items that are not games, so a
            // row is recognised by its object name and by its game's ID, not by its position.
            for (QQuickItem *item : content ? content->childItems() : QList<QQuickItem *>()) {
                if (item->objectName() != QLatin1String("liveGame"))
                    continue;
                auto *game = item->property("game").value<QObject *>();
                if (game && game->property("ID").toInt() == id)
                    return QMetaObject::invokeMethod(item, "clicked");
            }
        }
        return false;
    }

    // How many requests the stand-in took whose path and query end so.
    [[nodiscard]] int RequestCount(const QString &pathAndQuery) const
    {
        // The match is on the end of the text, so the query has to be given up to its last
        // character: "id=10" does not match a request for "id=102". The start may be cut short, as
        // "start?gameID=120" also matches a longer path before it.
        int count = 0;
        for (const auto &entry : m_server->journal().toJson(0))
            count += entry.toObject().value(QLatin1String("path")).toString().endsWith(pathAndQuery) ? 1 : 0;
        return count;
    }

    // Looks through the whole journal, so a request sent earlier satisfies it as well. Where the
    // same request is sent more than once, compare RequestCount before and after instead.
    [[nodiscard]] bool Requested(const QString &pathAndQuery) const
    {
        for (const auto &entry : m_server->journal().toJson(0)) {
            if (entry.toObject().value(QLatin1String("path")).toString().endsWith(pathAndQuery))
                return true;
        }
        return false;
    }

    // Can be called from whichever page is shown. Dialogs are closed first so that none is left
    // over the sign-in page, and the wait for loginBox ensures that the next SignIn finds its
    // fields.
    void BackToSignIn()
    {
        CloseAllDialogs();
        NavigationService::GoAuthPage(false);
        QTRY_VERIFY(FindOnPage(QStringLiteral("loginBox")));
    }

private Q_SLOTS:
    // Runs once before all the tests. The language is English because later checks compare English
    // texts, such as "Sign-in failed" and "(Playing)".
    void initTestCase()
    {
        QVERIFY(StartClient(QStringLiteral("en"), &m_loadedFiles));
        // Copied right here, before a test can open another page or a dialog and add its files to
        // the list.
        m_filesAtFirstFrame = m_loadedFiles.Files;
    }

    // The interceptor is a member of this class and is destroyed before the ClientWindow base. The
    // client that was given it is therefore stopped here, while it still exists.
    void cleanupTestCase()
    {
        StopClient(&m_loadedFiles);
    }

    // Relies on being the first test: it checks the state that start-up leaves, with nobody signed
    // in yet.
    void startsOnTheSignInPage()
    {
        QCOMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AuthView);
        QTRY_VERIFY(FindOnPage(QStringLiteral("loginButton")));
        QVERIFY(m_window->title().startsWith(QStringLiteral("Kelvane v")));
        QCOMPARE(m_window->minimumSize(), Kelvane::Platform::Window::ApplicationView::GetForCurrentView()->PreferredMinSize());
    }

    // What the sign-in page does not show is neither built nor read before its first frame: the
    // dialog host, the toast, the chat drawer and every other page come with their first use.
    void signInPageAloneIsLoadedAtStart()
    {
        QVERIFY(m_filesAtFirstFrame.contains(QStringLiteral("qrc:/Kelvane/Views/AuthView.qml")));
        // QML files outside the application's own prefix, such as those of Qt's control styles,
        // are let through. Of the application's files just two are allowed, and the failure
        // message names the first extra one.
        for (const QString &file : std::as_const(m_filesAtFirstFrame)) {
            QVERIFY2(!file.startsWith(QStringLiteral("qrc:/Kelvane/")) || file == QStringLiteral("qrc:/Kelvane/Main.qml")
                         || file == QStringLiteral("qrc:/Kelvane/Views/AuthView.qml"),
                     qPrintable(file));
        }
        // Looks for the objects themselves, so it also notices a part that was built without a
        // file of its own. This holds only until some test opens a dialog, so the test has to stay
        // ahead of those that do.
        QVERIFY(!Find<QObject>(QStringLiteral("chatDrawer")));
        QVERIFY(!Find<QObject>(QStringLiteral("dialog")));
        QVERIFY(!Find<QObject>(QStringLiteral("toastCard")));
    }

    // Empty fields are answered on the page itself: a text in errorText, no dialog and no request.
    void emptyFieldsAreNotSent()
    {
        // The size of the whole journal is compared, so a request of whatever kind would fail the
        // test, not just a sign-in. That works because nobody is signed in at this point.
        const int before = m_server->journal().size();
        SignIn(QString(), QString());
        QTRY_VERIFY(!FindOnPage(QStringLiteral("errorText"))->property("text").toString().isEmpty());
        QCOMPARE(m_server->journal().size(), before);
        QVERIFY(!DialogService::Instance()->Current());
    }

    // The refusal comes from the server, so the dialog appears some time after the press and has
    // to be waited for. The operator must still be on the sign-in page behind it.
    void wrongPasswordShowsTheErrorDialog()
    {
        SignIn(QStringLiteral("demo"), QStringLiteral("not-the-password"));
        QTRY_VERIFY(DialogService::Instance()->Current());
        auto *dialog = Find<QObject>(QStringLiteral("dialog"));
        QVERIFY(dialog);
        // A popup reports opened only when its enter transition has ended, which is later than the
        // moment the request becomes current.
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(DialogService::Instance()->Current()->Content().startsWith(QStringLiteral("Sign-in failed")));
        QCOMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AuthView);
        QVERIFY(Click(QStringLiteral("closeButton")));
        QTRY_VERIFY(!DialogService::Instance()->Current());
        // The dialog object outlives its closing and turns invisible only after the exit
        // transition. Waiting for that keeps it from lying over the window when the next test
        // begins.
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    // Starts on the sign-in page that the previous test left, with its dialog already closed.
    void demoOperatorSeesTheLiveGames()
    {
        SignIn(QStringLiteral("demo"), QStringLiteral("demo"));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        QTRY_VERIFY(FindOnPage(QStringLiteral("gamesList")));
        auto *list = FindOnPage(QStringLiteral("gamesList"));
        // Waits for the model to fill before its size is taken; the list on the page must then
        // show exactly as many rows as the model has games.
        QTRY_VERIFY(App::Games()->Games().size() >= 20);
        const int games = int(App::Games()->Games().size());
        QTRY_COMPARE(list->property("count").toInt(), games);
        QVERIFY(!FindOnPage(QStringLiteral("emptyListText"))->isVisible());
        // The operator mark follows the user's data.
        QTRY_VERIFY(m_window->title().contains(QStringLiteral("[Operator: ")));
        // The creation page is part of this program: its button is offered.
        QVERIFY(FindOnPage(QStringLiteral("createButton"))->isVisible());
        QVERIFY(FindOnPage(QStringLiteral("refreshButton"))->isVisible());
    }

    // Checks that the language can be changed while the client runs and that the sign-in and the
    // games list still work in it.
    void russianPages()
    {
        BackToSignIn();
        StringService::SetLanguageCode(QStringLiteral("ru"));
        // The page is opened once more after the language change, so that the button under test
        // belongs to a page made with Russian texts.
        NavigationService::GoAuthPage(false);
        QTRY_COMPARE(FindOnPage(QStringLiteral("loginButton"))->property("text").toString(), QStringLiteral("Войти"));
        SignIn(QStringLiteral("demo"), QStringLiteral("demo"));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        QTRY_VERIFY(FindOnPage(QStringLiteral("gamesList")) && FindOnPage(QStringLiteral("gamesList"))->property("count").toInt() > 0);
        // The language is shared by the whole client, so it goes back to English for the tests
        // that follow, which compare English texts.
        StringService::SetLanguageCode(QStringLiteral("en"));
    }

    // An empty picture ends the test after the goal and the foul, before the scoreboard is opened;
    // the handball row uses this.
    void soccerLikeGamesOpenTheirPages_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("viewModelClass");
        QTest::addColumn<QString>("picture");
        QTest::newRow("soccer") << 101 << "Kelvane::Client::ViewModels::Games::SoccerGameManageViewModel" << "soccer";
        QTest::newRow("futsal") << 115 << "Kelvane::Client::ViewModels::Games::FutsalGameManageViewModel" << "futsal";
        // Handball games run on the futsal page.
        QTest::newRow("handball") << 110 << "Kelvane::Client::ViewModels::Games::FutsalGameManageViewModel" << "";
    }

    // From the live list to the page, a game put in play through its view model's commands, and
    // the futsal board it opens. With KELVANE_SCREENSHOTS_DIR set, the page is kept in both
    // languages (the boards' pictures come from test_board_layout).
    void soccerLikeGamesOpenTheirPages()
    {
        QFETCH(int, game);
        QFETCH(QString, viewModelClass);
        QFETCH(QString, picture);
        BackToSignIn();
        // Each row takes a game over: the stand-in starts from its seed, where none is managed.
        m_server->resetToSeed();
        SignIn(QStringLiteral("demo"), QStringLiteral("demo"));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        QTRY_VERIFY(FindOnPage(QStringLiteral("gamesList")) && FindOnPage(QStringLiteral("gamesList"))->property("count").toInt() > 0);
        QVERIFY(ClickLiveGame(game));
        QTRY_VERIFY(FindOnPage(QStringLiteral("UndoButton")));
        auto *page = Find(QStringLiteral("pages"))->property("currentItem").value<QQuickItem *>();
        QObject *viewModel = page->property("viewModel").value<QObject *>();
        // The class is compared by the name moc recorded, so the strings in the data rows need the
        // full namespace. The check also accepts classes derived from the named one.
        QVERIFY(viewModel && viewModel->inherits(viewModelClass.toLatin1().constData()));
        QTRY_VERIFY(Requested(QStringLiteral("games/managegame?id=%1").arg(game)));
        QTRY_VERIFY(viewModel->property("Game").value<QObject *>()->property("IsActive").toBool());

        // Commands are reached by property name, as QML does it, so one test body serves view
        // models of different classes.
        auto run = [viewModel](const char *command, const QVariant &parameter = {}) {
            viewModel->property(command).value<Kelvane::Client::Commands::ICommand *>()->Execute(parameter);
        };
        QObject *record = viewModel->property("Game").value<QObject *>();
        // A game may already be under way in the seed, and then only the wait below applies.
        if (!record->property("IsStarted").toBool())
            run("StartGameCommand");
        QTRY_VERIFY(record->property("IsStarted").toBool());
        // The goal is checked as a change from this text and not as a fixed number, so the test
        // does not depend on the score the seed gives the game.
        const QString score = viewModel->property("LeftPlayerScore").toString();
        run("GoalCommand", QVariant::fromValue(Kelvane::Api::Enums::OpponentSide::Home));
        QTRY_VERIFY(viewModel->property("LeftPlayerScore").toString() != score);
        run("FoulCommand", QVariant::fromValue(Kelvane::Api::Enums::OpponentSide::Away));
        // The away side travels as player 2: for game 101 the request has to end in
        // "foul?gameID=101&nomPlayer=2".
        QTRY_VERIFY(Requested(QStringLiteral("foul?gameID=%1&nomPlayer=2").arg(game)));
        if (picture.isEmpty()) {
            BackToSignIn();
            m_server->resetToSeed();
            return;
        }

        run("ShowScoreboardCommand");
        Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindow *board = nullptr;
        // The macro evaluates the lambda again on each try, so a board that opens a little later
        // is still found among the application's top-level windows.
        QTRY_VERIFY([&board] {
            for (QWindow *top : QGuiApplication::topLevelWindows())
                if (auto *window = qobject_cast<Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindow *>(top))
                    board = window;
            return board != nullptr;
        }());
        QVERIFY(board->rootObject());
        auto *scoreBlock = board->rootObject()->findChild<QQuickItem *>(QStringLiteral("LeftScoreBlock"));
        // The board is compared with the view model's own score text, so both have to show the
        // same thing after the goal, whatever the number is.
        QTRY_COMPARE(scoreBlock->property("text").toString(), viewModel->property("LeftPlayerScore").toString());
        // The search above takes whichever scoreboard window it meets, so this one has to be gone
        // before another row or test looks for its own.
        delete board;
        BackToSignIn();
        m_server->resetToSeed();
    }

    // Shoot-outs, kabaddi and boxing from the live list to their pages, put in play through the view
    // model's commands; the shoot-out also opens the penalty board. With KELVANE_SCREENSHOTS_DIR set,
    // the pages are kept in both languages.
    void shootoutKabaddiAndBoxingGamesOpenTheirPages_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("viewModelClass");
        // Each step: a command, whether it names the home side, and the request it must have sent.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("picture");
        // Each step has three parts split at the bar.
        // "FirstShootCommand|1|teampenalty?gameID=120&nomPlayer=1" runs that command with the home
        // side as its parameter, then waits for a request ending in the last part; a 0 in the
        // middle runs the command with an empty parameter.
        QTest::newRow("penalty series") << 120 << "Kelvane::Client::ViewModels::Games::PenaltySeriesGameManageViewModel"
                                        << QStringList{"StartGameCommand|0|start?gameID=120",
                                                       "FirstShootCommand|1|teampenalty?gameID=120&nomPlayer=1",
                                                       "GoalPenaltyCommand|1|resultpenalty?gameID=120&nomPlayer=1&result=1"}
                                        << "penalty";
        QTest::newRow("kabaddi") << 125 << "Kelvane::Client::ViewModels::Games::KabaddiGameManageViewModel"
                                 << QStringList{"StartGameCommand|0|start?gameID=125",
                                                "AttackCommand|1|attack?gameID=125&nomPlayer=1",
                                                "TwoPointCommand|1|point?gameID=125&nomPlayer=1&value=2"}
                                 << "kabaddi";
        QTest::newRow("boxing") << 111 << "Kelvane::Client::ViewModels::Games::BoxingGameManageViewModel"
                                << QStringList{"StartGameCommand|0|start?gameID=111",
                                               "TwoPointCommand|1|points?gameID=111&nomPlayer=1&value=2"}
                                << "boxing";
    }

    // Runs the same path for each sport and lets the row's steps say what is played. Only the row
    // whose picture is "penalty" goes on to open a scoreboard.
    void shootoutKabaddiAndBoxingGamesOpenTheirPages()
    {
        QFETCH(int, game);
        QFETCH(QString, viewModelClass);
        QFETCH(QStringList, steps);
        QFETCH(QString, picture);
        BackToSignIn();
        m_server->resetToSeed();
        SignIn(QStringLiteral("demo"), QStringLiteral("demo"));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        QTRY_VERIFY(FindOnPage(QStringLiteral("gamesList")) && FindOnPage(QStringLiteral("gamesList"))->property("count").toInt() > 0);
        QVERIFY(ClickLiveGame(game));
        QTRY_VERIFY(FindOnPage(QStringLiteral("UndoButton")));
        auto *page = Find(QStringLiteral("pages"))->property("currentItem").value<QQuickItem *>();
        QObject *viewModel = page->property("viewModel").value<QObject *>();
        QVERIFY(viewModel && viewModel->inherits(viewModelClass.toLatin1().constData()));
        QTRY_VERIFY(viewModel->property("Game").value<QObject *>()->property("IsActive").toBool());

        for (const QString &step : steps) {
            const QStringList parts = step.split(QLatin1Char('|'));
            auto *command = viewModel->property(parts.at(0).toLatin1().constData()).value<Kelvane::Client::Commands::ICommand *>();
            // A wrong property name gives a null pointer here, so the row fails with the command's
            // name instead of crashing on the next line.
            QVERIFY2(command, qPrintable(parts.at(0)));
            command->Execute(parts.at(1) == QLatin1String("1") ? QVariant::fromValue(Kelvane::Api::Enums::OpponentSide::Home)
                                                              : QVariant());
            // The next command waits until this request is in the journal, which keeps the steps
            // in order. Requested is enough because no row sends the same request twice.
            QTRY_VERIFY2(Requested(parts.at(2)), qPrintable(parts.at(2)));
        }
        // The last step of every row scores for the home side, which is shown on the left, so the
        // text has to move away from "0".
        QTRY_VERIFY(viewModel->property("LeftPlayerScore").toString() != QLatin1String("0"));

        Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindow *board = nullptr;
        if (picture == QLatin1String("penalty")) {
            viewModel->property("ShowScoreboardCommand").value<Kelvane::Client::Commands::ICommand *>()->Execute({});
            QTRY_VERIFY([&board] {
                for (QWindow *top : QGuiApplication::topLevelWindows())
                    if (auto *window = qobject_cast<Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindow *>(top))
                        board = window;
                return board != nullptr;
            }());
            QVERIFY(board->rootObject());
            auto *scoreBlock = board->rootObject()->findChild<QQuickItem *>(QStringLiteral("LeftScoreBlock"));
            QVERIFY(scoreBlock);
            QTRY_COMPARE(scoreBlock->property("text").toString(), viewModel->property("LeftPlayerScore").toString());
        }
        // Stays null for kabaddi and boxing, where deleting it does nothing.
        delete board;
        BackToSignIn();
        m_server->resetToSeed();
    }

    // Cricket and cyber cricket are two games with one view model class, so their rows differ only
    // in the game opened.
    void turnSportsOpenTheirPages_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("viewModelClass");
        QTest::newRow("billiard") << 114 << "Kelvane::Client::ViewModels::Games::BilliardGameManageViewModel";
        QTest::newRow("darts") << 117 << "Kelvane::Client::ViewModels::Games::DartsGameManageViewModel";
        QTest::newRow("rounds") << 123 << "Kelvane::Client::ViewModels::Games::RoundsGameManageViewModel";
        QTest::newRow("cricket") << 118 << "Kelvane::Client::ViewModels::Games::CricketGameManageViewModel";
        QTest::newRow("cyber cricket") << 119 << "Kelvane::Client::ViewModels::Games::CricketGameManageViewModel";
    }

    // From the live list to the sport's page in the real window, the game taken over.
    void turnSportsOpenTheirPages()
    {
        QFETCH(int, game);
        QFETCH(QString, viewModelClass);
        // OpenLiveGame has already reset the server, signed in and waited for the active game, so
        // only the class is left to check.
        QObject *viewModel = OpenLiveGame(game);
        QVERIFY(viewModel);
        QVERIFY(viewModel->inherits(viewModelClass.toLatin1().constData()));
        BackToSignIn();
        m_server->resetToSeed();
    }

    // There is no class column because all three games have to end up on the same view model.
    void tennisGamesOpenTheirPage_data()
    {
        QTest::addColumn<int>("game");
        QTest::newRow("tennis") << 104;
        QTest::newRow("tie-break tennis") << 105;
        QTest::newRow("touch tennis") << 106;
    }

    // The three tennis sports from the live list to the one tennis page in the real window.
    void tennisGamesOpenTheirPage()
    {
        QFETCH(int, game);
        // Null covers every way of not getting there: no list, no row for this game, no page or no
        // active game within the time allowed.
        QObject *viewModel = OpenLiveGame(game);
        QVERIFY(viewModel);
        QVERIFY(viewModel->inherits("Kelvane::Client::ViewModels::Games::TennisGameManageViewModel"));
        BackToSignIn();
        m_server->resetToSeed();
    }

    // A cricket game from the live list to its completion: a ball re-bowled, runs, the ball ended,
    // then the game completed through the top bar's command and its confirmation.
    void cricketGameIsPlayedToCompletion()
    {
        QObject *viewModel = OpenLiveGame(118);
        QVERIFY(viewModel);
        const QVariant home = QVariant::fromValue(Kelvane::Api::Enums::OpponentSide::Home);
        const QVariant away = QVariant::fromValue(Kelvane::Api::Enums::OpponentSide::Away);
        // The home side bowls and the away side bats, so serves carry nomPlayer=1 while points and
        // the re-bowl carry nomPlayer=2. An empty side is for commands that concern the whole
        // game.
        const struct { const char *command; QVariant side; const char *request; } steps[] = {
            {"StartGameCommand", {}, "cricket/start?gameID=118"},
            {"ServeCommand", home, "cricket/serve?gameID=118&nomPlayer=1"},
            {"FourPointCommand", away, "cricket/point?gameID=118&nomPlayer=2&value=4"},
            {"RethrowCommand", away, "cricket/reserve?gameID=118&nomPlayer=2"},
            {"ServeCommand", home, "cricket/serve?gameID=118&nomPlayer=1"},
            {"SixPointCommand", away, "cricket/point?gameID=118&nomPlayer=2&value=6"},
            {"CompleteBallCommand", {}, "cricket/completeball?gameID=118"},
        };
        // Runs go to the away side, which is shown on the right, so that is the text expected to
        // change.
        const QString startScore = viewModel->property("RightPlayerScore").toString();
        for (const auto &step : steps) {
            const QString request = QString::fromLatin1(step.request);
            // The serve is sent twice with the same path and query. Only a count that grows past
            // this one proves the second serve, since the first would already satisfy a plain
            // search of the journal.
            const int before = RequestCount(request);
            auto *command = viewModel->property(step.command).value<Kelvane::Client::Commands::ICommand *>();
            QVERIFY2(command, step.command);
            command->Execute(step.side);
            QTRY_VERIFY2(RequestCount(request) > before, step.request);
        }
        QObject *record = viewModel->property("Game").value<QObject *>();
        // The batting side's runs reached the page.
        QTRY_VERIFY(viewModel->property("RightPlayerScore").toString() != startScore);

        viewModel->property("CompleteGameCommand").value<Kelvane::Client::Commands::ICommand *>()->Execute({});
        QTRY_VERIFY(DialogService::Instance()->Current());
        // The confirmation is answered through the request object, as its primary button would
        // answer it, without going through the QML dialog. Only after this may the request to
        // complete the game go out.
        DialogService::Instance()->Current()->Close(DialogRequest::Result::Primary);
        QTRY_VERIFY(Requested(QStringLiteral("completegame?gameID=118")));
        // The request in the journal shows that the client asked; this waits for the answer to
        // reach the record.
        QTRY_VERIFY(record->property("IsComplete").toBool());
        // A refusal would show up as a new dialog, so there must be none after the confirmation
        // has closed.
        QVERIFY(!DialogService::Instance()->Current());
        BackToSignIn();
        m_server->resetToSeed();
    }

    // Follows a game from the list to its page and back again, and watches how long the page's
    // view model lives.
    void hockeyGameOpensItsManagementPage()
    {
        BackToSignIn();
        SignIn(QStringLiteral("demo"), QStringLiteral("demo"));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        QTRY_VERIFY(FindOnPage(QStringLiteral("gamesList")) && FindOnPage(QStringLiteral("gamesList"))->property("count").toInt() > 0);
        QVERIFY(ClickLiveGame(102));

        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::PageForSport(2));
        QVERIFY(!DialogService::Instance()->Current());
        auto *pages = Find(QStringLiteral("pages"));
        QTRY_VERIFY(FindOnPage(QStringLiteral("UndoButton")));
        auto *page = pages->property("currentItem").value<QQuickItem *>();
        // A QPointer turns null when its object is destroyed, which lets the checks below watch
        // the end of the view model without touching freed memory.
        QPointer<QObject> viewModel = page->property("viewModel").value<QObject *>();
        QVERIFY(viewModel);
        QVERIFY(viewModel->inherits("Kelvane::Client::ViewModels::Games::HockeyGameManageViewModel"));
        QCOMPARE(viewModel->property("Game").value<QObject *>()->property("ID").toInt(), 102);
        QTRY_VERIFY(Requested(QStringLiteral("games/managegame?id=102")));
        // The chat follows the managed game.
        QTRY_COMPARE(App::Model()->Chat()->ActiveChatId(), qint64(7002));
        Save(QStringLiteral("hockey-en"));

        // Leaving the page ends its view model, but only once the page has slid out: a page that
        // reads a view model already gone prints errors and shows empty texts on its way out.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("TypeError|Cannot read property")));
        QVERIFY(NavigationService::GoGamesListPage());
        // The order of these checks is the point: first the slide must be under way, then the view
        // model must still exist during it, then it must go, and by that time the slide must be
        // over.
        QTRY_VERIFY(pages->property("busy").toBool());
        QVERIFY(viewModel);
        QTRY_VERIFY(viewModel.isNull());
        QVERIFY(!pages->property("busy").toBool());
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        QVERIFY(!m_window->property("pageFrame").value<QObject *>());
    }

    // The window's toast lies over no control of a management page, at the window's first size and
    // at its smallest, and goes after a few seconds.
    void toastLiesOverNoControlOfThePage()
    {
        // Basketball: the sides' buttons run under the middle of the page down to its bottom.
        QVERIFY(OpenLiveGame(103));
        // The list has slid out: only the management page is on the screen.
        QTRY_VERIFY(!Find(QStringLiteral("pages"))->property("busy").toBool());
        using Kelvane::Client::Helpers::NotificationService;
        // The replacement sender reports failure through done(false), which makes the notification
        // fall back to the toast in the window. No real desktop notification appears during the
        // test.
        NotificationService::SetDesktopSender(
            [](const QString &, const QString &, int, NotificationService::Done done) { done(false); });
        NotificationService::Show(QStringLiteral("The message was not sent"),
                                  QStringLiteral("The league service did not answer in time"));
        // Taken away again at once so that later notifications do not go through it. The test
        // counts on Show having called the sender before it returned.
        NotificationService::SetDesktopSender({});
        QTRY_VERIFY(Find(QStringLiteral("toastCard")) && Find(QStringLiteral("toastCard"))->isVisible());
        QQuickItem *card = Find(QStringLiteral("toastCard"));
        const QSize first = m_window->size();
        // The size the window has now comes first, then the smallest one, where there is the least
        // room beside the toast.
        for (const QSize &size : {first, Kelvane::Platform::Window::ApplicationView::GetForCurrentView()->PreferredMinSize()}) {
            m_window->resize(size);
            // Resizing is not immediate: the content item takes the new size only after the window
            // system's event has been handled.
            QTRY_COMPARE(m_window->contentItem()->size(), QSizeF(size));
            // Layouts place their items in the polish step, so positions read before it could
            // still belong to the old size.
            QVERIFY(QQuickTest::qWaitForPolish(m_window));
            // The toast and the buttons have different parents; only scene coordinates make their
            // rectangles comparable.
            const QRectF toast = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
            QStringList under;
            // By the visual tree: the buttons a repeater makes hang from it as visual children only.
            QList<QQuickItem *> items;
            // The lambda calls itself, which needs a named type, hence std::function and the
            // capture by reference. It lists every descendant, the toast's own items included, and
            // the loop below sorts those out.
            const std::function<void(QQuickItem *)> walk = [&items, &walk](QQuickItem *parent) {
                for (QQuickItem *child : parent->childItems()) {
                    items << child;
                    walk(child);
                }
            };
            walk(m_window->contentItem());
            for (QQuickItem *item : std::as_const(items)) {
                // Disabled ones too: the next answer enables them under the toast.
                if (!item->inherits("QQuickAbstractButton") || !item->isVisible() || item->width() <= 0
                    || item->height() <= 0 || card->isAncestorOf(item))
                    continue;
                bool shown = true;
                // An item's opacity is its own value and says nothing of a parent faded to 0, so
                // the chain of parents is climbed as well. A button that cannot be seen does not
                // count as covered.
                for (QQuickItem *up = item; up && shown; up = up->parentItem())
                    shown = up->isVisible() && up->opacity() > 0;
                const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                // Rectangles that merely touch do not intersect: a button that ends at x 100 and a
                // toast that starts at x 100 pass.
                if (shown && place.intersects(toast))
                    under << item->objectName() + QLatin1Char(' ') + QString::number(place.x()) + QLatin1Char(',')
                                 + QString::number(place.y());
            }
            // Covered buttons are collected and not failed one by one, so the message gives the
            // window size and then each button with its scene position.
            QVERIFY2(under.isEmpty(), qPrintable(QStringLiteral("%1x%2: %3").arg(size.width()).arg(size.height()).arg(under.join(QStringLiteral("; ")))));
        }
        // The window is shared with the tests that follow, so it gets its first size back.
        m_window->resize(first);
        // The next test starts from the seed, with no game taken over.
        BackToSignIn();
        m_server->resetToSeed();
    }

    // The expected texts are formatted when the rows are made, in the language set at that moment,
    // which has to be the one the dialog will use.
    void refusedTakeOverLeavesTheOperatorOnTheList_data()
    {
        QTest::addColumn<int>("game");
        // What the other operator does to the game first: "manage" or "complete".
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("managed by another operator")
            << 102 << "manage" << Kelvane::Client::Helpers::UI::Format(Kelvane::Client::Resources::Error::GameSelectionFailed(),
                                                                       QStringLiteral("the game is managed by Second Operator"));
        QTest::newRow("complete") << 102 << "complete" << Kelvane::Client::Resources::Error::GameComplete();
    }

    // A take-over that the league refuses opens no page: the operator stays on the list, with the
    // refusal shown over it, and nothing of the game is polled.
    void refusedTakeOverLeavesTheOperatorOnTheList()
    {
        QFETCH(int, game);
        QFETCH(QString, other);
        QFETCH(QString, refusal);
        BackToSignIn();
        m_server->resetToSeed();
        // A second client with its own session, which talks to the server directly and has no
        // window. It plays the other operator.
        StandinTestClient second(m_server->baseUrl());
        QVERIFY(!second.signIn(QStringLiteral("demo2"), QStringLiteral("demo2")).isEmpty());
        // Needed for both rows: the other operator takes the game over first, and only then
        // completes it when the row says so.
        QCOMPARE(second.get(QStringLiteral("games/managegame?id=%1").arg(game)).json().value(QLatin1String("Status")).toString(),
                 QStringLiteral("OK"));
        if (other == QLatin1String("complete"))
            QCOMPARE(second.get(QStringLiteral("games/completegame?gameID=%1").arg(game)).status, 200);

        SignIn(QStringLiteral("demo"), QStringLiteral("demo"));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        QTRY_VERIFY(FindOnPage(QStringLiteral("gamesList")) && FindOnPage(QStringLiteral("gamesList"))->property("count").toInt() > 0);
        // Waits until the sign-in page has slid out, so that a busy page stack later on could only
        // come from the take-over.
        QTRY_VERIFY(!Find(QStringLiteral("pages"))->property("busy").toBool());
        // Counted before the click, so that polls already in the journal do not matter; the number
        // has to be the same afterwards.
        const int pollsBefore = RequestCount(QStringLiteral("games/getupdate?gameID=%1").arg(game));
        QVERIFY(ClickLiveGame(game));

        QTRY_VERIFY(DialogService::Instance()->Current());
        QCOMPARE(DialogService::Instance()->Current()->Content(), refusal);
        // The list is what the operator is left with: no page was opened, none is on its way.
        QTest::qWait(100);
        QCOMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        QVERIFY(!m_window->property("pageFrame").value<QObject *>());
        QVERIFY(!FindOnPage(QStringLiteral("UndoButton")));
        QCOMPARE(RequestCount(QStringLiteral("games/getupdate?gameID=%1").arg(game)), pollsBefore);
        QVERIFY(Click(QStringLiteral("closeButton")));
        QTRY_VERIFY(!DialogService::Instance()->Current());
        QCOMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        BackToSignIn();
        m_server->resetToSeed();
    }

    // The sign-in pressed twice in the window while the league takes 10 s to answer: the button shows
    // the sign-in under way and takes no second press; one request, then the live games.
    void slowSignInPressedTwiceSendsOne()
    {
        // Uses real mouse clicks, because only those respect a disabled button; the Click helper
        // would set off a second sign-in regardless.
        BackToSignIn();
        m_server->resetToSeed();
        Standin::FaultInjector::Fault fault;
        fault.route = QStringLiteral("account/auth");
        // The delay has to be far longer than the waits before the second press, 1000 ms here, so
        // that this press falls while the first request is still open.
        fault.delayMs = 10000;
        m_server->faults().add(fault);
        const int before = RequestCount(QStringLiteral("account/auth"));
        FindOnPage(QStringLiteral("loginBox"))->setProperty("text", QStringLiteral("demo"));
        FindOnPage(QStringLiteral("passwordBox"))->setProperty("text", QStringLiteral("demo"));
        QQuickItem *button = FindOnPage(QStringLiteral("loginButton"));
        QVERIFY(button);
        // mouseClick expects window coordinates, so the middle of the button is mapped from the
        // item to the scene.
        const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre);
        QTest::qWait(1000);
        QQuickItem *busy = FindOnPage(QStringLiteral("signInBusy"));
        // Kept in a variable and not checked at once, so that the second press and the log line
        // below still happen when the sign is not there.
        const bool shown = busy && busy->isVisible() && !button->isEnabled();
        Save(QStringLiteral("i52-signin-under-way"));
        QTest::mouseClick(m_window, Qt::LeftButton, {}, centre);
        QTest::qWait(200);
        qInfo().noquote() << QStringLiteral("SLOW SIGN-IN | after two presses: %1 request(s), busy sign %2, button %3")
                                 .arg(RequestCount(QStringLiteral("account/auth")) - before)
                                 .arg(shown ? QStringLiteral("shown") : QStringLiteral("not shown"),
                                      button->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        QVERIFY2(shown, "nothing showed that the sign-in was under way");
        // The usual 5 seconds of QTRY_COMPARE would end before the answer, which takes 10, so this
        // wait allows 15.
        QTRY_COMPARE_WITH_TIMEOUT(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView, 15000);
        // Leaves time for a second sign-in request to show up in the journal before the count is
        // compared.
        QTest::qWait(500);
        QCOMPARE(RequestCount(QStringLiteral("account/auth")) - before, 1);
        QVERIFY(!DialogService::Instance()->Current());
        BackToSignIn();
        // The new sign-in page must not inherit the disabled button of the sign-in just made.
        QVERIFY(FindOnPage(QStringLiteral("loginButton"))->isEnabled());
        m_server->resetToSeed();
    }

    // A tennis match that another operator plays to its end, seen in this client's live games
    // list: while it is played, the running game's points; at its end, the sets won.
    void finishedTennisMatchInTheList()
    {
        BackToSignIn();
        m_server->resetToSeed();
        const int id = 104;
        // This client signs in as demo and plays the match through requests alone, while the
        // window below signs in as demo2 and only watches.
        StandinTestClient first(m_server->baseUrl());
        QVERIFY(!first.signIn(QStringLiteral("demo"), QStringLiteral("demo")).isEmpty());
        QCOMPARE(first.get(QStringLiteral("games/managegame?id=%1").arg(id)).json().value(QLatin1String("Status")).toString(),
                 QStringLiteral("OK"));
        // Asks the server for the game's current state each time, so the texts compared later come
        // from the server and not from the client under test.
        const auto state = [&first, id] {
            return first.post(QStringLiteral("games/getupdate?gameID=%1").arg(id), QByteArrayLiteral("null")).data().toObject();
        };
        // Plays one point: the serve is sent for the player whose turn the server says it is, then
        // the point goes to the given side, then the server's clock moves on by 6 seconds without
        // the test having to wait.
        const auto rally = [&first, &state, id](int side) {
            const int server = state().value(QLatin1String("ServePlayer")).toInt();
            first.post(QStringLiteral("tennis/serve?gameID=%1&nomPlayer=%2").arg(id).arg(server == 2 ? 2 : 1), QByteArrayLiteral("null"));
            first.post(QStringLiteral("tennis/point?gameID=%1&nomPlayer=%2").arg(id).arg(side), QByteArrayLiteral("null"));
            first.post(QStringLiteral("_control/clock"), QByteArrayLiteral("{\"advanceMs\": 6000}"));
        };
        first.post(QStringLiteral("tennis/start?gameID=%1").arg(id), QByteArrayLiteral("null"));
        // Side 1, side 2, side 1 takes the game through 15:0 and 15:15 to 30:15, which is the
        // score expected in the list further down.
        rally(1);
        rally(2);
        rally(1);

        SignIn(QStringLiteral("demo2"), QStringLiteral("demo2"));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        QTRY_VERIFY(FindOnPage(QStringLiteral("gamesList")) && FindOnPage(QStringLiteral("gamesList"))->property("count").toInt() > 0);
        QTRY_VERIFY(!Find(QStringLiteral("pages"))->property("busy").toBool());
        // The same search as in ClickLiveGame, but it returns the row's item. It is repeated for
        // each reading because the list may replace its items when it scrolls or refreshes, so a
        // kept pointer could go stale.
        const auto entry = [this, id]() -> QQuickItem * {
            auto *list = FindOnPage(QStringLiteral("gamesList"));
            const int count = list->property("count").toInt();
            for (int row = 0; row < count; ++row) {
                QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 4));
                auto *content = list->property("contentItem").value<QQuickItem *>();
                for (QQuickItem *item : content ? content->childItems() : QList<QQuickItem *>()) {
                    auto *game = item->objectName() == QLatin1String("liveGame") ? item->property("game").value<QObject *>() : nullptr;
                    if (game && game->property("ID").toInt() == id)
                        return item;
                }
            }
            return nullptr;
        };
        // Puts the row into one text, as in "30 : 15 (Playing)", so that one comparison covers
        // both scores and the status. A missing row gives "(no entry)", which matches none of the
        // expected texts.
        const auto cells = [&entry] {
            QQuickItem *item = entry();
            if (!item)
                return QStringLiteral("(no entry)");
            return item->findChild<QObject *>(QStringLiteral("homeScore"))->property("score").toString() + QStringLiteral(" : ")
                + item->findChild<QObject *>(QStringLiteral("awayScore"))->property("score").toString() + QStringLiteral(" (")
                + item->findChild<QObject *>(QStringLiteral("gameStatus"))->property("text").toString() + u')';
        };
        // Read before the match goes on, since the row will not show these points again.
        const QString underWay = cells();
        const QString heldUnderWay = state().value(QLatin1String("Score")).toString();
        Save(QStringLiteral("i52-tennis-list-under-way"));

        // Side 1 wins every point from here. At four points a game and six games a set, a set
        // takes 24 rallies, so 200 leaves ample room and only stops the loop if the match never
        // ends.
        for (int i = 0; i < 200 && state().value(QLatin1String("Status")).toInt() != 4; ++i)
            rally(1);
        const QString held = state().value(QLatin1String("Score")).toString();
        QCOMPARE(state().value(QLatin1String("Status")).toInt(), 4);
        // The list is asked to load again instead of waiting for it to notice the end of the match
        // by itself.
        QVERIFY(Click(QStringLiteral("refreshButton")));
        QTRY_VERIFY(cells().endsWith(QStringLiteral("(Complete)")));
        Save(QStringLiteral("i52-tennis-list-finished"));
        qInfo().noquote() << QStringLiteral("TENNIS IN THE LIST | under way \"%1\": %2 | finished \"%3\": %4")
                                 .arg(heldUnderWay, underWay, held, cells());
        // Checked only after the log line has been written, so the readings are on record even
        // when the comparison fails.
        QCOMPARE(underWay, QStringLiteral("30 : 15 (Playing)"));
        // The part before the first bar holds the sets as home:away. If it reads "2:0", the row
        // has to show "2 : 0 (Complete)", not the points of the last game.
        const QString sets = held.section(u'|', 0, 0);
        QCOMPARE(cells(), sets.section(u':', 0, 0) + QStringLiteral(" : ") + sets.section(u':', 1, 1) + QStringLiteral(" (Complete)"));
        BackToSignIn();
        m_server->resetToSeed();
    }

    // A session that the league ends (a 401) stops the chat: no chat request goes out with no
    // session behind it. The next sign-in and take-over start the game's chat again.
    void endedSessionStopsTheChatUntilTheNextSignIn()
    {
        QObject *viewModel = OpenLiveGame(102);
        QVERIFY(viewModel);
        // Taken once and used across both sessions, so the same chat service has to survive the
        // sign-out.
        auto *chat = App::Model()->Chat();
        QTRY_COMPARE(chat->ActiveChatId(), qint64(7002));
        QVERIFY(chat->IsUpdatesEnabled());

        Standin::FaultInjector::Fault fault;
        // The route pattern takes in whatever request comes next, so it does not matter whether
        // the command below or a poll meets the 401 first. The sign-in further down must succeed,
        // so the fault has to be spent by then.
        fault.route = QStringLiteral("*");
        fault.httpStatus = 401;
        m_server->faults().add(fault);
        viewModel->property("UndoCommand").value<Kelvane::Client::Commands::ICommand *>()->Execute({});
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AuthView);
        QTRY_VERIFY(DialogService::Instance()->Current());
        QCOMPARE(DialogService::Instance()->Current()->Content(), Kelvane::Client::Resources::Error::Unauthorized());
        // Both parts of the chat's state are checked: updates are switched off, and the chat ID is
        // back to 0, so nothing of the old game is left to ask for.
        QVERIFY(!chat->IsUpdatesEnabled());
        QCOMPARE(chat->ActiveChatId(), qint64(0));
        CloseAllDialogs();

        SignIn(QStringLiteral("demo"), QStringLiteral("demo"));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        // Signing in is not enough to start the chat: it stays off on the games list and comes
        // back only with the take-over below.
        QVERIFY(!chat->IsUpdatesEnabled());
        QTRY_VERIFY(FindOnPage(QStringLiteral("gamesList")) && FindOnPage(QStringLiteral("gamesList"))->property("count").toInt() > 0);
        QVERIFY(ClickLiveGame(102));
        QTRY_COMPARE(chat->ActiveChatId(), qint64(7002));
        QVERIFY(chat->IsUpdatesEnabled());
        BackToSignIn();
        m_server->resetToSeed();
    }

    // The time editor of a 20-minute count-down period refuses a time the period cannot have, in
    // the dialog and with its reason, and sends nothing; a time inside the period is sent.
    void timeOutsideThePeriodIsRefusedInTheDialog()
    {
        QObject *viewModel = OpenLiveGame(102);
        QVERIFY(viewModel);
        viewModel->property("ShowTimeEditorCommand").value<Kelvane::Client::Commands::ICommand *>()->Execute({});
        QTRY_VERIFY(DialogService::Instance()->Current());
        DialogRequest *editor = DialogService::Instance()->Current();
        QCOMPARE(editor->DialogKind(), DialogRequest::Kind::TimeEditor);
        auto *dialog = Find<QObject>(QStringLiteral("dialog"));
        QTRY_VERIFY(dialog->property("opened").toBool());
        // Looked up once and used for both dialogs, as is the dialog itself; the test counts on
        // one dialog host serving one request after the other.
        QQuickItem *primary = Find(QStringLiteral("primaryButton"));
        // Setting the text from code does not emit textEdited, which is reserved for the user's
        // typing. The signal is emitted by hand so that the editor takes the value over and checks
        // it.
        const auto typeTime = [this](const QString &minutes, const QString &seconds) {
            for (const auto &[box, text] : {std::pair{QStringLiteral("minutesBox"), minutes}, std::pair{QStringLiteral("secondsBox"), seconds}}) {
                QQuickItem *field = Find(box);
                field->setProperty("text", text);
                QMetaObject::invokeMethod(field, "textEdited");
            }
        };

        // 25:09 is more than the 20:00 the period lasts. The leading zero of the seconds has to
        // survive in the value, as the next check shows.
        typeTime(QStringLiteral("25"), QStringLiteral("09"));
        QCOMPARE(editor->SecondsValue(), QStringLiteral("09"));
        QVERIFY(!primary->isEnabled());
        QQuickItem *reason = Find(QStringLiteral("timeError"));
        QVERIFY(reason && reason->isVisible());
        QVERIFY(reason->property("text").toString().contains(QStringLiteral("20:00")));
        // The helper emits clicked although the button is disabled, so this tests what lies behind
        // the button: the dialog may close, but the refused time must not be sent.
        QVERIFY(Click(QStringLiteral("primaryButton")));
        QTRY_VERIFY(!DialogService::Instance()->Current());
        QTest::qWait(100);
        // Searches for the bare word instead of a full query, so a time change with whatever value
        // would be caught.
        for (const auto &entry : m_server->journal().toJson(0))
            QVERIFY(!entry.toObject().value(QLatin1String("path")).toString().contains(QLatin1String("changetime")));

        viewModel->property("ShowTimeEditorCommand").value<Kelvane::Client::Commands::ICommand *>()->Execute({});
        QTRY_VERIFY(DialogService::Instance()->Current());
        QTRY_VERIFY(dialog->property("opened").toBool());
        // The largest whole-second time below the full period; it has to be accepted, with the
        // reason hidden again and the button enabled.
        typeTime(QStringLiteral("19"), QStringLiteral("59"));
        QVERIFY(primary->isEnabled());
        QVERIFY(!Find(QStringLiteral("timeError"))->isVisible());
        QVERIFY(Click(QStringLiteral("primaryButton")));
        // 19:59 left of 20:00: one second played.
        QTRY_VERIFY(Requested(QStringLiteral("changetime?gameID=102&time=1")));
        BackToSignIn();
        m_server->resetToSeed();
    }
};

// Supplies main, which makes the application object and runs the test slots. The moc output is
// included after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(ShellUiTest)
#include "tst_shell_ui.moc"
