/*
 * Ties the basketball page's buttons and getters to the game's record. The constructor binds the
 * commands and then has ManageGame take the game over. The getters read the record at each call
 * and keep no copy, so the table from Notifications must name the page properties that depend on a
 * changed field. What ice basketball has as well comes from BasketballLikeRules; removals and the
 * one-point basket are handled here.
 */
#include "client/viewmodels/games/BasketballGameManageViewModel.h"

#include "client/model/gamestate/ControlsStates.h"

#include <QSet>

namespace Kelvane::Client::ViewModels::Games {

using Api::Enums::OpponentSide;
using Model::Data::BasketballGame;
using Model::GameServices::BasketballService;

namespace {

// The rule sets that play without a one-point basket.
const QSet<int> &RuleSetsWithoutOnePoint()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QSet<int> ruleSets = {1, 2, 3};
    return ruleSets;
}

} // namespace

BasketballGameManageViewModel::BasketballGameManageViewModel(BasketballGame *game, GameManageContext context,
                                                             QObject *parent)
    : ClockSportGameManageViewModel(game, context, parent)
{
    BasketballLikeRules::Build(*this, game);
    // Bound here and not in AddCommonCommands, which also runs for the other basketball page and
    // its service.
    m_RemovePlayerCommand = AddSideCommand("RemovePlayer", &BasketballService::RemovePlayer);
    // Last, so that the commands and the foul record subscriptions exist before the game is taken
    // over.
    ManageGame();
}

BasketballGameManageViewModel::~BasketballGameManageViewModel() = default;

const BasketballGameManageViewModel::NotificationTable &BasketballGameManageViewModel::Notifications() const
{
    static const NotificationTable table = [] {
        // Either team can stand on the left, so a change on one side raises both halves.
        const QStringList removed = {QStringLiteral("LeftPlayerRemovedPlayersCount"),
                                     QStringLiteral("RightPlayerRemovedPlayersCount")};
        const QStringList removable = {QStringLiteral("IsLeftPlayerRemovePlayersAvailable"),
                                       QStringLiteral("IsRightPlayerRemovePlayersAvailable")};
        // None of the five keys added below is in the shared table, so its rows stay as they are.
        NotificationTable rows = BasketballLikeRules::Notifications();
        rows.insert(QStringLiteral("RemovedPlayersHome"), removed);
        rows.insert(QStringLiteral("RemovedPlayersAway"), removed);
        rows.insert(QStringLiteral("IsRemovePlayerAvailableHome"), removable);
        rows.insert(QStringLiteral("IsRemovePlayerAvailableAway"), removable);
        // A configuration that arrives after the page loaded changes its layout. (A new maximum of
        // removals arrives through the record's availabilities.)
        rows.insert(QStringLiteral("Config.RuleSet"), {QStringLiteral("IsOnePointButtonAvailable")});
        return rows;
    }();
    return table;
}

BasketballGameManageViewModel::ControlsState BasketballGameManageViewModel::StateFor(OpponentSide side) const
{
    const BasketballGame *game = Game();
    return game ? Model::GameState::ControlsStates::Basketball(*game, side) : ControlsState::None;
}

bool BasketballGameManageViewModel::IsOnePointButtonAvailable() const
{
    // Rule set 2 hides the button and 4 shows it; without a game it shows, and the record is not
    // touched.
    return !Game() || !RuleSetsWithoutOnePoint().contains(Game()->Config()->RuleSet());
}

bool BasketballGameManageViewModel::IsLeftPlayerRemovePlayersAvailable() const
{
    // The record's properties are named by strings, so renaming one there compiles and breaks this
    // reading.
    return ReadBySide(LeftPlayer(), "IsRemovePlayerAvailableHome", "IsRemovePlayerAvailableAway").toBool();
}

bool BasketballGameManageViewModel::IsRightPlayerRemovePlayersAvailable() const
{
    return ReadBySide(RightPlayer(), "IsRemovePlayerAvailableHome", "IsRemovePlayerAvailableAway").toBool();
}

} // namespace Kelvane::Client::ViewModels::Games
