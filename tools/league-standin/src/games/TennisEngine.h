#pragma once

#include "GameEngine.h"

namespace Standin {

// Tennis, tie-break tennis and touch tennis on "tennis": the warm-up countdown, serves with their
// faults, points, aces, games, tie-breaks, sets and the match; after a game the server waits on its
// own clock before the next serve is taken.
class TennisEngine : public GameEngine
{
public:
    [[nodiscard]] QString route() const override { return QStringLiteral("tennis"); }
    [[nodiscard]] QList<int> sports() const override { return {4, 4001, 4002}; }
    [[nodiscard]] QList<CommandRoute> commands() const override;
    [[nodiscard]] QJsonObject defaultConfig(int sport) const override;
    void setUp(LiveGameState &game) const override;
    CommandOutcome apply(LiveGameState &game, const GameCommand &command) const override;
    void render(LiveGameState &game) const override;
    void complete(LiveGameState &game) const override;
    [[nodiscard]] qint64 periodLimitMs(const LiveGameState &) const override { return 0; }
    void onClock(LiveGameState &game, qint64 playedMs, qint64 wallMs, qint64 nowMs) const override;

    enum Status {
        Created = 0, Playing = 1, WaitingForServe = 2, Timeout = 3, WarmUp = 4, Started = 5, PeriodEnd = 6,
        SubPeriodEnd = 7, Complete = 10
    };
    // How long the server shows the end of a game or a set before the next serve.
    static constexpr qint64 NextGameDelayMs = 5000;

private:
    void winPoint(LiveGameState &g, int side, qint64 nowMs) const;
    void winGame(LiveGameState &g, int side, qint64 nowMs) const;
};

} // namespace Standin
