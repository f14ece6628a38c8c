#include "FootballEngine.h"

#include <QJsonArray>

namespace Standin {

namespace {
// Per-side counters that are plain tallies on the wire.
const QHash<QString, QString> &tallies()
{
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
    ws(g, QStringLiteral("RemovePlayers"), QJsonArray());
    for (int side : {1, 2}) {
        for (const QString &t : tallies())
            ws(g, sideKey(t, side), 0);
        ws(g, sideKey(QStringLiteral("PenaltyFoul"), side), 0);
        ws(g, sideKey(QStringLiteral("Bullet"), side), QJsonArray());
        ws(g, sideKey(QStringLiteral("Penalty"), side), QJsonArray());
    }
    ws(g, QStringLiteral("TeamPenalty"), 0);
    ws(g, QStringLiteral("PossessionSide"), 0);
}

CommandOutcome FootballEngine::apply(LiveGameState &g, const GameCommand &c) const
{
    const int status = sportStatus(g);
    const bool shootout = wi(g, QStringLiteral("StatusPeriod")) == 3;
    const bool review = g.wire.value(QStringLiteral("IsVARMode")).toBool();
    const QString &w = c.word;
    const int side = c.side();
    const bool paused = status == Paused || status == PausedWithoutBlock || status == Timeout;

    if (review && w != QLatin1String("varstop") && w != QLatin1String("posession"))
        return CommandOutcome::notNow(QStringLiteral("a video review is in progress"));
    if (status == WaitForStart && w != QLatin1String("start") && w != QLatin1String("posession")
        && w != QLatin1String("changetime"))
        return CommandOutcome::notNow(QStringLiteral("the game has not started"));

    auto scoreGoal = [&](int s) {
        xadd(g, sideKey(QStringLiteral("goals"), s), 1);
        addToPeriodMap(g, sideKey(QStringLiteral("Score"), s) + QStringLiteral("Sets"), wi(g, QStringLiteral("Period")), 1);
    };
    // An in-game penalty ends with its result; play then waits for the restart.
    auto endPenalty = [&]() {
        ws(g, QStringLiteral("TeamPenalty"), 0);
        setSportStatus(g, Paused);
        setGameStatus(g, 3);
    };

    if (w == QLatin1String("start")) {
        if (status != WaitForStart)
            return CommandOutcome::notNow(QStringLiteral("the game has already started"));
        beginPeriod(g, 1, 1);
        setSportStatus(g, Playing);
        setGameStatus(g, 2);
        startClock(g);
    } else if (w == QLatin1String("pause") || w == QLatin1String("pausetime")) {
        if (status != Playing || shootout)
            return CommandOutcome::notNow(QStringLiteral("play is not running"));
        stopClock(g);
        setSportStatus(g, w == QLatin1String("pause") ? Paused : PausedWithoutBlock);
        setGameStatus(g, 3);
    } else if (w == QLatin1String("timeout")) {
        if (status != Playing && status != Paused && status != PausedWithoutBlock)
            return CommandOutcome::notNow(QStringLiteral("no timeout now"));
        enterTimeout(g, Timeout);
    } else if (w == QLatin1String("resume")) {
        if (!paused && status != Penalty)
            return CommandOutcome::notNow(QStringLiteral("the game is not paused"));
        ws(g, QStringLiteral("TeamPenalty"), 0);
        setSportStatus(g, Playing);
        setGameStatus(g, 2);
        g.previousStatus = -1;
        if (!shootout && !timeIsUp(*this, g))
            startClock(g);
    } else if (w == QLatin1String("break")) {
        if (status == Break || shootout)
            return CommandOutcome::notNow(QStringLiteral("no period to end"));
        stopClock(g);
        ws(g, QStringLiteral("TeamPenalty"), 0);
        setSportStatus(g, Break);
        setGameStatus(g, 3);
        ws(g, QStringLiteral("PeriodStatus"), 13);
    } else if (w == QLatin1String("resumebreak") || w == QLatin1String("periodovertime")
               || w == QLatin1String("periodbullit")) {
        if (status != Break)
            return CommandOutcome::notNow(QStringLiteral("the game is not in a break"));
        const int period = wi(g, QStringLiteral("Period"));
        const int regularPeriods = config(g, QStringLiteral("CountPeriods"), 2);
        const bool regular = w == QLatin1String("resumebreak");
        const int periodType = wi(g, QStringLiteral("StatusPeriod"));
        // After overtime a second overtime period may follow.
        if (regular && periodType == 1 && period >= regularPeriods)
            return CommandOutcome::notNow(QStringLiteral("every regular period has been played"));
        if (!regular && period < regularPeriods)
            return CommandOutcome::notNow(QStringLiteral("regular periods are still to be played"));
        if (w == QLatin1String("periodbullit")) {
            beginPeriod(g, period + 1, 3);
            g.removals.clear();
        } else {
            beginPeriod(g, period + 1, regular ? periodType : 2);
            startClock(g);
        }
        setSportStatus(g, Playing);
        setGameStatus(g, 2);
    } else if (w == QLatin1String("goal") || w == QLatin1String("goalconfirm")) {
        if (shootout)
            return CommandOutcome::notNow(QStringLiteral("the shoot-out records its attempts"));
        const bool confirmed = w == QLatin1String("goalconfirm");
        if (status == Penalty) {
            if (side != wi(g, QStringLiteral("TeamPenalty")))
                return CommandOutcome::notNow(QStringLiteral("the other side takes the penalty"));
            scoreGoal(side);
            endPenalty();
            return CommandOutcome::ok();
        }
        if (!confirmed && status == Break)
            return CommandOutcome::notNow(QStringLiteral("no play in progress"));
        if (!confirmed && timeIsUp(*this, g))
            return CommandOutcome::refuse(CommandOutcome::GoalAfterTime, QStringLiteral("goal after time"));
        scoreGoal(side);
        if (status == Playing && configFlag(g, QStringLiteral("GoalAutoPause"), false)) {
            stopClock(g);
            setSportStatus(g, Paused);
            setGameStatus(g, 3);
        }
    } else if (w == QLatin1String("penalty")) {
        if (shootout || status == Break || status == Penalty)
            return CommandOutcome::notNow(QStringLiteral("no penalty now"));
        stopClock(g);
        xadd(g, QStringLiteral("penalties"), 1);
        ws(g, sideKey(QStringLiteral("PenaltyFoul"), other(side)), wi(g, sideKey(QStringLiteral("PenaltyFoul"), other(side))) + 1);
        ws(g, QStringLiteral("TeamPenalty"), side);
        setSportStatus(g, Penalty);
        setGameStatus(g, 3);
    } else if (w == QLatin1String("goalbullit")) {
        const qint64 result = c.arg(QStringLiteral("result"));
        if (result != 0 && result != 1)
            return CommandOutcome::notNow(QStringLiteral("a result is 0 or 1"));
        if (status == Penalty) {
            if (side != wi(g, QStringLiteral("TeamPenalty")))
                return CommandOutcome::notNow(QStringLiteral("the other side takes the penalty"));
            if (result == 1)
                scoreGoal(side);
            endPenalty();
            return CommandOutcome::ok();
        }
        if (!shootout || status != Playing)
            return CommandOutcome::notNow(QStringLiteral("no shoot-out in progress"));
        const QString key = sideKey(QStringLiteral("Bullet"), side);
        QJsonArray tries = g.wire.value(key).toArray();
        tries.append(int(result));
        ws(g, key, tries);
        if (result == 1)
            addToPeriodMap(g, sideKey(QStringLiteral("BulletScore"), side) + QStringLiteral("Sets"),
                           wi(g, QStringLiteral("Period")), 1);
    } else if (w == QLatin1String("foul")) {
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
        if (seconds <= 0 || seconds > 60 * 60)
            return CommandOutcome::notNow(QStringLiteral("a removal lasts between 1 second and an hour"));
        if (shootout)
            return CommandOutcome::notNow(QStringLiteral("no removal in the shoot-out"));
        const int id = xi(g, QStringLiteral("nextRemoval"), 1);
        xs(g, QStringLiteral("nextRemoval"), id + 1);
        g.removals.append({id, side, seconds * 1000});
    } else if (w == QLatin1String("posession")) {
        ws(g, QStringLiteral("PossessionSide"), side);
    } else if (w == QLatin1String("changetime")) {
        return setClockTime(g, c.arg(QStringLiteral("time")));
    } else if (w == QLatin1String("varstart")) {
        startReview(g);
    } else if (w == QLatin1String("varstop")) {
        return stopReview(g);
    }
    return CommandOutcome::ok();
}

void FootballEngine::render(LiveGameState &g) const
{
    ws(g, QStringLiteral("Score"),
       pair(xi(g, QStringLiteral("goals1")), xi(g, QStringLiteral("goals2"))) + u'|'
           + pair(xi(g, QStringLiteral("fouls1")), xi(g, QStringLiteral("fouls2"))));
}

} // namespace Standin
