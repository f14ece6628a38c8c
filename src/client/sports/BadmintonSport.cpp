// Badminton (sport 16): its page, its view model over a badminton record, and its board.
#include "client/composition/SportRegistry.h"
#include "client/model/data/BadmintonGame.h"
#include "client/viewmodels/games/BadmintonGameManageViewModel.h"
#include "client/viewmodels/scoreboard/BadmintonScoreboardViewModel.h"

#include <QQmlEngine>

namespace Kelvane::Client::Composition {

using Model::Data::BadmintonGame;
using ViewModels::Games::BadmintonGameManageViewModel;
using ViewModels::Games::GameManageContext;
using ViewModels::Scoreboard::BadmintonScoreboardViewModel;

namespace {

// The initialiser of this constant does the registering, while the program's static objects are
// set up, so no call from elsewhere is needed. The record class name is taken from the meta-object
// and so follows a renaming of the class. The entry is positional: the order of its values has to
// match the registry's.
const bool registered = SportRegistry::Add({
    {16},
    QStringLiteral("Games.BadmintonGameManageView"),
    QString::fromLatin1(BadmintonGame::staticMetaObject.className()),
    [](QObject *record, QObject *owner) -> Model::BaseDataModel * {
        // The context is fetched when a view model is made, not at registration, which runs too
        // early for it. A record of another class reaches the constructor as a null pointer.
        return new BadmintonGameManageViewModel(qobject_cast<BadmintonGame *>(record), GameManageContext::Current(),
                                                owner);
    },
    QStringLiteral("Badminton.BadmintonScoreboardView"),
    QUrl(QStringLiteral("qrc:/Kelvane/Views/Scoreboard/Badminton/BadmintonScoreboardView.qml")),
    &BadmintonScoreboardViewModel::Create,
    [] {
        // These registrations sit in a function so that they run when it is called, not during
        // static set-up; they have to come before QML that names the types is loaded.
        qmlRegisterTypesAndRevisions<BadmintonGameManageViewModel>("Kelvane.Client", 1);
        qmlRegisterTypesAndRevisions<BadmintonScoreboardViewModel>("Kelvane.Client", 1);
        // Exposes the namespace's enums to QML by name; an attempt to create an object of it fails
        // with the text given here.
        qmlRegisterUncreatableMetaObject(Model::GameState::BadmintonGameControlsStateNs::staticMetaObject,
                                         "Kelvane.Client", 1, 0, "BadmintonGameControlsState",
                                         QStringLiteral("The states of the badminton control sets"));
    },
});

} // namespace

} // namespace Kelvane::Client::Composition
