// Closing the main window, as the window manager's close does it, against the league stand-in: the
// client ends with its boards and its polls, after the leave question while a running game is managed.

#include "../../support/ClientWindow.h"
#include "../../unit/shell/SessionLog.h"

#include "client/commands/ICommand.h"
#include "client/model/AppModel.h"
#include "client/model/ChatService.h"
#include "client/model/GameModel.h"
#include "client/model/data/Game.h"
#include "client/resources/PopupDialog.h"
#include "client/services/NavigationService.h"
#include "client/model/gameservices/GameService.h"
#include "client/viewmodels/games/BaseGameManageViewModel.h"
#include "client/viewmodels/scoreboard/ScoreboardWindow.h"
#include "platform/DispatcherTimer.h"
#include "platform/UnhandledErrors.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <type_traits>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::App;
namespace Platform = Kelvane::Platform;
using Kelvane::Client::Helpers::DialogRequest;
using Kelvane::Client::Helpers::DialogService;
using Kelvane::Client::Helpers::NavigationService;
using Kelvane::Client::ViewModels::Games::BaseGameManageViewModel;
using Kelvane::Client::ViewModels::Scoreboard::ScoreboardWindow;
namespace Texts = Kelvane::Client::Resources;

class WindowCloseTest : public QObject, protected ClientWindow
{
    Q_OBJECT

    static QList<ScoreboardWindow *> Boards()
    {
        QList<ScoreboardWindow *> boards;
        for (QWindow *top : QGuiApplication::topLevelWindows()) {
            if (auto *board = qobject_cast<ScoreboardWindow *>(top); board && board->isVisible())
                boards << board;
        }
        return boards;
    }

    bool SignIn()
    {
        if (!QTest::qWaitFor([this] { return PageItem(QStringLiteral("loginBox")) != nullptr; }, 5000))
            return false;
        PageItem(QStringLiteral("loginBox"))->setProperty("text", QStringLiteral("demo"));
        PageItem(QStringLiteral("passwordBox"))->setProperty("text", QStringLiteral("demo"));
        QMetaObject::invokeMethod(PageItem(QStringLiteral("loginButton")), "clicked");
        return ComesToPage(QStringLiteral("AvailableGamesView"))
               && QTest::qWaitFor([this] {
                      auto *list = PageItem(QStringLiteral("gamesList"));
                      return list && list->property("count").toInt() > 0;
                  }, 5000);
    }

    // Takes the live game over from the list and opens its board; the page's view model.
    QObject *OpenGameWithBoard(int id)
    {
        auto *list = PageItem(QStringLiteral("gamesList"));
        QObject *listViewModel = PageViewModel();
        Kelvane::Client::Model::Data::Game *record = nullptr;
        for (const auto &game : App::Games()->Games()) {
            if (game->ID() == id)
                record = game.get();
        }
        if (!list || !listViewModel || !record)
            return nullptr;
        listViewModel->property("ManageGameCommand").value<Kelvane::Client::Commands::ICommand *>()->Execute(
            QVariant::fromValue(record));
        if (!ComesToPage(QStringLiteral("HockeyGameManageView")))
            return nullptr;
        QObject *viewModel = PageViewModel();
        if (!viewModel || !QTest::qWaitFor([viewModel] {
                auto *game = viewModel->property("Game").value<QObject *>();
                return game && game->property("IsActive").toBool();
            }, 5000))
            return nullptr;
        viewModel->property("ShowScoreboardCommand").value<Kelvane::Client::Commands::ICommand *>()->Execute({});
        if (!QTest::qWaitFor([] { return Boards().size() == 1; }, 5000))
            return nullptr;
        return viewModel;
    }

