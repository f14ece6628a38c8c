/*
 * Holds the parts of the shared basketball rules that need no template: the table from record
 * fields to page properties, and the choice of board page. The table follows what the getters in
 * the struct read, so a getter that starts to read another field needs a row here to be refreshed.
 * SavedBoard is reached through the ScoreboardBoard override of the flow macro.
 */
#include "client/viewmodels/games/BasketballLikeRules.h"

#include "client/settings/Scoreboard.h"

namespace Kelvane::Client::ViewModels::Games {

BaseGameManageViewModel::NotificationTable BasketballLikeRules::Notifications()
{
    const QStringList fouls = {QStringLiteral("LeftPlayerFouls"), QStringLiteral("RightPlayerFouls")};
    // Period and Config.PeriodsCount raise GameState because a break compares them: period 3 of 4
    // gives MainPeriodFinished, 4 of 4 gives AllMainPeriodsFinished.
    return {
        {QStringLiteral("Period"), {QStringLiteral("PeriodName"), QStringLiteral("GameState")}},
        {QStringLiteral("Config.PeriodsCount"), {QStringLiteral("GameState")}},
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
}

QString BasketballLikeRules::SavedBoard()
{
    // Read at each call, so a changed setting counts from the next call on.
    return Settings::Scoreboard::Basketball() == Enums::ScoreboardType::FullHD
        ? QStringLiteral("Basketball.FullHDScoreboardView")
        : QStringLiteral("Basketball.ScaledScoreboardView");
}

} // namespace Kelvane::Client::ViewModels::Games
