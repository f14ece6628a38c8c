#include "client/viewmodels/games/IceBasketballGameManageViewModel.h"

#include "client/model/gamestate/ControlsStates.h"
#include "client/settings/Scoreboard.h"
#include "client/viewmodels/games/ActionLog.h"
#include "client/viewmodels/games/BasketballLikeRules.h"
#include "client/viewmodels/games/IGameManageShell.h"

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;
using Model::Data::IceBasketballGame;
using Model::GameServices::IceBasketballService;
using Rules = BasketballLikeRules;

IceBasketballGameManageViewModel::IceBasketballGameManageViewModel(IceBasketballGame *game, GameManageContext context,
                                                             QObject *parent)
    : ClockSportGameManageViewModel(game, context, parent)
{
    Rules::AddCommonCommands<IceBasketballService>(*this);
    m_FourPointCommand = AddSideCommand("FourPoint", &IceBasketballService::FourPoint);
    Rules::FollowFoulRecords(*this, game, "IsLeftPlayerFoulAvailble", "IsRightPlayerFoulAvailble");
    ManageGame();
}

IceBasketballGameManageViewModel::~IceBasketballGameManageViewModel() = default;

const IceBasketballGameManageViewModel::NotificationTable &IceBasketballGameManageViewModel::Notifications() const
{
    static const QStringList fouls = {QStringLiteral("LeftPlayerFouls"), QStringLiteral("RightPlayerFouls")};
    static const NotificationTable table = {
        {QStringLiteral("Period"), {QStringLiteral("PeriodName")}},
        {QStringLiteral("Status"), {QStringLiteral("GameState")}},
        {QStringLiteral("FoulsHome"), fouls},
        {QStringLiteral("FoulsAway"), fouls},
        {QStringLiteral("IsComplete"),
         {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState"), QStringLiteral("PeriodName"),
          QStringLiteral("GameStatusText")}},
        {QStringLiteral("IsOvertime"), {QStringLiteral("PeriodName")}},
        {QStringLiteral("GameStatus"),
         {QStringLiteral("GameState"), QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState"),
          QStringLiteral("PeriodName"), QStringLiteral("GameStatusText"), QStringLiteral("CanEditTime")}},
        {QStringLiteral("PeriodType"), {QStringLiteral("GameState")}},
        {QStringLiteral("PenaltySide"), {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState")}},
        {QStringLiteral("PossessionSide"),
         {QStringLiteral("IsLeftPlayerOnPossession"), QStringLiteral("IsRightPlayerOnPossession")}},
    };
    return table;
}

IceBasketballGameManageViewModel::ControlsState IceBasketballGameManageViewModel::StateFor(OpponentSide side) const
{
    const IceBasketballGame *game = Game();
    return game ? Model::GameState::ControlsStates::IceBasketball(*game, side) : ControlsState::None;
}

IceBasketballGameState IceBasketballGameManageViewModel::GameState() const
{
    return Rules::GameState<IceBasketballGameState>(Game());
}

QString IceBasketballGameManageViewModel::PeriodName() const { return Rules::PeriodName(Game()); }

QString IceBasketballGameManageViewModel::GameStatusText() const { return Rules::GameStatusText(Game()); }

bool IceBasketballGameManageViewModel::IsTimeEditable() const { return Rules::IsTimeEditable(Game()); }

bool IceBasketballGameManageViewModel::IsLeftPlayerFoulAvailble() const
{
    return Rules::IsFoulAvailable(Game(), LeftPlayer());
}

bool IceBasketballGameManageViewModel::IsRightPlayerFoulAvailble() const
{
    return Rules::IsFoulAvailable(Game(), RightPlayer());
}

QString IceBasketballGameManageViewModel::LeftPlayerFreeThrowsStatus() const
{
    return Rules::FreeThrowsStatus(Game(), LeftPlayer());
}

QString IceBasketballGameManageViewModel::RightPlayerFreeThrowsStatus() const
{
    return Rules::FreeThrowsStatus(Game(), RightPlayer());
}

QString IceBasketballGameManageViewModel::ScoreboardBoard() const
{
    return Rules::Board(Settings::Scoreboard::Basketball());
}

} // namespace Kelvane::Client::ViewModels::Games