    // Closes the main window inside the application's event loop, as the window manager does, and
    // answers each leave question with `answer` (None: no question is expected). The loop's exit
    // code: 0 when the client ended itself, 1 when it was still running after five seconds.
    // With `answerAll` false only the leave question is answered: any other dialog is left as it
    // is.
    int CloseInEventLoop(DialogRequest::Result answer, int *questions, bool answerAll = true)
    {
        QTimer::singleShot(0, m_window, [this] { m_window->close(); });
        QTimer answering;
        answering.setInterval(20);
        connect(&answering, &QTimer::timeout, this, [answer, questions, answerAll] {
            DialogRequest *asked = DialogService::Instance()->Current();
            if (!asked || !asked->IsOpen())
                return;
            const bool leave = asked->Title() == Texts::PopupDialog::LeaveGame_Title();
            if (leave)
                ++*questions;
            if (leave || answerAll)
                asked->Close(answer);
        });
        answering.start();
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        return QGuiApplication::exec();
    }

    // The end of the client as each function closes it: the close ends it once, the boards close
    // with the window, a page left open asks the league nothing more, and the suspension is
    // written once.
    void VerifyEnded(int exitCode, const QPointer<Kelvane::Client::Model::GameServices::GameService> &service,
                     int suspendedBefore)
    {
        QCOMPARE(exitCode, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Boards().isEmpty());
        QVERIFY(!m_window->isVisible());
        // No poll, no clock, no chat.
        QVERIFY(!service || (service->IsStopped() && !service->UpdateTimer()->IsEnabled()));
        QVERIFY(!App::Model()->Chat()->IsUpdatesEnabled());
        QCOMPARE(CountInSessionLog("app_suspended"), suspendedBefore + 1);
    }

    // Keeps whether the dialog was confirmed once it has closed.
    template <class T>
    static QCoro::Task<> Remember(QCoro::Task<T> dialog, std::shared_ptr<std::optional<bool>> confirmed)
    {
        const T result = co_await std::move(dialog);
        if constexpr (std::is_same_v<T, bool>)
            *confirmed = result;
        else
            *confirmed = result.first;
    }

