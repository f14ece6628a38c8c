/*
 * Passes the billiard page's serve, point and miss buttons to BilliardService and reads each
 * side's controls and the status line from the record. The constructor makes the commands first
 * and lets ManageGame take the game over last. The getters keep nothing, so the Notifications
 * table has to name what depends on a changed field.
 */
#include "client/viewmodels/games/BilliardGameManageViewModel.h"

#include "client/model/gamestate/ControlsStates.h"
#include "client/resources/Game.h"

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;
using Model::Data::BilliardGame;
using Model::GameServices::BilliardService;

BilliardGameManageViewModel::BilliardGameManageViewModel(BilliardGame *game, GameManageContext context,
                                                         QObject *parent)
    : SportGameManageViewModel(game, context, parent)
{
    m_ServeCommand = AddSideCommand("Serve", &BilliardService::Serve);
    m_PointCommand = AddSideCommand("Point", &BilliardService::Point);
    m_MissCommand = AddSideCommand("Miss", &BilliardService::Miss);
    ManageGame();
}

BilliardGameManageViewModel::~BilliardGameManageViewModel() = default;

const BilliardGameManageViewModel::NotificationTable &BilliardGameManageViewModel::Notifications() const
{
    // Shared by three rows of the table below, so it has to be initialized before it.
    static const QStringList states = {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState")};
    static const NotificationTable table = {
        {QStringLiteral("IsComplete"),
         {QStringLiteral("GameStatusText"), QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState")}},
        {QStringLiteral("GameStatus"), states},
        {QStringLiteral("ServePlayer"), states},
        {QStringLiteral("Status"), states},
    };
    return table;
}

BilliardGameManageViewModel::ControlsState BilliardGameManageViewModel::StateFor(OpponentSide side) const
{
    const BilliardGame *game = Game();
    // The record is dereferenced after the null test; without a game both sides get None.
    return game ? Model::GameState::ControlsStates::Billiard(*game, side) : ControlsState::None;
}

QString BilliardGameManageViewModel::GameStatusText() const
{
    const BilliardGame *game = Game();
    // GameStatusText reads nothing but IsComplete, which is why that row alone raises it.
    return game && game->IsComplete() ? Resources::Game::Popup_MatchComplete() : QStringLiteral("");
}

} // namespace Kelvane::Client::ViewModels::Games
