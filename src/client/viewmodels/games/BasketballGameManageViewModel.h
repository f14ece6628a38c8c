/*
 * Puts the basketball page's view model together, largely from macros shared with the ice
 * basketball page. The flow and foul macros expand to getters that hand this->Game() to
 * BasketballLikeRules, and the members declared below add basketball's own part. StateFor feeds
 * the left and right states of the flow macro, so it must keep its name and its side parameter.
 */
#pragma once

#include "client/model/data/BasketballGame.h"
#include "client/model/gameservices/BasketballService.h"
#include "client/model/gamestate/BasketballGameControlsState.h"
#include "client/viewmodels/games/BasketballGameState.h"
#include "client/viewmodels/games/BasketballLikeRules.h"

namespace Kelvane::Client::ViewModels::Games {

// The basketball management page's view model: basketball's buttons, where the game stands, each
// side's controls state, fouls, free throws, possession and removals, and whether the rule set
// has a one-point basket.
class BasketballGameManageViewModel
    : public ClockSportGameManageViewModel<Model::Data::BasketballGame, Model::GameServices::BasketballService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the basketball page's frame")

    friend struct BasketballLikeRules;

    // The friend declaration above lets BasketballLikeRules assign the members behind these
    // commands.
    KELVANE_BASKETBALL_LIKE_COMMANDS()
    KELVANE_COMMAND(RemovePlayerCommand)

    KELVANE_BASKETBALL_LIKE_FLOW(Kelvane::Client::ViewModels::Games::BasketballGameState,
                                 Kelvane::Client::Model::GameState::BasketballGameControlsState)
    KELVANE_READONLY_PROPERTY(bool, IsOnePointButtonAvailable)
    KELVANE_BASKETBALL_LIKE_FOULS(FoulAvailable)
    KELVANE_SIDE_POSSESSION()
    KELVANE_SIDE_PROPERTY(QString, PlayerFouls, FoulsHome, FoulsAway)
    KELVANE_SIDE_PROPERTY(int, PlayerRemovedPlayersCount, RemovedPlayersHome, RemovedPlayersAway)
    Q_PROPERTY(bool IsLeftPlayerRemovePlayersAvailable READ IsLeftPlayerRemovePlayersAvailable NOTIFY
                   IsLeftPlayerRemovePlayersAvailableChanged)
    Q_PROPERTY(bool IsRightPlayerRemovePlayersAvailable READ IsRightPlayerRemovePlayersAvailable NOTIFY
                   IsRightPlayerRemovePlayersAvailableChanged)

public:
    using ControlsState = Model::GameState::BasketballGameControlsState;

    // Builds the basketball service around the record and takes the game over at once.
    explicit BasketballGameManageViewModel(Model::Data::BasketballGame *game,
                                           GameManageContext context = GameManageContext::Current(),
                                           QObject *parent = nullptr);
    ~BasketballGameManageViewModel() override;

    // Takes a team's side, not a half of the screen; None when there is no game.
    [[nodiscard]] ControlsState StateFor(Api::Enums::OpponentSide side) const;
    // True as well while there is no game.
    [[nodiscard]] bool IsOnePointButtonAvailable() const;
    [[nodiscard]] bool IsLeftPlayerRemovePlayersAvailable() const;
    [[nodiscard]] bool IsRightPlayerRemovePlayersAvailable() const;
    // Declared by hand because the two Q_PROPERTY entries above are written out too and name these
    // signals in NOTIFY.
    Q_SIGNAL void IsLeftPlayerRemovePlayersAvailableChanged();
    Q_SIGNAL void IsRightPlayerRemovePlayersAvailableChanged();

protected:
    // The table is shared by all instances, so its rows cannot depend on one game.
    [[nodiscard]] const NotificationTable &Notifications() const override;
};

} // namespace Kelvane::Client::ViewModels::Games
