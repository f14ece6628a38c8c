// Table tennis and teqball (sports 10, 1027): their page, its view model over a table tennis
// record, and its board.
#include "client/composition/SportRegistry.h"
#include "client/model/data/TableTennisGame.h"
#include "client/viewmodels/games/TableTennisGameManageViewModel.h"
#include "client/viewmodels/scoreboard/TableTennisScoreboardViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Composition {

using Model::Data::TableTennisGame;
using ViewModels::Games::GameManageContext;
using ViewModels::Games::TableTennisGameManageViewModel;
using ViewModels::Scoreboard::TableTennisScoreboardViewModel;

namespace {

// One row serves both sport numbers, so teqball gets the same page, record class and board as
// table tennis. The board name carries its folder: TableTennis.TableTennisScoreboardFullView
// matches TableTennis/TableTennisScoreboardFullView.qml under the Scoreboard path, and moving the
// file means changing the URL.
const bool registered = SportRegistry::Add({
    {10, 1027},
    QStringLiteral("Games.TableTennisGameManageView"),
    QString::fromLatin1(TableTennisGame::staticMetaObject.className()),
    [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
        // A null result of the cast is not caught here, so the constructor receives it as it is.
        return new TableTennisGameManageViewModel(qobject_cast<TableTennisGame *>(record),
                                                  GameManageContext::Current(), owner);
    },
    QStringLiteral("TableTennis.TableTennisScoreboardFullView"),
    QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/TableTennis/TableTennisScoreboardFullView.qml")),
    &TableTennisScoreboardViewModel::Create,
    [] {
        // The page's view model and the board's are registered together, so both names are known
        // to QML once this lambda has run.
        qmlRegisterTypesAndRevisions<TableTennisGameManageViewModel>("Kelvane.Client", 1);
        qmlRegisterTypesAndRevisions<TableTennisScoreboardViewModel>("Kelvane.Client", 1);
        qmlRegisterUncreatableMetaObject(Model::GameState::TableTennisGameControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "TableTennisGameControlsState",
                                         QStringLiteral("The states of the table tennis control sets"));
    },
});

} // namespace

} // namespace Kelvane::Client::Composition
