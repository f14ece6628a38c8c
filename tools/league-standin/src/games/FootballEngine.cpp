/*
 * Turns soccer and minisoccer commands into state changes; one class serves both routes, and the
 * constructor's flag picks the route, the sports and the extra commands. A command passes through
 * apply in a fixed order: the review check, the gate for a game not yet started, the shared
 * commands, then the branches for goals, penalties, tallies and removals. Each branch checks
 * before it writes, because a refused command must leave the state as it was. A pending penalty is
 * held in both the sport status and "TeamPenalty", so the branches that end one reset both.
 */
#include "FootballEngine.h"

#include <QJsonArray>

namespace Standin {

namespace {
// Per-side counters that are plain tallies on the wire.
const QHash<QString, QString> &tallies()
{
    // The key is the command word, the value the counter's name on the wire. setUp and apply both
    // read this map, so one entry here gets a tally zeroed and counted, but commands() still needs
    // its own line for the word.
    static const QHash<QString, QString> t = {
        {QStringLiteral("yellowcard"), QStringLiteral("YellowCard")},
        {QStringLiteral("redcard"), QStringLiteral("RedCard")},
        {QStringLiteral("cornerkick"), QStringLiteral("CornerKick")},
        {QStringLiteral("shot"), QStringLiteral("Shot")},
        {QStringLiteral("shotongoal"), QStringLiteral("ShotOnGoal")},
        {QStringLiteral("ballout"), QStringLiteral("BallOut")},
    };
    return t;
}
} // namespace

QString FootballEngine::route() const
{
    return m_futsal ? QStringLiteral("minisoccer") : QStringLiteral("soccer");
}

QList<int> FootballEngine::sports() const
{
    return m_futsal ? QList<int>{14, 8} : QList<int>{1};
}

QList<CommandRoute> FootballEngine::commands() const
{
    QList<CommandRoute> c = {
        {QStringLiteral("start"), kId, {}},
        {QStringLiteral("pause"), kId, {}},
        {QStringLiteral("resume"), kId, {}},
        {QStringLiteral("break"), kId, {}},
        {QStringLiteral("resumebreak"), kId, {}},
        {QStringLiteral("goal"), kId, {kSide}},
        {QStringLiteral("goalconfirm"), kId, {kSide}},
        {QStringLiteral("penalty"), kId, {kSide}},
        {QStringLiteral("foul"), kId, {kSide}},
        {QStringLiteral("yellowcard"), kId, {kSide}},
        {QStringLiteral("redcard"), kId, {kSide}},
        {QStringLiteral("cornerkick"), kId, {kSide}},
        {QStringLiteral("periodovertime"), kId, {}},
        {QStringLiteral("periodbullit"), kId, {}},
        {QStringLiteral("goalbullit"), kId, {kSide, QStringLiteral("result")}},
        {QStringLiteral("posession"), kId, {kSide}},
        {QStringLiteral("changetime"), kId, {QStringLiteral("time")}},
        {QStringLiteral("shot"), kId, {kSide}},
        {QStringLiteral("shotongoal"), kId, {kSide}},
        {QStringLiteral("ballout"), kId, {kSide}},
        {QStringLiteral("varstart"), kId, {}},
        {QStringLiteral("varstop"), kId, {}},
        {QStringLiteral("removeplayer"), kId, {kSide, QStringLiteral("time")}},
    };
    if (m_futsal) {
        c.append({QStringLiteral("timeout"), kId, {}});
        c.append({QStringLiteral("pausetime"), kId, {}});
    }
    return c;
}

QJsonObject FootballEngine::defaultConfig(int sport) const
{
    // Minutes, which periodLimitMs turns into milliseconds: sport 1 gets 45, so 45 * 60 * 1000 =
    // 2,700,000 ms.
    const int period = sport == 1 ? 45 : sport == 8 ? 30 : 20;
    return {{QStringLiteral("PeriodDuration"), period},
            {QStringLiteral("OvertimeDuration"), sport == 1 ? 15 : 5},
            {QStringLiteral("CountPeriods"), 2},
            {QStringLiteral("TimeDirection"), 1},
            {QStringLiteral("MaxPointWin"), 5},
            {QStringLiteral("isCornerKickAllowed"), true},
            {QStringLiteral("isOutAllowed"), true},
            {QStringLiteral("GoalAutoPause"), false}};
}

void FootballEngine::setUp(LiveGameState &g) const
{
    setSportStatus(g, WaitForStart);
    ws(g, QStringLiteral("LastAction"), 0);
    // The key has to exist from the start: renderCommon writes the removals only where it finds
    // it.
    ws(g, QStringLiteral("RemovePlayers"), QJsonArray());
    for (int side : {1, 2}) {
        // Looping over a QHash gives its values, not its keys, so t is a wire name and side 1 gets
        // "YellowCard1".
        for (const QString &t : tallies())
            ws(g, sideKey(t, side), 0);
        ws(g, sideKey(QStringLiteral("PenaltyFoul"), side), 0);
        ws(g, sideKey(QStringLiteral("Bullet"), side), QJsonArray());
        ws(g, sideKey(QStringLiteral("Penalty"), side), QJsonArray());
    }
    // Sides are 1 and 2, so 0 stands for no penalty pending.
    ws(g, QStringLiteral("TeamPenalty"), 0);
    ws(g, QStringLiteral("PossessionSide"), 0);
}

CommandOutcome FootballEngine::apply(LiveGameState &g, const GameCommand &c) const
{
    const int status = sportStatus(g);
    const bool shootout = inShootout(g);
    const QString &w = c.word;
    const int side = c.side();
    // A break is not a pause here, so the resume branch refuses it; a timeout is one.
    const bool paused = status == Paused || status == PausedWithoutBlock || status == Timeout;

    if (const auto refused = refuseDuringReview(g, w))
        return *refused;
    // Without this gate a goal or a card could be counted before the first period has begun.
    if (status == WaitForStart && w != QLatin1String("start") && w != QLatin1String("posession")
        && w != QLatin1String("changetime"))
        return CommandOutcome::notNow(QStringLiteral("the game has not started"));
    // A shared command that gets an answer ends here, accepted or refused; the branches below see
    // only what is left.
    if (const auto outcome = applyShared(g, c))
        return *outcome;

    // An in-game penalty ends with its result; play then waits for the restart.
    auto endPenalty = [&]() {
        // The clock already stopped when the penalty was given, so only the side and the two
        // statuses change.
        ws(g, QStringLiteral("TeamPenalty"), 0);
        setSportStatus(g, Paused);
        setGameStatus(g, 3);
    };

    if (w == QLatin1String("resume")) {
        if (!paused && status != Penalty)
            return CommandOutcome::notNow(QStringLiteral("the game is not paused"));
        // Resuming out of a penalty drops it without a goal, so its side must not stay behind.
        ws(g, QStringLiteral("TeamPenalty"), 0);
        // In the shoot-out play resumes with the clock held.
        resumePlay(g, Playing, !shootout);
    } else if (w == QLatin1String("break")) {
        if (status == Break || shootout)
            return CommandOutcome::notNow(QStringLiteral("no period to end"));
        ws(g, QStringLiteral("TeamPenalty"), 0);
        enterBreak(g, Break);
    } else if (w == QLatin1String("resumebreak") || w == QLatin1String("periodovertime")
               || w == QLatin1String("periodbullit")) {
        // After overtime a second overtime period may follow.
        return nextPeriod(g, w, 2, true);
    } else if (w == QLatin1String("goal") || w == QLatin1String("goalconfirm")) {
        if (shootout)
            return CommandOutcome::notNow(QStringLiteral("the shoot-out records its attempts"));
        const bool confirmed = w == QLatin1String("goalconfirm");
        // Handled ahead of the time check, so a goal from a penalty counts without confirmation
        // even when the period's time is used up.
        if (status == Penalty) {
            if (side != wi(g, QStringLiteral("TeamPenalty")))
                return CommandOutcome::notNow(QStringLiteral("the other side takes the penalty"));
            scoreGoal(g, side);
            endPenalty();
            return CommandOutcome::ok();
        }
        // In the break a goal is one after the period's time: the operator confirms it.
        if (!confirmed && (status == Break || timeIsUp(*this, g)))
            return CommandOutcome::refuse(CommandOutcome::GoalAfterTime, QStringLiteral("goal after time"));
        scoreGoal(g, side);
        // Only running play is paused; a goal entered during a pause or a break must not replace
        // that status.
        if (status == Playing && configFlag(g, QStringLiteral("GoalAutoPause"), false))
            pausePlay(g, Paused);
    } else if (w == QLatin1String("penalty")) {
        if (shootout || status == Break || status == Penalty)
            return CommandOutcome::notNow(QStringLiteral("no penalty now"));
        xadd(g, QStringLiteral("penalties"), 1);
        // The command names the side that takes the penalty, so the foul goes to its opponent: for
        // side 1, "PenaltyFoul2" grows by one and "TeamPenalty" becomes 1.
        ws(g, sideKey(QStringLiteral("PenaltyFoul"), other(side)), wi(g, sideKey(QStringLiteral("PenaltyFoul"), other(side))) + 1);
        ws(g, QStringLiteral("TeamPenalty"), side);
        pausePlay(g, Penalty);
    } else if (w == QLatin1String("goalbullit")) {
        const qint64 result = c.arg(QStringLiteral("result"));
        if (result != 0 && result != 1)
            return CommandOutcome::notNow(QStringLiteral("a result is 0 or 1"));
        // The same command settles an in-game penalty or records a shoot-out attempt, depending on
        // the status. A miss (0) ends the penalty just as a goal does, only without scoring.
        if (status == Penalty) {
            if (side != wi(g, QStringLiteral("TeamPenalty")))
                return CommandOutcome::notNow(QStringLiteral("the other side takes the penalty"));
            if (result == 1)
                scoreGoal(g, side);
            endPenalty();
            return CommandOutcome::ok();
        }
        if (!shootout || status != Playing)
            return CommandOutcome::notNow(QStringLiteral("no shoot-out in progress"));
        recordShootoutAttempt(g, side, int(result));
    } else if (w == QLatin1String("foul")) {
        // Fouls are counted in the extra counters, not on the wire like the tallies below.
        xadd(g, sideKey(QStringLiteral("fouls"), side), 1);
    } else if (tallies().contains(w)) {
        if (w == QLatin1String("cornerkick") && !configFlag(g, QStringLiteral("isCornerKickAllowed"), true))
            return CommandOutcome::notNow(QStringLiteral("corner kicks are not counted in this game"));
        if (w == QLatin1String("ballout") && !configFlag(g, QStringLiteral("isOutAllowed"), true))
            return CommandOutcome::notNow(QStringLiteral("balls out are not counted in this game"));
        const QString key = sideKey(tallies().value(w), side);
        ws(g, key, wi(g, key) + 1);
    } else if (w == QLatin1String("removeplayer")) {
        const qint64 seconds = c.arg(QStringLiteral("time"));
        // Both ends are allowed, 1 and 3600 seconds; the removal itself is kept in milliseconds,
        // the unit onClock counts down.
        if (seconds <= 0 || seconds > 60 * 60)
            return CommandOutcome::notNow(QStringLiteral("a removal lasts between 1 second and an hour"));
        if (shootout)
            return CommandOutcome::notNow(QStringLiteral("no removal in the shoot-out"));
        addRemoval(g, side, seconds * 1000);
    }
    return CommandOutcome::ok();
}

} // namespace Standin
