// Tennis, tie-break tennis and touch tennis (sports 4, 4001, 4002): their page and its view model
// over a tennis record.
#include "client/composition/SportRegistry.h"
#include "client/model/data/TennisGame.h"
#include "client/viewmodels/games/TennisGameManageViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Composition {

using Model::Data::TennisGame;
using ViewModels::Games::GameManageContext;
using ViewModels::Games::TennisGameManageViewModel;

namespace {

const bool registered = SportRegistry::Add({
    {4, 4001, 4002},
    QStringLiteral("Games.TennisGameManageView"),
    QString::fromLatin1(TennisGame::staticMetaObject.className()),
    [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
        return new TennisGameManageViewModel(qobject_cast<TennisGame *>(record), GameManageContext::Current(), owner);
    },
    QString(),
    QUrl(),
    nullptr,
    [] {
        qmlRegisterTypesAndRevisions<TennisGameManageViewModel>("Kelvane.Client", 1);
        qmlRegisterUncreatableMetaObject(Model::GameState::TennisGameControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "TennisGameControlsState",
                                         QStringLiteral("The states of the tennis control sets"));
    },
});

} // namespace

} // namespace Kelvane::Client::Composition
