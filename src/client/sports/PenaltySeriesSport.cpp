// Penalty series (hockey shoot-outs 201, basketball shoot-outs 301, futsal penalties 1401): one
// page over the futsal record, and the penalty board.
#include "client/composition/SportRegistry.h"
#include "client/model/data/FutsalGame.h"
#include "client/viewmodels/games/PenaltySeriesGameManageViewModel.h"
#include "client/viewmodels/scoreboard/PenaltyScoreboardViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Composition {

using Model::Data::FutsalGame;
using ViewModels::Games::GameManageContext;
using ViewModels::Games::PenaltySeriesGameManageViewModel;
using ViewModels::Scoreboard::PenaltyScoreboardViewModel;

namespace {

// The record class name is the same string as in the futsal row, so it cannot tell a penalty
// series from a futsal game; the sport number does. A futsal record under 1401 gets this page, and
// one under 14 gets the futsal page. The board name comes from a constant of the view model, so
// the two cannot drift apart.
const bool registered = SportRegistry::Add({
    {201, 301, 1401},
    QStringLiteral("Games.PenaltySeriesGameManageView"),
    QString::fromLatin1(FutsalGame::staticMetaObject.className()),
    [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
        // The cast accepts a FutsalGame, so it does not check that the record belongs to a penalty
        // series.
        return new PenaltySeriesGameManageViewModel(qobject_cast<FutsalGame *>(record), GameManageContext::Current(),
                                                    owner);
    },
    QString::fromLatin1(PenaltySeriesGameManageViewModel::Board),
    QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/Penalty/PenaltyScoreboardView.qml")),
    &PenaltyScoreboardViewModel::Create,
    [] {
        qmlRegisterTypesAndRevisions<PenaltySeriesGameManageViewModel>("Kelvane.Client", 1);
        qmlRegisterTypesAndRevisions<PenaltyScoreboardViewModel>("Kelvane.Client", 1);
        qmlRegisterUncreatableMetaObject(Model::GameState::PenaltySeriesGameControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "PenaltySeriesGameControlsState",
                                         QStringLiteral("The states of the penalty series control sets"));
    },
});

} // namespace

} // namespace Kelvane::Client::Composition
