// Hockey (sport 2): its page, its view model over a hockey record, and its board.
#include "client/composition/SportRegistry.h"
#include "client/model/data/HockeyGame.h"
#include "client/viewmodels/games/HockeyGameManageViewModel.h"
#include "client/viewmodels/scoreboard/HockeyScoreboardViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Composition {

using Model::Data::HockeyGame;
using ViewModels::Games::GameManageContext;
using ViewModels::Games::HockeyGameManageViewModel;
using ViewModels::Scoreboard::HockeyScoreboardViewModel;

namespace {

// The row carries all three parts of its board: a name, the QML file to load and the function that
// makes its view model. The name is a key of its own and is not the path, which has a Hockey
// folder in it.
const bool registered = SportRegistry::Add({
    {2},
    QStringLiteral("Games.HockeyGameManageView"),
    QString::fromLatin1(HockeyGame::staticMetaObject.className()),
    [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
        // The cast checks the type at run time and gives null on a mismatch instead of a wrongly
        // typed pointer.
        return new HockeyGameManageViewModel(qobject_cast<HockeyGame *>(record), GameManageContext::Current(), owner);
    },
    QStringLiteral("HockeyScoreboardView"),
    QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/Hockey/HockeyScoreboardView.qml")),
    &HockeyScoreboardViewModel::Create,
    [] {
        // Only the URI and major version are passed, because the QML name comes from the macros in
        // the class declaration.
        qmlRegisterTypesAndRevisions<HockeyGameManageViewModel>("Kelvane.Client", 1);
        qmlRegisterTypesAndRevisions<HockeyScoreboardViewModel>("Kelvane.Client", 1);
        qmlRegisterUncreatableMetaObject(Model::GameState::HockeyGameControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "HockeyGameControlsState",
                                         QStringLiteral("The states of the hockey control sets"));
    },
});

} // namespace

} // namespace Kelvane::Client::Composition
