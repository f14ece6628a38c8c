/*
 * Follows a cricket match ball by ball: serve enters Playing, runs and dismissals are added, and
 * completeball or reserve returns to WaitingForServe. completeover and nextover frame the overs,
 * and completeInning swaps the sides or, after the last innings, completes the match. ServePlayer
 * holds the bowling side, from which apply() derives the batting side. complete() credits the side
 * with more runs before handing over to the base class.
 */
#include "CricketEngine.h"

#include <QJsonArray>

namespace Standin {

namespace {
const QString kBowler = QStringLiteral("ServePlayer");
} // namespace

QList<CommandRoute> CricketEngine::commands() const
{
    return {
        {QStringLiteral("start"), kId, {}},
        {QStringLiteral("serve"), kId, {kSide}},
        {QStringLiteral("reserve"), kId, {kSide}},
        {QStringLiteral("point"), kId, {kSide, QStringLiteral("value")}},
        {QStringLiteral("wicket"), kId, {kSide}},
        {QStringLiteral("out"), kId, {kSide}},
        {QStringLiteral("completeball"), kId, {}},
        {QStringLiteral("completeover"), kId, {}},
        {QStringLiteral("completeInning"), kId, {}},
        {QStringLiteral("nextover"), kId, {}},
        {QStringLiteral("timeout"), kId, {kSide}},
        {QStringLiteral("resume"), kId, {}},
    };
}

QJsonObject CricketEngine::defaultConfig(int) const
{
    // apply() does not read CountPeriods: an innings ends when the operator sends completeInning,
    // not when a number of overs is reached.
    return {{QStringLiteral("CountPeriods"), 20}, {QStringLiteral("DeciderType"), 2}, {QStringLiteral("TimeDirection"), 1}};
}

void CricketEngine::setUp(LiveGameState &g) const
{
    setSportStatus(g, WaitingForStart);
    ws(g, kBowler, 0);
    ws(g, QStringLiteral("Ball"), 0);
    for (int side : {1, 2}) {
        for (const char *k : {"Points", "PointsBall", "PointsOver", "Wicket", "Out"})
            ws(g, sideKey(QLatin1String(k), side), 0);
        // Overs are numbered from 1 while the counters start at 0. The index is kept per side, so
        // the second side to bat starts at its own over 1.
        ws(g, sideKey(QStringLiteral("OverIndex"), side), 1);
        ws(g, sideKey(QStringLiteral("PointsInOver"), side), QJsonObject());
        ws(g, sideKey(QStringLiteral("PointsInReserve"), side), QJsonObject());
    }
}

CommandOutcome CricketEngine::apply(LiveGameState &g, const GameCommand &c) const
{
    const int status = sportStatus(g);
    const QString &w = c.word;
    const int side = c.side();
    const int bowler = wi(g, kBowler);
    // Stays 0 until the first serve has named a bowler; the branches below use 0 for "no batting
    // side yet".
    const int batting = bowler == 0 ? 0 : other(bowler);

    if (status == WaitingForStart && w != QLatin1String("start"))
        return CommandOutcome::notNow(QStringLiteral("the game has not started"));
    // Since everything but resume stops here, a timeout cannot be started inside another.
    if (status == Timeout && w != QLatin1String("resume"))
        return CommandOutcome::notNow(QStringLiteral("the game is in a timeout"));

    // JSON object keys are strings, so the side's over index is turned into text: over 3 is stored
    // under "3".
    auto overKey = [&g](int s) { return QString::number(wi(g, sideKey(QStringLiteral("OverIndex"), s))); };

    if (w == QLatin1String("start")) {
        if (status != WaitingForStart)
            return CommandOutcome::notNow(QStringLiteral("the game has already started"));
        openFirstPeriod(g);
        setSportStatus(g, WaitingForServe);
    } else if (w == QLatin1String("serve")) {
        if (status != WaitingForServe)
            return CommandOutcome::notNow(QStringLiteral("no delivery now"));
        // The first serve of the match may come from either side and fixes the bowler; from then
        // on the other side is refused until the innings changes.
        if (bowler != 0 && side != bowler)
            return CommandOutcome::notNow(QStringLiteral("the other side bowls this innings"));
        ws(g, kBowler, side);
        setSportStatus(g, Playing);
    } else if (w == QLatin1String("point")) {
        const qint64 runs = c.arg(QStringLiteral("value"));
        if (runs < 0 || runs > 9)
            return CommandOutcome::notNow(QStringLiteral("runs of a ball are 0 to 9"));
        if (status != Playing || side != batting)
            return CommandOutcome::notNow(QStringLiteral("this side is not batting a delivery"));
        // The same runs go into three totals with different lifetimes: Points lasts the match,
        // PointsBall until the ball is completed or bowled again, PointsOver until the next over.
        for (const char *k : {"Points", "PointsBall", "PointsOver"})
            ws(g, sideKey(QLatin1String(k), side), wi(g, sideKey(QLatin1String(k), side)) + int(runs));
        // The per-over record grows with each command: 4 runs and then 1 in over 3 leave 5 under
        // "3".
        QJsonObject over = g.wire.value(sideKey(QStringLiteral("PointsInOver"), side)).toObject();
        over.insert(overKey(side), over.value(overKey(side)).toInt() + int(runs));
        ws(g, sideKey(QStringLiteral("PointsInOver"), side), over);
    } else if (w == QLatin1String("reserve")) {
        // The ball is bowled again: what it gave is kept apart and it does not count as a ball.
        if (status != Playing)
            return CommandOutcome::notNow(QStringLiteral("no delivery to bowl again"));
        // Playing is reached only through serve, which names the bowler, so there is a batting
        // side here.
        const int bat = batting;
        QJsonObject reserve = g.wire.value(sideKey(QStringLiteral("PointsInReserve"), bat)).toObject();
        QJsonArray balls = reserve.value(overKey(bat)).toArray();
        // The ball's runs must be saved before PointsBall is zeroed below. They are not taken out
        // of Points: after 1 run and a reserve, the total keeps the 1, the list for this over
        // gains a 1, and Ball does not move.
        balls.append(wi(g, sideKey(QStringLiteral("PointsBall"), bat)));
        reserve.insert(overKey(bat), balls);
        ws(g, sideKey(QStringLiteral("PointsInReserve"), bat), reserve);
        ws(g, QStringLiteral("PointsBall1"), 0);
        ws(g, QStringLiteral("PointsBall2"), 0);
        setSportStatus(g, WaitingForServe);
    } else if (w == QLatin1String("wicket") || w == QLatin1String("out")) {
        if (status != Playing)
            return CommandOutcome::notNow(QStringLiteral("no delivery in play"));
        const QString key = sideKey(w == QLatin1String("wicket") ? QStringLiteral("Wicket") : QStringLiteral("Out"), side);
        ws(g, key, wi(g, key) + 1);
    } else if (w == QLatin1String("completeball")) {
        if (status != Playing)
            return CommandOutcome::notNow(QStringLiteral("no delivery in play"));
        // Once the over is full no further ball counts until nextover or a change of innings sets
        // Ball back to 0.
        if (wi(g, QStringLiteral("Ball")) >= BallsPerOver)
            return CommandOutcome::notNow(QStringLiteral("the over is complete"));
        ws(g, QStringLiteral("Ball"), wi(g, QStringLiteral("Ball")) + 1);
        ws(g, QStringLiteral("PointsBall1"), 0);
        ws(g, QStringLiteral("PointsBall2"), 0);
        setSportStatus(g, WaitingForServe);
    } else if (w == QLatin1String("completeover")) {
        // The number of balls is not checked, so the operator can close an over early, even during
        // a delivery.
        if (status != WaitingForServe && status != Playing)
            return CommandOutcome::notNow(QStringLiteral("no over to complete"));
        setSportStatus(g, PeriodEnd);
    } else if (w == QLatin1String("nextover")) {
        if (status != PeriodEnd)
            return CommandOutcome::notNow(QStringLiteral("the over is not complete"));
        // If no ball has been served there is no batting side, and no over index to move on. The
        // bowling side stays the same from over to over.
        if (batting != 0) {
            const QString key = sideKey(QStringLiteral("OverIndex"), batting);
            ws(g, key, wi(g, key) + 1);
            ws(g, sideKey(QStringLiteral("PointsOver"), batting), 0);
        }
        ws(g, QStringLiteral("Ball"), 0);
        setSportStatus(g, WaitingForServe);
    } else if (w == QLatin1String("completeInning")) {
        const int innings = wi(g, QStringLiteral("Period"));
        // The end of the last innings is the end of the match: each side bats once. The
        // configuration's count of periods is the overs of an innings ("2x12": two innings of
        // twelve overs), not a count of innings.
        if (innings >= InningsPerMatch) {
            // This is the class's own complete(), so the win is credited before the game is
            // closed.
            complete(g);
            return CommandOutcome::ok();
        }
        ws(g, QStringLiteral("Period"), innings + 1);
        ws(g, QStringLiteral("Ball"), 0);
        ws(g, QStringLiteral("PointsBall1"), 0);
        ws(g, QStringLiteral("PointsBall2"), 0);
        // The sides change: the side that batted bowls the first ball of the next innings, which
        // waits for its delivery as every ball does.
        ws(g, kBowler, batting);
        setSportStatus(g, WaitingForServe);
    } else if (w == QLatin1String("timeout")) {
        enterTimeout(g, Timeout);
    } else if (w == QLatin1String("resume")) {
        return endTimeout(g, Timeout, WaitingForServe);
    }
    return CommandOutcome::ok();
}

void CricketEngine::render(LiveGameState &g) const
{
    // Matches won | (no per-innings part) | the runs of each side.
    ws(g, QStringLiteral("Score"), pair(xi(g, QStringLiteral("won1")), xi(g, QStringLiteral("won2"))) + QStringLiteral("||")
                                       + pair(wi(g, QStringLiteral("Points1")), wi(g, QStringLiteral("Points2"))));
}

void CricketEngine::complete(LiveGameState &g) const
{
    // With equal runs neither side is credited, and the match is completed without a winner.
    const int home = wi(g, QStringLiteral("Points1")), away = wi(g, QStringLiteral("Points2"));
    if (home != away)
        xs(g, home > away ? QStringLiteral("won1") : QStringLiteral("won2"), 1);
    GameEngine::complete(g);
}

} // namespace Standin
