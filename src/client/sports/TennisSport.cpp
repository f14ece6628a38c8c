// Tennis, tie-break tennis and touch tennis (sports 4, 4001, 4002): their page, its view model over
// a tennis record, and the board in its two looks, each plain and for tie-break tennis.
#include "client/composition/SportRegistry.h"
#include "client/model/data/TennisGame.h"
#include "client/viewmodels/games/TennisGameManageViewModel.h"
#include "client/viewmodels/scoreboard/TennisScoreboardViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Composition {

using Model::Data::TennisGame;
using ViewModels::Games::GameManageContext;
using ViewModels::Games::TennisGameManageViewModel;
using ViewModels::Scoreboard::TennisScoreboardViewModel;

namespace {

// The row describes four boards: the one in the main slots and three in the closing list. They all
// use the same Create function, so the QML file is what sets the look. The folder prefix in the
// name matters, because TennisProScoreboardFullView.qml exists under both Tennis and
// TennisTieBreak, and without the prefix the two boards would have the same name.
const bool registered = SportRegistry::Add({
    {4, 4001, 4002},
    QStringLiteral("Games.TennisGameManageView"),
    QString::fromLatin1(TennisGame::staticMetaObject.className()),
    [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
        // All three sports get this same view model class; the number that led here is not passed
        // to it.
        return new TennisGameManageViewModel(qobject_cast<TennisGame *>(record), GameManageContext::Current(), owner);
    },
    QStringLiteral("Tennis.TennisProScoreboardFullView"),
    QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/Tennis/TennisProScoreboardFullView.qml")),
    &TennisScoreboardViewModel::Create,
    [] {
        qmlRegisterTypesAndRevisions<TennisGameManageViewModel>("Kelvane.Client", 1);
        // The board's view model registers its QML types through its own function, not through the
        // template call used for the page, so changes to what it registers belong in that class.
        TennisScoreboardViewModel::RegisterQmlTypes();
        qmlRegisterUncreatableMetaObject(Model::GameState::TennisGameControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "TennisGameControlsState",
                                         QStringLiteral("The states of the tennis control sets"));
    },
    {
        {QStringLiteral("Tennis.TeamColorsScoreboardFullView"),
         QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/Tennis/TeamColorsScoreboardFullView.qml")),
         &TennisScoreboardViewModel::Create},
        {QStringLiteral("TennisTieBreak.TennisProScoreboardFullView"),
         QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/TennisTieBreak/TennisProScoreboardFullView.qml")),
         &TennisScoreboardViewModel::Create},
        {QStringLiteral("TennisTieBreak.TeamColorsScoreboardFullView"),
         QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/TennisTieBreak/TeamColorsScoreboardFullView.qml")),
         &TennisScoreboardViewModel::Create},
    },
});

} // namespace

} // namespace Kelvane::Client::Composition
