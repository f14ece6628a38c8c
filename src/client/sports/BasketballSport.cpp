// Basketball (sport 3): its page, its view model over a basketball record, and the basketball
// board in its two looks, which the ice basketball page opens too.
#include "client/composition/SportRegistry.h"
#include "client/model/data/BasketballGame.h"
#include "client/viewmodels/games/BasketballGameManageViewModel.h"
#include "client/viewmodels/scoreboard/BasketballScoreboardViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Composition {

using Model::Data::BasketballGame;
using ViewModels::Games::BasketballGameManageViewModel;
using ViewModels::Games::GameManageContext;
using ViewModels::Scoreboard::BasketballScoreboardViewModel;

namespace {

// Registers the sport as a side effect of initialising this constant, during static set-up. The
// scaled board is the entry's main one; the list at the end adds the full HD board with its own
// name and QML file. Both use the same Create function, so the two looks run on the same view
// model class and a change there affects both.
const bool registered = SportRegistry::Add({
    {3},
    QStringLiteral("Games.BasketballGameManageView"),
    QString::fromLatin1(BasketballGame::staticMetaObject.className()),
    [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
        // Runs once a page needs its view model, which is when the current context is looked up.
        // The cast gives null for a record that is no BasketballGame, for example one of another
        // sport.
        return new BasketballGameManageViewModel(qobject_cast<BasketballGame *>(record), GameManageContext::Current(),
                                                 owner);
    },
    QStringLiteral("Basketball.ScaledScoreboardView"),
    QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/Basketball/ScaledScoreboardView.qml")),
    &BasketballScoreboardViewModel::Create,
    [] {
        // Makes the two view model classes known to QML under major version 1 of the module, as
        // their own QML macros describe them.
        qmlRegisterTypesAndRevisions<BasketballGameManageViewModel>("Kelvane.Client", 1);
        qmlRegisterTypesAndRevisions<BasketballScoreboardViewModel>("Kelvane.Client", 1);
        // Only the enums of this namespace are meant for QML; the text is the error shown when
        // something tries to create it.
        qmlRegisterUncreatableMetaObject(Model::GameState::BasketballGameControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "BasketballGameControlsState",
                                         QStringLiteral("The states of the basketball control sets"));
        // A second namespace, this one from the view models and not from the model, registered
        // under its own QML name so that the two sets of enum values stay apart.
        qmlRegisterUncreatableMetaObject(ViewModels::Games::BasketballGameStateNs::staticMetaObject, "Kelvane.Client",
                                         1, 0, "BasketballGameState",
                                         QStringLiteral("Where a basketball game stands"));
    },
    {
        {QStringLiteral("Basketball.FullHDScoreboardView"),
         QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/Basketball/FullHDScoreboardView.qml")),
         &BasketballScoreboardViewModel::Create},
    },
});

} // namespace

} // namespace Kelvane::Client::Composition
