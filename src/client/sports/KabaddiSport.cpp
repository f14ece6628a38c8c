// Kabaddi (sport 6601): its page and its view model over a kabaddi record. It has no board, so its
// page offers none.
#include "client/composition/SportRegistry.h"
#include "client/model/data/KabaddiGame.h"
#include "client/viewmodels/games/KabaddiGameManageViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Composition {

using Model::Data::KabaddiGame;
using ViewModels::Games::GameManageContext;
using ViewModels::Games::KabaddiGameManageViewModel;

namespace {

const bool registered = SportRegistry::Add({
    {6601},
    QStringLiteral("Games.KabaddiGameManageView"),
    QString::fromLatin1(KabaddiGame::staticMetaObject.className()),
    [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
        return new KabaddiGameManageViewModel(qobject_cast<KabaddiGame *>(record), GameManageContext::Current(), owner);
    },
    QString(),
    QUrl(),
    {},
    [] {
        qmlRegisterTypesAndRevisions<KabaddiGameManageViewModel>("Kelvane.Client", 1);
        qmlRegisterUncreatableMetaObject(Model::GameState::KabaddiGameControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "KabaddiGameControlsState",
                                         QStringLiteral("The states of the kabaddi control sets"));
    },
});

} // namespace

} // namespace Kelvane::Client::Composition
