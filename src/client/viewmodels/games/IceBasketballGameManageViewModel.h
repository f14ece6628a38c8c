#pragma once

#include "client/model/data/IceBasketballGame.h"
#include "client/model/gameservices/IceBasketballService.h"
#include "client/model/gamestate/IceBasketballGameControlsState.h"
#include "client/viewmodels/games/BasketballLikeRules.h"
#include "client/viewmodels/games/IceBasketballGameState.h"

namespace Kelvane::Client::ViewModels::Games {

// The ice basketball management page's view model: the basketball page's buttons with a four-point
// basket and without removals; every rule set has all its baskets.
class IceBasketballGameManageViewModel
    : public ClockSportGameManageViewModel<Model::Data::IceBasketballGame, Model::GameServices::IceBasketballService>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the ice basketball page's frame")

    friend struct BasketballLikeRules;

    KELVANE_BASKETBALL_LIKE_COMMANDS()
    KELVANE_COMMAND(FourPointCommand)

    KELVANE_BASKETBALL_LIKE_FLOW(Kelvane::Client::ViewModels::Games::IceBasketballGameState,
                                 Kelvane::Client::Model::GameState::IceBasketballGameControlsState)
    KELVANE_BASKETBALL_LIKE_FOULS(FoulAvailble)
    KELVANE_SIDE_POSSESSION()
    KELVANE_SIDE_PROPERTY(QString, PlayerFouls, FoulsHome, FoulsAway)

public:
    using ControlsState = Model::GameState::IceBasketballGameControlsState;

    // Builds the ice basketball service around the record and takes the game over at once.
    explicit IceBasketballGameManageViewModel(Model::Data::IceBasketballGame *game,
                                           GameManageContext context = GameManageContext::Current(),
                                           QObject *parent = nullptr);
    ~IceBasketballGameManageViewModel() override;

    [[nodiscard]] ControlsState StateFor(Api::Enums::OpponentSide side) const;

protected:
    [[nodiscard]] const NotificationTable &Notifications() const override;
};

} // namespace Kelvane::Client::ViewModels::Games
