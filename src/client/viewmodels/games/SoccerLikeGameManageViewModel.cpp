/*
 * Supplies what soccer-like pages have in common: the table that says which page properties to
 * raise when a record property changes, and the capitals of the status line. The table is returned
 * by value, so a sport can extend its copy without touching another's.
 */
#include "client/viewmodels/games/SoccerLikeGameManageViewModel.h"

namespace Kelvane::Client::ViewModels::Games::SoccerLike {

namespace {

// Both sides' names of a pair, as the table raises them.
QStringList Pair(const char *name)
{
    // Both sides are named because the table doesn't know whether home is shown left or right.
    return {QStringLiteral("Left") + QLatin1String(name), QStringLiteral("Right") + QLatin1String(name)};
}

} // namespace

BaseGameManageViewModel::NotificationTable Notifications()
{
    const QStringList states = {QStringLiteral("LeftPlayerState"), QStringLiteral("RightPlayerState")};
    const QStringList flow = states + QStringList{QStringLiteral("PeriodName"), QStringLiteral("CanEditTime")};
    const QStringList ended = states + QStringList{QStringLiteral("GameStatusText")};
    BaseGameManageViewModel::NotificationTable table = {
        {QStringLiteral("IsVAR"), {QStringLiteral("GameStatusText")}},
        {QStringLiteral("IsBreak"), {QStringLiteral("GameStatusText")}},
        {QStringLiteral("IsPaused"), {QStringLiteral("GameStatusText")}},
        {QStringLiteral("Period"), {QStringLiteral("PeriodName")}},
        {QStringLiteral("Status"), flow},
        {QStringLiteral("GameStatus"), flow},
        {QStringLiteral("PeriodType"), flow},
        {QStringLiteral("IsComplete"), ended},
        {QStringLiteral("IsPeriodEnded"), ended},
        {QStringLiteral("PossessionSide"), {QStringLiteral("IsLeftPlayerOnPossession"), QStringLiteral("IsRightPlayerOnPossession")}},
    };
    const std::pair<const char *, const char *> counters[] = {
        {"Fouls", "PlayerFouls"},         {"Shots", "PlayerShots"},
        {"ShotsOnTarget", "PlayerShotsOnTarget"}, {"Out", "PlayerOuts"},
        {"YellowCards", "PlayerYellowCards"}, {"RedCards", "PlayerRedCards"},
        {"CornerKicks", "PlayerCornerKicks"},
    };
    // Record and page names differ, hence the pairs: "Out" yields the rows OutHome and OutAway,
    // each raising LeftPlayerOuts and RightPlayerOuts. Seven counters give 14 rows.
    for (const auto &[record, raised] : counters) {
        table.insert(QLatin1String(record) + QStringLiteral("Home"), Pair(raised));
        table.insert(QLatin1String(record) + QStringLiteral("Away"), Pair(raised));
    }
    // A video review stops the sides' buttons as well.
    table[QStringLiteral("IsVAR")] << states;
    return table;
}

QString Upper(const QString &text)
{
    // A fixed locale keeps the capitals independent of the machine's settings; a Turkish locale,
    // for one, would turn i into a dotted capital.
    static const QLocale culture(QLocale::Russian, QLocale::Russia);
    return culture.toUpper(text);
}

} // namespace Kelvane::Client::ViewModels::Games::SoccerLike
