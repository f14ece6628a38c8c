#include "client/viewmodels/games/BadmintonGameManageViewModel.h"

#include "client/model/gamestate/ControlsStates.h"
#include "client/resources/Game.h"

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::BadmintonGameStatus;
using Api::Enums::OpponentSide;
using Model::Data::BadmintonGame;
using Model::GameServices::BadmintonService;

BadmintonGameManageViewModel::BadmintonGameManageViewModel(BadmintonGame *game, GameManageContext context,
                                                           QObject *parent)
    : SportGameManageViewModel(game, context, parent)
{
    m_ServeCommand = AddSideCommand("Serve", &BadmintonService::Serve);
    m_PointCommand = AddSideCommand("Point", &BadmintonService::Point);
    m_TimeoutCommand = AddSideCommand("Timeout", &BadmintonService::Timeout);
    m_ResumeGameCommand = AddCommand("ResumeGame", &BadmintonService::ResumeGame);
    ManageGame();
}

BadmintonGameManageViewModel::~BadmintonGameManageViewModel() = default;

const BadmintonGameManageViewModel::NotificationTable &BadmintonGameManageViewModel::Notifications() const
{
    static const QStringList ended = {QStringLiteral("GameStatusText"), QStringLiteral("LeftPlayerState"),
                                      QStringLiteral("RightPlayerState"), QStringLiteral("IsResumeButtonVisible")};
    static const QStringList status = {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState")};
    static const NotificationTable table = {
        {QStringLiteral("IsComplete"), ended},
        {QStringLiteral("IsTimeout"), ended},
        {QStringLiteral("GameStatus"), status},
        {QStringLiteral("Status"), status},
        {QStringLiteral("ServePlayer"),
         {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState"), QStringLiteral("IsLeftPlayerServe"),
          QStringLiteral("IsRightPlayerServe")}},
    };
    return table;
}

BadmintonGameManageViewModel::ControlsState BadmintonGameManageViewModel::StateFor(OpponentSide side) const
{
    const BadmintonGame *game = Game();
    return game ? Model::GameState::ControlsStates::Badminton(*game, side) : ControlsState::None;
}

bool BadmintonGameManageViewModel::IsResumeButtonVisible() const
{
    return Game() && Game()->GameStatus() == BadmintonGameStatus::Timeout && !Game()->IsComplete();
}

QString BadmintonGameManageViewModel::GameStatusText() const
{
    const BadmintonGame *game = Game();
    if (!game)
        return QStringLiteral("");
    if (game->IsComplete())
        return Resources::Game::Popup_MatchComplete();
    if (game->GameStatus() == BadmintonGameStatus::Timeout)
        return Resources::Game::Popup_Timeout();
    return QStringLiteral("");
}

} // namespace Kelvane::Client::ViewModels::Games
