// Futsal (sport 14) and handball (sport 8): one page and one view model over a futsal record, and
// the futsal board, which soccer games open too.
#include "client/composition/SportRegistry.h"
#include "client/model/data/FutsalGame.h"
#include "client/viewmodels/games/FutsalGameManageViewModel.h"
#include "client/viewmodels/scoreboard/FutsalScoreboardViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Composition {

using Model::Data::FutsalGame;
using ViewModels::Games::FutsalGameManageViewModel;
using ViewModels::Games::GameManageContext;
using ViewModels::Scoreboard::FutsalScoreboardViewModel;

namespace {

// Both sport numbers share this one row, so a change to the page, record class or board reaches 14
// and 8 alike. The soccer row names FutsalScoreboardView too but leaves its URL and factory empty,
// so that name must stay the same in both rows for soccer to reach the board described here.
const bool registered = SportRegistry::Add({
    {14, 8},
    QStringLiteral("Games.FutsalGameManageView"),
    QString::fromLatin1(FutsalGame::staticMetaObject.className()),
    [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
        // A record that is not a FutsalGame becomes null here, whichever of the two sports asked
        // for the view model.
        return new FutsalGameManageViewModel(qobject_cast<FutsalGame *>(record), GameManageContext::Current(), owner);
    },
    QStringLiteral("FutsalScoreboardView"),
    QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/Futsal/FutsalScoreboardView.qml")),
    &FutsalScoreboardViewModel::Create,
    [] {
        qmlRegisterTypesAndRevisions<FutsalGameManageViewModel>("Kelvane.Client", 1);
        qmlRegisterTypesAndRevisions<FutsalScoreboardViewModel>("Kelvane.Client", 1);
        // This exposes enum values only; the last string is the error QML reports if it tries to
        // create the type.
        qmlRegisterUncreatableMetaObject(Model::GameState::FutsalGameControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "FutsalGameControlsState",
                                         QStringLiteral("The states of the futsal control sets"));
    },
});

} // namespace

} // namespace Kelvane::Client::Composition
