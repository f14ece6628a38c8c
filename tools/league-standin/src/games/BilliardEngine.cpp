/*
 * Runs a billiard match as a cycle of serve and shot: serve enters Playing, and a point or a miss
 * leads back to waiting. ServePlayer names the side at the table and is 0 between frames, when
 * either side may begin. The points of a frame decide the frame, and the frames decide the match.
 */
#include "BilliardEngine.h"

namespace Standin {

namespace {
const QString kServer = QStringLiteral("ServePlayer");
} // namespace

QList<CommandRoute> BilliardEngine::commands() const
{
    return {
        {QStringLiteral("serve"), kId, {kSide}},
        {QStringLiteral("point"), kId, {kSide}},
        {QStringLiteral("miss"), kId, {kSide}},
    };
}

QJsonObject BilliardEngine::defaultConfig(int) const
{
    return {{QStringLiteral("WinSet"), 3}, {QStringLiteral("MaxPointWin"), 8}, {QStringLiteral("TimeDirection"), 1}};
}

void BilliardEngine::setUp(LiveGameState &g) const
{
    setSportStatus(g, WaitingForFirstServe);
    ws(g, kServer, 0);
}

CommandOutcome BilliardEngine::apply(LiveGameState &g, const GameCommand &c) const
{
    const int status = sportStatus(g);
    const QString &w = c.word;
    const int side = c.side();
    const int server = wi(g, kServer);

    if (w == QLatin1String("serve")) {
        if (status == WaitingForFirstServe) {
            // Only the match's first serve finds period 0; later frames get their number when the
            // previous one ends.
            if (wi(g, QStringLiteral("Period")) == 0) {
                openFirstPeriod(g);
            }
        } else if (status != WaitingForServe || side != server) {
            return CommandOutcome::notNow(QStringLiteral("the other side is at the table"));
        }
        ws(g, kServer, side);
        setSportStatus(g, Playing);
        return CommandOutcome::ok();
    }
    // Past this check the command is a miss or a point by the side at the table.
    if (status != Playing || side != server)
        return CommandOutcome::notNow(QStringLiteral("this side has no shot in play"));
    if (w == QLatin1String("miss")) {
        ws(g, kServer, other(side));
        setSportStatus(g, WaitingForServe);
        return CommandOutcome::ok();
    }
    xadd(g, sideKey(QStringLiteral("points"), side), 1);
    // ServePlayer is left alone, so the scoring side must serve again before its next shot.
    setSportStatus(g, WaitingForServe);
    if (xi(g, sideKey(QStringLiteral("points"), side)) < config(g, QStringLiteral("MaxPointWin"), 8))
        return CommandOutcome::ok();
    // The frame's points must reach the history before they are zeroed for the next frame below.
    appendHistory(g, xi(g, QStringLiteral("points1")), xi(g, QStringLiteral("points2")));
    xadd(g, sideKey(QStringLiteral("frames"), side), 1);
    ws(g, kServer, 0);
    setSportStatus(g, WaitingForFirstServe);
    if (xi(g, sideKey(QStringLiteral("frames"), side)) >= config(g, QStringLiteral("WinSet"), 3)) {
        // The deciding frame keeps its final points: no frame follows it.
        finishGame(g);
    } else {
        xs(g, QStringLiteral("points1"), 0);
        xs(g, QStringLiteral("points2"), 0);
        ws(g, QStringLiteral("Period"), wi(g, QStringLiteral("Period")) + 1);
    }
    return CommandOutcome::ok();
}

void BilliardEngine::render(LiveGameState &g) const
{
    ws(g, QStringLiteral("Score"), pair(xi(g, QStringLiteral("frames1")), xi(g, QStringLiteral("frames2"))) + u'|' + history(g)
                                       + u'|' + pair(xi(g, QStringLiteral("points1")), xi(g, QStringLiteral("points2"))));
}

} // namespace Standin
