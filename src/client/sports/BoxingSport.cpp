// Boxing (sport 9): its page and its view model over a boxing record. It has no board, so its
// page offers none.
#include "client/composition/SportRegistry.h"
#include "client/model/data/BoxingGame.h"
#include "client/viewmodels/games/BoxingGameManageViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Composition {

using Model::Data::BoxingGame;
using ViewModels::Games::GameManageContext;
using ViewModels::Games::BoxingGameManageViewModel;

namespace {

const bool registered = SportRegistry::Add({
    {9},
    QStringLiteral("Games.BoxingGameManageView"),
    QString::fromLatin1(BoxingGame::staticMetaObject.className()),
    [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
        return new BoxingGameManageViewModel(qobject_cast<BoxingGame *>(record), GameManageContext::Current(), owner);
    },
    QString(),
    QUrl(),
    {},
    [] {
        qmlRegisterTypesAndRevisions<BoxingGameManageViewModel>("Kelvane.Client", 1);
        qmlRegisterUncreatableMetaObject(Model::GameState::BoxingGameControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "BoxingGameControlsState",
                                         QStringLiteral("The states of the boxing control sets"));
    },
});

} // namespace

} // namespace Kelvane::Client::Composition
