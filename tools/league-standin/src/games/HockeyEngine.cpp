/*
 * Runs an ice hockey game by turning each command into a change of the game state or a refusal
 * that leaves the state as it was. apply sends a word through the review check, then the commands
 * shared with other goal sports, and only then through hockey's own branches. Shoot-out attempts
 * are collected apart from the goals while the game runs, and complete turns them into one
 * deciding goal at the end.
 */
#include "HockeyEngine.h"

#include <QJsonArray>

namespace Standin {

// Each entry needs a branch in apply or in applyShared: a word that neither knows falls through to
// the final ok and changes nothing.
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

// RemoveDuration is in minutes, as the removeplayer branch converts it to milliseconds.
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
    // The lists start as empty arrays, so the wire carries arrays even before the first removal or
    // attempt.
    ws(g, QStringLiteral("RemovePlayers"), QJsonArray());
    ws(g, QStringLiteral("Bullet1"), QJsonArray());
    ws(g, QStringLiteral("Bullet2"), QJsonArray());
    ws(g, QStringLiteral("PossessionSide"), 0);
}

CommandOutcome HockeyEngine::apply(LiveGameState &g, const GameCommand &c) const
{
    const int status = sportStatus(g);
    const bool shootout = inShootout(g);
    const QString &w = c.word;
    const int side = c.side();

    // This check must stay ahead of applyShared, or a pause or a timeout would get through during
    // a review.
    if (const auto refused = refuseDuringReview(g, w))
        return *refused;
    if (const auto outcome = applyShared(g, c))
        return *outcome;

    if (w == QLatin1String("resume")) {
        if (status != Paused && status != PausedWithoutBlock && status != Timeout)
            return CommandOutcome::notNow(QStringLiteral("the game is not paused"));
        // A timeout can be taken during a shoot-out, so a resume may lead back into one; the last
        // argument tells resumePlay which case it is.
        resumePlay(g, Playing, !shootout);
    } else if (w == QLatin1String("break")) {
        // Any other status will do, so a period can be ended from a pause or a timeout as well as
        // from running play.
        if (status == WaitForStart || status == Break || shootout)
            return CommandOutcome::notNow(QStringLiteral("no period to end"));
        enterBreak(g, Break);
    } else if (w == QLatin1String("resumebreak") || w == QLatin1String("periodovertime")
               || w == QLatin1String("periodbullit")) {
        const CommandOutcome outcome = nextPeriod(g, w, 3, false);
        // The attempt lists are emptied only once the shoot-out has been accepted; a refused
        // periodbullit must not wipe attempts already recorded.
        if (outcome.accepted() && w == QLatin1String("periodbullit")) {
            ws(g, QStringLiteral("Bullet1"), QJsonArray());
            ws(g, QStringLiteral("Bullet2"), QJsonArray());
        }
        return outcome;
    } else if (w == QLatin1String("goal") || w == QLatin1String("goalconfirm")) {
        // Goals and attempts are kept strictly apart: a goal counted here during a shoot-out would
        // come on top of the one complete adds for the winner.
        if (shootout)
            return CommandOutcome::notNow(QStringLiteral("the shoot-out records its attempts"));
        // The two words differ only in the time check below. Once the period's time is up, goal is
        // answered with GoalAfterTime and changes nothing, and goalconfirm for the same side then
        // scores. A goal during a pause needs no confirmation while time is left.
        const bool confirmed = w == QLatin1String("goalconfirm");
        if (status == WaitForStart)
            return CommandOutcome::notNow(QStringLiteral("no play in progress"));
        // In the break a goal is one after the period's time: the operator confirms it.
        if (!confirmed && (status == Break || timeIsUp(*this, g)))
            return CommandOutcome::refuse(CommandOutcome::GoalAfterTime, QStringLiteral("goal after time"));
        scoreGoal(g, side);
    } else if (w == QLatin1String("goalbullit")) {
        const qint64 result = c.arg(QStringLiteral("result"));
        // The status matters too: during a timeout in the shoot-out no attempt is recorded until
        // play resumes.
        if (!shootout || status != Playing)
            return CommandOutcome::notNow(QStringLiteral("no shoot-out in progress"));
        if (result != 0 && result != 1)
            return CommandOutcome::notNow(QStringLiteral("a result is 0 or 1"));
        recordShootoutAttempt(g, side, int(result));
    } else if (w == QLatin1String("foul")) {
        if (status == WaitForStart)
            return CommandOutcome::notNow(QStringLiteral("the game has not started"));
        xadd(g, sideKey(QStringLiteral("fouls"), side), 1);
    } else if (w == QLatin1String("removeplayer")) {
        if (status == WaitForStart || shootout)
            return CommandOutcome::notNow(QStringLiteral("no removal now"));
        // Widened to 64 bits before multiplying; the default of 2 minutes gives 120000 ms.
        addRemoval(g, side, qint64(config(g, QStringLiteral("RemoveDuration"), 2)) * 60 * 1000);
    }
    return CommandOutcome::ok();
}

void HockeyEngine::complete(LiveGameState &g) const
{
    // The shoot-out's winner takes one goal more.
    if (wi(g, QStringLiteral("StatusPeriod")) == 3) {
        // Counts the successful attempts of one side from its list. With 1, 0, 1 for side 1 and 0,
        // 1, 0 for side 2 it gives 2 and 1, so a 3:3 game ends 4:3.
        auto scored = [&g](int side) {
            int n = 0;
            for (const QJsonValue &v : g.wire.value(sideKey(QStringLiteral("Bullet"), side)).toArray())
                n += v.toInt() == 1;
            return n;
        };
        const int home = scored(1), away = scored(2);
        // Equal counts, including two empty lists, name no winner, and the goals stay level.
        if (home != away)
            xadd(g, sideKey(QStringLiteral("goals"), home > away ? 1 : 2), 1);
    }
    // Comes last, so that the game is closed with the deciding goal already counted.
    GameEngine::complete(g);
}

} // namespace Standin
