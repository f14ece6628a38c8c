/*
 * Scores tennis from single rallies up to the match. A command that ends a rally goes from apply()
 * to winPoint(), which calls winGame() when the game is won, and that in turn closes the set or
 * the match. The points of the current game are in the wire object, while games, sets and the side
 * that opened the current game are in the extra object. After a game that does not end the match,
 * pendingMoveAtMs is set and onClock() later allows the next serve. render() builds the Score text
 * from all of these.
 */
#include "TennisEngine.h"

#include <algorithm>

namespace Standin {

namespace {
const QString kServer = QStringLiteral("ServePlayer");
const QString kTieBreak = QStringLiteral("isTieBreak");

int sportOf(const LiveGameState &g)
{
    return g.wire.value(QStringLiteral("Type")).toInt();
}

// Games that win a set; every set of the tie-break sport is one tie-break.
int setGames(const LiveGameState &g)
{
    switch (sportOf(g)) {
    case 4001: return 1;
    case 4002: return 4;
    default: return 6;
    }
}

// Only the target differs between the sports; the two-point lead is checked in winPoint() for
// both.
int tieBreakTarget(const LiveGameState &g)
{
    return sportOf(g) == 4001 ? 10 : 7;
}

// A side's points in the current game as the boards show them: 0, 15, 30, 40 and, from deuce on,
// "AD" for the side ahead; a tie-break counts plain points.
QString gamePoints(int mine, int theirs, bool tieBreak)
{
    if (tieBreak)
        return QString::number(mine);
    // Called once for each side with the arguments swapped. At 5 points to 4 the leader gets AD
    // and the other side 40; at 4 to 4 both get 40.
    if (mine >= 3 && theirs >= 3)
        return mine > theirs ? QStringLiteral("AD") : QStringLiteral("40");
    static const char *const calls[] = {"0", "15", "30", "40"};
    // The limit of 3 keeps the index inside the four entries.
    return QLatin1String(calls[std::min(mine, 3)]);
}
} // namespace

QList<CommandRoute> TennisEngine::commands() const
{
    return {
        {QStringLiteral("serve"), kId, {kSide}},
        {QStringLiteral("fault"), kId, {kSide}},
        {QStringLiteral("point"), kId, {kSide}},
        {QStringLiteral("ace"), kId, {kSide}},
        {QStringLiteral("warmup"), kId, {}},
        {QStringLiteral("start"), kId, {}},
        {QStringLiteral("timeout"), kId, {}},
        {QStringLiteral("resume"), kId, {}},
    };
}

QJsonObject TennisEngine::defaultConfig(int sport) const
{
    // WarmupDuration is in minutes, and MaxFault is the number of faults that costs the server the
    // point.
    return {{QStringLiteral("WinSet"), sport == 4001 ? 1 : 2},
            {QStringLiteral("WarmupDuration"), 5},
            {QStringLiteral("MaxFault"), 2},
            {QStringLiteral("TimeDirection"), 1}};
}

void TennisEngine::setUp(LiveGameState &g) const
{
    setSportStatus(g, Created);
    ws(g, kServer, 0);
    ws(g, kTieBreak, sportOf(g) == 4001);
    ws(g, QStringLiteral("Fault"), 0);
    ws(g, QStringLiteral("LastAction"), 0);
    ws(g, QStringLiteral("Point1"), 0);
    ws(g, QStringLiteral("Point2"), 0);
    ws(g, QStringLiteral("WarmupTime"), 0);
}

CommandOutcome TennisEngine::apply(LiveGameState &g, const GameCommand &c) const
{
    const int status = sportStatus(g);
    const QString &w = c.word;
    const int side = c.side();
    const int server = wi(g, kServer);

    if (w == QLatin1String("warmup")) {
        if (status != Created)
            return CommandOutcome::notNow(QStringLiteral("the warm-up is before the game"));
        // A game created with a warm-up of 0 has none.
        const int warmUp = config(g, QStringLiteral("WarmupDuration"), 0);
        if (warmUp <= 0)
            return CommandOutcome::notNow(QStringLiteral("the game was created without a warm-up"));
        // Minutes to milliseconds: the default of 5 gives 300000. onClock() counts this down.
        g.warmUpMs = qint64(warmUp) * 60 * 1000;
        setSportStatus(g, WarmUp);
    } else if (w == QLatin1String("start")) {
        if (status != Created && status != WarmUp)
            return CommandOutcome::notNow(QStringLiteral("the game has already started"));
        // Starting early drops whatever is left of the warm-up, so render() shows 0 from then on.
        g.warmUpMs = 0;
        openFirstPeriod(g);
        setSportStatus(g, Started);
    } else if (w == QLatin1String("serve")) {
        if (status == Started) {
            // The first serve of the match may come from either side. It fixes gameServer, from
            // which winGame() alternates the serve and winPoint() works out the turns in a
            // tie-break.
            xs(g, QStringLiteral("gameServer"), side);
        } else if (status != WaitingForServe || side != server) {
            return CommandOutcome::notNow(QStringLiteral("this side does not serve now"));
        }
        ws(g, kServer, side);
        setSportStatus(g, Playing);
    } else if (w == QLatin1String("fault")) {
        if (status != Playing || side != server)
            return CommandOutcome::notNow(QStringLiteral("no serve of this side in play"));
        // With MaxFault 2 the first fault is stored and the same side serves again; the second
        // gives the point to the other side. A serve does not reset the count, but winPoint()
        // does.
        const int faults = wi(g, QStringLiteral("Fault")) + 1;
        if (faults >= config(g, QStringLiteral("MaxFault"), 2)) {
            winPoint(g, other(side), c.nowMs);
        } else {
            ws(g, QStringLiteral("Fault"), faults);
            setSportStatus(g, WaitingForServe);
        }
    } else if (w == QLatin1String("point")) {
        if (status != Playing)
            return CommandOutcome::notNow(QStringLiteral("no rally in play"));
        winPoint(g, side, c.nowMs);
    } else if (w == QLatin1String("ace")) {
        if (status != Playing || side != server)
            return CommandOutcome::notNow(QStringLiteral("only the server serves an ace"));
        winPoint(g, side, c.nowMs);
    } else if (w == QLatin1String("timeout")) {
        if (status == Created || status == WarmUp || status == Timeout)
            return CommandOutcome::notNow(QStringLiteral("no timeout now"));
        // The wait after a game must not run out during the timeout, as onClock() would otherwise
        // still find a move due.
        g.pendingMoveAtMs = -1;
        enterTimeout(g, Timeout);
    } else if (w == QLatin1String("resume")) {
        if (status != Timeout)
            return CommandOutcome::notNow(QStringLiteral("the game is not in a timeout"));
        leaveTimeout(g, WaitingForServe);
        const int back = sportStatus(g);
        // The timeout cancelled the pending move, so a return to PeriodEnd or SubPeriodEnd would
        // leave nothing to move the game on. An interrupted rally is served again. Started is left
        // alone, so that the first serve can still choose the server.
        if (back == Playing || back == PeriodEnd || back == SubPeriodEnd)
            setSportStatus(g, WaitingForServe);
    }
    return CommandOutcome::ok();
}

void TennisEngine::winPoint(LiveGameState &g, int side, qint64 nowMs) const
{
    ws(g, QStringLiteral("Fault"), 0);
    const QString mine = sideKey(QStringLiteral("Point"), side), theirs = sideKey(QStringLiteral("Point"), other(side));
    const int p = wi(g, mine) + 1, q = wi(g, theirs);
    ws(g, mine, p);
    const bool tieBreak = g.wire.value(kTieBreak).toBool();
    const int target = tieBreak ? tieBreakTarget(g) : 4;
    // A game needs 4 points and a lead of 2: 4:2 wins, 4:3 plays on. In a tie-break to 7, 7:6
    // plays on and 8:6 wins.
    if (p >= target && p - q >= 2) {
        winGame(g, side, nowMs);
        return;
    }
    if (tieBreak) {
        // In a tie-break the serve changes after the first point and then every two points.
        const int played = p + q;
        const int first = xi(g, QStringLiteral("gameServer"), 1);
        // The halved count is 1 after 1 and 2 points, so the other side serves, and 2 after 3 and
        // 4 points, so the first server is back. Outside a tie-break the server stays the same for
        // the whole game.
        ws(g, kServer, ((played + 1) / 2) % 2 == 0 ? first : other(first));
    }
    setSportStatus(g, WaitingForServe);
}

void TennisEngine::winGame(LiveGameState &g, int side, qint64 nowMs) const
{
    // Read before the flag is rewritten below, because the set is judged by the kind of game that
    // just ended.
    const bool wasTieBreak = g.wire.value(kTieBreak).toBool();
    // A set of the tie-break sport is its one tie-break: its history item is the tie-break's points.
    const int points1 = wi(g, QStringLiteral("Point1")), points2 = wi(g, QStringLiteral("Point2"));
    xadd(g, sideKey(QStringLiteral("games"), side), 1);
    const int mine = xi(g, sideKey(QStringLiteral("games"), side)), theirs = xi(g, sideKey(QStringLiteral("games"), other(side)));
    const int needed = setGames(g);
    // gameServer is still the side that opened the game, even after the serve has moved about in a
    // tie-break, so the other side opens the next game.
    const int nextServer = other(xi(g, QStringLiteral("gameServer"), 1));
    xs(g, QStringLiteral("gameServer"), nextServer);
    ws(g, kServer, nextServer);

    // With 6 games needed, 6:4 and 7:5 win the set but 6:5 does not. 7:6 wins only because the
    // last game was a tie-break. A set of sport 4001 is won at 1:0 in the same way.
    const bool setWon = mine >= needed && (mine - theirs >= 2 || wasTieBreak);
    // The set just won is added to the count further down, hence the + 1 here.
    const bool matchWon = setWon && xi(g, sideKey(QStringLiteral("sets"), side)) + 1 >= config(g, QStringLiteral("WinSet"), 2);
    // The tie-break sport's last tie-break is its deciding set: its points stay as they ended.
    if (!matchWon || sportOf(g) != 4001) {
        ws(g, QStringLiteral("Point1"), 0);
        ws(g, QStringLiteral("Point2"), 0);
    }
    if (!setWon) {
        // Level at the needed number of games, such as 6:6, makes the next game a tie-break.
        ws(g, kTieBreak, sportOf(g) == 4001 || (mine == needed && theirs == needed));
        setSportStatus(g, SubPeriodEnd);
        // Until this time passes the status is SubPeriodEnd and a serve is refused.
        g.pendingMoveAtMs = nowMs + NextGameDelayMs;
        return;
    }
    if (sportOf(g) == 4001)
        appendHistory(g, points1, points2);
    else
        appendHistory(g, xi(g, QStringLiteral("games1")), xi(g, QStringLiteral("games2")));
    // The games may be cleared only after the history has taken them.
    xs(g, QStringLiteral("games1"), 0);
    xs(g, QStringLiteral("games2"), 0);
    xadd(g, sideKey(QStringLiteral("sets"), side), 1);
    ws(g, kTieBreak, sportOf(g) == 4001);
    if (matchWon) {
        setSportStatus(g, Complete);
        ws(g, kServer, 0);
        // Every set is in the history now: there is no running set to show.
        xs(g, QStringLiteral("setsClosed"), 1);
        // No pending move is set on this path, so the game stays Complete; Period also stays on
        // the last set.
        finishGame(g);
        return;
    }
    // Period goes up only when another set follows.
    ws(g, QStringLiteral("Period"), wi(g, QStringLiteral("Period")) + 1);
    setSportStatus(g, PeriodEnd);
    g.pendingMoveAtMs = nowMs + NextGameDelayMs;
}

void TennisEngine::onClock(LiveGameState &g, qint64, qint64 wallMs, qint64 nowMs) const
{
    const int status = sportStatus(g);
    // The warm-up runs on wall time and stops at 0. The status does not change by itself then: the
    // game still waits for start.
    if (status == WarmUp && g.warmUpMs > 0)
        g.warmUpMs = std::max<qint64>(0, g.warmUpMs - wallMs);
    if (g.pendingMoveAtMs >= 0 && nowMs >= g.pendingMoveAtMs) {
        // Cleared first, so the move happens once. The status is checked as well, because a game
        // completed during the wait must keep its Complete status.
        g.pendingMoveAtMs = -1;
        if (status == SubPeriodEnd || status == PeriodEnd)
            setSportStatus(g, WaitingForServe);
    }
}

void TennisEngine::render(LiveGameState &g) const
{
    // Rounded up to whole seconds: 1 ms left still shows 1, and 0 appears only when the warm-up is
    // over.
    ws(g, QStringLiteral("WarmupTime"), int((g.warmUpMs + 999) / 1000));
    // Sets won | one item per set, the running one last | the current game's points.
    const int p1 = wi(g, QStringLiteral("Point1")), p2 = wi(g, QStringLiteral("Point2"));
    const bool tieBreak = g.wire.value(kTieBreak).toBool();
    QStringList sets;
    // The finished sets come as one text and are added as one item; an empty history is skipped so
    // that no stray separator appears.
    if (const QString done = history(g); !done.isEmpty())
        sets.append(done);
    const int status = sportStatus(g);
    // A game the operator completes keeps its running set as it stood.
    if (status != Created && status != WarmUp && xi(g, QStringLiteral("setsClosed")) == 0)
        sets.append(sportOf(g) == 4001 ? pair(p1, p2) : pair(xi(g, QStringLiteral("games1")), xi(g, QStringLiteral("games2"))));
    // The last part is built from both points of view: at 4 points to 3 outside a tie-break it
    // reads AD:40.
    ws(g, QStringLiteral("Score"), pair(xi(g, QStringLiteral("sets1")), xi(g, QStringLiteral("sets2"))) + u'|' + sets.join(u';')
                                       + u'|' + gamePoints(p1, p2, tieBreak) + u':' + gamePoints(p2, p1, tieBreak));
}

void TennisEngine::complete(LiveGameState &g) const
{
    // Before the first serve no set runs; a completion keeps the score as it stood.
    const int status = sportStatus(g);
    // The status must be read before it is overwritten below. Once it is Complete, render() can no
    // longer tell that no set was started and would add an empty running set, so setsClosed tells
    // it.
    if (status == Created || status == WarmUp)
        xs(g, QStringLiteral("setsClosed"), 1);
    setSportStatus(g, Complete);
    GameEngine::complete(g);
}

} // namespace Standin
