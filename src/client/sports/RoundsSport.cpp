// Games in rounds (sport 609): the page and its view model over a rounds record; no board.
#include "client/composition/SportRegistry.h"
#include "client/model/data/RoundsGame.h"
#include "client/viewmodels/games/RoundsGameManageViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Composition {

using Model::Data::RoundsGame;
using ViewModels::Games::GameManageContext;
using ViewModels::Games::RoundsGameManageViewModel;

namespace {

// The empty board name, empty URL and {} mark the places a board would fill. They cannot be left
// out, since the lambda after them is matched by position.
const bool registered = SportRegistry::Add({
    {609},
    QStringLiteral("Games.RoundsGameManageView"),
    QString::fromLatin1(RoundsGame::staticMetaObject.className()),
    [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
        // The owner is handed in by the caller and passed on unchanged, while the context is
        // looked up at the time of the call.
        return new RoundsGameManageViewModel(qobject_cast<RoundsGame *>(record), GameManageContext::Current(), owner);
    },
    QString(),
    QUrl(),
    {},
    [] {
        // Nothing is registered with QML until this lambda is called.
        qmlRegisterTypesAndRevisions<RoundsGameManageViewModel>("Kelvane.Client", 1);
        qmlRegisterUncreatableMetaObject(Model::GameState::RoundsGameControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "RoundsGameControlsState",
                                         QStringLiteral("The state of the rounds control set"));
    },
});

} // namespace

} // namespace Kelvane::Client::Composition
