// The process entry: the Qt application loop, the QML engine with the main window, and the one App.
#include "client/composition/App.h"
#include "client/services/NavigationService.h"
#include "client/composition/QmlTypes.h"
#include "platform/AppConfiguration.h"
#include "platform/GuardedApplication.h"
#include "platform/window/ApplicationView.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

int main(int argc, char *argv[])
{
    Kelvane::Platform::GuardedApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Kelvane"));
    QGuiApplication::setOrganizationName(QStringLiteral("Kelvane"));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    const Kelvane::Platform::AppConfiguration configuration = Kelvane::Platform::AppConfiguration::Load();
    for (const QString &problem : configuration.Problems())
        std::fprintf(stderr, "kelvane: %s\n", qPrintable(problem));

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
    app.OnLaunched();
    return QGuiApplication::exec();
}
