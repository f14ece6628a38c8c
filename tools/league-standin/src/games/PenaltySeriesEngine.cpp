/*
 * Drives a penalty series as a small state machine in which apply() checks the sport status before
 * a command may change the state. The kick lists Penalty1 and Penalty2 in the wire object are the
 * source for the goals, the decision and the Score text. TeamPenalty holds the side that is due,
 * with 0 for none. After start, teampenalty names the first shooter; every resultpenalty then
 * appends a kick, asks decided() and either passes the turn to the other side or finishes the
 * game.
 */
#include "PenaltySeriesEngine.h"

#include <QJsonArray>

namespace Standin {

namespace {
// An absent list reads as an empty one, so the callers need no check before the first kick. The
// order of the kicks is kept.
QList<int> kicks(const LiveGameState &g, int side)
{
    QList<int> out;
    for (const QJsonValue &v : g.wire.value(QStringLiteral("Penalty") + QString::number(side)).toArray())
        out.append(v.toInt());
    return out;
}

// A kick is stored as 1 for a goal and 0 for a miss, so counting the ones gives the goals.
int goals(const QList<int> &k)
{
    return int(std::count(k.begin(), k.end(), 1));
}
} // namespace

QList<CommandRoute> PenaltySeriesEngine::commands() const
{
    return {
        {QStringLiteral("start"), kId, {}},
        {QStringLiteral("pause"), kId, {}},
        {QStringLiteral("timeout"), kId, {}},
        {QStringLiteral("resume"), kId, {}},
        {QStringLiteral("teampenalty"), kId, {kSide}},
        {QStringLiteral("resultpenalty"), kId, {kSide, QStringLiteral("result")}},
    };
}

QJsonObject PenaltySeriesEngine::defaultConfig(int) const
{
    // MaxPointWin is read in apply() as the number of regular kicks for each side, not as a number
    // of goals to reach.
    return {{QStringLiteral("MaxPointWin"), 5}, {QStringLiteral("TimeDirection"), 1}};
}

void PenaltySeriesEngine::setUp(LiveGameState &g) const
{
    setSportStatus(g, WaitForStart);
    ws(g, QStringLiteral("LastAction"), 0);
    ws(g, QStringLiteral("RemovePlayers"), QJsonArray());
    for (int side : {1, 2}) {
        for (const char *k : {"CornerKick", "YellowCard", "RedCard", "Shot", "ShotOnGoal", "BallOut", "PenaltyFoul"})
            ws(g, sideKey(QLatin1String(k), side), 0);
        ws(g, sideKey(QStringLiteral("Bullet"), side), QJsonArray());
        ws(g, sideKey(QStringLiteral("Penalty"), side), QJsonArray());
    }
    ws(g, QStringLiteral("TeamPenalty"), 0);
    ws(g, QStringLiteral("PossessionSide"), 0);
}

bool PenaltySeriesEngine::decided(const QList<int> &home, const QList<int> &away, int regularKicks)
{
    const int h = goals(home), a = goals(away);
    const int hn = int(home.size()), an = int(away.size());
    // Within the regular kicks a side has lost once scoring all its remaining kicks would still
    // leave it behind. With 5 regular kicks and 3 goals to 0 after 3 each, the trailing side can
    // reach 2, so 2 < 3 decides. At 4:4 after 5 each neither test holds, and the next kick moves
    // on to the rule below.
    if (hn <= regularKicks && an <= regularKicks) {
        const int hLeft = regularKicks - hn, aLeft = regularKicks - an;
        return h + hLeft < a || a + aLeft < h;
    }
    // Sudden death: decided after an equal number of kicks with different goals.
    return hn == an && h != a;
}

CommandOutcome PenaltySeriesEngine::apply(LiveGameState &g, const GameCommand &c) const
{
    const int status = sportStatus(g);
    const QString &w = c.word;
    const int side = c.side();
    if (w == QLatin1String("start")) {
        if (status != WaitForStart)
            return CommandOutcome::notNow(QStringLiteral("the series has already started"));
        beginPeriod(g, 1, 3);
        setSportStatus(g, Playing);
        setGameStatus(g, 2);
    } else if (w == QLatin1String("pause")) {
        if (status != Playing)
            return CommandOutcome::notNow(QStringLiteral("the series is not running"));
        setSportStatus(g, Paused);
        setGameStatus(g, 3);
    } else if (w == QLatin1String("timeout")) {
        if (status != Playing && status != Paused)
            return CommandOutcome::notNow(QStringLiteral("no timeout now"));
        enterTimeout(g, Timeout);
    } else if (w == QLatin1String("resume")) {
        if (status != Paused && status != Timeout)
            return CommandOutcome::notNow(QStringLiteral("the series is not paused"));
        // Both a pause and a timeout resume into Playing, even when the timeout was taken during a
        // pause, so the remembered status is dropped.
        g.previousStatus = -1;
        setSportStatus(g, Playing);
        setGameStatus(g, 2);
    } else if (w == QLatin1String("teampenalty")) {
        if (status != Playing)
            return CommandOutcome::notNow(QStringLiteral("the series is not running"));
        // The first shooter can be chosen again until a kick is recorded; after that the turn
        // follows from the kicks alone.
        if (!kicks(g, 1).isEmpty() || !kicks(g, 2).isEmpty())
            return CommandOutcome::notNow(QStringLiteral("the first shooter has already been chosen"));
        ws(g, QStringLiteral("TeamPenalty"), side);
    } else if (w == QLatin1String("resultpenalty")) {
        const qint64 result = c.arg(QStringLiteral("result"));
        if (result != 0 && result != 1)
            return CommandOutcome::notNow(QStringLiteral("a result is 0 or 1"));
        if (status != Playing)
            return CommandOutcome::notNow(QStringLiteral("the series is not running"));
        // Until teampenalty has been given, TeamPenalty is 0 and matches neither side 1 nor side
        // 2, so no result is taken.
        if (wi(g, QStringLiteral("TeamPenalty")) != side)
            return CommandOutcome::notNow(QStringLiteral("it is not this side's kick"));
        const QString key = sideKey(QStringLiteral("Penalty"), side);
        // This array is a copy: the new kick counts only once the list is written back, which must
        // happen before decided() reads both lists again.
        QJsonArray list = g.wire.value(key).toArray();
        list.append(int(result));
        ws(g, key, list);
        const bool over = decided(kicks(g, 1), kicks(g, 2), config(g, QStringLiteral("MaxPointWin"), 5));
        // A decided series is over: no side is due, and no first shot is chosen again.
        ws(g, QStringLiteral("TeamPenalty"), over ? 0 : other(side));
        if (over)
            finishGame(g);
    }
    return CommandOutcome::ok();
}

void PenaltySeriesEngine::render(LiveGameState &g) const
{
    // Counted afresh from the lists, so the score cannot drift from the recorded kicks.
    ws(g, QStringLiteral("Score"), pair(goals(kicks(g, 1)), goals(kicks(g, 2))));
}

} // namespace Standin
