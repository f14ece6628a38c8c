/*
 * Adds a four-point basket to the commands and change notifications shared through
 * BasketballLikeRules, and answers None for a side's controls when there is no record.
 */
#include "client/viewmodels/games/IceBasketballGameManageViewModel.h"

#include "client/model/gamestate/ControlsStates.h"

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;
using Model::Data::IceBasketballGame;
using Model::GameServices::IceBasketballService;

IceBasketballGameManageViewModel::IceBasketballGameManageViewModel(IceBasketballGame *game, GameManageContext context,
                                                             QObject *parent)
    : ClockSportGameManageViewModel(game, context, parent)
{
    BasketballLikeRules::Build(*this, game);
    m_FourPointCommand = AddSideCommand("FourPoint", &IceBasketballService::FourPoint);
    // Comes last, when the commands exist and virtual calls from the base already reach this
    // class's Notifications().
    ManageGame();
}

IceBasketballGameManageViewModel::~IceBasketballGameManageViewModel() = default;

const IceBasketballGameManageViewModel::NotificationTable &IceBasketballGameManageViewModel::Notifications() const
{
    // Built on the first call and shared by all instances, so the returned reference stays valid.
    static const NotificationTable table = BasketballLikeRules::Notifications();
    return table;
}

IceBasketballGameManageViewModel::ControlsState IceBasketballGameManageViewModel::StateFor(OpponentSide side) const
{
    const IceBasketballGame *game = Game();
    return game ? Model::GameState::ControlsStates::IceBasketball(*game, side) : ControlsState::None;
}

} // namespace Kelvane::Client::ViewModels::Games
