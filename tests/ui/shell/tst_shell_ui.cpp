#include "client/model/AppModel.h"
#include "client/model/ChatService.h"
#include "client/model/GameModel.h"
#include "client/resources/StringService.h"
#include "client/composition/App.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationService.h"
#include "client/composition/QmlTypes.h"
#include "core/SeedLoader.h"
#include "core/StandinServer.h"
#include "platform/AppConfiguration.h"
#include "platform/ScopedLocalSettingsFile.h"
#include "platform/window/ApplicationView.h"
#include "utils/logging/LogHelper.h"

#include <QDir>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

using Kelvane::Client::App;
using Kelvane::Client::Helpers::DialogRequest;
using Kelvane::Client::Helpers::DialogService;
using Kelvane::Client::Helpers::NavigationService;
using Kelvane::Client::Services::StringService;

class ShellUiTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Kelvane::Platform::ScopedLocalSettingsFile> m_settings;
    std::unique_ptr<Standin::StandinServer> m_server;
    std::unique_ptr<App> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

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

    bool Click(const QString &name) const
    {
        QQuickItem *button = FindOnPage(name);
        if (!button)
            button = Find(name);
        return button && QMetaObject::invokeMethod(button, "clicked");
    }

    void CloseDialogs()
    {
        while (DialogService::Instance()->Current())
            DialogService::Instance()->Current()->Close(DialogRequest::Result::None);
        QTest::qWait(1);
    }

    void Save(const QString &name)
    {
        const QString folder = qEnvironmentVariable("KELVANE_SCREENSHOTS_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        // Let the page finish its transition and layout before the picture.
        QTest::qWait(400);
        QVERIFY(m_window->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    void SignIn(const QString &login, const QString &password)
    {
        QTRY_VERIFY(FindOnPage(QStringLiteral("loginBox")));
        FindOnPage(QStringLiteral("loginBox"))->setProperty("text", login);
        FindOnPage(QStringLiteral("passwordBox"))->setProperty("text", password);
        QVERIFY(Click(QStringLiteral("loginButton")));
    }

    // Brings the live game's row into view and clicks it; false when no row shows that game.
    bool ClickLiveGame(int id)
    {
        auto *list = FindOnPage(QStringLiteral("gamesList"));
        if (!list)
            return false;
        const int count = list->property("count").toInt();
        for (int row = 0; row < count; ++row) {
            constexpr int contain = 4; // ListView.Contain
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, contain));
            // Rows hang from the content item as visual children only.
            auto *content = list->property("contentItem").value<QQuickItem *>();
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

    [[nodiscard]] bool Requested(const QString &pathAndQuery) const
    {
        for (const auto &entry : m_server->journal().toJson(0)) {
            if (entry.toObject().value(QLatin1String("path")).toString().endsWith(pathAndQuery))
                return true;
        }
        return false;
    }

    void BackToSignIn()
    {
        CloseDialogs();
        NavigationService::GoAuthPage(false);
        QTRY_VERIFY(FindOnPage(QStringLiteral("loginBox")));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_settings = std::make_unique<Kelvane::Platform::ScopedLocalSettingsFile>();
        StringService::SetLanguageCode(QStringLiteral("en"));
        m_server = std::make_unique<Standin::StandinServer>(Standin::SeedLoader::builtIn());
        const quint16 port = m_server->start();
        QVERIFY(port != 0);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("KELVANE_CONFIG"), m_settings->FilePath() + QStringLiteral(".none.ini"));
        environment.insert(QStringLiteral("KELVANE_SERVICE_URL"), m_server->baseUrl().toString());
        const auto configuration = Kelvane::Platform::AppConfiguration::Load(environment);
        QVERIFY2(configuration.IsServiceUrlSet(), qPrintable(configuration.Problems().join(u'\n')));

        QQuickStyle::setStyle(QStringLiteral("Material"));
        Kelvane::Client::Helpers::QmlTypes::Register();
        m_app = std::make_unique<App>(configuration);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_app->AttachEngine(m_engine.get());
        m_engine->load(QUrl(QStringLiteral("qrc:/Kelvane/Main.qml")));
        QVERIFY(!m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
        QVERIFY(m_window);
        m_window->resize(1280, 800);
        auto *view = Kelvane::Platform::Window::ApplicationView::GetForCurrentView();
        view->Attach(m_window);
        App::SetActivateWindow([this] { m_window->show(); });
        m_app->OnLaunched();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanupTestCase()
    {
        CloseDialogs();
        m_engine.reset();
        App::SetActivateWindow({});
        m_app.reset();
        Kelvane::Utils::Logging::LogHelper::Shutdown();
        m_server.reset();
    }

    void startsOnTheSignInPage()
    {
        QCOMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AuthView);
        QTRY_VERIFY(FindOnPage(QStringLiteral("loginButton")));
        QVERIFY(m_window->title().startsWith(QStringLiteral("Kelvane v")));
        QCOMPARE(m_window->minimumSize(), Kelvane::Platform::Window::ApplicationView::GetForCurrentView()->PreferredMinSize());
        Save(QStringLiteral("signin-en"));
    }

    void emptyFieldsAreNotSent()
    {
        const int before = m_server->journal().size();
        SignIn(QString(), QString());
        QTRY_VERIFY(!FindOnPage(QStringLiteral("errorText"))->property("text").toString().isEmpty());
        QCOMPARE(m_server->journal().size(), before);
        QVERIFY(!DialogService::Instance()->Current());
    }

    void wrongPasswordShowsTheErrorDialog()
    {
        SignIn(QStringLiteral("demo"), QStringLiteral("not-the-password"));
        QTRY_VERIFY(DialogService::Instance()->Current());
        auto *dialog = Find<QObject>(QStringLiteral("dialog"));
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QVERIFY(DialogService::Instance()->Current()->Content().startsWith(QStringLiteral("Sign-in failed")));
        QCOMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AuthView);
        QVERIFY(Click(QStringLiteral("closeButton")));
        QTRY_VERIFY(!DialogService::Instance()->Current());
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

    void demoOperatorSeesTheLiveGames()
    {
        SignIn(QStringLiteral("demo"), QStringLiteral("demo"));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        QTRY_VERIFY(FindOnPage(QStringLiteral("gamesList")));
        auto *list = FindOnPage(QStringLiteral("gamesList"));
        QTRY_VERIFY(App::Games()->Games().size() >= 20);
        const int games = int(App::Games()->Games().size());
        QTRY_COMPARE(list->property("count").toInt(), games);
        QVERIFY(!FindOnPage(QStringLiteral("emptyListText"))->isVisible());
        // The operator mark follows the user's data.
        QTRY_VERIFY(m_window->title().contains(QStringLiteral("[Operator: ")));
        // The creation page is part of this program: its button is offered.
        QVERIFY(FindOnPage(QStringLiteral("createButton"))->isVisible());
        QVERIFY(FindOnPage(QStringLiteral("refreshButton"))->isVisible());
        Save(QStringLiteral("live-games-en"));
    }

    void russianPages()
    {
        BackToSignIn();
        StringService::SetLanguageCode(QStringLiteral("ru"));
        NavigationService::GoAuthPage(false);
        QTRY_COMPARE(FindOnPage(QStringLiteral("loginButton"))->property("text").toString(), QStringLiteral("Войти"));
        Save(QStringLiteral("signin-ru"));
        SignIn(QStringLiteral("demo"), QStringLiteral("demo"));
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        QTRY_VERIFY(FindOnPage(QStringLiteral("gamesList")) && FindOnPage(QStringLiteral("gamesList"))->property("count").toInt() > 0);
        Save(QStringLiteral("live-games-ru"));
        StringService::SetLanguageCode(QStringLiteral("en"));
    }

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
        QTRY_VERIFY(pages->property("busy").toBool());
        QVERIFY(viewModel);
        QTRY_VERIFY(viewModel.isNull());
        QVERIFY(!pages->property("busy").toBool());
        QTRY_COMPARE(NavigationService::RootFrame()->CurrentPage(), NavigationService::AvailableGamesView);
        QVERIFY(!m_window->property("pageFrame").value<QObject *>());
    }
};

QTEST_MAIN(ShellUiTest)
#include "tst_shell_ui.moc"
