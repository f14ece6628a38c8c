#include "HockeyEngine.h"

#include <QJsonArray>

namespace Standin {

QList<CommandRoute> HockeyEngine::commands() const
{
    return {
        {QStringLiteral("start"), kId, {}},
        {QStringLiteral("pause"), kId, {}},
        {QStringLiteral("timeout"), kId, {}},
        {QStringLiteral("resume"), kId, {}},
        {QStringLiteral("break"), kId, {}},
        {QStringLiteral("resumebreak"), kId, {}},
        {QStringLiteral("periodovertime"), kId, {}},
        {QStringLiteral("periodbullit"), kId, {}},
        {QStringLiteral("goal"), kId, {kSide}},
        {QStringLiteral("goalconfirm"), kId, {kSide}},
        {QStringLiteral("goalbullit"), kId, {kSide, QStringLiteral("result")}},
        {QStringLiteral("foul"), kId, {kSide}},
        {QStringLiteral("removeplayer"), kId, {kSide}},
        {QStringLiteral("posession"), kId, {kSide}},
        {QStringLiteral("changetime"), kId, {QStringLiteral("time")}},
        {QStringLiteral("pausetime"), kId, {}},
        {QStringLiteral("varstart"), kId, {}},
        {QStringLiteral("varstop"), kId, {}},
    };
}

QJsonObject HockeyEngine::defaultConfig(int) const
{
    return {{QStringLiteral("PeriodDuration"), 20}, {QStringLiteral("OvertimeDuration"), 5},
            {QStringLiteral("CountPeriods"), 3},    {QStringLiteral("TimeDirection"), 0},
            {QStringLiteral("RemoveDuration"), 2},  {QStringLiteral("MaxPointWin"), 5}};
}

void HockeyEngine::setUp(LiveGameState &g) const
{
    setSportStatus(g, WaitForStart);
    ws(g, QStringLiteral("LastAction"), 0);
    ws(g, QStringLiteral("RemovePlayers"), QJsonArray());
    ws(g, QStringLiteral("Bullet1"), QJsonArray());
    ws(g, QStringLiteral("Bullet2"), QJsonArray());
    ws(g, QStringLiteral("PossessionSide"), 0);
}

CommandOutcome HockeyEngine::apply(LiveGameState &g, const GameCommand &c) const
{
    const int status = sportStatus(g);
    const int periodType = wi(g, QStringLiteral("StatusPeriod"));
    const bool shootout = periodType == 3;
    const bool review = g.wire.value(QStringLiteral("IsVARMode")).toBool();
    const QString &w = c.word;
    const int side = c.side();

    if (review && w != QLatin1String("varstop") && w != QLatin1String("posession"))
        return CommandOutcome::notNow(QStringLiteral("a video review is in progress"));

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
        if (status != Paused && status != PausedWithoutBlock && status != Timeout)
            return CommandOutcome::notNow(QStringLiteral("the game is not paused"));
        setSportStatus(g, Playing);
        setGameStatus(g, 2);
        g.previousStatus = -1;
        if (!shootout && !timeIsUp(*this, g))
            startClock(g);
    } else if (w == QLatin1String("break")) {
        if (status == WaitForStart || status == Break || shootout)
            return CommandOutcome::notNow(QStringLiteral("no period to end"));
        stopClock(g);
        setSportStatus(g, Break);
        setGameStatus(g, 3);
        ws(g, QStringLiteral("PeriodStatus"), 13);
    } else if (w == QLatin1String("resumebreak") || w == QLatin1String("periodovertime")
               || w == QLatin1String("periodbullit")) {
        if (status != Break)
            return CommandOutcome::notNow(QStringLiteral("the game is not in a break"));
        const int period = wi(g, QStringLiteral("Period"));
        const bool regular = w == QLatin1String("resumebreak");
        if (regular && (periodType != 1 || period >= config(g, QStringLiteral("CountPeriods"), 3)))
            return CommandOutcome::notNow(QStringLiteral("every regular period has been played"));
        if (!regular && period < config(g, QStringLiteral("CountPeriods"), 3))
            return CommandOutcome::notNow(QStringLiteral("regular periods are still to be played"));
        if (w == QLatin1String("periodbullit")) {
            beginPeriod(g, period + 1, 3);
            ws(g, QStringLiteral("Bullet1"), QJsonArray());
            ws(g, QStringLiteral("Bullet2"), QJsonArray());
            g.removals.clear();
        } else {
            beginPeriod(g, period + 1, regular ? 1 : 2);
            startClock(g);
        }
        setSportStatus(g, Playing);
        setGameStatus(g, 2);
    } else if (w == QLatin1String("goal") || w == QLatin1String("goalconfirm")) {
        if (shootout)
            return CommandOutcome::notNow(QStringLiteral("the shoot-out records its attempts"));
        const bool confirmed = w == QLatin1String("goalconfirm");
        if (status == WaitForStart || (!confirmed && status == Break))
            return CommandOutcome::notNow(QStringLiteral("no play in progress"));
        if (!confirmed && timeIsUp(*this, g))
            return CommandOutcome::refuse(CommandOutcome::GoalAfterTime, QStringLiteral("goal after time"));
        xadd(g, sideKey(QStringLiteral("goals"), side), 1);
        addToPeriodMap(g, sideKey(QStringLiteral("Score"), side) + QStringLiteral("Sets"),
                       wi(g, QStringLiteral("Period")), 1);
    } else if (w == QLatin1String("goalbullit")) {
        const qint64 result = c.arg(QStringLiteral("result"));
        if (!shootout || status != Playing)
            return CommandOutcome::notNow(QStringLiteral("no shoot-out in progress"));
        if (result != 0 && result != 1)
            return CommandOutcome::notNow(QStringLiteral("a result is 0 or 1"));
        const QString key = sideKey(QStringLiteral("Bullet"), side);
        QJsonArray tries = g.wire.value(key).toArray();
        tries.append(int(result));
        ws(g, key, tries);
        if (result == 1)
            addToPeriodMap(g, sideKey(QStringLiteral("BulletScore"), side) + QStringLiteral("Sets"),
                           wi(g, QStringLiteral("Period")), 1);
    } else if (w == QLatin1String("foul")) {
        if (status == WaitForStart)
            return CommandOutcome::notNow(QStringLiteral("the game has not started"));
        xadd(g, sideKey(QStringLiteral("fouls"), side), 1);
    } else if (w == QLatin1String("removeplayer")) {
        if (status == WaitForStart || shootout)
            return CommandOutcome::notNow(QStringLiteral("no removal now"));
        const int id = xi(g, QStringLiteral("nextRemoval"), 1);
        xs(g, QStringLiteral("nextRemoval"), id + 1);
        g.removals.append({id, side, qint64(config(g, QStringLiteral("RemoveDuration"), 2)) * 60 * 1000});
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

void HockeyEngine::render(LiveGameState &g) const
{
    ws(g, QStringLiteral("Score"),
       pair(xi(g, QStringLiteral("goals1")), xi(g, QStringLiteral("goals2"))) + u'|'
           + pair(xi(g, QStringLiteral("fouls1")), xi(g, QStringLiteral("fouls2"))));
}

void HockeyEngine::complete(LiveGameState &g) const
{
    // The shoot-out's winner takes one goal more.
    if (wi(g, QStringLiteral("StatusPeriod")) == 3) {
        auto scored = [&g](int side) {
            int n = 0;
            for (const QJsonValue &v : g.wire.value(sideKey(QStringLiteral("Bullet"), side)).toArray())
                n += v.toInt() == 1;
            return n;
        };
        const int home = scored(1), away = scored(2);
        if (home != away)
            xadd(g, sideKey(QStringLiteral("goals"), home > away ? 1 : 2), 1);
    }
    GameEngine::complete(g);
}

} // namespace Standin
