/*
 * Runs a boxing bout from start through rounds and breaks, with points or a knockout to settle it.
 * StatePlayer1 and StatePlayer2 carry the result: while both are Open the bout is undecided. A
 * knockout sets them at once in apply(), whereas a decision on points is made only in complete(),
 * from the totals collected until then.
 */
#include "BoxingEngine.h"

namespace Standin {

QList<CommandRoute> BoxingEngine::commands() const
{
    return {
        {QStringLiteral("start"), kId, {}},
        {QStringLiteral("pause"), kId, {}},
        {QStringLiteral("timeout"), kId, {}},
        {QStringLiteral("resume"), kId, {}},
        {QStringLiteral("break"), kId, {}},
        {QStringLiteral("resumebreak"), kId, {}},
        {QStringLiteral("points"), kId, {kSide, QStringLiteral("value")}},
        {QStringLiteral("knockout"), kId, {kSide}},
    };
}

QJsonObject BoxingEngine::defaultConfig(int) const
{
    return {{QStringLiteral("PeriodDuration"), 3}, {QStringLiteral("CountPeriods"), 12}, {QStringLiteral("TimeDirection"), 1}};
}

void BoxingEngine::setUp(LiveGameState &g) const
{
    setSportStatus(g, Unknown);
    ws(g, QStringLiteral("Points1"), 0);
    ws(g, QStringLiteral("Points2"), 0);
    ws(g, QStringLiteral("StatePlayer1"), Open);
    ws(g, QStringLiteral("StatePlayer2"), Open);
}

CommandOutcome BoxingEngine::apply(LiveGameState &g, const GameCommand &c) const
{
    const int status = sportStatus(g);
    const QString &w = c.word;
    const int side = c.side();
    // Read before the command runs, so a knockout given in this very call does not show here.
    const bool decided = wi(g, QStringLiteral("StatePlayer1")) != Open || wi(g, QStringLiteral("StatePlayer2")) != Open;

    if (w == QLatin1String("start")) {
        if (status != Unknown)
            return CommandOutcome::notNow(QStringLiteral("the bout has already started"));
        startPeriod(g, 1, 1, Playing);
        return CommandOutcome::ok();
    }
    if (status == Unknown)
        return CommandOutcome::notNow(QStringLiteral("the bout has not started"));
    // A decided bout scores nothing more; the round flow (pause, timeout, break) the page still
    // offers until the operator completes it is taken, with the clock held.
    if (decided && (w == QLatin1String("points") || w == QLatin1String("knockout")))
        return CommandOutcome::notNow(QStringLiteral("the bout is decided"));

    if (w == QLatin1String("pause")) {
        if (status != Playing)
            return CommandOutcome::notNow(QStringLiteral("the round is not running"));
        pausePlay(g, Pause);
    } else if (w == QLatin1String("timeout")) {
        if (status != Playing && status != Pause)
            return CommandOutcome::notNow(QStringLiteral("no timeout now"));
        enterTimeout(g, Timeout);
    } else if (w == QLatin1String("resume")) {
        if (status != Pause && status != Timeout)
            return CommandOutcome::notNow(QStringLiteral("the bout is not paused"));
        resumePlay(g, Playing);
    } else if (w == QLatin1String("break")) {
        if (status == Break)
            return CommandOutcome::notNow(QStringLiteral("the bout is already in a break"));
        enterBreak(g, Break);
    } else if (w == QLatin1String("resumebreak")) {
        const int round = wi(g, QStringLiteral("Period"));
        if (status != Break)
            return CommandOutcome::notNow(QStringLiteral("the bout is not in a break"));
        // With the default of 12, the break after round 11 can still open round 12, but the one
        // after round 12 opens nothing.
        if (round >= config(g, QStringLiteral("CountPeriods"), 12))
            return CommandOutcome::notNow(QStringLiteral("every round has been fought"));
        startPeriod(g, round + 1, 1, Playing);
    } else if (w == QLatin1String("points")) {
        const qint64 value = c.arg(QStringLiteral("value"));
        if (value < 1 || value > 10)
            return CommandOutcome::notNow(QStringLiteral("points are 1 to 10"));
        addPoints(g, QStringLiteral("Points"), side, int(value));
    } else if (w == QLatin1String("knockout")) {
        // The side in the command is the winner; its opponent gets the matching losing state, so
        // both entries leave Open together.
        ws(g, sideKey(QStringLiteral("StatePlayer"), side), KnockOut);
        ws(g, sideKey(QStringLiteral("StatePlayer"), other(side)), LoseWithKnockOut);
    }
    // Runs after the branches because resume and resumebreak may have set the clock going; on a
    // decided bout it is halted again. The knockout is named separately since "decided" was read
    // before it.
    if (decided || w == QLatin1String("knockout"))
        stopClock(g);
    return CommandOutcome::ok();
}

void BoxingEngine::render(LiveGameState &g) const
{
    ws(g, QStringLiteral("Score"), pair(wi(g, QStringLiteral("Points1")), wi(g, QStringLiteral("Points2"))));
}

void BoxingEngine::complete(LiveGameState &g) const
{
    const bool decided = wi(g, QStringLiteral("StatePlayer1")) != Open || wi(g, QStringLiteral("StatePlayer2")) != Open;
    const int home = wi(g, QStringLiteral("Points1")), away = wi(g, QStringLiteral("Points2"));
    // A knockout result is never overwritten by the points. Otherwise the higher total wins: 30 to
    // 27 marks side 1 with Points and leaves side 2 Open, and equal totals leave both Open.
    if (!decided && home != away)
        ws(g, sideKey(QStringLiteral("StatePlayer"), home > away ? 1 : 2), Points);
    // The result is written first, so it is already in the state when the common completion runs.
    GameEngine::complete(g);
}

} // namespace Standin
