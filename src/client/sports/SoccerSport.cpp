// Soccer (sport 1): its page and its view model over a soccer record; it opens the futsal board,
// which the futsal row builds.
#include "client/composition/SportRegistry.h"
#include "client/model/data/SoccerGame.h"
#include "client/viewmodels/games/SoccerGameManageViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Composition {

using Model::Data::SoccerGame;
using ViewModels::Games::GameManageContext;
using ViewModels::Games::SoccerGameManageViewModel;

namespace {

const bool registered = SportRegistry::Add({
    {1},
    QStringLiteral("Games.SoccerGameManageView"),
    QString::fromLatin1(SoccerGame::staticMetaObject.className()),
    [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
        return new SoccerGameManageViewModel(qobject_cast<SoccerGame *>(record), GameManageContext::Current(), owner);
    },
    QStringLiteral("FutsalScoreboardView"),
    QUrl(),
    {},
    [] {
        qmlRegisterTypesAndRevisions<SoccerGameManageViewModel>("Kelvane.Client", 1);
        qmlRegisterUncreatableMetaObject(Model::GameState::SoccerGameControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "SoccerGameControlsState",
                                         QStringLiteral("The states of the soccer control sets"));
    },
});

} // namespace

} // namespace Kelvane::Client::Composition
