/*
 * Runs a kabaddi game, in which raids alternate between the sides while the match clock runs. Two
 * states are kept side by side: the sport status for play, pauses and breaks, and the raid state
 * with the side that raided last. Commands move both through apply, onClock ends a raid that has
 * used up its time, and onPeriodTimeUp stops play at the end of a period. render derives the raid
 * time in seconds and the score from the state, so it has to follow any change.
 */
#include "KabaddiEngine.h"

#include <algorithm>

namespace Standin {

namespace {
const QString kState = QStringLiteral("StatusRulePlay");
// The side that raids or raided last, or 0 when there is none. It stays set after a raid has
// ended, because the next attack is checked against it.
const QString kAttacker = QStringLiteral("ServePlayer");
} // namespace

QList<CommandRoute> KabaddiEngine::commands() const
{
    return {
        {QStringLiteral("start"), kId, {}},
        {QStringLiteral("pause"), kId, {}},
        {QStringLiteral("pausetime"), kId, {}},
        {QStringLiteral("timeout"), kId, {}},
        {QStringLiteral("resume"), kId, {}},
        {QStringLiteral("break"), kId, {}},
        {QStringLiteral("resumebreak"), kId, {}},
        {QStringLiteral("point"), kId, {kSide, QStringLiteral("value")}},
        {QStringLiteral("attack"), kId, {kSide}},
        {QStringLiteral("stopattack"), kId, {kSide}},
        {QStringLiteral("removeplayer"), kId, {kSide}},
        {QStringLiteral("restoreplayer"), kId, {kSide}},
        {QStringLiteral("restoreallplayers"), kId, {kSide}},
        {QStringLiteral("removeplayerrest"), kId, {kSide}},
    };
}

// AttackDuration is in seconds, as onClock multiplies it by 1000.
QJsonObject KabaddiEngine::defaultConfig(int) const
{
    return {{QStringLiteral("PeriodDuration"), 20}, {QStringLiteral("CountPeriods"), 2},
            {QStringLiteral("AttackDuration"), 30}, {QStringLiteral("TimeDirection"), 1}};
}

void KabaddiEngine::setUp(LiveGameState &g) const
{
    setSportStatus(g, WaitingForStart);
    ws(g, kAttacker, 0);
    // With no raid yet, either side may open, because the turn check in the attack branch skips
    // this state.
    ws(g, kState, WaitingForFirstAttack);
    ws(g, QStringLiteral("CountPlayers1"), TeamSize);
    ws(g, QStringLiteral("CountPlayers2"), TeamSize);
    ws(g, QStringLiteral("TimeAttack"), 0);
    ws(g, QStringLiteral("Points1"), 0);
    ws(g, QStringLiteral("Points2"), 0);
}

CommandOutcome KabaddiEngine::apply(LiveGameState &g, const GameCommand &c) const
{
    const int status = sportStatus(g);
    const int state = wi(g, kState);
    const QString &w = c.word;
    const int side = c.side();
    const bool paused = status == Pause || status == PauseWithoutBlock || status == Timeout;
    auto players = [&g](int s) { return wi(g, sideKey(QStringLiteral("CountPlayers"), s)); };
    // The clamp holds the count between 0 and TeamSize whatever is passed in, which
    // removeplayerrest relies on.
    auto setPlayers = [&g](int s, int n) { ws(g, sideKey(QStringLiteral("CountPlayers"), s), std::clamp(n, 0, TeamSize)); };

    // The branches below count on this check: break, point and the player commands do not test for
    // an unstarted game themselves.
    if (status == WaitingForStart && w != QLatin1String("start"))
        return CommandOutcome::notNow(QStringLiteral("the game has not started"));

    if (w == QLatin1String("start")) {
        if (status != WaitingForStart)
            return CommandOutcome::notNow(QStringLiteral("the game has already started"));
        startPeriod(g, 1, 1, Playing);
    } else if (w == QLatin1String("pause") || w == QLatin1String("pausetime")) {
        if (status != Playing)
            return CommandOutcome::notNow(QStringLiteral("play is not running"));
        pausePlay(g, w == QLatin1String("pause") ? Pause : PauseWithoutBlock);
    } else if (w == QLatin1String("timeout")) {
        if (status != Playing && status != Pause && status != PauseWithoutBlock)
            return CommandOutcome::notNow(QStringLiteral("no timeout now"));
        enterTimeout(g, Timeout);
    } else if (w == QLatin1String("resume")) {
        if (!paused)
            return CommandOutcome::notNow(QStringLiteral("the game is not paused"));
        resumePlay(g, Playing);
    } else if (w == QLatin1String("break")) {
        // A break is accepted from any other status of a started game, PeriodEnd included. A raid
        // still open is left as it is and cleared when the next period starts.
        if (status == Break)
            return CommandOutcome::notNow(QStringLiteral("the game is already in a break"));
        enterBreak(g, Break);
    } else if (w == QLatin1String("resumebreak")) {
        if (status != Break)
            return CommandOutcome::notNow(QStringLiteral("the game is not in a break"));
        const int period = wi(g, QStringLiteral("Period"));
        // The page offers a further period in every break: after the regular periods it is extra
        // time (an overtime period); the operator completes the game.
        const bool extra = period >= config(g, QStringLiteral("CountPeriods"), 2);
        startPeriod(g, period + 1, extra ? 2 : 1, Playing);
        // The turn order does not carry over between periods: both fields go back to their opening
        // values, so either side may raid first again.
        ws(g, kState, WaitingForFirstAttack);
        ws(g, kAttacker, 0);
        g.attackMs = 0;
    } else if (w == QLatin1String("attack")) {
        if (status != Playing)
            return CommandOutcome::notNow(QStringLiteral("play is not running"));
        if (state == Attack)
            return CommandOutcome::notNow(QStringLiteral("a raid is already running"));
        // Once side 1 has raided, a further attack by side 1 is refused until side 2 has raided,
        // however the raid ended.
        if (state != WaitingForFirstAttack && wi(g, kAttacker) == side)
            return CommandOutcome::notNow(QStringLiteral("the other side raids next"));
        ws(g, kAttacker, side);
        ws(g, kState, Attack);
        // The raid time is reset at the start and not at the end, so the last raid's time stays on
        // show until the next one begins.
        g.attackMs = 0;
    } else if (w == QLatin1String("stopattack")) {
        // The status is not checked, so a raid can also be stopped during a pause or after the
        // period's time is up.
        if (state != Attack || wi(g, kAttacker) != side)
            return CommandOutcome::notNow(QStringLiteral("this side is not raiding"));
        ws(g, kState, WaitingForAttack);
    } else if (w == QLatin1String("point")) {
        const qint64 value = c.arg(QStringLiteral("value"));
        // Points do not depend on the raid state or on running play, so they can still be entered
        // after a raid, in a pause or in a break.
        if (value != 1 && value != 2)
            return CommandOutcome::notNow(QStringLiteral("a point is worth 1 or 2"));
        addPoints(g, QStringLiteral("Points"), side, int(value));
    } else if (w == QLatin1String("removeplayer")) {
        // The refusal comes before the clamp, which would otherwise accept the command and change
        // nothing.
        if (players(side) == 0)
            return CommandOutcome::notNow(QStringLiteral("no player of this side is on the mat"));
        setPlayers(side, players(side) - 1);
    } else if (w == QLatin1String("restoreplayer")) {
        if (players(side) == TeamSize)
            return CommandOutcome::notNow(QStringLiteral("every player of this side is on the mat"));
        setPlayers(side, players(side) + 1);
    } else if (w == QLatin1String("restoreallplayers")) {
        setPlayers(side, TeamSize);
    } else if (w == QLatin1String("removeplayerrest")) {
        // A player of this side goes out and one of the other side comes back.
        if (players(side) == 0)
            return CommandOutcome::notNow(QStringLiteral("no player of this side is on the mat"));
        setPlayers(side, players(side) - 1);
        // If the other side is already complete, the clamp keeps it at TeamSize and only this
        // side's count changes.
        setPlayers(other(side), players(other(side)) + 1);
    }
    return CommandOutcome::ok();
}

// Only time actually played counts towards a raid, so a call with no played time leaves it where
// it was.
void KabaddiEngine::onClock(LiveGameState &g, qint64 playedMs, qint64, qint64) const
{
    if (playedMs <= 0 || wi(g, kState) != Attack)
        return;
    const qint64 limit = qint64(config(g, QStringLiteral("AttackDuration"), 30)) * 1000;
    // Capped so that a long clock step cannot overshoot: at 29500 ms a step of 1000 ms gives
    // 30000, not 30500. That reaches the limit and ends the raid, with the raiding side kept for
    // the turn check.
    g.attackMs = std::min(limit, g.attackMs + playedMs);
    if (g.attackMs >= limit)
        ws(g, kState, WaitingForAttack);
}

void KabaddiEngine::onPeriodTimeUp(LiveGameState &g) const
{
    // From here attack, pause, timeout and resume are refused, as each asks for another status.
    // Points, player changes and stopattack still go through, so the last raid can be settled
    // before the break.
    setSportStatus(g, PeriodEnd);
}

void KabaddiEngine::complete(LiveGameState &g) const
{
    // A raid under way ends with the game: no side raids in a complete game.
    if (wi(g, kState) == Attack) {
        ws(g, kState, WaitingForAttack);
        // Unlike a raid that is stopped or times out, this one also clears the raiding side and
        // its time. If no raid is running, both keep their last values.
        ws(g, kAttacker, 0);
        g.attackMs = 0;
    }
    GameEngine::complete(g);
}

void KabaddiEngine::render(LiveGameState &g) const
{
    // Whole seconds, rounded down: 29999 ms shows as 29.
    ws(g, QStringLiteral("TimeAttack"), int(g.attackMs / 1000));
    ws(g, QStringLiteral("Score"), pair(wi(g, QStringLiteral("Points1")), wi(g, QStringLiteral("Points2"))));
}

} // namespace Standin
