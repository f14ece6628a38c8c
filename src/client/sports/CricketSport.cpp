// Cricket and cyber cricket (sports 66, 661): the page and its view model over a cricket record;
// cricket has no board.
#include "client/composition/SportRegistry.h"
#include "client/converters/games/CricketRunResultConverter.h"
#include "client/model/data/CricketGame.h"
#include "client/viewmodels/games/CricketGameManageViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Composition {

using Model::Data::CricketGame;
using ViewModels::Games::CricketGameManageViewModel;
using ViewModels::Games::GameManageContext;

namespace {

// Nothing in this file reads the constant; it gives Add a place to run at namespace scope, during
// static initialization. The values are matched by position, so the empty name, the empty URL and
// the {} have to stay in their slots, or the registration lambda would no longer be the eighth
// value.
const bool registered = SportRegistry::Add({
    {66, 661},
    QStringLiteral("Games.CricketGameManageView"),
    QString::fromLatin1(CricketGame::staticMetaObject.className()),
    [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
        // qobject_cast yields null for a record of another class, and that null goes straight into
        // the constructor.
        return new CricketGameManageViewModel(qobject_cast<CricketGame *>(record), GameManageContext::Current(), owner);
    },
    QString(),
    QUrl(),
    {},
    [] {
        qmlRegisterTypesAndRevisions<CricketGameManageViewModel>("Kelvane.Client", 1);
        // QML may create this converter itself, unlike the enum sets below, and its QML name is
        // set by the string given here.
        qmlRegisterType<Converters::Games::CricketRunResultConverter>("Kelvane.Client", 1, 0, "CricketRunResultConverter");
        qmlRegisterUncreatableMetaObject(Model::GameState::CricketGameControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "CricketGameControlsState",
                                         QStringLiteral("The states of the cricket control set"));
        // QML can read the enum values through this name but cannot create an object of it; an
        // attempt fails with the text given last.
        qmlRegisterUncreatableMetaObject(Model::GameState::CricketTeamControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "CricketTeamControlsState",
                                         QStringLiteral("The states of a cricket team's buttons"));
        qmlRegisterUncreatableMetaObject(Model::GameState::CricketRuleSetNs::staticMetaObject, "Kelvane.Client", 1, 0,
                                         "CricketRuleSet", QStringLiteral("Whether a game counts outs or wickets"));
    },
});

} // namespace

} // namespace Kelvane::Client::Composition
