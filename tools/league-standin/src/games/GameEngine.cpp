/*
 * Runs the clock of a live game and supplies the state changes that the sport engines build their
 * commands from. On each advance the elapsed time is capped at the period's limit, handed to
 * onClock, followed by the time-up hook if the limit was reached, and then written out by
 * renderCommon. State sits in two JSON objects, the wire fields and the extra counters, beside
 * plain members such as playMs and running. The helpers check little themselves, so an engine has
 * to test the current status before calling them.
 */
#include "GameEngine.h"

#include <QJsonArray>

#include <algorithm>

namespace Standin {

void GameEngine::complete(LiveGameState &game) const
{
    finishGame(game);
}

qint64 GameEngine::periodLimitMs(const LiveGameState &g) const
{
    // Period type 2 is overtime. Since config() never returns zero or less with these fallbacks,
    // this default always sets a limit; a sport without a clock overrides it to return 0.
    const bool overtime = wi(g, QStringLiteral("StatusPeriod")) == 2;
    const int minutes = overtime ? config(g, QStringLiteral("OvertimeDuration"), 5)
                                 : config(g, QStringLiteral("PeriodDuration"), 20);
    return qint64(minutes) * 60 * 1000;
}

void GameEngine::onClock(LiveGameState &game, qint64 playedMs, qint64 wallMs, qint64 nowMs) const
{
    Q_UNUSED(wallMs);
    Q_UNUSED(nowMs);
    // Removals run on game time, so they stand still while the clock is stopped.
    if (playedMs <= 0 || game.removals.isEmpty())
        return;
    for (RemovalTimer &r : game.removals)
        r.remainingMs -= playedMs;
    game.removals.erase(std::remove_if(game.removals.begin(), game.removals.end(),
                                       [](const RemovalTimer &r) { return r.remainingMs <= 0; }),
                        game.removals.end());
}

void GameEngine::onPeriodTimeUp(LiveGameState &game) const
{
    Q_UNUSED(game);
}

void GameEngine::advance(LiveGameState &game, qint64 fromMs, qint64 nowMs) const
{
    const qint64 wall = std::max<qint64>(0, nowMs - fromMs);
    qint64 played = 0;
    bool timeUp = false;
    if (game.running) {
        const qint64 limit = periodLimitMs(game);
        if (limit > 0) {
            // With a limit of 1,200,000 ms, playMs at 1,199,500 and 2,000 ms elapsed, only 500 ms
            // are played and time is up. The inner max keeps a clock already past its limit from
            // running backwards.
            played = std::min(wall, std::max<qint64>(0, limit - game.playMs));
            timeUp = game.playMs + played >= limit;
        } else {
            played = wall;
        }
        game.playMs += played;
    }
    // Called even when the clock is stopped, with 0 played, so an override can still act on wall
    // time.
    onClock(game, played, wall, nowMs);
    if (timeUp) {
        // Stopping first means the next advance finds no running clock and does not report the
        // same time-up again.
        stopClock(game);
        onPeriodTimeUp(game);
    }
    renderCommon(game);
}

void GameEngine::renderCommon(LiveGameState &g) const
{
    if (keepsPeriodScores())
        fillPeriodMaps(g);
    ws(g, QStringLiteral("Time"), int(g.playMs / 1000));
    ws(g, QStringLiteral("TotalTime"), int((g.totalPlayedMs + g.playMs) / 1000));
    ws(g, QStringLiteral("IsPlayTime"), g.running);
    if (g.wire.contains(QStringLiteral("RemovePlayers"))) {
        QJsonArray list;
        for (const RemovalTimer &r : std::as_const(g.removals)) {
            QJsonObject o;
            o.insert(QStringLiteral("Id"), r.id);
            o.insert(QStringLiteral("Team"), r.team);
            // Rounded up, unlike the clock fields: 1 ms left shows as 1, so a removal still in
            // force never shows 0.
            o.insert(QStringLiteral("Counter"), int((r.remainingMs + 999) / 1000));
            list.append(o);
        }
        ws(g, QStringLiteral("RemovePlayers"), list);
    }
}

int GameEngine::wi(const LiveGameState &g, const QString &key, int fallback)
{
    const QJsonValue v = g.wire.value(key);
    // JSON numbers are doubles; a missing key, a text or a fraction such as 1.5 gives the
    // fallback.
    return v.isDouble() ? v.toInt(fallback) : fallback;
}

void GameEngine::ws(LiveGameState &g, const QString &key, const QJsonValue &value)
{
    g.wire.insert(key, value);
}

int GameEngine::xi(const LiveGameState &g, const QString &key, int fallback)
{
    const QJsonValue v = g.extra.value(key);
    return v.isDouble() ? v.toInt(fallback) : fallback;
}

void GameEngine::xs(LiveGameState &g, const QString &key, const QJsonValue &value)
{
    g.extra.insert(key, value);
}

void GameEngine::xadd(LiveGameState &g, const QString &key, int delta)
{
    xs(g, key, xi(g, key) + delta);
}

int GameEngine::config(const LiveGameState &g, const QString &key, int fallback)
{
    const QJsonValue v = g.wire.value(QStringLiteral("Config")).toObject().value(key);
    const int n = v.isDouble() ? v.toInt() : 0;
    // A configured 0 counts as not set, so it cannot be used to lift a limit.
    return n > 0 ? n : fallback;
}

bool GameEngine::configFlag(const LiveGameState &g, const QString &key, bool fallback)
{
    const QJsonValue v = g.wire.value(QStringLiteral("Config")).toObject().value(key);
    return v.isBool() ? v.toBool() : fallback;
}

void GameEngine::startClock(LiveGameState &g)
{
    g.running = true;
}

void GameEngine::stopClock(LiveGameState &g)
{
    g.running = false;
}

void GameEngine::beginPeriod(LiveGameState &g, int period, int periodType)
{
    // Added before the reset, or the ended period's time would be lost from "TotalTime".
    g.totalPlayedMs += g.playMs;
    g.playMs = 0;
    ws(g, QStringLiteral("Period"), period);
    ws(g, QStringLiteral("StatusPeriod"), periodType);
    ws(g, QStringLiteral("PeriodStatus"), 12);
}

bool GameEngine::timeIsUp(const GameEngine &engine, const LiveGameState &g)
{
    const qint64 limit = engine.periodLimitMs(g);
    return limit > 0 && g.playMs >= limit;
}

void GameEngine::startPeriod(LiveGameState &g, int period, int periodType, int playingStatus)
{
    beginPeriod(g, period, periodType);
    setSportStatus(g, playingStatus);
    setGameStatus(g, 2);
    // No time check is needed, as beginPeriod has just put the clock back to 0.
    startClock(g);
}

void GameEngine::pausePlay(LiveGameState &g, int pauseStatus)
{
    stopClock(g);
    setSportStatus(g, pauseStatus);
    setGameStatus(g, 3);
}

void GameEngine::enterBreak(LiveGameState &g, int breakStatus)
{
    pausePlay(g, breakStatus);
    ws(g, QStringLiteral("PeriodStatus"), 13);
}

void GameEngine::resumePlay(LiveGameState &g, int playingStatus, bool clockMayRun) const
{
    // Forgets any status saved by a timeout, so that a later leaveTimeout cannot bring it back.
    g.previousStatus = -1;
    setSportStatus(g, playingStatus);
    setGameStatus(g, 2);
    // At the limit the game goes back to playing with its clock still stopped.
    if (clockMayRun && !timeIsUp(*this, g))
        startClock(g);
}

void GameEngine::openFirstPeriod(LiveGameState &g)
{
    // Leaves the sport status to the caller, and sets the period to 1 whatever it was, so call it
    // only before the first one.
    ws(g, QStringLiteral("Period"), 1);
    ws(g, QStringLiteral("StatusPeriod"), 1);
    ws(g, QStringLiteral("PeriodStatus"), 12);
    setGameStatus(g, 2);
}

CommandOutcome GameEngine::setClockTime(LiveGameState &g, qint64 seconds) const
{
    // The limit itself is allowed: a 20 minute period takes 0 to 1200, and 1200 stops the clock.
    // An earlier time does not restart a stopped one.
    if (seconds < 0 || seconds > periodLimitMs(g) / 1000)
        return CommandOutcome::notNow(QStringLiteral("the time is outside the period"));
    g.playMs = seconds * 1000;
    if (timeIsUp(*this, g))
        stopClock(g);
    return CommandOutcome::ok();
}

void GameEngine::startReview(LiveGameState &g)
{
    // Must be read before stopClock, which would make it false every time.
    g.resumeAfterReview = g.running;
    stopClock(g);
    ws(g, QStringLiteral("IsVARMode"), true);
}

CommandOutcome GameEngine::stopReview(LiveGameState &g) const
{
    if (!g.wire.value(QStringLiteral("IsVARMode")).toBool())
        return CommandOutcome::notNow(QStringLiteral("no video review in progress"));
    ws(g, QStringLiteral("IsVARMode"), false);
    if (g.resumeAfterReview && !timeIsUp(*this, g))
        startClock(g);
    g.resumeAfterReview = false;
    return CommandOutcome::ok();
}

void GameEngine::addToPeriodMap(LiveGameState &g, const QString &mapKey, int period, int delta)
{
    // This is a copy of the stored object, so the changed map has to be written back.
    QJsonObject map = g.wire.value(mapKey).toObject();
    const QString k = QString::number(period);
    map.insert(k, map.value(k).toInt() + delta);
    ws(g, mapKey, map);
}

void GameEngine::fillPeriodMaps(LiveGameState &g)
{
    const int period = wi(g, QStringLiteral("Period"));
    // Period type 3 is the shoot-out: in period 4 of that type, entries are filled for 1 to 3
    // only.
    const int played = wi(g, QStringLiteral("StatusPeriod")) == 3 ? period - 1 : period;
    for (const QString &mapKey : {QStringLiteral("Score1Sets"), QStringLiteral("Score2Sets")}) {
        QJsonObject map = g.wire.value(mapKey).toObject();
        for (int p = 1; p <= played; ++p) {
            const QString k = QString::number(p);
            if (!map.contains(k))
                map.insert(k, 0);
        }
        ws(g, mapKey, map);
    }
}

void GameEngine::addPoints(LiveGameState &g, const QString &counter, int side, int value)
{
    const QString key = sideKey(counter, side);
    ws(g, key, wi(g, key) + value);
    // Two points for side 1 in period 3 raise its counter by 2 and entry "3" of "Score1Sets" by 2.
    addToPeriodMap(g, sideKey(QStringLiteral("Score"), side) + QStringLiteral("Sets"), wi(g, QStringLiteral("Period")), value);
}

void GameEngine::appendHistory(LiveGameState &g, int home, int away)
{
    QJsonArray h = g.extra.value(QStringLiteral("history")).toArray();
    h.append(pair(home, away));
    xs(g, QStringLiteral("history"), h);
}

QString GameEngine::history(const LiveGameState &g)
{
    QStringList items;
    for (const QJsonValue &v : g.extra.value(QStringLiteral("history")).toArray())
        items.append(v.toString());
    return items.join(u';');
}

void GameEngine::enterTimeout(LiveGameState &g, int timeoutStatus)
{
    // Saved before it is overwritten; entering a timeout from within one would save the timeout
    // itself.
    g.previousStatus = sportStatus(g);
    stopClock(g);
    setSportStatus(g, timeoutStatus);
    setGameStatus(g, 3);
}

void GameEngine::leaveTimeout(LiveGameState &g, int fallbackStatus)
{
    // A saved status of 0 is valid, so -1 marks that nothing was saved. The clock is not restarted
    // here.
    setSportStatus(g, g.previousStatus >= 0 ? g.previousStatus : fallbackStatus);
    g.previousStatus = -1;
    setGameStatus(g, 2);
}

CommandOutcome GameEngine::endTimeout(LiveGameState &g, int timeoutStatus, int fallbackStatus, int replayedStatus)
{
    if (sportStatus(g) != timeoutStatus)
        return CommandOutcome::notNow(QStringLiteral("the game is not in a timeout"));
    leaveTimeout(g, fallbackStatus);
    // With replayedStatus 20 and fallback 1, a timeout that interrupted status 20 ends in 1, while
    // any other interrupted status is restored as it was.
    if (replayedStatus >= 0 && sportStatus(g) == replayedStatus)
        setSportStatus(g, fallbackStatus);
    return CommandOutcome::ok();
}

void GameEngine::finishGame(LiveGameState &g)
{
    stopClock(g);
    // Clears the time of a pending move, so none stays scheduled on a completed game.
    g.pendingMoveAtMs = -1;
    setGameStatus(g, 4);
}

} // namespace Standin
