/*
 * Runs a match on two levels of state: PeriodStatus tells where the match and its set stand, and
 * the sport status tells whether a serve, a rally or a timeout is on. Points, sets won, the set's
 * first server and a waiting set winner are kept in the extra object, from which render() builds
 * the Score text. The normal order is start, startset, then serve and point in turn until the set
 * is won. closeSet() is the one place where a set is counted, whether the points or the operator
 * ended it.
 */
#include "TableTennisEngine.h"

namespace Standin {

namespace {
const QString kIdLower = QStringLiteral("gameId");
const QString kServer = QStringLiteral("ServePlayer");
const QString kPeriodStatus = QStringLiteral("PeriodStatus");

// An absent Config, Features or flag reads as false, so sets close by themselves unless the
// configuration asks otherwise.
bool manualSets(const LiveGameState &g)
{
    return g.wire.value(QStringLiteral("Config")).toObject().value(QStringLiteral("Features")).toObject()
        .value(QStringLiteral("TableTennisManualSets")).toBool();
}

int setPoints(const LiveGameState &g)
{
    return g.wire.value(QStringLiteral("Type")).toInt() == 1027 ? 12 : 11;
}
} // namespace

QList<CommandRoute> TableTennisEngine::commands() const
{
    // The name of the id argument differs by command: serve and point use kId, the others gameId.
    return {
        {QStringLiteral("serve"), kId, {kSide}},
        {QStringLiteral("point"), kId, {kSide}},
        {QStringLiteral("start"), kIdLower, {}},
        {QStringLiteral("startset"), kIdLower, {}},
        {QStringLiteral("endset"), kIdLower, {}},
        {QStringLiteral("timeout"), kIdLower, {kSide}},
        {QStringLiteral("resume"), kIdLower, {}},
    };
}

QJsonObject TableTennisEngine::defaultConfig(int sport) const
{
    return {{QStringLiteral("WinSet"), sport == 1027 ? 2 : 3},
            {QStringLiteral("TimeDirection"), 1},
            {QStringLiteral("Features"), QJsonObject{{QStringLiteral("TableTennisManualSets"), false}}}};
}

void TableTennisEngine::setUp(LiveGameState &g) const
{
    setSportStatus(g, WaitingForFirstServe);
    ws(g, kServer, 0);
    ws(g, kPeriodStatus, WaitingToStartGame);
}

CommandOutcome TableTennisEngine::apply(LiveGameState &g, const GameCommand &c) const
{
    const int status = sportStatus(g);
    const int periodState = wi(g, kPeriodStatus);
    const QString &w = c.word;
    const int side = c.side();

    if (w == QLatin1String("start")) {
        if (periodState != WaitingToStartGame)
            return CommandOutcome::notNow(QStringLiteral("the match has already started"));
        // Starting the match opens no set; startset does that and raises Period.
        ws(g, kPeriodStatus, WaitingToStartSet);
        ws(g, QStringLiteral("StatusPeriod"), 1);
        setGameStatus(g, 2);
    } else if (w == QLatin1String("startset")) {
        if (periodState == SetComplete)
            return CommandOutcome::notNow(QStringLiteral("the set stands complete: end it first"));
        if (periodState != WaitingToStartSet)
            return CommandOutcome::notNow(QStringLiteral("no set to start"));
        ws(g, QStringLiteral("Period"), wi(g, QStringLiteral("Period")) + 1);
        ws(g, kPeriodStatus, SetPlaying);
        xs(g, QStringLiteral("points1"), 0);
        xs(g, QStringLiteral("points2"), 0);
        ws(g, kServer, 0);
        setSportStatus(g, WaitingForFirstServe);
    } else if (w == QLatin1String("endset")) {
        // The operator closes the set: the one that stands complete on points (manual sets), or
        // the one in play, for its leader.
        if (periodState == SetComplete) {
            closeSet(g, xi(g, QStringLiteral("setWinner")));
            return CommandOutcome::ok();
        }
        if (periodState != SetPlaying)
            return CommandOutcome::notNow(QStringLiteral("no set in play"));
        // Ending a set in play checks neither the target nor the two-point lead: at 7:5 side 1
        // takes the set. Only a level score is refused, as it has no leader.
        const int home = xi(g, QStringLiteral("points1")), away = xi(g, QStringLiteral("points2"));
        if (home == away)
            return CommandOutcome::notNow(QStringLiteral("a set cannot end level"));
        closeSet(g, home > away ? 1 : 2);
    } else if (periodState != SetPlaying) {
        // From here on a set must be in play, so serve, point, timeout and resume are all refused
        // between sets.
        return CommandOutcome::notNow(QStringLiteral("no set in play"));
    } else if (w == QLatin1String("serve")) {
        const int server = wi(g, kServer);
        if (status == WaitingForFirstServe) {
            // Either side may serve first in a set. That choice is kept because the server after
            // every later point is worked out from it.
            xs(g, QStringLiteral("firstServer"), side);
        } else if (status != WaitingForServe || side != server) {
            return CommandOutcome::notNow(QStringLiteral("this side does not serve now"));
        }
        ws(g, kServer, side);
        setSportStatus(g, Playing);
    } else if (w == QLatin1String("point")) {
        if (status != Playing)
            return CommandOutcome::notNow(QStringLiteral("no rally in play"));
        xadd(g, sideKey(QStringLiteral("points"), side), 1);
        const int p = xi(g, sideKey(QStringLiteral("points"), side)), q = xi(g, sideKey(QStringLiteral("points"), other(side)));
        const int target = setPoints(g);
        // Only the side that just scored can have won the set. With a target of 11, 11:10 plays on
        // and 12:10 wins.
        if (p >= target && p - q >= 2) {
            // With manual sets the set stands complete on its points until the operator ends it;
            // otherwise it closes by itself.
            if (manualSets(g)) {
                // The winner is kept for endset, which may come much later; closeSet() clears it
                // again.
                xs(g, QStringLiteral("setWinner"), side);
                ws(g, kServer, 0);
                ws(g, kPeriodStatus, SetComplete);
                setSportStatus(g, WaitingForFirstServe);
            } else {
                closeSet(g, side);
            }
            return CommandOutcome::ok();
        }
        // Two serves each, one each from deuce.
        const int played = p + q;
        const int first = xi(g, QStringLiteral("firstServer"), 1);
        const bool deuce = p >= target - 1 && q >= target - 1;
        // With a target of 11, 2 points played give turn 1 and the other side serves, 4 give turn
        // 2 and the first server is back. At 10:10 turn is 20, so the first server serves, and at
        // 11:10 it is 21, so the other side does.
        const int turn = deuce ? played : played / 2;
        ws(g, kServer, turn % 2 == 0 ? first : other(first));
        setSportStatus(g, WaitingForServe);
    } else if (w == QLatin1String("timeout")) {
        if (status == Timeout)
            return CommandOutcome::notNow(QStringLiteral("the game is already in a timeout"));
        enterTimeout(g, Timeout);
    } else if (w == QLatin1String("resume")) {
        return endTimeout(g, Timeout, WaitingForServe, Playing);
    }
    return CommandOutcome::ok();
}

void TableTennisEngine::closeSet(LiveGameState &g, int winner) const
{
    // The final points must enter the history before they are set to zero below.
    appendHistory(g, xi(g, QStringLiteral("points1")), xi(g, QStringLiteral("points2")));
    xs(g, QStringLiteral("setWinner"), 0);
    xadd(g, sideKey(QStringLiteral("sets"), winner), 1);
    ws(g, kServer, 0);
    setSportStatus(g, WaitingForFirstServe);
    if (xi(g, sideKey(QStringLiteral("sets"), winner)) >= config(g, QStringLiteral("WinSet"), 3)) {
        // The deciding set stays complete, with its final points: nothing follows it.
        ws(g, kPeriodStatus, SetComplete);
        // Replaces the WaitingForFirstServe set above, which holds only when another set follows.
        setSportStatus(g, End);
        finishGame(g);
    } else {
        // Cleared already here, so the score shows no old points while the next set waits to be
        // started.
        xs(g, QStringLiteral("points1"), 0);
        xs(g, QStringLiteral("points2"), 0);
        ws(g, kPeriodStatus, WaitingToStartSet);
    }
}

void TableTennisEngine::render(LiveGameState &g) const
{
    // Sets won, then the finished sets, then the current points. After the deciding set its points
    // appear twice, as the last history item and as the current points.
    ws(g, QStringLiteral("Score"), pair(xi(g, QStringLiteral("sets1")), xi(g, QStringLiteral("sets2"))) + u'|' + history(g)
                                       + u'|' + pair(xi(g, QStringLiteral("points1")), xi(g, QStringLiteral("points2"))));
}

void TableTennisEngine::complete(LiveGameState &g) const
{
    // Only the sport status is changed here before the base class completes the game; the sets and
    // points are left as they are.
    setSportStatus(g, End);
    GameEngine::complete(g);
}

} // namespace Standin
