// Billiard (sport 12): its page and its view model over a billiard record; billiards has no board.
#include "client/composition/SportRegistry.h"
#include "client/model/data/BilliardGame.h"
#include "client/viewmodels/games/BilliardGameManageViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Composition {

using Model::Data::BilliardGame;
using ViewModels::Games::BilliardGameManageViewModel;
using ViewModels::Games::GameManageContext;

namespace {

// Adds the sport while static objects are initialised. The empty name, empty URL and empty braces
// fill the three board places; they cannot be left out, because the values are positional and the
// registration function after them would land in the wrong place.
const bool registered = SportRegistry::Add({
    {12},
    QStringLiteral("Games.BilliardGameManageView"),
    QString::fromLatin1(BilliardGame::staticMetaObject.className()),
    [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
        // The pointer handed over is null when the record is not a BilliardGame; the context is
        // looked up at this call, not at start-up.
        return new BilliardGameManageViewModel(qobject_cast<BilliardGame *>(record), GameManageContext::Current(),
                                               owner);
    },
    QString(),
    QUrl(),
    {},
    [] {
        // One view model only, as there is no board to register a second for.
        qmlRegisterTypesAndRevisions<BilliardGameManageViewModel>("Kelvane.Client", 1);
        // Lets QML compare states by enum name instead of by number; the namespace itself cannot
        // be created there.
        qmlRegisterUncreatableMetaObject(Model::GameState::BilliardGameControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "BilliardGameControlsState",
                                         QStringLiteral("The states of the billiard control sets"));
    },
});

} // namespace

} // namespace Kelvane::Client::Composition
