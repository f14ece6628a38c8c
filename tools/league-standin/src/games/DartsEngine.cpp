#include "DartsEngine.h"

namespace Standin {

namespace {
const QString kServer = QStringLiteral("ServePlayer");

bool validThrow(qint64 points, qint64 multiplier)
{
    if (points >= 0 && points <= 20)
        return multiplier >= 1 && multiplier <= 3;
    if (points == 25)
        return multiplier == 1 || multiplier == 2;
    return points == 50 && multiplier == 1;
}
} // namespace

QList<CommandRoute> DartsEngine::commands() const
{
    return {
        {QStringLiteral("serve"), kId, {kSide}},
        {QStringLiteral("point"), kId, {kSide, QStringLiteral("points"), QStringLiteral("multiplier")}},
    };
}

QJsonObject DartsEngine::defaultConfig(int) const
{
    return {{QStringLiteral("WinSet"), 3}, {QStringLiteral("DeciderType"), 1}, {QStringLiteral("TimeDirection"), 1}};
}

void DartsEngine::setUp(LiveGameState &g) const
{
    setSportStatus(g, WaitingForFirstServe);
    ws(g, kServer, 0);
    for (int side : {1, 2}) {
        ws(g, sideKey(QStringLiteral("Points"), side), 0);
        ws(g, sideKey(QStringLiteral("CountThrow"), side), 0);
    }
}

CommandOutcome DartsEngine::apply(LiveGameState &g, const GameCommand &c) const
{
    const int status = sportStatus(g);
    const int side = c.side();
    const int server = wi(g, kServer);
    const QString pointsKey = sideKey(QStringLiteral("Points"), side);

    if (c.word == QLatin1String("serve")) {
        if (status == WaitingForFirstServe) {
            if (wi(g, QStringLiteral("Period")) == 0) {
                openFirstPeriod(g);
            }
        } else if (status != WaitingForServe || side != server) {
            return CommandOutcome::notNow(QStringLiteral("the other side is at the board"));
        }
        ws(g, kServer, side);
        // A turn's darts are counted from its first.
        ws(g, sideKey(QStringLiteral("CountThrow"), side), 0);
        xs(g, QStringLiteral("turnDarts"), 0);
        xs(g, QStringLiteral("turnStart"), wi(g, pointsKey));
        setSportStatus(g, Playing);
        return CommandOutcome::ok();
    }

    const qint64 points = c.arg(QStringLiteral("points")), multiplier = c.arg(QStringLiteral("multiplier"));
    if (!validThrow(points, multiplier))
        return CommandOutcome::notNow(QStringLiteral("no segment of the board gives that"));
    if (status != Playing || side != server)
        return CommandOutcome::notNow(QStringLiteral("this side is not at the board"));

    const bool doubleOut = config(g, QStringLiteral("DeciderType"), 1) == 1;
    const bool isDouble = multiplier == 2 || points == 50;
    const int scored = wi(g, pointsKey) + int(points * multiplier);
    const int left = StartPoints - scored;
    ws(g, sideKey(QStringLiteral("CountThrow"), side), wi(g, sideKey(QStringLiteral("CountThrow"), side)) + 1);
    xadd(g, QStringLiteral("turnDarts"), 1);
    // The turn passes: the side due at the board has all three darts of its coming turn.
    auto endTurn = [&]() {
        ws(g, kServer, other(side));
        ws(g, sideKey(QStringLiteral("CountThrow"), other(side)), 0);
        setSportStatus(g, WaitingForServe);
    };

    if (left < 0 || (doubleOut && (left == 1 || (left == 0 && !isDouble)))) {
        // Bust: the turn counts for nothing, its darts neither.
        ws(g, pointsKey, xi(g, QStringLiteral("turnStart")));
        ws(g, sideKey(QStringLiteral("CountThrow"), side), 0);
        endTurn();
        return CommandOutcome::ok();
    }
    ws(g, pointsKey, scored);
    if (left == 0) {
        appendHistory(g, StartPoints - wi(g, QStringLiteral("Points1")), StartPoints - wi(g, QStringLiteral("Points2")));
        xadd(g, sideKey(QStringLiteral("legs"), side), 1);
        for (int s : {1, 2})
            ws(g, sideKey(QStringLiteral("CountThrow"), s), 0);
        ws(g, kServer, 0);
        setSportStatus(g, WaitingForFirstServe);
        // A game created with its legs ("WinRounds", the legs that win a set) plays sets of that
        // many legs, "WinSet" of them to win; one without plays legs alone, "WinSet" to win.
        const int legsPerSet = config(g, QStringLiteral("WinRounds"), 0);
        const int toWin = config(g, QStringLiteral("WinSet"), legsPerSet > 0 ? 1 : 3);
        bool won = false;
        if (legsPerSet <= 0) {
            won = xi(g, sideKey(QStringLiteral("legs"), side)) >= toWin;
        } else if (xi(g, sideKey(QStringLiteral("legs"), side)) >= legsPerSet) {
            xadd(g, sideKey(QStringLiteral("sets"), side), 1);
            won = xi(g, sideKey(QStringLiteral("sets"), side)) >= toWin;
            // The next set starts from no legs.
            if (!won) {
                xs(g, QStringLiteral("legs1"), 0);
                xs(g, QStringLiteral("legs2"), 0);
            }
        }
        if (won) {
            // The deciding leg keeps the points it ended on: no leg follows it.
            finishGame(g);
        } else {
            ws(g, QStringLiteral("Points1"), 0);
            ws(g, QStringLiteral("Points2"), 0);
            ws(g, QStringLiteral("Period"), wi(g, QStringLiteral("Period")) + 1);
        }
        return CommandOutcome::ok();
    }
    if (xi(g, QStringLiteral("turnDarts")) >= DartsPerTurn)
        endTurn();
    return CommandOutcome::ok();
}

void DartsEngine::render(LiveGameState &g) const
{
    // Legs won | the points each leg ended on | the points left in the running leg.
    ws(g, QStringLiteral("Score"), pair(xi(g, QStringLiteral("legs1")), xi(g, QStringLiteral("legs2"))) + u'|' + history(g)
                                       + u'|'
                                       + pair(StartPoints - wi(g, QStringLiteral("Points1")),
                                              StartPoints - wi(g, QStringLiteral("Points2"))));
}

} // namespace Standin
