// Darts (sport 21): its page, its view model over a darts record, and its board.
#include "client/composition/SportRegistry.h"
#include "client/model/data/DartsGame.h"
#include "client/viewmodels/games/DartsGameManageViewModel.h"
#include "client/viewmodels/scoreboard/DartsScoreboardViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Composition {

using Model::Data::DartsGame;
using ViewModels::Games::DartsGameManageViewModel;
using ViewModels::Games::GameManageContext;
using ViewModels::Scoreboard::DartsScoreboardViewModel;

namespace {

// Add runs as the initializer of this constant, so the row is registered without any other code
// naming darts. The linker may leave an object file out of a static library when nothing refers to
// it, and then the row would be missing without an error.
const bool registered = SportRegistry::Add({
    {21},
    QStringLiteral("Games.DartsGameManageView"),
    QString::fromLatin1(DartsGame::staticMetaObject.className()),
    [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
        // The context is fetched each time a view model is built, not once at registration, so it
        // is the one current at that moment.
        return new DartsGameManageViewModel(qobject_cast<DartsGame *>(record), GameManageContext::Current(), owner);
    },
    QStringLiteral("DartsScoreboardView"),
    QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/Darts/DartsScoreboardView.qml")),
    &DartsScoreboardViewModel::Create,
    [] {
        // These registrations wait inside the lambda until it is called. QML that names one of
        // these types has to be loaded after that call, or the name will not resolve.
        qmlRegisterTypesAndRevisions<DartsGameManageViewModel>("Kelvane.Client", 1);
        qmlRegisterTypesAndRevisions<DartsScoreboardViewModel>("Kelvane.Client", 1);
        qmlRegisterUncreatableMetaObject(Model::GameState::DartsGameControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "DartsGameControlsState",
                                         QStringLiteral("The states of the darts score pad"));
        qmlRegisterUncreatableMetaObject(Model::GameState::DartsTeamControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "DartsTeamControlsState",
                                         QStringLiteral("The states of a darts side's throw button"));
    },
});

} // namespace

} // namespace Kelvane::Client::Composition
