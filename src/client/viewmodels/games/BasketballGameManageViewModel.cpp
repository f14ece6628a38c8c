#include "client/viewmodels/games/BasketballGameManageViewModel.h"

#include "client/model/gamestate/ControlsStates.h"
#include "client/settings/Scoreboard.h"
#include "client/viewmodels/games/ActionLog.h"
#include "client/viewmodels/games/BasketballLikeRules.h"
#include "client/viewmodels/games/IGameManageShell.h"

#include <QSet>

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;
using Model::Data::BasketballGame;
using Model::GameServices::BasketballService;
using Rules = BasketballLikeRules;

namespace {

// The rule sets that play without a one-point basket.
const QSet<int> &RuleSetsWithoutOnePoint()
{
    static const QSet<int> ruleSets = {1, 2, 3};
    return ruleSets;
}

} // namespace

BasketballGameManageViewModel::BasketballGameManageViewModel(BasketballGame *game, GameManageContext context,
                                                             QObject *parent)
    : ClockSportGameManageViewModel(game, context, parent)
{
    Rules::AddCommonCommands<BasketballService>(*this);
    m_RemovePlayerCommand = AddSideCommand("RemovePlayer", &BasketballService::RemovePlayer);
    Rules::FollowFoulRecords(*this, game, "IsLeftPlayerFoulAvailable", "IsRightPlayerFoulAvailable");
    ManageGame();
}

BasketballGameManageViewModel::~BasketballGameManageViewModel() = default;

const BasketballGameManageViewModel::NotificationTable &BasketballGameManageViewModel::Notifications() const
{
    static const QStringList fouls = {QStringLiteral("LeftPlayerFouls"), QStringLiteral("RightPlayerFouls")};
    static const QStringList removed = {QStringLiteral("LeftPlayerRemovedPlayersCount"),
                                        QStringLiteral("RightPlayerRemovedPlayersCount")};
    static const QStringList removable = {QStringLiteral("IsLeftPlayerRemovePlayersAvailable"),
                                          QStringLiteral("IsRightPlayerRemovePlayersAvailable")};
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
        {QStringLiteral("RemovedPlayersHome"), removed},
        {QStringLiteral("RemovedPlayersAway"), removed},
        {QStringLiteral("IsRemovePlayerAvailableHome"), removable},
        {QStringLiteral("IsRemovePlayerAvailableAway"), removable},
        // A configuration that arrives after the page loaded changes its layout. (A new maximum of
        // removals arrives through the record's availabilities.)
        {QStringLiteral("Config.RuleSet"), {QStringLiteral("IsOnePointButtonAvailable")}},
    };
    return table;
}

BasketballGameManageViewModel::ControlsState BasketballGameManageViewModel::StateFor(OpponentSide side) const
{
    const BasketballGame *game = Game();
    return game ? Model::GameState::ControlsStates::Basketball(*game, side) : ControlsState::None;
}

BasketballGameState BasketballGameManageViewModel::GameState() const
{
    return Rules::GameState<BasketballGameState>(Game());
}

QString BasketballGameManageViewModel::PeriodName() const { return Rules::PeriodName(Game()); }

QString BasketballGameManageViewModel::GameStatusText() const { return Rules::GameStatusText(Game()); }

bool BasketballGameManageViewModel::IsTimeEditable() const { return Rules::IsTimeEditable(Game()); }

bool BasketballGameManageViewModel::IsOnePointButtonAvailable() const
{
    return !Game() || !RuleSetsWithoutOnePoint().contains(Game()->Config()->RuleSet());
}

bool BasketballGameManageViewModel::IsLeftPlayerFoulAvailable() const
{
    return Rules::IsFoulAvailable(Game(), LeftPlayer());
}

bool BasketballGameManageViewModel::IsRightPlayerFoulAvailable() const
{
    return Rules::IsFoulAvailable(Game(), RightPlayer());
}

QString BasketballGameManageViewModel::LeftPlayerFreeThrowsStatus() const
{
    return Rules::FreeThrowsStatus(Game(), LeftPlayer());
}

QString BasketballGameManageViewModel::RightPlayerFreeThrowsStatus() const
{
    return Rules::FreeThrowsStatus(Game(), RightPlayer());
}

bool BasketballGameManageViewModel::IsLeftPlayerRemovePlayersAvailable() const
{
    return ReadBySide(LeftPlayer(), "IsRemovePlayerAvailableHome", "IsRemovePlayerAvailableAway").toBool();
}

bool BasketballGameManageViewModel::IsRightPlayerRemovePlayersAvailable() const
{
    return ReadBySide(RightPlayer(), "IsRemovePlayerAvailableHome", "IsRemovePlayerAvailableAway").toBool();
}

QString BasketballGameManageViewModel::ScoreboardBoard() const
{
    return Rules::Board(Settings::Scoreboard::Basketball());
}

} // namespace Kelvane::Client::ViewModels::Games
