/*
 * Keeps the rules that goal-scoring sports share, as helpers a sport's own apply calls in turn. A
 * command should pass refuseDuringReview first and then applyShared, whose empty result means the
 * word is left to the sport. Goals, fouls and the removal counter are kept apart from the wire
 * object, and render builds the wire's Score from them, so it has to run after a change for that
 * change to show. Shoot-out attempts go into lists of their own and leave the goals alone.
 */
#include "GoalGameEngine.h"

#include <QJsonArray>

namespace Standin {

void GoalGameEngine::render(LiveGameState &g) const
{
    ws(g, QStringLiteral("Score"),
       pair(xi(g, QStringLiteral("goals1")), xi(g, QStringLiteral("goals2"))) + u'|'
           + pair(xi(g, QStringLiteral("fouls1")), xi(g, QStringLiteral("fouls2"))));
}

// A missing IsVARMode reads as false, so a game that never had a review passes. While it is set,
// even a second varstart is refused, which keeps reviews from nesting.
std::optional<CommandOutcome> GoalGameEngine::refuseDuringReview(const LiveGameState &g, const QString &w)
{
    if (g.wire.value(QStringLiteral("IsVARMode")).toBool() && w != QLatin1String("varstop")
        && w != QLatin1String("posession"))
        return CommandOutcome::notNow(QStringLiteral("a video review is in progress"));
    return std::nullopt;
}

std::optional<CommandOutcome> GoalGameEngine::applyShared(LiveGameState &g, const GameCommand &c) const
{
    const int status = sportStatus(g);
    const QString &w = c.word;
    if (w == QLatin1String("start")) {
        if (status != WaitForStart)
            return CommandOutcome::notNow(QStringLiteral("the game has already started"));
        startPeriod(g, 1, 1, Playing);
    } else if (w == QLatin1String("pause") || w == QLatin1String("pausetime")) {
        // A shoot-out also has the status Playing, so the period type has to be checked as well.
        if (status != Playing || inShootout(g))
            return CommandOutcome::notNow(QStringLiteral("play is not running"));
        pausePlay(g, w == QLatin1String("pause") ? Paused : PausedWithoutBlock);
    } else if (w == QLatin1String("timeout")) {
        if (status != Playing && status != Paused && status != PausedWithoutBlock)
            return CommandOutcome::notNow(QStringLiteral("no timeout now"));
        enterTimeout(g, Timeout);
    } else if (w == QLatin1String("posession")) {
        ws(g, QStringLiteral("PossessionSide"), c.side());
    } else if (w == QLatin1String("changetime")) {
        // The outcome of setClockTime is handed on as it is, because the requested time itself may
        // be refused.
        return setClockTime(g, c.arg(QStringLiteral("time")));
    } else if (w == QLatin1String("varstart")) {
        startReview(g);
    } else if (w == QLatin1String("varstop")) {
        return stopReview(g);
    } else {
        return std::nullopt;
    }
    return CommandOutcome::ok();
}

CommandOutcome GoalGameEngine::nextPeriod(LiveGameState &g, const QString &w, int defaultPeriods, bool regularAfterOvertime)
{
    if (sportStatus(g) != Break)
        return CommandOutcome::notNow(QStringLiteral("the game is not in a break"));
    // In a break the operator picks what comes next: another period, an overtime or the shoot-out,
    // as the page offers them; only after an overtime is no regular period left (unless the sport
    // goes back to one).
    const int period = wi(g, QStringLiteral("Period"));
    const bool regular = w == QLatin1String("resumebreak");
    const int periodType = wi(g, QStringLiteral("StatusPeriod"));
    const bool afterOvertime = periodType != 1;
    if (regular && afterOvertime && !regularAfterOvertime)
        return CommandOutcome::notNow(QStringLiteral("every regular period has been played"));
    // The shoot-out goes through beginPeriod, which is not given a status, so both statuses are
    // set here. Removals still running are dropped and do not carry over into it.
    if (w == QLatin1String("periodbullit")) {
        beginPeriod(g, period + 1, 3);
        g.removals.clear();
        setSportStatus(g, Playing);
        setGameStatus(g, 2);
    } else {
        // After period 3 of type 1, resumebreak starts period 4 with type 1, while periodovertime
        // starts period 4 with type 2. A later resumebreak then finds type 2 and is refused unless
        // the sport allows it.
        startPeriod(g, period + 1, regular ? periodType : 2, Playing);
    }
    return CommandOutcome::ok();
}

void GoalGameEngine::scoreGoal(LiveGameState &g, int side)
{
    xadd(g, sideKey(QStringLiteral("goals"), side), 1);
    addToPeriodMap(g, sideKey(QStringLiteral("Score"), side) + QStringLiteral("Sets"), wi(g, QStringLiteral("Period")), 1);
}

// Every attempt is appended, missed ones too, but only a result of 1 counts for the period: 1, 0,
// 1 leaves three entries and adds 2.
void GoalGameEngine::recordShootoutAttempt(LiveGameState &g, int side, int result)
{
    const QString key = sideKey(QStringLiteral("Bullet"), side);
    QJsonArray tries = g.wire.value(key).toArray();
    tries.append(result);
    ws(g, key, tries);
    if (result == 1)
        addToPeriodMap(g, sideKey(QStringLiteral("BulletScore"), side) + QStringLiteral("Sets"), wi(g, QStringLiteral("Period")), 1);
}

void GoalGameEngine::addRemoval(LiveGameState &g, int side, qint64 ms)
{
    // Ids start at 1 and the counter is never lowered here, so an id is not given out again even
    // after the list has been cleared.
    const int id = xi(g, QStringLiteral("nextRemoval"), 1);
    xs(g, QStringLiteral("nextRemoval"), id + 1);
    g.removals.append({id, side, ms});
}

} // namespace Standin
