// Ice basketball (sport 3001): its page and its view model over an ice basketball record; its
// games show on the basketball board.
#include "client/composition/SportRegistry.h"
#include "client/model/data/IceBasketballGame.h"
#include "client/viewmodels/games/IceBasketballGameManageViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Composition {

using Model::Data::IceBasketballGame;
using ViewModels::Games::GameManageContext;
using ViewModels::Games::IceBasketballGameManageViewModel;

namespace {

// The board is given by name alone, with an empty URL and no factory, so this row cannot build it.
// Another row has to supply a board called exactly Basketball.ScaledScoreboardView, and renaming
// it there means renaming it here.
const bool registered = SportRegistry::Add({
    {3001},
    QStringLiteral("Games.IceBasketballGameManageView"),
    QString::fromLatin1(IceBasketballGame::staticMetaObject.className()),
    [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
        // The record must be an IceBasketballGame; one of any other class, a plain basketball
        // record included unless it derives from it, is cast to null.
        return new IceBasketballGameManageViewModel(qobject_cast<IceBasketballGame *>(record),
                                                    GameManageContext::Current(), owner);
    },
    QStringLiteral("Basketball.ScaledScoreboardView"),
    QUrl(),
    {},
    [] {
        qmlRegisterTypesAndRevisions<IceBasketballGameManageViewModel>("Kelvane.Client", 1);
        qmlRegisterUncreatableMetaObject(Model::GameState::IceBasketballGameControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "IceBasketballGameControlsState",
                                         QStringLiteral("The states of the ice basketball control sets"));
        // This enum set is declared beside the view models, not in Model::GameState like the one
        // above, though QML imports both from the same module.
        qmlRegisterUncreatableMetaObject(ViewModels::Games::IceBasketballGameStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "IceBasketballGameState",
                                         QStringLiteral("Where an ice basketball game stands"));
    },
});

} // namespace

} // namespace Kelvane::Client::Composition
