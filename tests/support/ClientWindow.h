#pragma once

// What the tests of the client's own window share: the league stand-in on loopback, the client
// started against it as the launcher starts it (its configuration, its control style, the main
// window at 1280x800), dialogs closed on the way out, and pictures of the window.

#include "core/SeedLoader.h"
#include "core/StandinServer.h"

#include "client/composition/App.h"
#include "client/composition/QmlTypes.h"
#include "client/resources/StringService.h"
#include "client/services/DialogRequest.h"
#include "client/services/DialogService.h"
#include "platform/AppConfiguration.h"
#include "platform/ScopedLocalSettingsFile.h"
#include "platform/window/ApplicationView.h"
#include "utils/logging/LogHelper.h"

#include <QDir>
#include <QImage>
#include <QProcessEnvironment>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// Every item below `item` (itself included) with that object name, in tree order.
inline void CollectItems(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    if (item->objectName() == name)
        found.append(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        CollectItems(child, name, found);
}

class ClientWindow
{
protected:
    // Starts the stand-in and the client in `language` and waits for its window; `interceptor`, when
    // given, sees every file the engine loads from the first one on. False (with the reason
    // printed) when any step fails.
    [[nodiscard]] bool StartClient(const QString &language, QQmlAbstractUrlInterceptor *interceptor = nullptr)
    {
        m_settings = std::make_unique<Kelvane::Platform::ScopedLocalSettingsFile>();
        Kelvane::Client::Services::StringService::SetLanguageCode(language);
        m_server = std::make_unique<Standin::StandinServer>(Standin::SeedLoader::builtIn());
        if (m_server->start() == 0)
            return Failed("the stand-in did not start");
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("KELVANE_CONFIG"), m_settings->FilePath() + QStringLiteral(".none.ini"));
        environment.insert(QStringLiteral("KELVANE_SERVICE_URL"), m_server->baseUrl().toString());
        const auto configuration = Kelvane::Platform::AppConfiguration::Load(environment);
        if (!configuration.IsServiceUrlSet())
            return Failed(qPrintable(configuration.Problems().join(u'\n')));

        QQuickStyle::setStyle(QLatin1String(Kelvane::Client::Helpers::QmlTypes::ControlStyle));
        Kelvane::Client::Helpers::QmlTypes::Register();
        m_app = std::make_unique<Kelvane::Client::App>(configuration);
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_app->AttachEngine(m_engine.get());
        if (interceptor)
            m_engine->addUrlInterceptor(interceptor);
        m_engine->load(QUrl(QStringLiteral("qrc:/Kelvane/Main.qml")));
        if (m_engine->rootObjects().isEmpty())
            return Failed("the main window did not load");
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().constFirst());
        if (!m_window)
            return Failed("the main window is no window");
        m_window->resize(1280, 800);
        Kelvane::Platform::Window::ApplicationView::GetForCurrentView()->Attach(m_window);
        Kelvane::Client::App::SetActivateWindow([this] {
            m_window->show();
            m_window->requestActivate();
        });
        m_app->OnLaunched();
        if (!QTest::qWaitForWindowExposed(m_window))
            return Failed("the main window was not shown");
        return true;
    }

    void StopClient(QQmlAbstractUrlInterceptor *interceptor = nullptr)
    {
        CloseDialogs();
        if (m_engine && interceptor)
            m_engine->removeUrlInterceptor(interceptor);
        m_engine.reset();
        Kelvane::Client::App::SetActivateWindow({});
        m_app.reset();
        Kelvane::Utils::Logging::LogHelper::Shutdown();
        m_server.reset();
    }

    static void CloseDialogs()
    {
        using Kelvane::Client::Helpers::DialogRequest;
        using Kelvane::Client::Helpers::DialogService;
        while (DialogService::Instance()->Current())
            DialogService::Instance()->Current()->Close(DialogRequest::Result::None);
    }

    // The page the window shows now, an item of it by object name (along the visual tree, where
    // list rows hang), and its view model.
    [[nodiscard]] QQuickItem *ShownPage() const
    {
        auto *pages = m_window->findChild<QQuickItem *>(QStringLiteral("pages"));
        return pages ? pages->property("currentItem").value<QQuickItem *>() : nullptr;
    }
    [[nodiscard]] QQuickItem *PageItem(const QString &name) const
    {
        QList<QQuickItem *> found;
        if (QQuickItem *page = ShownPage())
            CollectItems(page, name, found);
        return found.value(0);
    }
    [[nodiscard]] QObject *PageViewModel() const
    {
        return ShownPage() ? ShownPage()->property("viewModel").value<QObject *>() : nullptr;
    }

    // Whether the window comes to show `page`, standing still, within ten seconds.
    [[nodiscard]] bool ComesToPage(const QString &page) const
    {
        auto *pages = m_window->findChild<QQuickItem *>(QStringLiteral("pages"));
        return QTest::qWaitFor([&] { return ShownPage() && ShownPage()->objectName() == page && !pages->property("busy").toBool(); },
                               10000);
    }

    // The window at `size` as drawn once its layouts have followed the size (and whatever
    // arrived last); a null image when the window does not take the size.
    [[nodiscard]] QImage FrameAt(QSize size)
    {
        m_window->resize(size);
        if (!QTest::qWaitFor([&] { return m_window->size() == size; }, 5000))
            return {};
        QTest::qWait(250);
        // A grab lays out what is pending first; items made by that pass settle by the next.
        m_window->grabWindow();
        QTest::qWait(50);
        return m_window->grabWindow();
    }

    // With KELVANE_SCREENSHOTS_DIR set, keeps a picture of the window there under `name`.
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

    std::unique_ptr<Kelvane::Platform::ScopedLocalSettingsFile> m_settings;
    std::unique_ptr<Standin::StandinServer> m_server;
    std::unique_ptr<Kelvane::Client::App> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

private:
    static bool Failed(const char *why)
    {
        qWarning("%s", why);
        return false;
    }
};
