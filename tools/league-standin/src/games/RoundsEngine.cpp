/*
 * Plays a game as a row of rounds, with Period as the number of the current round. The wins are
 * counted in the extra object under wins1 and wins2, while the result of each round goes to the
 * history; render() joins both into the Score text. A point or a draw ends a round, and apply()
 * then either finishes the game or moves Period on.
 */
#include "RoundsEngine.h"

namespace Standin {

QList<CommandRoute> RoundsEngine::commands() const
{
    return {
        {QStringLiteral("start"), kId, {}},
        {QStringLiteral("draw"), kId, {}},
        {QStringLiteral("point"), kId, {kSide}},
        {QStringLiteral("timeout"), kId, {kSide}},
        {QStringLiteral("resume"), kId, {}},
    };
}

QJsonObject RoundsEngine::defaultConfig(int) const
{
    return {{QStringLiteral("WinSet"), 3}, {QStringLiteral("TimeDirection"), 1}};
}

void RoundsEngine::setUp(LiveGameState &g) const
{
    setSportStatus(g, WaitForStart);
    ws(g, QStringLiteral("LastAction"), 0);
}

CommandOutcome RoundsEngine::apply(LiveGameState &g, const GameCommand &c) const
{
    const int status = sportStatus(g);
    const QString &w = c.word;
    if (w == QLatin1String("start")) {
        if (status != WaitForStart)
            return CommandOutcome::notNow(QStringLiteral("the game has already started"));
        openFirstPeriod(g);
        setSportStatus(g, Playing);
    } else if (w == QLatin1String("timeout")) {
        if (status != Playing)
            return CommandOutcome::notNow(QStringLiteral("no timeout now"));
        enterTimeout(g, Timeout);
    } else if (w == QLatin1String("resume")) {
        return endTimeout(g, Timeout, Playing);
    } else {
        if (status != Playing)
            return CommandOutcome::notNow(QStringLiteral("no round in play"));
        // This branch takes both point and draw; side 0 stands for a draw, which enters the
        // history as 0 to 0 and adds no win.
        const int side = w == QLatin1String("point") ? c.side() : 0;
        appendHistory(g, side == 1 ? 1 : 0, side == 2 ? 1 : 0);
        if (side != 0)
            xadd(g, sideKey(QStringLiteral("wins"), side), 1);
        const int toWin = config(g, QStringLiteral("WinSet"), 3);
        const int played = wi(g, QStringLiteral("Period"));
        // With WinSet 3 the game ends at a third win or after round 2 * 3 - 1 = 5. Draws use up
        // rounds too, so the fifth round can end the game with neither side at 3 wins. Period then
        // stays on the last round.
        if ((side != 0 && xi(g, sideKey(QStringLiteral("wins"), side)) >= toWin) || played >= 2 * toWin - 1)
            finishGame(g);
        else
            ws(g, QStringLiteral("Period"), played + 1);
    }
    return CommandOutcome::ok();
}

void RoundsEngine::render(LiveGameState &g) const
{
    const QString rounds = history(g);
    // Wins, then the current round, then the finished rounds; the semicolon is left out while the
    // history is empty.
    ws(g, QStringLiteral("Score"), pair(xi(g, QStringLiteral("wins1")), xi(g, QStringLiteral("wins2"))) + u'|'
                                       + QString::number(wi(g, QStringLiteral("Period")))
                                       + (rounds.isEmpty() ? QString() : u';' + rounds));
}

} // namespace Standin
