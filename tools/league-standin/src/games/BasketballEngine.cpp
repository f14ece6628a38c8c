/*
 * Turns an operator's commands into changes of a live basketball game, on the ice or off it. The
 * engine keeps only the ice flag; everything else lives in the LiveGameState passed in, and
 * apply() checks the sport status before it changes anything, answering notNow() when the command
 * does not fit. A foul runs through its own statuses: foulteam enters Foul, setfreethrow moves on
 * to FreeThrow, the last freethrowresult to WaitingThrowIn, and foulteamcomplete back to Playing.
 * render() builds the displayed score from the points that apply() collects.
 */
#include "BasketballEngine.h"

#include <QJsonArray>

namespace Standin {

namespace {
const QString kIdLower = QStringLiteral("gameId");

// "FoulTeam1" and "FoulTeam2" hold the foul being handled, as an object; the similar "Foul1" and
// "Foul2" are plain counters of team fouls.
QString foulKey(int side)
{
    return QStringLiteral("FoulTeam") + QString::number(side);
}

// foulteam starts from this object rather than editing the stored one, so throws and results of an
// earlier foul do not leak into the new one.
QJsonObject emptyFoulInfo()
{
    return {{QStringLiteral("Active"), false},
            {QStringLiteral("Foul"), 0},
            {QStringLiteral("ThrowAppointed"), 0},
            {QStringLiteral("ThrowNumber"), 0},
            {QStringLiteral("Results"), QJsonArray()}};
}
} // namespace

QString BasketballEngine::route() const
{
    return m_ice ? QStringLiteral("basketballice") : QStringLiteral("basketball");
}

QList<int> BasketballEngine::sports() const
{
    return m_ice ? QList<int>{3001} : QList<int>{3};
}

QList<CommandRoute> BasketballEngine::commands() const
{
    // Each word must match the one compared in apply() letter for letter, "posession" included. A
    // word listed here without a branch there would change nothing and still be answered with
    // ok().
    QList<CommandRoute> c = {
        {QStringLiteral("start"), kId, {}},
        {QStringLiteral("pause"), kId, {}},
        {QStringLiteral("timeout"), kId, {kSide}},
        {QStringLiteral("resume"), kId, {}},
        {QStringLiteral("penalty"), kId, {kSide}},
        {QStringLiteral("goal"), kId, {kSide, QStringLiteral("point")}},
        {QStringLiteral("posession"), kId, {kSide}},
        {QStringLiteral("overtime"), kId, {}},
        {QStringLiteral("break"), kIdLower, {}},
        {QStringLiteral("resumebreak"), kIdLower, {}},
        {QStringLiteral("changetime"), kId, {QStringLiteral("time")}},
        {QStringLiteral("pausetime"), kId, {}},
        {QStringLiteral("foulteam"), kId, {kSide}},
        {QStringLiteral("foulteamresult"), kId, {kSide}},
        {QStringLiteral("foulteamcomplete"), kId, {kSide}},
        {QStringLiteral("setfreethrow"), kId, {kSide, QStringLiteral("count")}},
        {QStringLiteral("freethrowresult"), kId, {kSide, QStringLiteral("result")}},
    };
    // The ice game has no removals: the command is not offered, setUp() creates no counters for
    // it, and MaxRemove defaults to 0.
    if (!m_ice)
        c.append({QStringLiteral("removeplayer"), kId, {kSide}});
    return c;
}

QJsonObject BasketballEngine::defaultConfig(int) const
{
    return {{QStringLiteral("PeriodDuration"), 10}, {QStringLiteral("OvertimeDuration"), 5},
            {QStringLiteral("CountPeriods"), 4},    {QStringLiteral("TimeDirection"), 0},
            {QStringLiteral("MaxRemove"), m_ice ? 0 : 5}};
}

void BasketballEngine::setUp(LiveGameState &g) const
{
    setSportStatus(g, WaitForStart);
    ws(g, QStringLiteral("PenaltySide"), 0);
    ws(g, QStringLiteral("PossessionSide"), 0);
    ws(g, QStringLiteral("Foul1"), 0);
    ws(g, QStringLiteral("Foul2"), 0);
    ws(g, foulKey(1), emptyFoulInfo());
    ws(g, foulKey(2), emptyFoulInfo());
    if (!m_ice) {
        ws(g, QStringLiteral("RemovePlayers1"), 0);
        ws(g, QStringLiteral("RemovePlayers2"), 0);
    }
}

CommandOutcome BasketballEngine::apply(LiveGameState &g, const GameCommand &c) const
{
    const int status = sportStatus(g);
    const QString &w = c.word;
    const int side = c.side();
    // The statuses in which a basket, timeout, penalty or new foul is accepted. Timeouts, breaks
    // and the foul statuses are left out, so each has to be ended by its own command first.
    const bool live = status == Playing || status == Paused || status == PausedWithoutBlock;
    // Gives the side that fouled, not the side that shoots, and 0 when no foul is open.
    auto activeSide = [&g]() {
        for (int s : {1, 2})
            if (g.wire.value(foulKey(s)).toObject().value(QStringLiteral("Active")).toBool())
                return s;
        return 0;
    };
    // Points go to the side's total and to its entry for the current period, so both stay in step.
    // Three points for side 2 in period 2 add 3 to "points2" and 3 to period 2 of that side's
    // sets.
    auto score = [&](int s, int points) {
        xadd(g, sideKey(QStringLiteral("points"), s), points);
        addToPeriodMap(g, sideKey(QStringLiteral("Score"), s) + QStringLiteral("Sets"), wi(g, QStringLiteral("Period")), points);
    };

    // Possession and the clock may be set before the start; every other command has to wait for
    // it.
    if (status == WaitForStart && w != QLatin1String("start") && w != QLatin1String("posession")
        && w != QLatin1String("changetime"))
        return CommandOutcome::notNow(QStringLiteral("the game has not started"));

    if (w == QLatin1String("start")) {
        if (status != WaitForStart)
            return CommandOutcome::notNow(QStringLiteral("the game has already started"));
        startPeriod(g, 1, 1, Playing);
    } else if (w == QLatin1String("pause") || w == QLatin1String("pausetime")) {
        if (status != Playing)
            return CommandOutcome::notNow(QStringLiteral("play is not running"));
        // The two pauses differ only in the status they leave behind. Both count as live, and
        // resume ends either.
        pausePlay(g, w == QLatin1String("pause") ? Paused : PausedWithoutBlock);
    } else if (w == QLatin1String("timeout")) {
        if (!live)
            return CommandOutcome::notNow(QStringLiteral("no timeout now"));
        // TimeOut is not a live status, so a second timeout is refused until play resumes and a
        // repeated command does not count twice.
        xadd(g, sideKey(QStringLiteral("timeouts"), side), 1);
        enterTimeout(g, TimeOut);
    } else if (w == QLatin1String("resume")) {
        // The foul statuses are missing on purpose of the flow: foulteamcomplete ends them, just
        // as resumebreak or overtime ends a break.
        if (status != Paused && status != PausedWithoutBlock && status != TimeOut && status != Penalty)
            return CommandOutcome::notNow(QStringLiteral("the game is not paused"));
        // Resuming out of Penalty gives up the pending throw, so no side may be left marked as the
        // shooter.
        ws(g, QStringLiteral("PenaltySide"), 0);
        resumePlay(g, Playing);
    } else if (w == QLatin1String("penalty")) {
        if (!live)
            return CommandOutcome::notNow(QStringLiteral("no free throw now"));
        ws(g, QStringLiteral("PenaltySide"), side);
        pausePlay(g, Penalty);
    } else if (w == QLatin1String("goal")) {
        const qint64 points = c.arg(QStringLiteral("point"));
        if (points < 1 || points > (m_ice ? 4 : 3))
            return CommandOutcome::notNow(QStringLiteral("no basket is worth that"));
        // During a penalty only the shooting side can score. The basket uses up the penalty and
        // leaves the game Paused, so the operator must send resume before play runs again.
        if (status == Penalty) {
            if (side != wi(g, QStringLiteral("PenaltySide")))
                return CommandOutcome::notNow(QStringLiteral("the other side shoots"));
            score(side, int(points));
            ws(g, QStringLiteral("PenaltySide"), 0);
            pausePlay(g, Paused);
            return CommandOutcome::ok();
        }
        if (!live)
            return CommandOutcome::notNow(QStringLiteral("no play in progress"));
        score(side, int(points));
    } else if (w == QLatin1String("posession")) {
        ws(g, QStringLiteral("PossessionSide"), side);
    } else if (w == QLatin1String("break")) {
        if (status == Break)
            return CommandOutcome::notNow(QStringLiteral("the game is already in a break"));
        enterBreak(g, Break);
    } else if (w == QLatin1String("resumebreak") || w == QLatin1String("overtime")) {
        if (status != Break)
            return CommandOutcome::notNow(QStringLiteral("the game is not in a break"));
        const int period = wi(g, QStringLiteral("Period"));
        const bool regular = w == QLatin1String("resumebreak");
        // With four regular periods, resumebreak after period 4 is refused and overtime opens
        // period 5 with type 2. After a break within overtime, resumebreak is accepted again,
        // since the type is no longer 1, and carries type 2 into period 6.
        const int periods = config(g, QStringLiteral("CountPeriods"), 4);
        const int periodType = wi(g, QStringLiteral("StatusPeriod"));
        if (regular && periodType == 1 && period >= periods)
            return CommandOutcome::notNow(QStringLiteral("every regular period has been played"));
        if (!regular && period < periods)
            return CommandOutcome::notNow(QStringLiteral("regular periods are still to be played"));
        startPeriod(g, period + 1, regular ? periodType : 2, Playing);
    } else if (w == QLatin1String("changetime")) {
        return setClockTime(g, c.arg(QStringLiteral("time")));
    } else if (w == QLatin1String("foulteam")) {
        if (!live)
            return CommandOutcome::notNow(QStringLiteral("no foul now"));
        // The side that fouled is active; "Foul" stays 0 until the operator counts it as a team foul.
        QJsonObject info = emptyFoulInfo();
        info.insert(QStringLiteral("Active"), true);
        ws(g, foulKey(side), info);
        // Clearing the other side keeps at most one foul active; activeSide() relies on this, as
        // it returns the first active side it finds.
        ws(g, foulKey(other(side)), emptyFoulInfo());
        // The opponent of the fouling side shoots: a foul by side 1 makes side 2 the penalty side.
        ws(g, QStringLiteral("PenaltySide"), other(side));
        pausePlay(g, Foul);
    } else if (w == QLatin1String("foulteamresult")) {
        if (status != Foul || activeSide() != side)
            return CommandOutcome::notNow(QStringLiteral("this side has no foul to count"));
        QJsonObject info = g.wire.value(foulKey(side)).toObject();
        // This flag lets one foul raise the team's counter once only. foulteamcomplete clears the
        // flag but leaves the counter.
        if (info.value(QStringLiteral("Foul")).toInt() == 1)
            return CommandOutcome::notNow(QStringLiteral("the team foul is already counted"));
        info.insert(QStringLiteral("Foul"), 1);
        ws(g, foulKey(side), info);
        const QString key = sideKey(QStringLiteral("Foul"), side);
        ws(g, key, wi(g, key) + 1);
    } else if (w == QLatin1String("setfreethrow")) {
        const qint64 count = c.arg(QStringLiteral("count"));
        if (count < 1 || count > 3)
            return CommandOutcome::notNow(QStringLiteral("one to three free throws"));
        const int fouling = activeSide();
        if (status != Foul || fouling == 0)
            return CommandOutcome::notNow(QStringLiteral("no foul to award free throws for"));
        // The stored object is edited, not replaced, so Active and an already counted team foul
        // survive the award.
        QJsonObject info = g.wire.value(foulKey(fouling)).toObject();
        info.insert(QStringLiteral("ThrowAppointed"), int(count));
        // The throw being taken, counted from 0.
        info.insert(QStringLiteral("ThrowNumber"), 0);
        info.insert(QStringLiteral("Results"), QJsonArray());
        ws(g, foulKey(fouling), info);
        ws(g, QStringLiteral("PenaltySide"), other(fouling));
        setSportStatus(g, FreeThrow);
    } else if (w == QLatin1String("freethrowresult")) {
        const qint64 result = c.arg(QStringLiteral("result"));
        if (result != 0 && result != 1)
            return CommandOutcome::notNow(QStringLiteral("a result is 0 or 1"));
        // A penalty is a single throw without a foul record: hit or miss, it ends here and leaves
        // the game Paused. The series below needs an active foul.
        if (status == Penalty && side == wi(g, QStringLiteral("PenaltySide"))) {
            if (result == 1)
                score(side, 1);
            ws(g, QStringLiteral("PenaltySide"), 0);
            pausePlay(g, Paused);
            return CommandOutcome::ok();
        }
        const int fouling = activeSide();
        if (status != FreeThrow || fouling == 0 || side != other(fouling))
            return CommandOutcome::notNow(QStringLiteral("this side is not shooting free throws"));
        QJsonObject info = g.wire.value(foulKey(fouling)).toObject();
        QJsonArray results = info.value(QStringLiteral("Results")).toArray();
        results.append(int(result));
        info.insert(QStringLiteral("Results"), results);
        const int appointed = info.value(QStringLiteral("ThrowAppointed")).toInt();
        if (result == 1)
            score(side, 1);
        // With two throws appointed, the first result makes the size 1 and ThrowNumber 1; the
        // second makes it 2 and moves on to the throw-in, with ThrowNumber staying at 1, the last
        // throw taken.
        if (results.size() >= appointed) {
            setSportStatus(g, WaitingThrowIn);
        } else {
            info.insert(QStringLiteral("ThrowNumber"), int(results.size()));
        }
        ws(g, foulKey(fouling), info);
    } else if (w == QLatin1String("foulteamcomplete")) {
        if (status != Foul && status != FreeThrow && status != WaitingThrowIn)
            return CommandOutcome::notNow(QStringLiteral("no foul in progress"));
        // Only the two flags are reset; the appointed throws and their results stay readable until
        // the next foulteam.
        for (int s : {1, 2}) {
            QJsonObject info = g.wire.value(foulKey(s)).toObject();
            info.insert(QStringLiteral("Active"), false);
            info.insert(QStringLiteral("Foul"), 0);
            ws(g, foulKey(s), info);
        }
        ws(g, QStringLiteral("PenaltySide"), 0);
        setSportStatus(g, Playing);
        setGameStatus(g, 2);
        // When the period's time has run out the clock stays off, although the status is Playing
        // again; a break can follow from there.
        if (!timeIsUp(*this, g))
            startClock(g);
    } else if (w == QLatin1String("removeplayer")) {
        const QString key = sideKey(QStringLiteral("RemovePlayers"), side);
        // With a limit of 5, the fifth removal passes at a count of 4 and the sixth is refused.
        // Without the setting the limit is 0, which allows none.
        if (wi(g, key) >= config(g, QStringLiteral("MaxRemove"), 0))
            return CommandOutcome::notNow(QStringLiteral("no more removals for this side"));
        ws(g, key, wi(g, key) + 1);
    }
    return CommandOutcome::ok();
}

void BasketballEngine::render(LiveGameState &g) const
{
    ws(g, QStringLiteral("Score"), pair(xi(g, QStringLiteral("points1")), xi(g, QStringLiteral("points2"))));
}

} // namespace Standin
