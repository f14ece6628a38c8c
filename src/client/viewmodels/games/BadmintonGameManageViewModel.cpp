/*
 * Fits the shared game management to badminton: the rally commands and the notification table come
 * from the volleyball-like rules, and the controls state of a side from the badminton record.
 */
#include "client/viewmodels/games/BadmintonGameManageViewModel.h"

#include "client/model/gamestate/ControlsStates.h"

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;
using Model::Data::BadmintonGame;

BadmintonGameManageViewModel::BadmintonGameManageViewModel(BadmintonGame *game, GameManageContext context,
                                                           QObject *parent)
    : SportGameManageViewModel(game, context, parent)
{
    VolleyballLikeRules::AddRallyCommands(*this);
    // Comes after the rally commands are added, and from this constructor, where virtual calls
    // already reach this class's own Notifications.
    ManageGame();
}

BadmintonGameManageViewModel::~BadmintonGameManageViewModel() = default;

const BadmintonGameManageViewModel::NotificationTable &BadmintonGameManageViewModel::Notifications() const
{
    // Built at the first call and shared by the badminton pages, so it must hold nothing that
    // belongs to one game.
    static const NotificationTable table = VolleyballLikeRules::Notifications({});
    return table;
}

BadmintonGameManageViewModel::ControlsState BadmintonGameManageViewModel::StateFor(OpponentSide side) const
{
    const BadmintonGame *game = Game();
    return game ? Model::GameState::ControlsStates::Badminton(*game, side) : ControlsState::None;
}

} // namespace Kelvane::Client::ViewModels::Games
