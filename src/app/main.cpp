// The process entry: the Qt application loop, the QML engine with the main window, and the one App.
#include "client/composition/App.h"
#include "client/services/NavigationService.h"
#include "client/composition/QmlTypes.h"
#include "platform/AppConfiguration.h"
#include "platform/GuardedApplication.h"
#include "platform/StopSignals.h"
#include "platform/window/ApplicationView.h"
#include "platform/window/SceneGraphSelection.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

int main(int argc, char *argv[])
{
    Kelvane::Platform::GuardedApplication application(argc, argv);
    // From here on a stop the system asks for waits in the event loop for the client to end it.
    Kelvane::Platform::StopSignals stopSignals;
    QGuiApplication::setApplicationName(QStringLiteral("Kelvane"));
    QGuiApplication::setOrganizationName(QStringLiteral("Kelvane"));
    QQuickStyle::setStyle(QLatin1String(Kelvane::Client::Helpers::QmlTypes::ControlStyle));

    const Kelvane::Platform::AppConfiguration configuration = Kelvane::Platform::AppConfiguration::Load();
    for (const QString &problem : configuration.Problems())
        std::fprintf(stderr, "kelvane: %s\n", qPrintable(problem));
    // Qt's own QT_QUICK_BACKEND, when set, is left to decide.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        using Kelvane::Platform::Window::SceneGraphSelection;
        const bool software = SceneGraphSelection::UseSoftware(configuration.SceneGraphChoice(),
                                                               &SceneGraphSelection::ProbeOpenGLRenderer);
        QQuickWindow::setGraphicsApi(software ? QSGRendererInterface::Software : QSGRendererInterface::OpenGL);
    }

    Kelvane::Client::App app(configuration);

    Kelvane::Client::Helpers::QmlTypes::Register();
    QQmlApplicationEngine engine;
    app.AttachEngine(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/Kelvane/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    auto *view = Kelvane::Platform::Window::ApplicationView::GetForCurrentView();
    view->Attach(window);

    QObject::connect(&application, &QGuiApplication::aboutToQuit, &app, &Kelvane::Client::App::OnQuitting);
    // A logout, a shutdown or Ctrl+C ends the client as the window's close does; nobody is there
    // to answer the leave question, so none is asked, and the suspension runs all the same.
    QObject::connect(&stopSignals, &Kelvane::Platform::StopSignals::Received, &app, &Kelvane::Client::App::EndClient);
    // For the start-up measurement: say when the sign-in page has been drawn for the first time, and quit.
    if (qEnvironmentVariableIsSet("KELVANE_QUIT_AFTER_FIRST_FRAME")) {
        QObject::connect(window, &QQuickWindow::frameSwapped, &application, [window] {
            auto *pages = window->findChild<QQuickItem *>(QStringLiteral("pages"));
            auto *page = pages ? pages->property("currentItem").value<QQuickItem *>() : nullptr;
            if (!page || page->objectName() != QLatin1String("AuthView"))
                return;
            std::fprintf(stdout, "first frame\n");
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        });
    }
    app.OnLaunched();
    return QGuiApplication::exec();
}
