// Volleyball, beach volleyball and TeqVoly (sports 6, 29, 601): their page, its view model over a
// volleyball record, and the board in its three looks.
#include "client/composition/SportRegistry.h"
#include "client/model/data/VolleyballGame.h"
#include "client/viewmodels/games/VolleyballGameManageViewModel.h"
#include "client/viewmodels/scoreboard/VolleyballScoreboardViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Composition {

using Model::Data::VolleyballGame;
using ViewModels::Games::GameManageContext;
using ViewModels::Games::VolleyballGameManageViewModel;
using ViewModels::Scoreboard::VolleyballScoreboardViewModel;

namespace {

// The board in the main slots is Volleyball.ScaledScoreboardView, and the closing list adds two
// more. Each entry pairs a name with its own QML file, while all three share one Create function,
// so a new look needs an entry and a file but no new view model class. The three sport numbers
// share these boards as well.
const bool registered = SportRegistry::Add({
    {6, 29, 601},
    QStringLiteral("Games.VolleyballGameManageView"),
    QString::fromLatin1(VolleyballGame::staticMetaObject.className()),
    [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
        // The cast gives null unless the record is a VolleyballGame, which holds for beach
        // volleyball and TeqVoly too.
        return new VolleyballGameManageViewModel(qobject_cast<VolleyballGame *>(record), GameManageContext::Current(),
                                                 owner);
    },
    QStringLiteral("Volleyball.ScaledScoreboardView"),
    QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/Volleyball/ScaledScoreboardView.qml")),
    &VolleyballScoreboardViewModel::Create,
    [] {
        qmlRegisterTypesAndRevisions<VolleyballGameManageViewModel>("Kelvane.Client", 1);
        // One registration is enough for the three boards, as they share this view model.
        qmlRegisterTypesAndRevisions<VolleyballScoreboardViewModel>("Kelvane.Client", 1);
        // The enum set needs its QML name spelled out here, while the two classes above take
        // theirs from their declarations.
        qmlRegisterUncreatableMetaObject(Model::GameState::VolleyballGameControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "VolleyballGameControlsState",
                                         QStringLiteral("The states of the volleyball control sets"));
    },
    {
        {QStringLiteral("Volleyball.FullHDScoreboardView"),
         QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/Volleyball/FullHDScoreboardView.qml")),
         &VolleyballScoreboardViewModel::Create},
        {QStringLiteral("Volleyball.ColorfulScoreboardView"),
         QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/Volleyball/ColorfulScoreboardView.qml")),
         &VolleyballScoreboardViewModel::Create},
    },
});

} // namespace

} // namespace Kelvane::Client::Composition
