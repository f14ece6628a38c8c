#include "client/services/QmlTypes.h"

#include "client/converters/formatters/ColorAlphaFormatter.h"
#include "client/services/DialogRequest.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationFrame.h"
#include "client/services/NavigationService.h"
#include "client/services/NotificationService.h"
#include "client/services/TextLookup.h"

#include <QQmlEngine>

namespace Kelvane::Client::Helpers {

namespace {
constexpr const char *Uri = "Kelvane.Client";
} // namespace

void QmlTypes::Register()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    qmlRegisterSingletonInstance(Uri, 1, 0, "DialogService", DialogService::Instance());
    qmlRegisterSingletonInstance(Uri, 1, 0, "NavigationService", NavigationService::Instance());
    qmlRegisterSingletonInstance(Uri, 1, 0, "NotificationService", NotificationService::Instance());
    qmlRegisterSingletonType<TextLookup>(Uri, 1, 0, "Texts", &TextLookup::create);
    qmlRegisterUncreatableType<DialogRequest>(Uri, 1, 0, "DialogRequest",
                                              QStringLiteral("Dialogs are opened through DialogService"));
    qmlRegisterUncreatableType<NavigationFrame>(Uri, 1, 0, "NavigationFrame",
                                                QStringLiteral("The root frame belongs to the application"));
    qmlRegisterType<Converters::Formatters::ColorAlphaFormatter>(Uri, 1, 0, "ColorAlphaFormatter");
}

} // namespace Kelvane::Client::Helpers