    static QPointer<Kelvane::Client::Model::GameServices::GameService> ServiceOf(QObject *viewModel)
    {
        auto *page = qobject_cast<BaseGameManageViewModel *>(viewModel);
        return page ? page->Model() : nullptr;
    }

private Q_SLOTS:
    // The client ends in each function, so CTest runs each on its own (one client per process).
    void initTestCase()
    {
        QVERIFY(StartClient(QStringLiteral("en")));
        // As the process entry does.
        connect(qApp, &QGuiApplication::aboutToQuit, m_app.get(), &App::OnQuitting);
        QVERIFY(SignIn());
    }

    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:|\\.qml|TypeError|ReferenceError")));
    }

    void cleanupTestCase()
    {
        for (ScoreboardWindow *board : Boards())
            delete board;
        StopClient();
    }

    // On the live list without a board the close ends the client at once, as it always did.
    void closingTheListEnds()
    {
        const int suspendedBefore = CountInSessionLog("app_suspended");
        int questions = 0;
        const int exitCode = CloseInEventLoop(DialogRequest::Result::Primary, &questions);
        QCOMPARE(questions, 0);
        VerifyEnded(exitCode, nullptr, suspendedBefore);
    }

    // The board of a game the operator has left does not keep the client running.
    void closingWithTheBoardOfAGameLeftEnds()
    {
        QPointer<QObject> viewModel = OpenGameWithBoard(102);
        QVERIFY(viewModel);
        viewModel->property("GoGamesListCommand").value<Kelvane::Client::Commands::ICommand *>()->Execute({});
        QTRY_VERIFY(DialogService::Instance()->Current());
        DialogService::Instance()->Current()->Close(DialogRequest::Result::Primary);
        QVERIFY(ComesToPage(QStringLiteral("AvailableGamesView")));
        QCOMPARE(Boards().size(), 1);
        const int suspendedBefore = CountInSessionLog("app_suspended");

        int questions = 0;
        const int exitCode = CloseInEventLoop(DialogRequest::Result::Primary, &questions);
        QCOMPARE(questions, 0);
        VerifyEnded(exitCode, nullptr, suspendedBefore);
    }

    // A dialog open on the list goes as Escape closes it (unconfirmed), and the close ends the
    // client as without it.
    void closingWithADialogOpenEnds()
    {
        auto confirmed = std::make_shared<std::optional<bool>>();
        Platform::FireAndForget(Remember(DialogService::ShowDeleteConfirmDialogAsync(QStringLiteral("team"), QStringLiteral("#7")), confirmed));
        QTRY_VERIFY(DialogService::Instance()->Current());
        // An error message waits behind it.
        DialogService::ShowErrorDialogAsync(QStringLiteral("The connection was lost"));
        QCOMPARE(DialogService::Instance()->QueuedCount(), 1);
        const int suspendedBefore = CountInSessionLog("app_suspended");

        int questions = 0;
        const int exitCode = CloseInEventLoop(DialogRequest::Result::Primary, &questions, false);
        QCOMPARE(questions, 0);
        // Its answer reaches its caller once the loop runs again.
        QTRY_VERIFY(confirmed->has_value());
        QCOMPARE(confirmed->value(), false);
        VerifyEnded(exitCode, nullptr, suspendedBefore);
    }

    // A dialog open on a running game's page (the time editor) goes as Escape closes it, and the
    // close asks the leave question as without it; leaving ends the client.
    void closingARunningGameWithADialogOpenAsks()
    {
        QPointer<QObject> viewModel = OpenGameWithBoard(102);
        QVERIFY(viewModel);
        QPointer<Kelvane::Client::Model::GameServices::GameService> service = ServiceOf(viewModel);
        auto confirmed = std::make_shared<std::optional<bool>>();
        Platform::FireAndForget(Remember(DialogService::ShowTimeEditorDialogAsync(754), confirmed));
        QTRY_VERIFY(DialogService::Instance()->Current());
        const int suspendedBefore = CountInSessionLog("app_suspended");

        int questions = 0;
        const int exitCode = CloseInEventLoop(DialogRequest::Result::Primary, &questions, false);
        QTRY_VERIFY(confirmed->has_value());
        QCOMPARE(confirmed->value(), false);
        QCOMPARE(questions, 1);
        VerifyEnded(exitCode, service, suspendedBefore);
    }

    // A running game's page asks the back button's question first. "Stay" keeps the window, the
    // page, its polling, the chat and the board as they were; the next close asks again, and
    // leaving ends the client.
    void closingARunningGameAsksFirst()
    {
        QPointer<QObject> viewModel = OpenGameWithBoard(102);
        QVERIFY(viewModel);
        QPointer<Kelvane::Client::Model::GameServices::GameService> service = ServiceOf(viewModel);
        QVERIFY(service && service->UpdateTimer()->IsEnabled());
        QTRY_VERIFY(App::Model()->Chat()->IsUpdatesEnabled());
        QPointer<ScoreboardWindow> board = Boards().value(0);
        const int suspendedBefore = CountInSessionLog("app_suspended");

        QTimer::singleShot(0, m_window, [this] { m_window->close(); });
        QTRY_VERIFY(DialogService::Instance()->Current());
        QCOMPARE(DialogService::Instance()->Current()->Title(), Texts::PopupDialog::LeaveGame_Title());
        DialogService::Instance()->Current()->Close(DialogRequest::Result::None);
        QTRY_VERIFY(!DialogService::Instance()->Current());
        QTest::qWait(50);
        QVERIFY(m_window->isVisible());
        QVERIFY(board && board->isVisible());
        QVERIFY(viewModel && viewModel->property("Game").value<QObject *>());
        QCOMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::PageForSport(2));
        QVERIFY(service && service->UpdateTimer()->IsEnabled() && !service->IsStopped());
        QVERIFY(App::Model()->Chat()->IsUpdatesEnabled());
        QCOMPARE(CountInSessionLog("app_suspended"), suspendedBefore);

        int questions = 0;
        const int exitCode = CloseInEventLoop(DialogRequest::Result::Primary, &questions);
        QCOMPARE(questions, 1);
        VerifyEnded(exitCode, service, suspendedBefore);
    }
};

QTEST_MAIN(WindowCloseTest)
#include "tst_window_close.moc"
