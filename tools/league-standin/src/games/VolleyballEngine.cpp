#include "VolleyballEngine.h"

#include <algorithm>

namespace Standin {

namespace {
const QString kIdLower = QStringLiteral("gameId");
const QString kServer = QStringLiteral("ServePlayer");
const QString kShortSet = QStringLiteral("isTieBreak");
} // namespace

QString VolleyballEngine::route() const
{
    return m_badminton ? QStringLiteral("badminton") : QStringLiteral("vb");
}

QList<int> VolleyballEngine::sports() const
{
    return m_badminton ? QList<int>{16} : QList<int>{6, 29, 601};
}

QList<CommandRoute> VolleyballEngine::commands() const
{
    QList<CommandRoute> c;
    if (!m_badminton)
        c.append({QStringLiteral("start"), kIdLower, {}});
    c.append({QStringLiteral("serve"), kIdLower, {kSide}});
    c.append({QStringLiteral("point"), kId, {kSide}});
    c.append({QStringLiteral("timeout"), kId, {kSide}});
    c.append({QStringLiteral("resume"), kId, {}});
    return c;
}

QJsonObject VolleyballEngine::defaultConfig(int sport) const
{
    return {{QStringLiteral("WinSet"), sport == 6 ? 3 : 2}, {QStringLiteral("TimeDirection"), 1}};
}

int VolleyballEngine::setTarget(const LiveGameState &g) const
{
    // The points of a set as the game was created with them (the creation form's points per set:
    // 15 or 25 in volleyball, 11 or 21 in badminton), else the sport's own. Volleyball's deciding
    // set is a short one of 15, or of the chosen points where they are fewer.
    const int chosen = config(g, QStringLiteral("MaxPointWin"), 0);
    const int own = m_badminton ? 21 : g.wire.value(QStringLiteral("Type")).toInt() == 6 ? 25 : 21;
    const int full = chosen > 0 ? chosen : own;
    if (!m_badminton && g.wire.value(kShortSet).toBool())
        return std::min(15, full);
    return full;
}

void VolleyballEngine::setUp(LiveGameState &g) const
{
    setSportStatus(g, m_badminton ? 0 : WaitingForStart);
    ws(g, kServer, 0);
    ws(g, kShortSet, false);
    ws(g, QStringLiteral("LastAction"), 0);
}

CommandOutcome VolleyballEngine::apply(LiveGameState &g, const GameCommand &c) const
{
    const int status = sportStatus(g);
    const QString &w = c.word;
    const int side = c.side();
    const int firstServe = firstServeStatus();

    if (w == QLatin1String("start")) {
        if (status != WaitingForStart)
            return CommandOutcome::notNow(QStringLiteral("the match has already started"));
        openFirstPeriod(g);
        setSportStatus(g, firstServe);
        return CommandOutcome::ok();
    }
    if (!m_badminton && status == WaitingForStart)
        return CommandOutcome::notNow(QStringLiteral("the match has not started"));

    if (w == QLatin1String("serve")) {
        if (status == firstServe) {
            if (wi(g, QStringLiteral("Period")) == 0) {
                // Badminton starts with its first serve.
                openFirstPeriod(g);
            }
        } else if (status != WaitingForServe || side != wi(g, kServer)) {
            return CommandOutcome::notNow(QStringLiteral("this side does not serve now"));
        }
        ws(g, kServer, side);
        setSportStatus(g, Playing);
    } else if (w == QLatin1String("point")) {
        if (status != Playing && status != WaitingForServe)
            return CommandOutcome::notNow(QStringLiteral("no rally in play"));
        xadd(g, sideKey(QStringLiteral("points"), side), 1);
        const int p = xi(g, sideKey(QStringLiteral("points"), side)), q = xi(g, sideKey(QStringLiteral("points"), other(side)));
        const int target = setTarget(g);
        // A badminton set of 21 is won at 30 at the latest.
        const bool won = (p >= target && p - q >= 2) || (m_badminton && target == 21 && p >= 30);
        ws(g, kServer, side);
        setSportStatus(g, WaitingForServe);
        if (!won)
            return CommandOutcome::ok();
        appendHistory(g, xi(g, QStringLiteral("points1")), xi(g, QStringLiteral("points2")));
        xadd(g, sideKey(QStringLiteral("sets"), side), 1);
        const int toWin = config(g, QStringLiteral("WinSet"), 3);
        // The running set of a match won keeps its final points: no set follows it.
        if (xi(g, sideKey(QStringLiteral("sets"), side)) >= toWin) {
            finishGame(g);
            return CommandOutcome::ok();
        }
        xs(g, QStringLiteral("points1"), 0);
        xs(g, QStringLiteral("points2"), 0);
        const int next = wi(g, QStringLiteral("Period")) + 1;
        ws(g, QStringLiteral("Period"), next);
        ws(g, kShortSet, !m_badminton && next == 2 * toWin - 1);
        ws(g, kServer, 0);
        setSportStatus(g, firstServe);
    } else if (w == QLatin1String("timeout")) {
        if (status == Timeout || (m_badminton && wi(g, QStringLiteral("Period")) == 0))
            return CommandOutcome::notNow(QStringLiteral("no timeout now"));
        xadd(g, sideKey(QStringLiteral("timeouts"), side), 1);
        enterTimeout(g, Timeout);
    } else if (w == QLatin1String("resume")) {
        return endTimeout(g, Timeout, WaitingForServe, Playing);
    }
    return CommandOutcome::ok();
}

void VolleyballEngine::render(LiveGameState &g) const
{
    ws(g, QStringLiteral("Score"), pair(xi(g, QStringLiteral("sets1")), xi(g, QStringLiteral("sets2"))) + u'|' + history(g)
                                       + u'|' + pair(xi(g, QStringLiteral("points1")), xi(g, QStringLiteral("points2"))));
}

} // namespace Standin
