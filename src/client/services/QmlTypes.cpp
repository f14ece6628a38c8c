/*
 * Makes C++ objects and classes known to QML under one module name, version 1.0. Shared services
 * go in as existing objects, texts and theme through factories, and the rest either as types QML
 * may create or as types it may only name. Register has to run before any QML that imports the
 * module is loaded.
 */
#include "client/services/QmlTypes.h"

#include "client/converters/formatters/ColorAlphaFormatter.h"
#include "client/converters/BoolToBrushConverter.h"
#include "client/converters/BoolToVisibilityConverter.h"
#include "client/converters/StringToBrushConverter.h"
#include "client/converters/PenaltyResultToColorConverter.h"
#include "client/converters/TennisFaultToBrushConverter.h"
#include "client/converters/ProgToHumanNumerationConverter.h"
#include "client/converters/SecondsToTimeStringConverter.h"
#include "client/converters/formatters/ColonFormatter.h"
#include "client/converters/formatters/DateTimeToTimeStringFormatter.h"
#include "client/converters/formatters/GameTimeFormatter.h"
#include "client/converters/formatters/IDFormatter.h"
#include "client/converters/formatters/PointFormatter.h"
#include "client/converters/formatters/UppercaseFormatter.h"
#include "client/triggers/AndStateTrigger.h"
#include "client/triggers/MultiAndStateTrigger.h"
#include "client/services/DialogRequest.h"
#include "client/services/DialogService.h"
#include "client/services/NavigationFrame.h"
#include "client/services/NavigationService.h"
#include "client/services/NotificationService.h"
#include "client/services/TextLookup.h"
#include "client/services/Theme.h"
#include "client/viewmodels/AppSettingsViewModel.h"
#include "client/viewmodels/AuthViewModel.h"
#include "client/viewmodels/LanguageItem.h"
#include "client/viewmodels/live/AvailableGamesViewModel.h"
#include "client/viewmodels/live/GamesListModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Helpers {

namespace {
// QML files import the module by this string, so a change here has to be made in their import
// lines too.
constexpr const char *Uri = "Kelvane.Client";
} // namespace

void QmlTypes::Register()
{
    // Calls after the first return at once, so several start-up paths may call Register without
    // registering a type twice.
    static bool done = false;
    if (done)
        return;
    done = true;

    // QML gets the very objects C++ uses: a toast signal raised by NotificationService::Show
    // reaches a handler in QML. Instance() runs here, so a service not used before is built at
    // this point, in the calling thread, which has to be the engine's thread as well.
    qmlRegisterSingletonInstance(Uri, 1, 0, "DialogService", DialogService::Instance());
    qmlRegisterSingletonInstance(Uri, 1, 0, "NavigationService", NavigationService::Instance());
    qmlRegisterSingletonInstance(Uri, 1, 0, "NotificationService", NotificationService::Instance());
    // A factory runs when an engine first uses the name, not during registration. QML sees the
    // name "Texts", not the class name.
    qmlRegisterSingletonType<TextLookup>(Uri, 1, 0, "Texts", &TextLookup::create);
    // Each engine gets its own Theme with the engine as parent, so it goes when the engine goes.
    // The return type is spelled out because the factory has to return QObject *, while the lambda
    // alone would deduce Theme *.
    qmlRegisterSingletonType<Theme>(Uri, 1, 0, "Theme", [](QQmlEngine *engine, QJSEngine *) -> QObject * {
        return new Theme(engine);
    });
    // QML can use an uncreatable type for properties and enums, but declaring an object of it
    // fails with the given text.
    qmlRegisterUncreatableType<DialogRequest>(Uri, 1, 0, "DialogRequest",
                                              QStringLiteral("Dialogs are opened through DialogService"));
    qmlRegisterUncreatableType<NavigationFrame>(Uri, 1, 0, "NavigationFrame",
                                                QStringLiteral("The root frame belongs to the application"));
    // The types registered with qmlRegisterType are created by QML itself, so each needs a
    // constructor that works without arguments.
    qmlRegisterType<Converters::Formatters::ColorAlphaFormatter>(Uri, 1, 0, "ColorAlphaFormatter");
    qmlRegisterType<Converters::BoolToBrushConverter>(Uri, 1, 0, "BoolToBrushConverter");
    qmlRegisterType<Converters::BoolToVisibilityConverter>(Uri, 1, 0, "BoolToVisibilityConverter");
    qmlRegisterType<Converters::StringToBrushConverter>(Uri, 1, 0, "StringToBrushConverter");
    qmlRegisterType<Converters::PenaltyResultToColorConverter>(Uri, 1, 0, "PenaltyResultToColorConverter");
    qmlRegisterType<Converters::TennisFaultToBrushConverter>(Uri, 1, 0, "TennisFaultToBrushConverter");
    qmlRegisterType<Converters::ProgToHumanNumerationConverter>(Uri, 1, 0, "ProgToHumanNumerationConverter");
    qmlRegisterType<Converters::SecondsToTimeStringConverter>(Uri, 1, 0, "SecondsToTimeStringConverter");
    qmlRegisterType<Converters::Formatters::ColonFormatter>(Uri, 1, 0, "ColonFormatter");
    qmlRegisterType<Converters::Formatters::DateTimeToTimeStringFormatter>(Uri, 1, 0, "DateTimeToTimeStringFormatter");
    qmlRegisterType<Converters::Formatters::GameTimeFormatter>(Uri, 1, 0, "GameTimeFormatter");
    qmlRegisterType<Converters::Formatters::IDFormatter>(Uri, 1, 0, "IDFormatter");
    qmlRegisterType<Converters::Formatters::PointFormatter>(Uri, 1, 0, "PointFormatter");
    qmlRegisterType<Converters::Formatters::UppercaseFormatter>(Uri, 1, 0, "UppercaseFormatter");
    // These view models are declared in QML, unlike those of the management pages, which
    // GameManagePageFrame builds in C++ from a record.
    qmlRegisterType<ViewModels::AuthViewModel>(Uri, 1, 0, "AuthViewModel");
    qmlRegisterType<ViewModels::AppSettingsViewModel>(Uri, 1, 0, "AppSettingsViewModel");
    qmlRegisterType<ViewModels::Live::AvailableGamesViewModel>(Uri, 1, 0, "AvailableGamesViewModel");
    qmlRegisterUncreatableType<Entities::LanguageItem>(Uri, 1, 0, "LanguageItem", QStringLiteral("Offered by the sign-in page"));
    qmlRegisterUncreatableType<ViewModels::Live::GamesListModel>(Uri, 1, 0, "GamesListModel",
                                                                 QStringLiteral("Rows of the live games page"));
    // No include above names ICommand: its declaration arrives through one of the other headers,
    // so removing an include that looks idle can break this line.
    qmlRegisterUncreatableType<Commands::ICommand>(Uri, 1, 0, "ICommand", QStringLiteral("Commands come from view models"));
    qmlRegisterType<Triggers::AndStateTrigger>(Uri, 1, 0, "AndStateTrigger");
    qmlRegisterType<Triggers::MultiAndStateTrigger>(Uri, 1, 0, "MultiAndStateTrigger");
}

} // namespace Kelvane::Client::Helpers
