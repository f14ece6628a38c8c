#include "BoxingEngine.h"

namespace Standin {

namespace {
const QString kId = QStringLiteral("gameID");
const QString kSide = QStringLiteral("nomPlayer");
} // namespace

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
    const bool decided = wi(g, QStringLiteral("StatePlayer1")) != Open || wi(g, QStringLiteral("StatePlayer2")) != Open;

    if (w == QLatin1String("start")) {
        if (status != Unknown)
            return CommandOutcome::notNow(QStringLiteral("the bout has already started"));
        beginPeriod(g, 1, 1);
        setSportStatus(g, Playing);
        setGameStatus(g, 2);
        startClock(g);
        return CommandOutcome::ok();
    }
    if (status == Unknown)
        return CommandOutcome::notNow(QStringLiteral("the bout has not started"));
    if (decided)
        return CommandOutcome::notNow(QStringLiteral("the bout is decided"));

    if (w == QLatin1String("pause")) {
        if (status != Playing)
            return CommandOutcome::notNow(QStringLiteral("the round is not running"));
        stopClock(g);
        setSportStatus(g, Pause);
        setGameStatus(g, 3);
    } else if (w == QLatin1String("timeout")) {
        if (status != Playing && status != Pause)
            return CommandOutcome::notNow(QStringLiteral("no timeout now"));
        enterTimeout(g, Timeout);
    } else if (w == QLatin1String("resume")) {
        if (status != Pause && status != Timeout)
            return CommandOutcome::notNow(QStringLiteral("the bout is not paused"));
        g.previousStatus = -1;
        setSportStatus(g, Playing);
        setGameStatus(g, 2);
        if (!timeIsUp(*this, g))
            startClock(g);
    } else if (w == QLatin1String("break")) {
        if (status == Break)
            return CommandOutcome::notNow(QStringLiteral("the bout is already in a break"));
        stopClock(g);
        setSportStatus(g, Break);
        setGameStatus(g, 3);
        ws(g, QStringLiteral("PeriodStatus"), 13);
    } else if (w == QLatin1String("resumebreak")) {
        const int round = wi(g, QStringLiteral("Period"));
        if (status != Break)
            return CommandOutcome::notNow(QStringLiteral("the bout is not in a break"));
        if (round >= config(g, QStringLiteral("CountPeriods"), 12))
            return CommandOutcome::notNow(QStringLiteral("every round has been fought"));
        beginPeriod(g, round + 1, 1);
        setSportStatus(g, Playing);
        setGameStatus(g, 2);
        startClock(g);
    } else if (w == QLatin1String("points")) {
        const qint64 value = c.arg(QStringLiteral("value"));
        if (value < 1 || value > 10)
            return CommandOutcome::notNow(QStringLiteral("points are 1 to 10"));
        const QString key = sideKey(QStringLiteral("Points"), side);
        ws(g, key, wi(g, key) + int(value));
        addToPeriodMap(g, sideKey(QStringLiteral("Score"), side) + QStringLiteral("Sets"), wi(g, QStringLiteral("Period")),
                       int(value));
    } else if (w == QLatin1String("knockout")) {
        stopClock(g);
        ws(g, sideKey(QStringLiteral("StatePlayer"), side), KnockOut);
        ws(g, sideKey(QStringLiteral("StatePlayer"), other(side)), LoseWithKnockOut);
    }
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
    if (!decided && home != away)
        ws(g, sideKey(QStringLiteral("StatePlayer"), home > away ? 1 : 2), Points);
    GameEngine::complete(g);
}

} // namespace Standin
